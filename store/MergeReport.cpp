/*
 * Sums up what a disk merge did: the records and activities it took in, whether the lists changed,
 * and what to tell the user. Empty decides whether the listener hears a report, TouchesRecord and
 * TouchesActivity pick the undo steps to drop, Messages turns the findings into text, and Add
 * folds one report into another.
 */
#include <algorithm>
#include <iterator>

#include "platform/TimeText.h"
#include "store/DiskMerge.h"
#include "store/StoreState.h"

namespace {

// Moves the elements of from onto the end of to; from keeps its length, but its elements are left
// moved-from.
template <typename T> void Append(std::vector<T>& to, std::vector<T>& from)
{
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

} // namespace

bool MergeReport::Empty() const
{
    // A report whose only content is retry is not empty, so the listener still hears it.
    return !ChangedLists() && changedRecords.empty() && changedActivities.empty() && noteCollisions.empty() &&
           descriptionCollisions.empty() && conflictCopies.empty() && unreadable.empty() && !retry;
}

bool MergeReport::TouchesRecord(int32_t day, const std::string& actNum) const
{
    return std::find(changedRecords.begin(), changedRecords.end(), RecordKey{day, actNum}) != changedRecords.end();
}

bool MergeReport::TouchesActivity(const std::string& actNum) const
{
    // An activity counts as touched when it changed itself, or when any of its day records changed
    // on any day.
    if (std::find(changedActivities.begin(), changedActivities.end(), actNum) != changedActivities.end())
        return true;
    return std::any_of(changedRecords.begin(), changedRecords.end(),
                       [&actNum](const RecordKey& record) { return record.actNum == actNum; });
}

std::string MergeReport::Messages() const
{
    std::string text;
    // Puts a line break between messages and none at the end, so with nothing to tell the text
    // stays empty.
    const auto line = [&text](const std::string& message) {
        if (!text.empty())
            text += '\n';
        text += message;
    };
    for (const NoteCollision& collision : noteCollisions)
        line("The note of " + Quoted(GetActDescription(collision.actNum)) + " on " + DateToStr(collision.day) +
             " was changed here and on another computer. Both texts are kept, this computer's first.");
    for (const DescriptionCollision& collision : descriptionCollisions)
        line("The activity " + Quoted(collision.kept) + " was renamed on another computer to " +
             Quoted(collision.other) + ". This computer's name is kept.");
    for (const ConflictCopyResult& copy : conflictCopies) {
        if (!copy.error.empty())
            line("The conflict copy " + Quoted(copy.path) + " could not be read and stays where it is: " + copy.error);
        else
            line("The conflict copy " + Quoted(copy.path) + " was merged: " + std::to_string(copy.recordsTaken) +
                 (copy.recordsTaken == 1 ? " record was" : " records were") + " taken from it. It was moved to " +
                 Quoted(copy.setAsideTo) + ".");
    }
    for (const UnreadableDiskFile& file : unreadable) {
        // An empty savedTo means this program's records were not written beside the file.
        if (file.savedTo.empty())
            line(Quoted(file.path) + " was changed by another program and cannot be read: " + file.error);
        else
            line(Quoted(file.path) + " was changed by another program and cannot be read, so it was left as it is: " +
                 file.error + ". This computer's records were saved in " + Quoted(file.savedTo) + ".");
    }
    return text;
}

// other is taken by value so that its vectors can be moved out. The flags are or-ed, so a flag
// that is true stays true.
void MergeReport::Add(MergeReport other)
{
    Append(changedRecords, other.changedRecords);
    Append(changedActivities, other.changedActivities);
    dayRecordsChanged = dayRecordsChanged || other.dayRecordsChanged;
    catalogueChanged = catalogueChanged || other.catalogueChanged;
    Append(noteCollisions, other.noteCollisions);
    Append(descriptionCollisions, other.descriptionCollisions);
    Append(conflictCopies, other.conflictCopies);
    Append(unreadable, other.unreadable);
    retry = retry || other.retry;
}
