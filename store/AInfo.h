#pragma once
// The two record types of the store.
#include <string>

#include "store/ActivityKey.h"
#include "store/NoteText.h"

// One activity of the catalogue.
struct AActDesc
{
    std::string ActNum;      // the key: the date and time the activity was created, as text
    std::string Description; // free text
};

// The time spent on one activity on one day, with a note.
struct AInfo
{
    double Date = 0;      // whole day number
    TActivityKey ActNum;  // key of the activity
    double TimeSpend = 0; // fraction of a day
    TNoteText Note;
};
