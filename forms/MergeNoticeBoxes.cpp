#include "forms/MergeNoticeBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>

#include "forms/ApplicationTitle.h"
#include "forms/FileText.h"
#include "store/DiskMerge.h"

MergeReport MergeNoticeBoxes::NotYetTold(const MergeReport& report)
{
    MergeReport news;
    for (const NoteCollision& collision : report.noteCollisions)
        if (toldNotes_.insert({collision.day, collision.actNum}).second)
            news.noteCollisions.push_back(collision);
    for (const DescriptionCollision& collision : report.descriptionCollisions)
        if (toldDescriptions_.insert({collision.actNum, collision.other}).second)
            news.descriptionCollisions.push_back(collision);
    // A copy is told once whether it was taken or left; a file that does not read once until it reads again,
    // except each time the records went beside it under a new name.
    for (const ConflictCopyResult& copy : report.conflictCopies)
        if (toldFiles_.insert("copy\n" + copy.path + "\n" + copy.error).second)
            news.conflictCopies.push_back(copy);
    for (const UnreadableDiskFile& file : report.unreadable)
        if (toldFiles_.insert("unreadable\n" + file.path + "\n" + file.error + "\n" + file.savedTo).second)
            news.unreadable.push_back(file);
    return news;
}

void MergeNoticeBoxes::Add(const MergeReport& report)
{
    const MergeReport news = NotYetTold(report);
    const std::string text = news.Messages();
    if (text.empty())
        return;
    if (!waiting_.isEmpty())
        waiting_ += QLatin1Char('\n');
    waiting_ += TextOfBytes(text);
    warning_ = warning_ || !news.unreadable.empty() ||
               std::any_of(news.conflictCopies.begin(), news.conflictCopies.end(),
                           [](const ConflictCopyResult& copy) { return !copy.error.empty(); });
    if (showing_ || scheduled_)
        return;
    scheduled_ = true;
    QTimer::singleShot(0, this, [this] {
        scheduled_ = false;
        ShowNow();
    });
}

void MergeNoticeBoxes::ShowNow()
{
    // Merges during an open box (its event loop runs the watcher) add to the next box.
    while (!showing_ && !waiting_.isEmpty()) {
        showing_ = true;
        QMessageBox box(warning_ ? QMessageBox::Warning : QMessageBox::Information, ApplicationTitle(), waiting_,
                        QMessageBox::Ok, QApplication::activeWindow());
        waiting_.clear();
        warning_ = false;
        box.setObjectName(QStringLiteral("MergeNotice"));
        box.setTextFormat(Qt::PlainText);
        box.exec();
        showing_ = false;
    }
}
