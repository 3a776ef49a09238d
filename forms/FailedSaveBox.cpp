/*
 * Shows a modal critical box with the failed save's message, what quitting would lose, and three
 * buttons, then maps the button that was clicked to a FailedSaveChoice.
 */
#include "forms/FailedSaveBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "forms/ApplicationTitle.h"
#include "forms/ErrorBox.h"
#include "forms/TextContexts.h"

FailedSaveChoice AskAfterFailedSave(const std::string& message)
{
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), ErrorBoxText(message), QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.setObjectName(QStringLiteral("FailedSaveBox"));
    // Plain text, because the message can quote file names.
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(ErrorText::tr(
        "If you quit without saving, the times, notes and activities recorded since the last save are lost."));
    QPushButton* retry = box.addButton(ErrorText::tr("Retry"), QMessageBox::AcceptRole);
    retry->setObjectName(QStringLiteral("btnRetry"));
    QPushButton* quit = box.addButton(ErrorText::tr("Quit without saving"), QMessageBox::DestructiveRole);
    quit->setObjectName(QStringLiteral("btnQuitWithoutSaving"));
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    // Enter retries and Escape cancels, so neither key loses data.
    box.setDefaultButton(retry);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == retry)
        return FailedSaveChoice::Retry;
    if (box.clickedButton() == quit)
        return FailedSaveChoice::QuitWithoutSaving;
    // Any other way of ending the box, such as closing it, counts as Cancel.
    return FailedSaveChoice::Cancel;
}
