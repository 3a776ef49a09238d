#include "forms/SessionEndSaver.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include "store/StoreState.h"

namespace {
// A signal handler may only write to a pipe; the event loop reads it and does the work.
int signalPipe[2] = {-1, -1};
constexpr int CaughtSignals[] = {SIGTERM, SIGHUP, SIGINT};
} // namespace

SessionEndSaver::SessionEndSaver(QObject* parent) : QObject(parent)
{
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SessionEndSaver::SaveAndQuit);
    struct sigaction action
    {};
    action.sa_handler = &SessionEndSaver::OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : CaughtSignals)
        ::sigaction(signal, &action, nullptr);
}

SessionEndSaver::~SessionEndSaver()
{
    for (const int signal : CaughtSignals)
        ::signal(signal, SIG_DFL);
    delete notifier_;
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

void SessionEndSaver::OnSignal(int signal)
{
    const int savedErrno = errno;
    const char byte = static_cast<char>(signal);
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
    errno = savedErrno;
}

void SessionEndSaver::SaveAndQuit()
{
    char bytes[16];
    while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
    }
    notifier_->setEnabled(false);
    // The session is going away: no one is left to answer an error box, so a failure goes to the log.
    try {
        if (beforeSave_)
            beforeSave_();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Tallymar: %s\n", error.what());
    }
    try {
        SaveAll();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Tallymar: the data files could not be saved: %s\n", error.what());
    }
    QCoreApplication::exit(0);
}
