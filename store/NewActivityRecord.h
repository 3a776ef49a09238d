#pragma once
// The day record of an activity that was just added to the catalogue, made at once instead of at the next load.
#include <cstdint>
#include <string>

// Appends zero-time records with empty notes for the day to InfoList, as the next load of that day would seed it:
// a day without any record gets one for every catalogue entry that has a key, in catalogue order; otherwise the
// activity alone gets one, unless it already has a record on that day.
void SeedNewActivity(int32_t day, const std::string& actNum);
