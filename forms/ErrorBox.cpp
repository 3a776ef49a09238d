/*
 * Turns a thrown message into the text that is shown and into a modal critical box. RunGuarded
 * wraps a handler so that a std::exception it throws ends in that box instead of leaving the
 * handler.
 */
#include "forms/ErrorBox.h"

#include <QApplication>
#include <QMessageBox>

#include "forms/ApplicationTitle.h"
#include "forms/ErrorMessages.h"

QString ErrorBoxText(const std::string& message)
{
    QString text = TranslatedErrorMessage(message);
    // E.g. "Disk full" ends in 'l' and becomes "Disk full."; a text ending in '.' or ')' is kept
    // as it is.
    if (!text.isEmpty() && text.back().unicode() > '.')
        text += QLatin1Char('.');
    return text;
}

void ShowErrorBox(const std::string& message)
{
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), ErrorBoxText(message), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setObjectName(QStringLiteral("ErrorBox"));
    // Messages quote text from files, which must never be taken for markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool RunGuarded(const std::function<void()>& handler)
{
    try {
        handler();
        return true;
    } catch (const std::exception& error) {
        // Only std::exception and its subclasses are caught here; anything else passes on to the
        // caller.
        ShowErrorBox(error.what());
    }
    return false;
}
