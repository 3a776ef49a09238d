#pragma once
// Adding lines to the archive of expired day records. The archive is only ever added to, in place, so another
// program that puts its own archive under the name while lines are being written (a sync tool bringing the other
// computer's) would leave them in a file that is gone, or have them written over its own. After each write the
// archive is looked at again: when it is no longer the file written, the lines the archive now there lacks are
// added to it. Either way each archived line is there once and no line of the other archive is lost.
#include <cstddef>
#include <string_view>

// Adds the lines (whole lines, each with its line end) that the archive lacks, each once. Returns how many it
// lacked.
std::size_t AddMissingArchiveLines(std::string_view lines);

// Plays lines into the archive from `length` on, as the journal of an archiving does: what an earlier play of the
// same lines left after `length` is written over, so that playing twice gives the same archive. When the archive
// holds anything else there, another archive took its place since; the lines it lacks are added instead.
void PlayArchiveLines(long long length, std::string_view lines);
