// The data the steps of undo change, as the window keeps and shows it: the store's lists and files, the grid of the
// "Activities" page, the running activity, and the day list with its total.

#include "forms/ActivitiesPage.h"
#include "forms/FileText.h"
#include "forms/MainWindow.h"
#include "forms/RegisterPage.h"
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
    // The day goes into the record as a double. The two remaining fields start at 0 and empty.
    InfoList.Add(AInfo{double(day), actNum, 0, {}});
}

bool MainWindow::RemoveUnusedRecord(int32_t day, const std::string& actNum)
{
    return RemoveUnusedInfo(day, actNum);
}

// A full copy of the list, so that a later ReplaceRecords can put every record back exactly as it
// was.
std::vector<AInfo> MainWindow::CopyOfRecords() const
{
    return std::vector<AInfo>(InfoList.begin(), InfoList.end());
}

void MainWindow::ReplaceRecords(std::vector<AInfo> records)
{
    // Assign replaces every record with the moved-in vector.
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

// Running starts out null, so callers rely on it having been created before this is used.
RunningActivity& MainWindow::TimedActivity()
{
    return *Running;
}

void MainWindow::ShowChange(DataChange change, int32_t day, const std::string& actNum)
{
    // Only the "Register time" page is told of record changes; the grid of the "Activities" page
    // is changed through the EditedRow methods below.
    tbshtRegister->ShowChange(change, day, actNum);
}

// The grid methods hand their arguments, hint included, unchanged to the "Activities" page.
int MainWindow::EditedRow(const QString& actNum, int hint) const
{
    return tbshtActivities->EditedRow(actNum, hint);
}

int MainWindow::EditedRowCount() const
{
    return tbshtActivities->EditedRowCount();
}

void MainWindow::InsertEditedRow(int row, const QString& actNum, const QString& description)
{
    tbshtActivities->InsertEditedRow(row, actNum, description);
}

void MainWindow::RemoveEditedRow(int row)
{
    tbshtActivities->RemoveEditedRow(row);
}

void MainWindow::SetEditedDescription(int row, const QString& description)
{
    tbshtActivities->SetEditedDescription(row, description);
}
