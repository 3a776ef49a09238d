/*
 * Undo step for an activity already added to the catalogue. Undo stops the clock if it is timing
 * this activity, then takes the activity out of the catalogue and the edited grid, along with
 * those seeded day records that RemoveUnusedRecord agrees to drop. Redo puts the activity back at
 * its remembered position with exactly the records that undo removed. Both directions run inside
 * ChangeThenSaveCatalogue, which snapshots the catalogue, records and position first and restores
 * them if the save fails. The applied_ flag makes the first redo after construction do nothing.
 */
#include "forms/ActivityAdditionCommand.h"

#include <algorithm>

#include "forms/FileText.h"
#include "forms/RunningActivity.h"
#include "forms/TextContexts.h"
#include "platform/Clock.h"
#include "store/DiskMerge.h"

ActivityAdditionCommand::ActivityAdditionCommand(UndoableData& data, AActDesc activity, std::size_t position,
                                                 std::vector<std::pair<int32_t, std::string>> seeded)
    : DataCommand(data, UndoText::tr("new activity \u201c%1\u201d").arg(TextOfBytes(activity.Description))),
      activity_(std::move(activity)), position_(position), seeded_(std::move(seeded))
{}

void ActivityAdditionCommand::undo()
{
    if (Dropped())
        return;
    // Ends the timing of this activity before it leaves the catalogue; timing of any other
    // activity is left alone.
    if (data_.TimedActivity().IsRunning() && data_.TimedActivity().ActNum() == activity_.ActNum)
        data_.TimedActivity().Stop(Clock::Now());
    std::vector<std::pair<int32_t, std::string>> removed;
    // The taken records reach removed_ only after the call returns, so redo adds back the list
    // from the last undo that completed.
    ChangeThenSaveCatalogue([&] { removed = TakeOut(); });
    removed_ = std::move(removed);
}

void ActivityAdditionCommand::redo()
{
    if (Dropped())
        return;
    // std::exchange returns true only on the first call and clears the flag, so every later redo
    // really puts the activity back.
    if (std::exchange(applied_, false))
        return;
    ChangeThenSaveCatalogue([this] { PutBack(removed_); });
}

void ActivityAdditionCommand::ChangeThenSaveCatalogue(const std::function<void()>& change)
{
    // By-value snapshots, taken before the change runs; the restore lambda below copies them back.
    const std::vector<AActDesc> catalogue = data_.Catalogue();
    const std::size_t position = position_;
    std::vector<AInfo> records = data_.CopyOfRecords();
    ChangeThenSave(
        change, [this] { data_.SaveCatalogue(); },
        [&] {
            data_.Catalogue() = catalogue;
            data_.ReplaceRecords(std::move(records));
            position_ = position;
            const QString key = TextOfBytes(activity_.ActNum);
            // The grid row is brought in line with the restored catalogue: listed but missing gets
            // a row at the clamped position, unlisted but present loses its row.
            const bool listed = std::any_of(catalogue.begin(), catalogue.end(),
                                            [this](const AActDesc& entry) { return entry.ActNum == activity_.ActNum; });
            const int row = data_.EditedRow(key, -1);
            if (listed && row < 0)
                data_.InsertEditedRow(std::min(int(position_), data_.EditedRowCount()), key,
                                      TextOfBytes(activity_.Description));
            else if (!listed && row >= 0)
                data_.RemoveEditedRow(row);
            data_.ShowChange(DataChange::Catalogue, 0, activity_.ActNum);
        });
}

std::vector<std::pair<int32_t, std::string>> ActivityAdditionCommand::TakeOut()
{
    std::vector<AActDesc>& catalogue = data_.Catalogue();
    const auto entry = std::find_if(catalogue.begin(), catalogue.end(),
                                    [this](const AActDesc& desc) { return desc.ActNum == activity_.ActNum; });
    if (entry != catalogue.end()) {
        // Remembers where the activity stood, so redo reinserts it at the same place even if it
        // had moved.
        position_ = std::size_t(entry - catalogue.begin());
        catalogue.erase(entry);
    }
    std::vector<std::pair<int32_t, std::string>> removed;
    // Walking backwards and inserting at the front keeps seeded order; for seeded A, B, C where B
    // is refused, removed is A, C.
    for (auto record = seeded_.rbegin(); record != seeded_.rend(); ++record)
        if (data_.RemoveUnusedRecord(record->first, record->second))
            removed.insert(removed.begin(), *record);
    if (const int row = data_.EditedRow(TextOfBytes(activity_.ActNum), -1); row >= 0)
        data_.RemoveEditedRow(row);
    data_.ShowChange(DataChange::Catalogue, 0, activity_.ActNum);
    return removed;
}

void ActivityAdditionCommand::PutBack(const std::vector<std::pair<int32_t, std::string>>& records)
{
    std::vector<AActDesc>& catalogue = data_.Catalogue();
    // Clamped so the insert stays in range when the catalogue has shrunk since undo.
    const std::size_t at = std::min(position_, catalogue.size());
    catalogue.insert(catalogue.begin() + std::ptrdiff_t(at), activity_);
    for (const auto& [day, actNum] : records)
        data_.AddRecord(day, actNum);
    const QString key = TextOfBytes(activity_.ActNum);
    // Adds a grid row only when none exists, so no duplicate row appears.
    if (data_.EditedRow(key, -1) < 0)
        data_.InsertEditedRow(std::min(int(at), data_.EditedRowCount()), key, TextOfBytes(activity_.Description));
    data_.ShowChange(DataChange::Catalogue, 0, activity_.ActNum);
}

bool ActivityAdditionCommand::TouchedBy(const MergeReport& report) const
{
    // A merge touches this step through the activity's key or through any seeded record.
    if (report.TouchesActivity(activity_.ActNum))
        return true;
    return std::any_of(seeded_.begin(), seeded_.end(),
                       [&report](const auto& record) { return report.TouchesRecord(record.first, record.second); });
}
