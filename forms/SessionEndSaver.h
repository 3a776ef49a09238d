#pragma once
// Saves the data files when the desktop session ends the program with a signal (log-off, shut-down, a terminal
// closing), so that the records of the last minutes are not lost; then ends the event loop. The settings file
// is left alone: only closing the main window stores the window's size.
#include <QObject>
#include <functional>

class QSocketNotifier;

class SessionEndSaver : public QObject
{
    Q_OBJECT
public:
    // Catches SIGTERM, SIGHUP and SIGINT from now on.
    explicit SessionEndSaver(QObject* parent = nullptr);
    ~SessionEndSaver() override;

    // Runs before the save, to take along what the windows hold that the store does not have yet.
    void SetBeforeSave(std::function<void()> beforeSave) { beforeSave_ = std::move(beforeSave); }

private:
    static void OnSignal(int signal);
    void SaveAndQuit();

    QSocketNotifier* notifier_ = nullptr;
    std::function<void()> beforeSave_;
};
