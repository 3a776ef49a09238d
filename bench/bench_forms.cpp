// The windows' share at 1,000 and at 1,000,000 day records: one busy tick through the real row, picking a day,
// and a report from the click on "Create report" until the program is idle again. Runs on the offscreen platform.
// The growth of the tick and the day pick, and the report against its builder, are paired ratios.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QPixmap>
#include <QTabWidget>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>

#include "bench/BenchData.h"
#include "bench/DataGenerator.h"
#include "bench/DiscardingSink.h"
#include "bench/FigureReporter.h"
#include "bench/PairedRatio.h"
#include "forms/AskedIdleSource.h"
#include "forms/AwayMonitor.h"
#include "forms/DayListModel.h"
#include "forms/DayListView.h"
#include "forms/Forms.h"
#include "forms/MainWindow.h"
#include "forms/RegisterPage.h"
#include "forms/ReportChartPage.h"
#include "forms/ReportSettingsPage.h"
#include "forms/ReportWindow.h"
#include "forms/widgets/DatePicker.h"
#include "forms/widgets/RadioGroup.h"
#include "forms/widgets/SettingsTimer.h"
#include "platform/Clock.h"
#include "platform/FormatSettings.h"
#include "platform/Paths.h"
#include "report/ReportBuilder.h"
#include "report/ReportLines.h"
#include "report/ReportRowTable.h"
#include "store/StoreState.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

BenchFolders folders;
std::string openFolder;
bool errorBoxShown = false;

// The windows as the program creates them at start-up, on the last generated day of a folder. Reopened only when
// the folder changes.
MainWindow& WindowsOn(const std::string& folder)
{
    if (openFolder != folder) {
        if (mainWindow)
            DestroyForms();
        PinBenchFormats();
        Paths::PinDataFolder(folder);
        std::filesystem::remove(folders.scratch + "/TY.ini");
        Paths::PinSettingsFile(folders.scratch + "/TY.ini");
        Clock::Pin(LastGeneratedDay() + 9.0 / 24);
        CreateForms();
        openFolder = folder;
    }
    return *mainWindow;
}

// Any error box would wait for a click that never comes: report it and close it. Seldom, so that the watch for an
// idle program sees the loop asleep.
void CloseErrorBoxes()
{
    auto* watcher = new QTimer(qApp);
    QObject::connect(watcher, &QTimer::timeout, [] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != reportWindow) {
            std::cerr << "error box: " << modal->windowTitle().toStdString() << '\n';
            errorBoxShown = true;
            modal->close();
        }
    });
    watcher->start(1000);
}

RegisterPage& RegisterOf(const MainWindow& window)
{
    return *window.findChild<RegisterPage*>(QStringLiteral("tbshtRegister"));
}

ReportSettingsPage& SettingsOf(const MainWindow& window)
{
    return *window.findChild<ReportSettingsPage*>(QStringLiteral("tbshtReport"));
}

// The tick that credits the running activity.
SettingsTimer& BusyTimerOf(const MainWindow& window)
{
    return *window.findChild<SettingsTimer*>(QStringLiteral("tmrBusy"));
}

// Selects the first row of the last day, which starts timing it; false when that did not happen.
bool StartTiming(MainWindow& window)
{
    SetPickerValue(RegisterOf(window).calAct,
                   LastGeneratedDay()); // shows that day's rows, when not shown yet
    const QModelIndex row = RegisterOf(window).lvAct->model()->index(0, 0);
    if (!row.isValid())
        return false;
    RegisterOf(window).lvAct->setCurrentIndex(row); // selecting a row starts timing it
    const QModelIndex selected =
        RegisterOf(window).lvAct->selectionModel()->selectedRows(DayListModel::CaptionColumn).value(0);
    return static_cast<const DayListModel*>(RegisterOf(window).lvAct->model())->IsRunning(selected);
}

void Tick(benchmark::State& state, const std::string& folder)
{
    MainWindow& window = WindowsOn(folder);
    if (!StartTiming(window)) {
        state.SkipWithError("selecting a row did not start timing it");
        return;
    }
    for (auto _ : state)
        BusyTimerOf(window).Fire();
    RegisterOf(window).lvAct->clearSelection();
}

// Through the day picker, as the user picks a day: the list is emptied and filled with that day's rows. A
// different day each time, spread over the whole file.
void PickNextDay(MainWindow& window, int days)
{
    static int step = 0;
    SetPickerValue(RegisterOf(window).calAct, LastGeneratedDay() - ++step * 37 % days);
}

void PickDay(benchmark::State& state, const std::string& folder, int days)
{
    MainWindow& window = WindowsOn(folder);
    for (auto _ : state)
        PickNextDay(window, days);
    state.counters["rows"] = RegisterOf(window).lvAct->model()->rowCount();
    if (RegisterOf(window).lvAct->model()->rowCount() != static_cast<int>(ActDescList.size()))
        state.SkipWithError("the day list does not hold one row per activity");
}

ReportOptions ReportOfYears(int years)
{
    ReportOptions options;
    options.startDate = LastGeneratedDay() - (years == 1 ? 364 : 3652);
    options.endDate = LastGeneratedDay();
    options.rounding = Rounding::Quarters;
    return options;
}

// The builder alone, into a sink that keeps nothing: the denominator of the report window's cost.
double BuildReportOnce(int years)
{
    const ReportOptions options = ReportOfYears(years);
    const LongTimeFormatOverride reportTimes("hh:mm:ss");
    DiscardingSink sink;
    return TimeNanoseconds([&] { BuildReport(options, sink); });
}

// Finds the moment the program stopped working: the event loop reports when it wakes and when it goes to sleep,
// and a stretch awake longer than a few milliseconds is work. Wake-ups that do next to nothing (timers that poll)
// are not. Once no work has been done for a while, the end of the last work is the moment the program became idle.
class IdleWatch
{
public:
    // Made from the event loop once the click is done: until now the program was at work.
    explicit IdleWatch(std::function<void()> whenIdle) : whenIdle_(std::move(whenIdle)), workEnded_(SteadyClock::now())
    {
        QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
        blocking_ = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [this] { Sleeps(); });
        awake_ = QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, [this] { Woke(); });
        waker_.start(kQuiet / 3);
        awakeSince_ = SteadyClock::now();
    }
    ~IdleWatch()
    {
        QObject::disconnect(blocking_);
        QObject::disconnect(awake_);
    }
    SteadyClock::time_point IdleSince() const { return workEnded_; }

private:
    static constexpr std::chrono::milliseconds kQuiet{150};
    static constexpr std::chrono::milliseconds kWork{5};

    void Sleeps()
    {
        const auto now = SteadyClock::now();
        if (now - awakeSince_ >= kWork)
            workEnded_ = now;
    }

    void Woke()
    {
        const auto now = SteadyClock::now();
        awakeSince_ = now;
        if (!found_ && now - workEnded_ >= kQuiet) {
            found_ = true;
            whenIdle_();
        }
    }

    std::function<void()> whenIdle_;
    QMetaObject::Connection blocking_;
    QMetaObject::Connection awake_;
    QTimer waker_;
    bool found_ = false;
    SteadyClock::time_point awakeSince_;
    SteadyClock::time_point workEnded_;
};

// A click on "Create report" until the program is idle with the report window open: the settings written, the
// report built and shown, and whatever the window does after it appears. Then the window is closed.
double ReportClickToIdle(int years)
{
    MainWindow& window = WindowsOn(folders.stress);
    const ReportOptions options = ReportOfYears(years);
    SetPickerValue(SettingsOf(window).calReportStart, options.startDate);
    SetPickerValue(SettingsOf(window).calReportEnd, options.endDate);
    SettingsOf(window).rdgrpRounding->SetItemIndex(IndexOfRounding(options.rounding));
    SettingsOf(window).chkbxDisplayTimeSpend->setChecked(options.onlyWithTimeSpend);
    SettingsOf(window).chkbxNotes->setChecked(options.includeNotes);

    SteadyClock::time_point start;
    bool watching = false;
    std::unique_ptr<IdleWatch> watch;
    // Starts watching once the window is up; until then the click runs without a return to the event loop.
    QTimer::singleShot(0, reportWindow, [&] {
        watching = true;
        watch = std::make_unique<IdleWatch>([] { reportWindow->close(); });
    });
    start = SteadyClock::now();
    SettingsOf(window).btnReportRefreshClick();
    if (!watching || !watch) {
        std::cerr << "the report window did not open\n";
        errorBoxShown = true;
        return 1;
    }
    const double elapsed = std::chrono::duration<double, std::nano>(watch->IdleSince() - start).count();
    watch.reset();
    return elapsed;
}

// The decade lies beside the other folders.
std::string DecadeFolder()
{
    return folders.stress.substr(0, folders.stress.rfind('/') + 1) + "decade";
}

// The report window with the ten-year report of the decade in it, as "Create report" leaves it, showing its text.
void PrepareTenYearReport()
{
    WindowsOn(DecadeFolder());
    const ReportOptions options = ReportOfYears(10);
    const LongTimeFormatOverride reportTimes("hh:mm:ss");
    ReportLines lines;
    ReportRowTable rows;
    BuildReport(options, lines, rows);
    reportWindow->ShowReport(std::move(lines));
    reportWindow->KeepChartSettings(options, Weekday::Monday);
    reportWindow->KeepRows(std::move(rows));
    reportWindow->show();
}

// A switch to the chart page until it is painted: the chart made from the report's rows, its table filled, and
// the page drawn.
double ShowChartPageOnce()
{
    reportWindow->pgcntrlReport->setCurrentWidget(reportWindow->reReport);
    reportWindow->KeepChartSettings(ReportOfYears(10), Weekday::Monday); // the chart is made anew
    QCoreApplication::processEvents();
    return TimeNanoseconds([] {
        reportWindow->pgcntrlReport->setCurrentWidget(reportWindow->tbshtChart);
        const QPixmap shown = reportWindow->tbshtChart->grab();
        if (shown.isNull())
            errorBoxShown = true;
    });
}

void MeasureChartPage(int pairs)
{
    PrepareTenYearReport();
    const PairedRatio ratio =
        MeasurePairs([] { return ShowChartPageOnce(); }, [] { return BuildReportOnce(10); }, pairs);
    reportWindow->close();
    PrintPairedRatio("report-chart-vs-text-10y", ratio, "report-10y-chart-page-decade", "report-10y-builder-decade");
}

// Tick and day pick at both sizes, in interleaved pairs: the 1,000,000-record windows, then the 1,000-record ones.
void MeasureGrowth(int pairs)
{
    PairedRatio tick;
    PairedRatio pickDay;
    const int bigDays = ProfileNamed("stress").days;
    const int smallDays = ProfileNamed("small").days;
    for (int pair = 0; pair < pairs; ++pair) {
        double tickTimes[2];
        double pickTimes[2];
        const std::pair<const std::string*, int> sides[2] = {{&folders.stress, bigDays}, {&folders.small, smallDays}};
        for (int side = 0; side < 2; ++side) {
            MainWindow& window = WindowsOn(*sides[side].first);
            if (!StartTiming(window)) {
                std::cerr << "selecting a row did not start timing it\n";
                errorBoxShown = true;
                return;
            }
            tickTimes[side] = TimePerCall(side ? "tick-1k" : "tick-1m", [&] { BusyTimerOf(window).Fire(); });
            RegisterOf(window).lvAct->clearSelection();
            const int days = sides[side].second;
            pickTimes[side] = TimePerCall(side ? "pickday-1k" : "pickday-1m", [&] { PickNextDay(window, days); });
        }
        tick.numerators.push_back(tickTimes[0]);
        tick.denominators.push_back(tickTimes[1]);
        tick.ratios.push_back(tickTimes[0] / tickTimes[1]);
        pickDay.numerators.push_back(pickTimes[0]);
        pickDay.denominators.push_back(pickTimes[1]);
        pickDay.ratios.push_back(pickTimes[0] / pickTimes[1]);
    }
    PrintPairedRatio("tick-growth", tick, "tick-1m-paired", "tick-1k-paired");
    PrintPairedRatio("pickday-growth", pickDay, "pickday-1m-paired", "pickday-1k-paired");
}

// An idle time that answers at once, through the same path as a desktop service's answer over the bus.
class AnsweringIdleSource : public AskedIdleSource
{
public:
    void Ask() override
    {
        BeginAsking();
        Answer(1500);
    }
    QString Description() const override { return QStringLiteral("the bench"); }
};

// The busy tick with the idle time read as often as the window reads it while timing (every 2 s: five looks per
// 10-second tick), against the tick alone, in interleaved pairs on the 1,000-record window.
void MeasureIdleTick(int pairs)
{
    MainWindow& window = WindowsOn(folders.small);
    if (!StartTiming(window)) {
        std::cerr << "selecting a row did not start timing it\n";
        errorBoxShown = true;
        return;
    }
    AwayMonitor& monitor = *window.findChild<AwayMonitor*>();
    const PairedRatio ratio = MeasurePairs(
        [&] {
            monitor.SetIdleSource(std::make_unique<AnsweringIdleSource>());
            return TimePerCall("tick-with-idle", [&] {
                BusyTimerOf(window).Fire();
                for (int look = 0; look < 5; ++look)
                    monitor.Poll();
            });
        },
        [&] {
            monitor.SetIdleSource(nullptr);
            return TimePerCall("tick-without-idle", [&] { BusyTimerOf(window).Fire(); });
        },
        pairs);
    monitor.SetIdleSource(nullptr);
    RegisterOf(window).lvAct->clearSelection();
    PrintPairedRatio("tick-idle-vs-none", ratio, "tick-with-idle-1k", "tick-without-idle-1k");
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The plain event loop, which reports every time it goes to sleep and wakes.
    qputenv("QT_NO_GLIB", "1");
    folders = TakeBenchFolders(argc, argv);
    const int pairs = PairCount(argc, argv);
    // --chart-only: the chart page's ratio alone; --idle-only: the tick with and without the idle time alone.
    bool chartOnly = false;
    bool idleOnly = false;
    for (int index = 1; index < argc; ++index) {
        if (std::string(argv[index]) == "--chart-only")
            chartOnly = true;
        if (std::string(argv[index]) == "--idle-only")
            idleOnly = true;
    }
    QApplication application(argc, argv);
    CloseErrorBoxes();
    if (chartOnly || idleOnly) {
        if (chartOnly)
            MeasureChartPage(pairs);
        if (idleOnly)
            MeasureIdleTick(pairs);
        DestroyForms();
        return errorBoxShown ? 1 : 0;
    }

    struct Size
    {
        const char* name;
        std::string folder;
        int days;
    };
    const Size sizes[] = {{"1k", folders.small, ProfileNamed("small").days},
                          {"1m", folders.stress, ProfileNamed("stress").days}};
    for (const Size& size : sizes) {
        RegisterFigure(std::string("tick-") + size.name, [size](benchmark::State& state) { Tick(state, size.folder); });
        RegisterFigure(std::string("pickday-") + size.name,
                       [size](benchmark::State& state) { PickDay(state, size.folder, size.days); });
    }
    bool measured = RunFigures(argc, argv);

    MeasureGrowth(pairs);
    MeasureIdleTick(pairs);
    for (int years : {1, 10}) {
        const std::string span = std::to_string(years) + "y";
        WindowsOn(folders.stress);
        const PairedRatio ratio = MeasurePairs([years] { return ReportClickToIdle(years); },
                                               [years] { return BuildReportOnce(years); }, pairs);
        PrintPairedRatio("report-view-vs-builder-" + span, ratio, "report-" + span + "-click-to-idle-1m",
                         "report-" + span + "-builder-1m");
    }
    MeasureChartPage(pairs);

    if (mainWindow)
        DestroyForms();
    return measured && !errorBoxShown ? 0 : 1;
}
