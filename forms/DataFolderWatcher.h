#pragma once
// Watches the data folder for what other programs write there: a file-sync tool renaming the other computer's
// copy over a data file or putting a conflict copy beside it, an editor, a restore from a backup. The kernel
// tells of each change (inotify; nothing is polled); a burst of changes is answered by one merge a moment later.
// A merge that caught a file half-written is tried again a little later, a few times.
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

class DataFolderWatcher : public QObject
{
    Q_OBJECT
public:
    // `isWatchedName` tells the data files and their conflict copies among the folder's file names; `merge` takes
    // in what changed and returns true when a file could not be read just now and the merge must be tried again.
    // It handles its own failures: the watcher only calls it.
    DataFolderWatcher(const QString& folder, std::function<bool(const QString&)> isWatchedName,
                      std::function<bool()> merge, QObject* parent = nullptr);

    // How long a burst of changes is waited out before the merge, and how long before a merge is tried again.
    static constexpr int SettleMilliseconds = 200;
    static constexpr int RetryMilliseconds = 400;
    // A file still unreadable after this many tries waits for its next change.
    static constexpr int MaxRetries = 15;

    QString Folder() const { return folder_; }
    // Merges at once, as after a change (at start, for what lies in the folder already).
    void MergeNow();

signals:
    // After every merge the watcher ran, for whoever follows it (tests, the driver of the two-computer test).
    void Merged();

private:
    void Changed();
    void RunMerge();
    // A file replaced by a rename is a new file: the watch on the old one ended with it.
    void WatchFiles();

    QString folder_;
    std::function<bool(const QString&)> isWatchedName_;
    std::function<bool()> merge_;
    QFileSystemWatcher watcher_;
    QTimer settle_;
    int retries_ = 0;
};
