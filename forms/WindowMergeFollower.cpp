#include "forms/WindowMergeFollower.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "forms/ActivitiesPage.h"
#include "forms/DataFolderWatcher.h"
#include "forms/ErrorBox.h"
#include "forms/FileText.h"
#include "forms/MainWindow.h"
#include "forms/MergeNoticeBoxes.h"
#include "forms/RegisterPage.h"
#include "forms/UndoStepTargets.h"
#include "platform/Paths.h"
#include "store/StoreState.h"

namespace {

constexpr int DescriptionColumn = 1;
WindowMergeFollower* instance = nullptr;
MergeNoticeBoxes* instanceNotices = nullptr;

} // namespace

WindowMergeFollower::WindowMergeFollower(MainWindow* window)
    : QObject(window), window_(window), notices_(new MergeNoticeBoxes(this))
{
    instance = this;
    instanceNotices = notices_;
    SetMergeListener([this](const MergeReport& report) { Take(report); });
}

WindowMergeFollower::~WindowMergeFollower()
{
    SetMergeListener(nullptr);
    if (instance == this) {
        instance = nullptr;
        instanceNotices = nullptr;
    }
}

void WindowMergeFollower::Start()
{
    const QString folder = QFileInfo(QString::fromLocal8Bit(Paths::DataFile("TYUSER.DAT"))).absolutePath();
    watcher_ = new DataFolderWatcher(
        folder, [](const QString& name) { return IsWatchedFileName(QFile::encodeName(name).toStdString()); },
        [] {
            // A failure of the folder itself is shown once; the next change tries again.
            bool again = false;
            RunGuarded([&again] { again = MergeFromDisk().retry; });
            return again;
        },
        this);
    // Conflict copies left while the program was not running are taken in now; the listener shows the result.
    watcher_->MergeNow();
}

void WindowMergeFollower::ShowWaitingNotices()
{
    if (instance && instance->scheduled_) {
        instance->scheduled_ = false;
        instance->Apply();
    }
    if (instanceNotices)
        instanceNotices->ShowNow();
}

void WindowMergeFollower::Take(const MergeReport& report)
{
    // The merge runs inside a save or an undo step: the window follows once that is done, before the next event.
    waiting_.Add(report);
    if (scheduled_)
        return;
    scheduled_ = true;
    QTimer::singleShot(0, this, [this] {
        if (!std::exchange(scheduled_, false))
            return;
        Apply();
    });
}

void WindowMergeFollower::Apply()
{
    const MergeReport report = std::exchange(waiting_, MergeReport{});
    if (report.ChangedLists())
        RefreshDayList(report);
    if (report.catalogueChanged)
        RefreshActivitiesPage(report);
    DropTouchedUndoSteps(*window_->UndoStack, report);
    notices_->Add(report);
}

void WindowMergeFollower::RefreshDayList(const MergeReport& report)
{
    window_->tbshtRegister->ShowMerge(report.changedRecords, report.catalogueChanged);
    window_->ShowRunningInTray();
}

void WindowMergeFollower::RefreshActivitiesPage(const MergeReport& report)
{
    // The grid is a working copy of the catalogue: rows the user has not edited take what the merge gave; an edit
    // not yet saved stays, and "Save descriptions" merges it like any other change of this computer.
    QTableWidget* grid = window_->tbshtActivities->strgrdActDesc;
    UndoableData& edited = *window_;
    const int currentRow = grid->currentRow();
    const int currentColumn = grid->currentColumn();
    const auto unedited = [grid](int row) {
        const QTableWidgetItem* cell = grid->item(row, DescriptionColumn);
        return !cell || cell->text() == cell->data(ActivitiesPage::CatalogueTextRole).toString();
    };
    for (const std::string& actNum : report.changedActivities) {
        const QString key = TextOfBytes(actNum);
        const int row = edited.EditedRow(key, -1);
        const auto entry = std::find_if(ActDescList.begin(), ActDescList.end(),
                                        [&actNum](const AActDesc& desc) { return desc.ActNum == actNum; });
        if (entry == ActDescList.end()) {
            if (row >= 0 && unedited(row))
                edited.RemoveEditedRow(row);
            continue;
        }
        const QString description = TextOfBytes(entry->Description);
        if (row < 0) {
            const int at = std::min(int(entry - ActDescList.begin()), grid->rowCount());
            edited.InsertEditedRow(at, key, description);
        } else if (unedited(row)) {
            edited.SetEditedDescription(row, description);
            const QSignalBlocker notAnEdit(grid);
            grid->item(row, DescriptionColumn)->setData(ActivitiesPage::CatalogueTextRole, description);
        }
    }
    if (currentRow >= 0 && currentRow < grid->rowCount())
        grid->setCurrentCell(currentRow, currentColumn);
}
