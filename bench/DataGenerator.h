#pragma once
// Writes folders of real data files at the sizes a long-time user reaches, the same bytes on every run.
//
//   "small"   200 activities,     5 days:     1,000 day records
//   "decade"   40 activities, 3,653 days:   146,120 day records (1 January 2016 to 31 December 2025)
//   "decade-short"  the same records with the short keys and notes of a real user's files
//   "stress"  200 activities, 5,000 days: 1,000,000 day records
//
// Every activity has a record on every day, as seeding gives it when the program is started each day; about a
// quarter of them carry time and some of those a note. The days end on 31 December 2025.
#include <cstdint>
#include <string>

struct DataProfile
{
    std::string name;
    int activities = 0;
    int days = 0;
    bool shortRecords = false; // keys like "4-1-16 8:00:37" and notes of a word or two
};

// One of the profiles above. Throws std::invalid_argument for any other name.
DataProfile ProfileNamed(const std::string& name);

// The last day of every profile: 31 December 2025.
int32_t LastGeneratedDay();

// Replaces ActDescList and InfoList by the profile's catalogue and records, in the order seeding gives them.
void GenerateRecords(const DataProfile& profile);

// Generates the profile and writes it as "TYDESC.DAT" and "TYUSER.DAT" through the store into the folder, which
// must exist.
void WriteDataFolder(const DataProfile& profile, const std::string& folder);

// Fixed US-style formats with "." as decimal separator, so the files and the benchmarks do not depend on the
// locale of the machine.
void PinBenchFormats();
