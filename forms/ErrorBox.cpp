#include "forms/ErrorBox.h"

#include <QApplication>
#include <QMessageBox>

#include "forms/ApplicationTitle.h"

QString ErrorBoxText(const std::string& message)
{
    QString text = QString::fromStdString(message);
    if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.'))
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
        ShowErrorBox(error.what());
    }
    return false;
}
