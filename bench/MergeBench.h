#pragma once
// Merging a ten-year day record file that another computer changed in one record of a hundred, against loading
// that file: the merge reads the disk's file as a load does, so it should cost about as much.
#include <string>

// Prints "merge-vs-load: median (low–high, n=N)" and the median time of each side. `decade` is the generated
// ten-year folder; the merge works in a folder of its own under `scratch`.
void MeasureMergeVsLoad(const std::string& decade, const std::string& scratch, int pairs);
