#pragma once
// Saves the data files when the desktop session ends the program with a signal (log-off, shut-down, a terminal
// closing), so that the records of the last minutes are not lost; then ends the event loop. The settings file
// is left alone: only closing the main window stores the window's size.
#include <QObject>

class QSocketNotifier;

class SessionEndSaver : public QObject
{
    Q_OBJECT
public:
    // Catches SIGTERM, SIGHUP and SIGINT from now on.
    explicit SessionEndSaver(QObject* parent = nullptr);
    ~SessionEndSaver() override;

private:
    static void OnSignal(int signal);
    void SaveAndQuit();

    QSocketNotifier* notifier_ = nullptr;
};
