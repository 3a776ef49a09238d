#pragma once
// Archiving takes two files: the expired records go into the archive and leave the day record file. So that a
// process ending between the two neither loses them nor archives them twice, the lines first go into a journal
// with the archive's length and the identity of the day record file they were read from. Once the day record file
// is replaced without them, the journal is played into the archive from that length on, which gives the same
// archive however often it is played; then it is removed.
#include <string>

#include "platform/DataFile.h"

// The archive of expired day records.
extern const char* const ArchiveFileName; // "TYArchive.dat"

struct PendingArchive
{
    std::string lines;
    long long archiveLength = 0;
};

// Finishes an archiving that an earlier run began. The day record file just read tells whether it still holds the
// journal's records: then the archiving never happened and the journal goes; otherwise its lines go into the
// archive. Throws EInOutError when the archive cannot be written; the journal then stays for the next attempt.
void FinishPendingArchive(const FileIdentity& dayFileNow);

// Writes the journal of the expired records' lines, read from dayFile. Throws EInOutError, told as the archive's,
// the journal being part of it, when it cannot.
PendingArchive BeginArchive(const FileIdentity& dayFile, std::string lines);

// Forgets a journal whose records stay in the day record file, which could not be replaced without them.
void DropPendingArchive();

// Plays the journal into the archive once the day record file no longer holds its records, and removes it.
void EndArchive(const PendingArchive& pending);
