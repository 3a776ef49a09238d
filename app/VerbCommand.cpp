/*
 * Runs the command-line verbs status, activities, start, stop and toggle against the window over
 * the session bus. RunVerb checks the arguments first, then makes one Status or Activities call to
 * learn whether a window answers. When none does, status and stop answer on their own, activities
 * fails, and start and toggle launch the window with OpenWindow and poll for it with AwaitWindow.
 * StatusLine, StatusJson and ChangeLine turn the reply maps into lines or compact JSON for output,
 * and CallFailed turns window errors into exit codes. Messages go to standard error as one line
 * each through Say.
 */
#include "app/VerbCommand.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "app/CommandLine.h"
#include "app/CommandLineText.h"
#include "app/SessionBusClient.h"

namespace {

// The bus name, object path and interface the window answers on. Errors the window raises itself
// have names that start with ErrorPrefix.
const std::string Service = "org.tallymar.Tallymar";
const std::string ObjectPath = "/org/tallymar/Tallymar";
const std::string Interface = "org.tallymar.Tallymar1";
const std::string ErrorPrefix = "org.tallymar.Tallymar1.Error.";
// A call the window answers at once; more means it hangs.
constexpr int CallTimeoutMs = 10000;
// How long start and toggle wait for a window they launched when --wait is not given.
constexpr int DefaultWaitSeconds = 30;

// Every message is one line on standard error.
int Say(int exitCode, const QString& message)
{
    QString line = message;
    // Newlines become spaces, so a multi-line error text still takes one line.
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    return exitCode;
}

int Fail(int exitCode, const QString& message)
{
    return Say(exitCode, QStringLiteral("tallymar: ") + message);
}

QString Text(const std::string& utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// "1:23:45", in plain digits whatever the locale.
QString Duration(int64_t seconds)
{
    // value must be 0 to 99; the minutes and seconds are taken mod 60 before they get here.
    // Example: 5025 seconds gives 5025/3600 = 1 hour, 5025/60 % 60 = 23 minutes and 5025 % 60 = 45
    // seconds, so "1:23:45". Hours are neither padded nor capped.
    const auto twoDigits = [](int64_t value) {
        return QString(QLatin1Char(static_cast<char>('0' + value / 10))) +
               QLatin1Char(static_cast<char>('0' + value % 10));
    };
    return QString::number(seconds / 3600) + QLatin1Char(':') + twoDigits(seconds / 60 % 60) + QLatin1Char(':') +
           twoDigits(seconds % 60);
}

// The error names the bus gives when nobody owns the window's name. Call turns auto-start off, so
// in that case the bus starts nothing.
bool NoWindow(const SessionBusClient::Reply& reply)
{
    return reply.errorName == "org.freedesktop.DBus.Error.ServiceUnknown" ||
           reply.errorName == "org.freedesktop.DBus.Error.NameHasNoOwner";
}

// No newline is added. The text is written as UTF-8, unlike the locale encoding Say uses on
// standard error.
void Print(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
}

// The line a panel shows: the activity and its time, or that nothing is timed.
QString StatusLine(const SessionBusClient::Fields& status)
{
    if (!FieldOf<bool>(status, "running"))
        return CommandLineText::tr("Not timing");
    return CommandLineText::tr("%1 %2").arg(Text(FieldOf<std::string>(status, "activity")),
                                            Duration(FieldOf<int64_t>(status, "time")));
}

QJsonObject StatusJson(const SessionBusClient::Fields* status)
{
    // A null status means no window. The same keys still appear, as null or zero with window
    // false, so a panel reading the JSON finds them either way.
    const bool running = status && FieldOf<bool>(*status, "running");
    QJsonObject json{{QStringLiteral("window"), status != nullptr}, {QStringLiteral("running"), running}};
    if (!status) {
        json.insert(QStringLiteral("activity"), QJsonValue::Null);
        json.insert(QStringLiteral("key"), QJsonValue::Null);
        json.insert(QStringLiteral("since"), QJsonValue::Null);
        json.insert(QStringLiteral("time"), 0);
        json.insert(QStringLiteral("total_today"), 0);
        json.insert(QStringLiteral("text"), CommandLineText::tr("Not timing"));
        json.insert(QStringLiteral("tooltip"), CommandLineText::tr("Tallymar is not running"));
        json.insert(QStringLiteral("class"), QStringLiteral("stopped"));
        return json;
    }
    const QString activity = Text(FieldOf<std::string>(*status, "activity"));
    const int64_t since = FieldOf<int64_t>(*status, "since");
    const int64_t total = FieldOf<int64_t>(*status, "total_today");
    const QDateTime sinceTime = QDateTime::fromSecsSinceEpoch(since);
    // An empty activity gives null for both the activity and its key; a since of zero gives null
    // as well.
    json.insert(QStringLiteral("activity"), activity.isEmpty() ? QJsonValue() : QJsonValue(activity));
    json.insert(QStringLiteral("key"),
                activity.isEmpty() ? QJsonValue() : QJsonValue(Text(FieldOf<std::string>(*status, "key"))));
    // The local time is turned into a fixed offset equal to the local one, so the ISO text carries
    // that offset.
    json.insert(QStringLiteral("since"),
                since == 0 ? QJsonValue()
                           : QJsonValue(sinceTime.toOffsetFromUtc(sinceTime.offsetFromUtc()).toString(Qt::ISODate)));
    json.insert(QStringLiteral("time"), static_cast<qint64>(FieldOf<int64_t>(*status, "time")));
    json.insert(QStringLiteral("total_today"), static_cast<qint64>(total));
    json.insert(QStringLiteral("text"), StatusLine(*status));
    const QString hhmm = sinceTime.toString(QStringLiteral("HH:mm"));
    json.insert(QStringLiteral("tooltip"),
                running ? CommandLineText::tr("%1 since %2, today %3 in all").arg(activity, hhmm, Duration(total))
                        : CommandLineText::tr("Not timing, today %1 in all").arg(Duration(total)));
    json.insert(QStringLiteral("class"), running ? QStringLiteral("running") : QStringLiteral("stopped"));
    return json;
}

// The window's error as an exit code and a line.
int CallFailed(const SessionBusClient::Reply& reply)
{
    const std::string& name = reply.errorName;
    const QString text = Text(reply.errorText);
    // The window's own errors about the activity name get their own exit code. Bus errors are
    // sorted into bad arguments and no answer, and anything else keeps the window's text under
    // VerbNoAnswer.
    if (name == ErrorPrefix + "UnknownActivity" || name == ErrorPrefix + "AmbiguousActivity" ||
        name == ErrorPrefix + "NoActivity")
        return Fail(VerbUnknownActivity, text);
    if (name == "org.freedesktop.DBus.Error.InvalidArgs")
        return Fail(VerbBadArguments, text);
    if (name == "org.freedesktop.DBus.Error.NoReply" || name == "org.freedesktop.DBus.Error.Timeout")
        return Fail(VerbNoAnswer, CommandLineText::tr("The Tallymar window did not answer"));
    // Every caller reaches CallFailed after a window was found on the bus, so these names mean the
    // window went away in between.
    if (name == "org.freedesktop.DBus.Error.ServiceUnknown" || name == "org.freedesktop.DBus.Error.NameHasNoOwner")
        return Fail(VerbNoAnswer, CommandLineText::tr("The Tallymar window closed before it answered"));
    return Fail(VerbNoAnswer, text);
}

// Starts the window program in the background, on its own and with no tie to this terminal; returns its process,
// or -1.
pid_t OpenWindow(const char* program, const CommandLine& commandLine)
{
    // The folder the menu entry opens, unless the command line names one: a shortcut runs in some folder of
    // the desktop's choosing, and must open the window the user knows.
    std::string folder;
    if (commandLine.parser.isSet(commandLine.dataFolder)) {
        folder = commandLine.parser.value(commandLine.dataFolder).toLocal8Bit().toStdString();
    } else {
        const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
        // With neither --data-folder nor XDG_DATA_HOME, the folder is HOME plus
        // "/.local/share/tallymar". The string is built before fork, so the child makes only
        // system calls.
        folder = (dataHome.isEmpty() ? qgetenv("HOME") + "/.local/share" : dataHome).toStdString() + "/tallymar";
    }
    // fork returns -1 when it fails and the child's id to the caller; in the child it returns 0,
    // and the code below runs.
    const pid_t child = ::fork();
    if (child != 0)
        return child;
    ::setsid();
    // The window holds on to none of the caller's streams, so that a panel or a shortcut that reads them ends.
    const int nothing = ::open("/dev/null", O_RDWR);
    // If /dev/null cannot be opened, the inherited streams stay in place.
    if (nothing >= 0) {
        ::dup2(nothing, 0);
        ::dup2(nothing, 1);
        ::dup2(nothing, 2);
    }
    ::execl(program, "tallymar", "--data-folder", folder.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
}

// Waits until the window answers on the bus, the time is up, or the window program has ended.
bool AwaitWindow(SessionBusClient& bus, pid_t window, int seconds, QString& why)
{
    // A wait of 0 seconds still allows one check of the bus and one of the child before giving up.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    for (;;) {
        // The bus is asked before the child's state, so a window that took the name counts even if
        // it ends in the same pass.
        if (bus.HasOwner(Service))
            return true;
        int status = 0;
        // WNOHANG makes this a check rather than a wait; a child that has ended is reaped here.
        if (::waitpid(window, &status, WNOHANG) == window) {
            why = CommandLineText::tr("The Tallymar window ended before it answered");
            return false;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            why = CommandLineText::tr("The Tallymar window did not answer within %1 seconds").arg(seconds);
            return false;
        }
        // Polls every 50 ms; with the default 30 seconds, that is about 600 passes.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

// The one line after a start or stop, from the status it returned.
QString ChangeLine(const SessionBusClient::Fields& status)
{
    const QString activity = Text(FieldOf<std::string>(status, "activity"));
    const QString time = Duration(FieldOf<int64_t>(status, "time"));
    if (FieldOf<bool>(status, "running"))
        return CommandLineText::tr("Timing %1 (%2 today)").arg(activity, time);
    return CommandLineText::tr("Stopped %1 (%2 today)").arg(activity, time);
}

} // namespace

int RunVerb(const CommandLine& commandLine, const char* program)
{
    QStringList words = commandLine.parser.positionalArguments();
    // takeFirst assumes at least one positional word, the verb. The remaining words join with
    // spaces into the activity, so "start Write report" names "Write report".
    const QString verb = words.takeFirst();
    const QString activity = words.join(QLatin1Char(' '));
    const bool json = commandLine.parser.isSet(commandLine.json);
    const bool reads = verb == QStringLiteral("status") || verb == QStringLiteral("activities");
    const bool starts = verb == QStringLiteral("start") || verb == QStringLiteral("toggle");

    const auto bad = [](const QString& message) {
        return Fail(VerbBadArguments, CommandLineText::tr("%1; try 'tallymar --help'").arg(message));
    };
    // The checks run in a fixed order and stop at the first failure: report options, a missing or
    // extra activity, --json, then --wait.
    for (const QCommandLineOption& option : commandLine.ReportOptions())
        if (commandLine.parser.isSet(option))
            return bad(CommandLineText::tr("--%1 belongs to the report command, not to %2")
                           .arg(option.names().constFirst(), verb));
    if (verb == QStringLiteral("start") && activity.trimmed().isEmpty())
        return bad(CommandLineText::tr("start needs an activity: tallymar start ACTIVITY"));
    if ((reads || verb == QStringLiteral("stop")) && !activity.isEmpty())
        return bad(CommandLineText::tr("%1 takes no activity").arg(verb));
    if (json && !reads)
        return bad(CommandLineText::tr("--json goes with status and activities"));
    int waitSeconds = DefaultWaitSeconds;
    if (commandLine.parser.isSet(commandLine.wait)) {
        bool number = false;
        // The value is read before the check that the verb takes --wait, but the verb check is the
        // one reported first.
        waitSeconds = commandLine.parser.value(commandLine.wait).toInt(&number);
        if (!starts)
            return bad(CommandLineText::tr("--wait goes with start and toggle"));
        if (!number || waitSeconds < 0)
            return bad(CommandLineText::tr("--wait needs a number of seconds"));
    }

    SessionBusClient bus;
    if (!bus.Connect())
        return Fail(VerbNoAnswer, CommandLineText::tr("No session bus: %1").arg(Text(bus.ErrorText())));
    const auto call = [&bus](const std::string& member, const std::optional<std::string>& argument = std::nullopt) {
        return bus.Call(Service, ObjectPath, Interface, member, argument, CallTimeoutMs);
    };

    // The first call tells whether a window answers at all: a status costs one call.
    SessionBusClient::Reply first = call(verb == QStringLiteral("activities") ? "Activities" : "Status");
    if (NoWindow(first)) {
        if (verb == QStringLiteral("status")) {
            Print(json ? QString::fromUtf8(QJsonDocument(StatusJson(nullptr)).toJson(QJsonDocument::Compact)) +
                             QLatin1Char('\n')
                       : CommandLineText::tr("Not timing") + QLatin1Char('\n'));
            return VerbDone;
        }
        if (verb == QStringLiteral("stop"))
            return Say(VerbDone, CommandLineText::tr("Nothing is being timed: Tallymar is not running"));
        if (verb == QStringLiteral("activities"))
            return Fail(VerbNoAnswer, CommandLineText::tr("Tallymar is not running; its window lists the activities"));
        // Only start and toggle get here. They launch the window, wait for it to take its name on
        // the bus, and ask for Status again so the checks below work on a live answer.
        const pid_t window = OpenWindow(program, commandLine);
        if (window < 0)
            return Fail(VerbNoAnswer, CommandLineText::tr("The Tallymar window cannot be started"));
        QString why;
        if (!AwaitWindow(bus, window, waitSeconds, why))
            return Fail(VerbNoAnswer, why);
        first = call("Status");
    } else if (commandLine.parser.isSet(commandLine.dataFolder)) {
        // One window answers for the whole session: the first one started.
        const SessionBusClient::Reply folder =
            bus.Call(Service, ObjectPath, "org.freedesktop.DBus.Properties", "GetAll", Interface, CallTimeoutMs);
        const QString answering =
            Text(folder.fields.empty() ? std::string() : FieldOf<std::string>(folder.fields.front(), "DataFolder"));
        const QString asked = QDir(commandLine.parser.value(commandLine.dataFolder)).canonicalPath();
        if (!answering.isEmpty() && answering != asked)
            return Fail(VerbNoAnswer,
                        CommandLineText::tr("The Tallymar window of this session keeps its data in %1, not "
                                            "in %2; one window answers at a time")
                            .arg(answering, commandLine.parser.value(commandLine.dataFolder)));
    }

    if (verb == QStringLiteral("status")) {
        const SessionBusClient::Reply& reply = first;
        // An answer with no error but no map also goes to CallFailed.
        if (reply.Failed() || reply.fields.empty())
            return CallFailed(reply);
        Print(json
                  ? QString::fromUtf8(QJsonDocument(StatusJson(&reply.fields.front())).toJson(QJsonDocument::Compact)) +
                        QLatin1Char('\n')
                  : StatusLine(reply.fields.front()) + QLatin1Char('\n'));
        return VerbDone;
    }
    if (verb == QStringLiteral("activities")) {
        const SessionBusClient::Reply& reply = first;
        if (reply.Failed())
            return CallFailed(reply);
        QJsonArray list;
        QString lines;
        for (const SessionBusClient::Fields& fields : reply.fields) {
            const QString description = Text(FieldOf<std::string>(fields, "description"));
            const bool running = FieldOf<bool>(fields, "running");
            const int64_t time = FieldOf<int64_t>(fields, "time");
            list.append(QJsonObject{{QStringLiteral("description"), description},
                                    {QStringLiteral("key"), Text(FieldOf<std::string>(fields, "key"))},
                                    {QStringLiteral("time"), static_cast<qint64>(time)},
                                    {QStringLiteral("running"), running}});
            // Each row is a marker, the time padded to 8 characters, and the description. A
            // running activity of 5025 seconds gives "*  1:23:45" followed by two spaces and its
            // name.
            lines += (running ? QStringLiteral("* ") : QStringLiteral("  ")) + Duration(time).rightJustified(8) +
                     QStringLiteral("  ") + description + QLatin1Char('\n');
        }
        Print(json ? QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact)) + QLatin1Char('\n') : lines);
        return VerbDone;
    }
    if (verb == QStringLiteral("stop")) {
        const SessionBusClient::Reply& before = first;
        if (before.Failed() || before.fields.empty())
            return CallFailed(before);
        // When nothing is running, no Stop call is made.
        if (!FieldOf<bool>(before.fields.front(), "running"))
            return Say(VerbDone, CommandLineText::tr("Nothing is being timed"));
        const SessionBusClient::Reply reply = call("Stop");
        if (reply.Failed() || reply.fields.empty())
            return CallFailed(reply);
        return Say(VerbDone, ChangeLine(reply.fields.front()));
    }
    // toggle sends its activity text even when it is empty, as an empty string argument.
    const SessionBusClient::Reply reply =
        call(verb == QStringLiteral("start") ? "Start" : "Toggle", activity.toUtf8().toStdString());
    if (reply.Failed() || reply.fields.empty())
        return CallFailed(reply);
    return Say(VerbDone, ChangeLine(reply.fields.front()));
}
