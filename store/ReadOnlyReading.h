#pragma once
// Reading the data files for a report made outside the window program: nothing is created, expired, archived,
// seeded or written, so it can run beside the window program in the same folder.
#include <functional>
#include <vector>

#include "store/AInfo.h"
#include "store/DayRecordParser.h"

// Reads the catalogue into ActDescList and returns the day records as they stand, in file order. A missing file
// reads as empty. A line that cannot be read throws, naming the file and the line.
std::vector<AInfo> ReadDataFilesOnly();

// The same reading, with every day record handed over as it is read rather than kept, so that a report of a large
// file needs no list of it. The file is read a block at a time: the fields' texts live only during the call.
void ReadDataFilesOnly(const std::function<void(const DayRecordFields&)>& onRecord);
