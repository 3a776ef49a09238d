// The page follows what a merge took from another computer's copy of the day records or the catalogue.
#include <QPlainTextEdit>
#include <QTextDocument>
#include <algorithm>

#include "forms/DayListModel.h"
#include "forms/RegisterPage.h"
#include "forms/RunningActivity.h"
#include "store/DiskMerge.h"
#include "store/StoreState.h"

void RegisterPage::ShowMerge(const std::vector<RecordKey>& records, bool catalogueChanged)
{
    // The rows read their records from the store: a record that only changed is shown anew in its row. When the
    // shown day gained or lost a record, or the catalogue changed the captions, the rows are made anew in the
    // list's sort order, and the running row is selected again.
    const int32_t day = dayList_->Day();
    bool remake = catalogueChanged;
    std::vector<std::string> changed;
    for (const RecordKey& record : records) {
        if (record.day != day)
            continue;
        changed.push_back(record.actNum);
        if (dayList_->RowOfKey(record.actNum).isValid() != (FindInfo(day, record.actNum) != nullptr))
            remake = true;
    }
    if (remake) {
        const bool ascending = sortAscending_;
        FillListView(day);
        if (sortAscending_ != ascending) {
            sortAscending_ = ascending;
            SortListView();
        }
    } else {
        for (const std::string& actNum : changed)
            dayList_->RecordChanged(actNum);
    }
    // The note box follows the selected row's merged note, unless the user is typing in it.
    const QModelIndex selected = SelectedRow();
    if (selected.isValid() && !mNote->document()->isModified() &&
        std::find(changed.begin(), changed.end(), dayList_->KeyOf(selected)) != changed.end())
        mNote->setPlainText(dayList_->NoteOf(selected));
    // The title shows the running activity's merged time.
    if (services_.running.IsRunning())
        RunningTimeChanged(services_.running.Time());
}
