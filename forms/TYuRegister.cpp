/*
 * Defines the register-page members of the main window. As given here, every body is empty or
 * returns a constant: ShownDay is day 0, no row is ever selected or running, and any two rows
 * compare as equal.
 */
#include <QPainter>

#include "forms/TYu.h"

void TfrmTalmo::BuildRegisterPage() {}
void TfrmTalmo::FillListView(int32_t) {}
void TfrmTalmo::UpdateTotalTime() {}
void TfrmTalmo::tmrCurrentTimeTimer() {}
void TfrmTalmo::calActChange() {}
void TfrmTalmo::lvActColumnClick(int) {}
int TfrmTalmo::lvActCompare(QTreeWidgetItem*, QTreeWidgetItem*) const
{
    return 0;
}
void TfrmTalmo::SortListView() {}
QTreeWidgetItem* TfrmTalmo::AddDayListRow(const QString&, const QString&, const QString&, const QString&)
{
    return nullptr;
}
void TfrmTalmo::lvActSelectItem(QTreeWidgetItem*, bool) {}
void TfrmTalmo::lvActClick() {}
void TfrmTalmo::StatusBarDrawPanel(QPainter&, int) {}
void TfrmTalmo::tmrBusyTimer() {}
void TfrmTalmo::tmrSaveDataTimer() {}
void TfrmTalmo::mNoteExit() {}
void TfrmTalmo::btnEditTimeClick() {}
int32_t TfrmTalmo::ShownDay() const
{
    return 0;
}
QTreeWidgetItem* TfrmTalmo::SelectedRow() const
{
    return nullptr;
}
bool TfrmTalmo::IsRowRunning(QTreeWidgetItem*) const
{
    return false;
}
