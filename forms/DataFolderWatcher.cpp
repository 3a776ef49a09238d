#include "forms/DataFolderWatcher.h"

#include <QDir>
#include <QStringList>

DataFolderWatcher::DataFolderWatcher(const QString& folder, std::function<bool(const QString&)> isWatchedName,
                                     std::function<bool()> merge, QObject* parent)
    : QObject(parent), folder_(QDir(folder).absolutePath()), isWatchedName_(std::move(isWatchedName)),
      merge_(std::move(merge))
{
    settle_.setSingleShot(true);
    connect(&settle_, &QTimer::timeout, this, &DataFolderWatcher::RunMerge);
    // The folder tells of files created, renamed over and removed; the files themselves of writes in place.
    watcher_.addPath(folder_);
    WatchFiles();
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &DataFolderWatcher::Changed);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &DataFolderWatcher::Changed);
}

void DataFolderWatcher::MergeNow()
{
    retries_ = 0;
    settle_.stop();
    RunMerge();
}

void DataFolderWatcher::Changed()
{
    retries_ = 0;
    // A sync tool writes its temporary file, renames it and touches the folder in one burst: one merge for all.
    settle_.start(SettleMilliseconds);
}

void DataFolderWatcher::RunMerge()
{
    WatchFiles();
    const bool again = merge_();
    emit Merged();
    if (again && retries_ < MaxRetries) {
        ++retries_;
        settle_.start(RetryMilliseconds);
    }
}

void DataFolderWatcher::WatchFiles()
{
    const QStringList watched = watcher_.files();
    QStringList wanted;
    for (const QString& name : QDir(folder_).entryList(QDir::Files | QDir::Hidden))
        if (isWatchedName_(name))
            wanted.append(folder_ + QLatin1Char('/') + name);
    // Watching a path again after its file was replaced watches the new file; paths of files gone are dropped.
    if (!watched.isEmpty())
        watcher_.removePaths(watched);
    if (!wanted.isEmpty())
        watcher_.addPaths(wanted);
}
