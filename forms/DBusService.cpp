/*
 * Serves the timing window as a virtual object on the session bus. handleMessage sends each method
 * call either to the standard Properties interface or to the program's own interface, and both
 * build their answers from the running activity and the day records. Start, Stop and Toggle go
 * through Change: it works out the timing state that is wanted, makes it happen through the
 * window's steps, and pushes one TimingChangeCommand onto the undo stack. Changes to the running
 * activity go out as a StateChanged signal and a PropertiesChanged signal, merged into one per
 * turn of the event loop. OfferDBusService ties the object to a MainWindow and registers it only
 * after the window has painted itself, or after a second at most.
 */
#include "forms/DBusService.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <QUndoStack>
#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <utility>

#include "DBusInterfaceXml.h"
#include "forms/ActivityMatch.h"
#include "forms/FileText.h"
#include "forms/MainWindow.h"
#include "forms/RunningActivity.h"
#include "forms/TextContexts.h"
#include "forms/widgets/EventHook.h"
#include "platform/AsciiText.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "store/StoreState.h"

namespace {

// Error names are this prefix followed by Busy, NoActivity, AmbiguousActivity, UnknownActivity or
// Failed.
const QString ErrorPrefix = QStringLiteral("org.tallymar.Tallymar1.Error.");
const QString PropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

qlonglong Seconds(TDateTime duration)
{
    // A duration in days becomes whole seconds by rounding: 0.25 days gives 21600.
    return std::llround(duration * static_cast<double>(MsPerDay) / 1000.0);
}

// A moment of the program's clock (local time) in seconds since 1970.
qlonglong UnixSeconds(TDateTime moment)
{
    // Taking the floor keeps the fraction of the day non-negative, also for moments before day
    // zero.
    qint64 day = static_cast<qint64>(std::floor(moment));
    qint64 ms = std::llround((moment - static_cast<double>(day)) * static_cast<double>(MsPerDay));
    // Rounding can reach a full day of milliseconds, for example with a fraction of 0.9999999999.
    // Carrying that into the next day keeps QTime from being given 24:00.
    if (ms >= MsPerDay) {
        ++day;
        ms -= MsPerDay;
    }
    // Day zero is 30 December 1899, so 25569.5 is noon of 1 January 1970 in local time.
    // toSecsSinceEpoch then turns that local time into seconds since the epoch.
    const QDateTime local(QDate(1899, 12, 30).addDays(day), QTime(0, 0).addMSecs(static_cast<int>(ms)));
    return local.toSecsSinceEpoch();
}

std::vector<ActivityName> Catalogue()
{
    std::vector<ActivityName> names;
    // The names keep ActDescList's order. Call relies on this when it pairs catalogue[i] with
    // ActDescList[i].
    for (const AActDesc& activity : ActDescList)
        names.push_back({TextOfBytes(activity.ActNum), TextOfBytes(activity.Description)});
    return names;
}

TDateTime TimeOf(int32_t day, const std::string& actNum)
{
    const AInfo* record = FindInfo(day, actNum);
    // An activity that has no record on the day counts as zero.
    return record ? record->TimeSpend : 0;
}

TDateTime TotalOf(int32_t day)
{
    TDateTime total = 0;
    // The total adds the stored TimeSpend of every record of the day.
    for (std::size_t index : InfoList.IndicesOfDay(day))
        total += InfoList[index].TimeSpend;
    return total;
}

} // namespace

DBusService::DBusService(Window window, QObject* parent) : QDBusVirtualObject(parent), window_(std::move(window))
{
    // Registering this type lets Activities send its list of maps over the bus as an array of
    // dictionaries.
    qDBusRegisterMetaType<QList<QVariantMap>>();
    // One change in the window may pass through several states (a row that loses the selection starts anew before
    // the row that gains it): the bus hears the state it ends in, once.
    connect(window_.running, &RunningActivity::StateChanged, this, [this] {
        // std::exchange sets announcing_ and returns its old value, so only the first StateChanged
        // of a turn schedules an announcement. A zero timer runs after the current events have
        // been handled, so AnnounceState reads the state the window ends in.
        if (!std::exchange(announcing_, true))
            QTimer::singleShot(0, this, [this] {
                announcing_ = false;
                AnnounceState();
            });
    });
    // Each tick of time announces only these two properties and sends no StateChanged signal.
    connect(window_.running, &RunningActivity::TimeChanged, this, [this] {
        AnnounceProperties({QStringLiteral("Time"), QStringLiteral("TotalToday")});
    });
}

bool DBusService::Register()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // A second call after a successful registration does nothing and returns true.
    if (registered_)
        return true;
    // If there is no connected bus or the object cannot be registered, registered_ stays false and
    // a later call can try again.
    if (!bus.isConnected() || !bus.registerVirtualObject(ObjectPath, this))
        return false;
    registered_ = true;
    // The first window of the session answers; one started later, for another data folder, takes over when the
    // first one closes.
    bus.interface()->registerService(ServiceName, QDBusConnectionInterface::QueueService,
                                     QDBusConnectionInterface::DontAllowReplacement);
    return true;
}

// The path is ignored, so every path gets the same interface description.
QString DBusService::introspect(const QString&) const
{
    // The interface element of the description that ships with the program, so the two cannot differ.
    const QString xml = QString::fromUtf8(DBusInterfaceXml);
    const qsizetype begin = xml.indexOf(QStringLiteral("<interface "));
    const QString end = QStringLiteral("</interface>");
    // The slice runs from "<interface " to the end of the first "</interface>" after it, so only
    // that element is returned.
    return xml.mid(begin, xml.indexOf(end, begin) + end.size() - begin) + QLatin1Char('\n');
}

bool DBusService::handleMessage(const QDBusMessage& message, const QDBusConnection& connection)
{
    // Only method calls are handled here; returning false leaves every other message to the
    // connection.
    if (message.type() != QDBusMessage::MethodCallMessage)
        return false;
    QDBusMessage reply;
    if (message.interface() == PropertiesInterface)
        reply = Properties(message);
    else if (message.interface().isEmpty() || message.interface() == InterfaceName)
        reply = Call(message);
    else
        return false;
    // A reply that was never built is not sent, and the message counts as not handled.
    if (reply.type() == QDBusMessage::InvalidMessage)
        return false;
    connection.send(reply);
    return true;
}

QDBusMessage DBusService::Call(const QDBusMessage& message)
{
    const QString member = message.member();
    const QString signature = message.signature();
    // The error names both the expected and the given signature: Start called with "i" reports
    // that it takes "s", not "i".
    const auto badArguments = [&message, &signature](const QString& expected) {
        return message.createErrorReply(
            QDBusError::InvalidArgs,
            QStringLiteral("%1 takes \"%2\", not \"%3\"").arg(message.member(), expected, signature));
    };
    if (member == QStringLiteral("Status"))
        return signature.isEmpty() ? message.createReply(Status()) : badArguments(QString());
    if (member == QStringLiteral("Activities")) {
        if (!signature.isEmpty())
            return badArguments(QString());
        // Today is read once, so every time in the list refers to the same day even if midnight
        // passes during the loop.
        const int32_t today = DayNumber(Clock::Now());
        std::vector<ActivityName> catalogue = Catalogue();
        QList<QVariantMap> activities;
        // catalogue[i] and ActDescList[i] are the same activity. The map carries the key as text,
        // while the lookup uses the raw ActNum.
        for (std::size_t i = 0; i < catalogue.size(); ++i) {
            const std::string& key = ActDescList[i].ActNum;
            activities.append(
                {{QStringLiteral("description"), catalogue[i].description},
                 {QStringLiteral("key"), catalogue[i].key},
                 {QStringLiteral("time"), Seconds(TimeOf(today, key))},
                 {QStringLiteral("running"), window_.running->IsRunning() && window_.running->Is(today, key)}});
        }
        // The stable sort keeps the catalogue's order among descriptions that are equal when case
        // is ignored.
        std::stable_sort(activities.begin(), activities.end(), [](const QVariantMap& a, const QVariantMap& b) {
            return a.value(QStringLiteral("description"))
                       .toString()
                       .compare(b.value(QStringLiteral("description")).toString(), Qt::CaseInsensitive) < 0;
        });
        return message.createReply(QVariant::fromValue(activities));
    }
    // Start and Toggle need exactly one string, and Stop needs none. Any other method falls
    // through to the unknown-method error.
    if (member == QStringLiteral("Start") || member == QStringLiteral("Toggle"))
        if (signature != QStringLiteral("s"))
            return badArguments(QStringLiteral("s"));
    if (member == QStringLiteral("Stop") && !signature.isEmpty())
        return badArguments(QString());
    if (member == QStringLiteral("Start") || member == QStringLiteral("Stop") || member == QStringLiteral("Toggle")) {
        const QDBusMessage error = Change(message, member);
        // When the change goes through, the reply is the new Status, the same map the Status
        // method returns.
        return error.type() == QDBusMessage::ErrorMessage ? error : message.createReply(Status());
    }
    return message.createErrorReply(QDBusError::UnknownMethod,
                                    QStringLiteral("%1 has no method %2").arg(InterfaceName, member));
}

QDBusMessage DBusService::Change(const QDBusMessage& message, const QString& member)
{
    const auto error = [&message](const QString& name, const QString& text) {
        return message.createErrorReply(ErrorPrefix + name, text);
    };
    // busy may be empty, and then the window never counts as busy.
    if (window_.busy && window_.busy())
        return error(QStringLiteral("Busy"),
                     ActivityMatchText::tr("Tallymar is waiting for an answer in its window; answer it first"));

    RunningActivity& running = *window_.running;
    const int32_t today = DayNumber(Clock::Now());
    const TimingState before = TimingState::Of(running);
    // Only Start and Toggle read an argument, and Call has already checked that they carry exactly
    // one string.
    const QString name = member == QStringLiteral("Stop") ? QString() : message.arguments().constFirst().toString();

    // What to time next: nothing, or an activity of the catalogue (today's record), or the one timed last.
    std::optional<TimingState> next;
    if (member == QStringLiteral("Stop")) {
        // A default TimingState means that nothing is being timed.
        next = TimingState{};
    } else if (member == QStringLiteral("Toggle") && name.trimmed().isEmpty()) {
        if (running.IsRunning())
            next = TimingState{};
        else if (running.HasActivity())
            next = TimingState{true, today, running.ActNum()}; // after midnight, today's record
        else
            return error(QStringLiteral("NoActivity"),
                         ActivityMatchText::tr("Nothing was timed yet, so there is no last activity; name one"));
    } else {
        const ActivityMatch match = MatchActivity(Catalogue(), name);
        // A failed match is reported as AmbiguousActivity when there were several candidates, as
        // NoActivity when the name was blank, and as UnknownActivity otherwise.
        if (match.kind != ActivityMatch::Kind::Found)
            return error(match.kind == ActivityMatch::Kind::Ambiguous ? QStringLiteral("AmbiguousActivity")
                         : name.trimmed().isEmpty()                   ? QStringLiteral("NoActivity")
                                                                      : QStringLiteral("UnknownActivity"),
                         ActivityMatchMessage(match, name));
        const std::string& key = ActDescList[static_cast<std::size_t>(match.index)].ActNum;
        const bool runsNow = running.IsRunning() && running.Is(today, key);
        // Toggle stops the activity that runs today and starts any other one. Start of the
        // activity that already runs gives the present state, so nothing happens.
        next = member == QStringLiteral("Toggle") && runsNow ? TimingState{} : TimingState{true, today, key};
    }
    // Asking for the state already in force succeeds without a step and without an undo entry.
    if (*next == before)
        return QDBusMessage();

    // An exception from a step becomes a Failed error reply carrying the exception's text, and
    // nothing is pushed onto the undo stack.
    try {
        if (next->running)
            window_.steps.start(next->day, next->actNum);
        else
            window_.steps.stop();
    } catch (const std::exception& failure) {
        return error(QStringLiteral("Failed"), QString::fromLocal8Bit(failure.what()));
    }
    // The state is read back afterwards, so an entry goes onto the undo stack only when the timing
    // really changed.
    const TimingState after = TimingState::Of(running);
    if (after == before)
        return QDBusMessage();
    const QString description = TextOfBytes(running.Description());
    const QString caption =
        (after.running ? UndoText::tr("start of \u201c%1\u201d") : UndoText::tr("stop of \u201c%1\u201d"))
            .arg(description);
    // One change made from the bus is one undo step, given the state from before the change and a
    // caption with the activity's description.
    window_.undoStack->push(new TimingChangeCommand(window_.running, window_.steps, before, caption));
    return QDBusMessage();
}

QVariantMap DBusService::Status() const
{
    const RunningActivity& running = *window_.running;
    // Until some activity has been timed, the text fields are empty and since and time are zero;
    // total_today is always filled.
    const bool any = running.HasActivity();
    return {{QStringLiteral("running"), running.IsRunning()},
            {QStringLiteral("activity"), any ? TextOfBytes(running.Description()) : QString()},
            {QStringLiteral("key"), any ? TextOfBytes(running.ActNum()) : QString()},
            {QStringLiteral("since"), any ? UnixSeconds(running.Since()) : qlonglong(0)},
            {QStringLiteral("time"), any ? Seconds(running.Time()) : qlonglong(0)},
            {QStringLiteral("total_today"), Seconds(TotalOf(DayNumber(Clock::Now())))}};
}

// The property names are the capitalised forms of the Status keys, plus DataFolder, which Status
// does not have.
QVariantMap DBusService::PropertyValues() const
{
    const QVariantMap status = Status();
    return {{QStringLiteral("Running"), status.value(QStringLiteral("running"))},
            {QStringLiteral("Activity"), status.value(QStringLiteral("activity"))},
            {QStringLiteral("Key"), status.value(QStringLiteral("key"))},
            {QStringLiteral("Since"), status.value(QStringLiteral("since"))},
            {QStringLiteral("Time"), status.value(QStringLiteral("time"))},
            {QStringLiteral("TotalToday"), status.value(QStringLiteral("total_today"))},
            {QStringLiteral("DataFolder"), window_.dataFolder}};
}

QDBusMessage DBusService::Properties(const QDBusMessage& message) const
{
    const QList<QVariant> arguments = message.arguments();
    // Get and GetAll take the interface as their first argument; an empty name is taken to mean
    // this interface.
    const QString interface = arguments.isEmpty() ? QString() : arguments.constFirst().toString();
    if (!interface.isEmpty() && interface != InterfaceName)
        return message.createErrorReply(QDBusError::UnknownInterface,
                                        QStringLiteral("The object has no interface %1").arg(interface));
    const QVariantMap values = PropertyValues();
    // GetAll must carry exactly one string and Get exactly two. Calls with other signatures reach
    // the errors below.
    if (message.member() == QStringLiteral("GetAll") && message.signature() == QStringLiteral("s"))
        return message.createReply(values);
    if (message.member() == QStringLiteral("Get") && message.signature() == QStringLiteral("ss")) {
        const QString name = arguments.at(1).toString();
        if (!values.contains(name))
            return message.createErrorReply(QDBusError::UnknownProperty,
                                            QStringLiteral("%1 has no property %2").arg(InterfaceName, name));
        // The value is wrapped in a QDBusVariant so that the reply carries a variant, as the
        // Properties interface's Get answers.
        return message.createReply(QVariant::fromValue(QDBusVariant(values.value(name))));
    }
    // Set is refused whatever its arguments.
    if (message.member() == QStringLiteral("Set"))
        return message.createErrorReply(QDBusError::PropertyReadOnly,
                                        QStringLiteral("The properties of %1 are read-only").arg(InterfaceName));
    return message.createErrorReply(QDBusError::UnknownMethod,
                                    QStringLiteral("%1 has no method %2").arg(PropertiesInterface, message.member()));
}

void DBusService::AnnounceState()
{
    // No signal is sent until Register has succeeded.
    if (!registered_)
        return;
    QDBusMessage signal = QDBusMessage::createSignal(ObjectPath, InterfaceName, QStringLiteral("StateChanged"));
    // The signal carries the same map that Status returns.
    signal << Status();
    QDBusConnection::sessionBus().send(signal);
    // DataFolder is set once when the object is made and is never announced.
    AnnounceProperties({QStringLiteral("Running"), QStringLiteral("Activity"), QStringLiteral("Key"),
                        QStringLiteral("Since"), QStringLiteral("Time"), QStringLiteral("TotalToday")});
}

void DBusService::AnnounceProperties(const QStringList& names)
{
    if (!registered_)
        return;
    const QVariantMap values = PropertyValues();
    QVariantMap changed;
    for (const QString& name : names)
        changed.insert(name, values.value(name));
    QDBusMessage signal =
        QDBusMessage::createSignal(ObjectPath, PropertiesInterface, QStringLiteral("PropertiesChanged"));
    // PropertiesChanged carries the interface, the changed values and an empty list of properties
    // that were only invalidated.
    signal << InterfaceName << changed << QStringList();
    QDBusConnection::sessionBus().send(signal);
}

void OfferDBusService(MainWindow* window)
{
    DBusService::Window offered;
    offered.running = &window->TimedActivity();
    offered.undoStack = &window->UndoSteps();
    // A start for today goes through the window, as a click on today's row would. A start for
    // another day starts the running activity directly, with the catalogue's description, at the
    // present moment.
    offered.steps.start = [window](int32_t day, const std::string& actNum) {
        if (day == DayNumber(Clock::Now()))
            window->StartTodaysActivity(TextOfBytes(actNum));
        else
            window->TimedActivity().Start(day, actNum, GetActDescription(actNum), Clock::Now());
    };
    offered.steps.stop = [window] { window->StopTiming(); };
    // Any open modal dialog makes the service busy.
    offered.busy = [] { return QApplication::activeModalWidget() != nullptr; };
    // The folder is taken from where TYDESC.DAT lies, with links resolved. canonicalPath gives an
    // empty string when the folder does not exist.
    offered.dataFolder = QDir(QFileInfo(TextOfBytes(Paths::DataFile("TYDESC.DAT"))).absolutePath()).canonicalPath();
    auto* service = new DBusService(std::move(offered), window);
    // The first window is what the user waits for: the bus waits until it has painted itself once, or a second
    // at most, should it start hidden or minimised.
    const auto registerSoon = [service](int delayMs) {
        QTimer::singleShot(delayMs, service, [service] { service->Register(); });
    };
    // The hook returns false so that each paint still reaches the window. Every paint before
    // registration schedules another attempt 100 ms later, and attempts after success return at
    // once.
    new EventHook(window, [service, registerSoon](QEvent* event) {
        if (event->type() == QEvent::Paint && !service->Registered())
            registerSoon(100);
        return false;
    });
    // This one-second attempt covers a window that starts hidden or minimised and never paints.
    registerSoon(1000);
}
