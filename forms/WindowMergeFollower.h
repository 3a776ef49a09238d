#pragma once
// Keeps the window in step with the data files when another computer (through a file-sync tool), an editor or a
// script changes them: watches the data folder, lets the store merge what changed, and then shows the result
// (the day list, its total, the title, the icon in the panel, the Activities page), drops the undo steps that
// would take back the other computer's work and tells the user what the merge reports. Saves that merge (the save
// timer, closing, the end of the session, "Save descriptions", an undo that saves) are followed the same way.
#include <QObject>

#include "store/DiskMerge.h"

class DataFolderWatcher;
class MainWindow;
class MergeNoticeBoxes;

class WindowMergeFollower : public QObject
{
    Q_OBJECT
public:
    // Follows the store's merges from now on, and starts watching the folder once the window is loaded.
    explicit WindowMergeFollower(MainWindow* window);
    ~WindowMergeFollower() override;

    // Takes in at once the conflict copies lying beside the data files, and watches the folder from now on.
    void Start();
    // What the merges have to tell, shown at once (at the close, the event loop does not come back for it).
    static void ShowWaitingNotices();

    DataFolderWatcher* Watcher() const { return watcher_; }

private:
    void Take(const MergeReport& report);
    void Apply();
    void RefreshDayList(const MergeReport& report);

    MainWindow* window_;
    MergeNoticeBoxes* notices_;
    DataFolderWatcher* watcher_ = nullptr;
    MergeReport waiting_;
    bool scheduled_ = false;
};
