/*
 * Polls every 10 ms for a modal window and runs the action once on it, keeping its title and text.
 * A one-shot fallback closes any modal window still open.
 */
#include "support/ModalHelper.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>

ModalHelper::ModalHelper(std::function<void(QWidget*)> action, int fallbackMs) : action_(std::move(action))
{
    poll_.setInterval(10);
    connect(&poll_, &QTimer::timeout, this, &ModalHelper::Poll);
    poll_.start();
    fallback_.setSingleShot(true);
    connect(&fallback_, &QTimer::timeout, this, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            CloseModal(modal);
    });
    fallback_.start(fallbackMs);
}

ModalHelper::~ModalHelper()
{
    // Whatever happened, leave no modal window behind.
    while (QWidget* modal = QApplication::activeModalWidget()) {
        modal->close();
        if (QApplication::activeModalWidget() == modal)
            modal->hide();
    }
}

void ModalHelper::Poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    // Waits until the modal window is visible; ran_ keeps the action to one run.
    if (!modal || ran_ || !modal->isVisible())
        return;
    ran_ = true;
    poll_.stop();
    seenTitle_ = modal->windowTitle();
    if (auto* box = qobject_cast<QMessageBox*>(modal))
        seenText_ = box->text();
    action_(modal);
}

void CloseModal(QWidget* modal)
{
    if (modal)
        modal->close();
}

void ClickButton(QWidget* modal, const QString& text)
{
    for (auto* button : modal->findChildren<QAbstractButton*>()) {
        // Mnemonic ampersands are ignored, so "&Save" matches "Save".
        if (button->text().remove(QLatin1Char('&')) == text) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    qWarning("ClickButton: no button '%s'", qPrintable(text));
    // With no such button the window is closed, so the test does not hang.
    modal->close();
}

bool NoWindowVisible()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            return false;
    return true;
}
