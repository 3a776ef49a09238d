#include "forms/WindowMergeFollower.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <utility>

#include "forms/ActivitiesPage.h"
#include "forms/DataFolderWatcher.h"
#include "forms/ErrorBox.h"
#include "forms/MainWindow.h"
#include "forms/MergeNoticeBoxes.h"
#include "forms/RegisterPage.h"
#include "forms/UndoStepTargets.h"
#include "platform/Paths.h"
#include "store/StoreState.h"

namespace {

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
        window_->tbshtActivities->ShowMerge(report.changedActivities);
    DropTouchedUndoSteps(*window_->UndoStack, report);
    notices_->Add(report);
}

void WindowMergeFollower::RefreshDayList(const MergeReport& report)
{
    window_->tbshtRegister->ShowMerge(report.changedRecords, report.catalogueChanged);
    window_->ShowRunningInTray();
}
