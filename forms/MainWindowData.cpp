// The data the steps of undo change, as the window keeps and shows it: the store's lists and files, the grid of the
// "Activities" page, the running activity, and the day list with its total.
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTreeWidget>

#include "forms/ActivitiesPage.h"
#include "forms/DayListRow.h"
#include "forms/FileText.h"
#include "forms/MainWindow.h"
#include "forms/RegisterPage.h"
#include "platform/TimeText.h"
#include "store/CatalogueFile.h"
#include "store/DayRecordFile.h"
#include "store/DaySeeding.h"
#include "store/StoreState.h"

const AInfo* MainWindow::Record(int32_t day, const std::string& actNum) const
{
    return FindInfo(day, actNum);
}

void MainWindow::WriteRecord(int32_t day, const std::string& actNum, const std::string& note, TDateTime time)
{
    UpdateInfo(day, actNum, note, time);
}

void MainWindow::AddRecord(int32_t day, const std::string& actNum)
{
    InfoList.Add(AInfo{double(day), actNum, 0, {}});
}

bool MainWindow::RemoveUnusedRecord(int32_t day, const std::string& actNum)
{
    return RemoveUnusedInfo(day, actNum);
}

std::vector<AInfo> MainWindow::CopyOfRecords() const
{
    return std::vector<AInfo>(InfoList.begin(), InfoList.end());
}

void MainWindow::ReplaceRecords(std::vector<AInfo> records)
{
    InfoList.Assign(std::move(records));
}

void MainWindow::SaveRecords()
{
    SaveInfo();
}

std::vector<AActDesc>& MainWindow::Catalogue()
{
    return ActDescList;
}

void MainWindow::SaveCatalogue()
{
    SaveActDescs();
}

RunningActivity& MainWindow::TimedActivity()
{
    return *Running;
}

void MainWindow::ShowChange(DataChange change, int32_t day, const std::string& actNum)
{
    if (change == DataChange::Catalogue) {
        tbshtRegister->lvAct->clear();
        FillListView(ShownDay());
        return;
    }
    QTreeWidgetItem* row = day == listDay_ ? DayListRowOf(actNum) : nullptr;
    const AInfo* record = FindInfo(day, actNum);
    if (!row || !record)
        return;
    if (change == DataChange::RecordTime) {
        row->setText(TimeColumn, TextOfBytes(DurationToStr(record->TimeSpend)));
        TotalTimeToday = DayTotal(day);
        UpdateTotalTime();
        return;
    }
    const QString note = TextOfBytes(record->Note);
    row->setText(NoteColumn, note);
    if (change == DataChange::RecordNote && row == SelectedRow())
        tbshtRegister->mNote->setPlainText(note);
}

double MainWindow::DayTotal(int32_t day)
{
    double total = 0;
    for (std::size_t index : InfoList.IndicesOfDay(day))
        total += InfoList[index].TimeSpend;
    return total;
}
