/*
 * Shows the notice about unread text in a modal box whenever one is waiting to be taken; with no
 * notice, nothing shows.
 */
#include "forms/NoticeBox.h"

#include <QApplication>
#include <QMessageBox>

#include "forms/ApplicationTitle.h"
#include "forms/FileText.h"
#include "store/DataFileState.h"

void ShowUnreadTextNotice()
{
    const std::string notice = TakeUnreadTextNotice();
    if (notice.empty())
        return;
    QMessageBox box(QMessageBox::Information, ApplicationTitle(), TextOfBytes(notice), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setObjectName(QStringLiteral("UnreadTextNotice"));
    // The notice is shown as plain text, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
