#pragma once
// Acting on a modal window that a call is about to open, without hanging the test when something goes wrong.
//
//   ModalHelper helper([](QWidget* modal) { ... click Save ... });
//   RegisterTab()->btnEditTime->click(); // opens the modal window; the helper acts on it
//   QVERIFY(helper.Ran());
//
// The action runs once on the first modal window that appears. A fallback closes any modal window that is still
// open afterwards, so a failing check never blocks the event loop.
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

class ModalHelper : public QObject
{
    Q_OBJECT
public:
    explicit ModalHelper(std::function<void(QWidget*)> action, int fallbackMs = 10000);
    ~ModalHelper() override;

    bool Ran() const { return ran_; }
    // The title and text of the modal window the action saw (message boxes: their text).
    QString SeenTitle() const { return seenTitle_; }
    QString SeenText() const { return seenText_; }

private:
    void Poll();

    std::function<void(QWidget*)> action_;
    QTimer poll_;
    QTimer fallback_;
    bool ran_ = false;
    QString seenTitle_;
    QString seenText_;
};

// Closes the active modal window the way a user would with its close box.
void CloseModal(QWidget* modal);
// Presses the button with this text in a modal window (e.g. "OK", "Save time").
void ClickButton(QWidget* modal, const QString& text);
// True when no top-level window is visible (each test ends so).
bool NoWindowVisible();
