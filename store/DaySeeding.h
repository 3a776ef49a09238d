#pragma once
// Every activity of the catalogue has a record on the day the program shows, so that the day lists them all: a
// load seeds the day, and an activity added later gets its record at once.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "store/ActivityKey.h"

// Gives the day its records: every catalogue entry when the day has none (recordsOfDay 0); otherwise each entry
// whose key no record has yet (keysPresent: each key of the list's records, once).
void SeedDay(int32_t day, std::size_t recordsOfDay, const std::vector<TActivityKey>& keysPresent);

// Gives an activity just added to the catalogue its record of the day at once, as the next load of that day
// would seed it: a day without any record is seeded whole; otherwise the activity alone gets a zero-time record,
// unless it already has one on that day.
void SeedNewActivity(int32_t day, const std::string& actNum);

// Takes back a record that SeedNewActivity or a load added: removes the last record of that day and key while it
// is still untouched (no time, no note). Returns whether it did; a record the user has used stays.
bool RemoveUnusedInfo(int32_t day, const std::string& actNum);
