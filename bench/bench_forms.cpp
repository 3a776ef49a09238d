// The windows' share at 1,000 and at 1,000,000 day records: one busy tick through the real row, picking a day,
// and filling the report window's view. Runs on the offscreen platform.
#include <QApplication>
#include <QDateTimeEdit>
#include <QTimer>
#include <QTreeWidget>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <iostream>
#include <string>

#include "bench/BenchData.h"
#include "bench/DataGenerator.h"
#include "bench/FigureReporter.h"
#include "forms/Forms.h"
#include "forms/TYReportU.h"
#include "forms/TYu.h"
#include "platform/Clock.h"
#include "platform/FormatSettings.h"
#include "platform/Paths.h"
#include "report/ReportBuilder.h"
#include "report/ReportLines.h"
#include "store/TYUtilsU.h"

namespace {

BenchFolders folders;
std::string openFolder;
bool errorBoxShown = false;

// The windows as the program creates them at start-up, on the last generated day of a folder. Reopened only when
// the folder changes.
TfrmTalmo& WindowsOn(const std::string& folder)
{
    if (openFolder != folder) {
        if (frmTalmo)
            DestroyForms();
        PinBenchFormats();
        Paths::PinDataFolder(folder);
        std::filesystem::remove(folders.scratch + "/TY.ini");
        Paths::PinSettingsFile(folders.scratch + "/TY.ini");
        Clock::Pin(LastGeneratedDay() + 9.0 / 24);
        CreateForms();
        openFolder = folder;
    }
    return *frmTalmo;
}

// Any error box would wait for a click that never comes: report it and close it.
void CloseErrorBoxes()
{
    auto* watcher = new QTimer(qApp);
    QObject::connect(watcher, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            std::cerr << "error box: " << modal->findChild<QWidget*>()->windowTitle().toStdString() << '\n';
            errorBoxShown = true;
            modal->close();
        }
    });
    watcher->start(100);
}

void Tick(benchmark::State& state, const std::string& folder)
{
    TfrmTalmo& window = WindowsOn(folder);
    TfrmTalmo::SetPickerValue(window.calAct, LastGeneratedDay()); // shows that day's rows, when not shown yet
    QTreeWidgetItem* row = window.lvAct->topLevelItem(0);
    if (!row) {
        state.SkipWithError("the day list is empty");
        return;
    }
    window.lvAct->setCurrentItem(row); // selecting a row starts timing it
    if (!window.IsRowRunning(window.SelectedRow())) {
        state.SkipWithError("selecting a row did not start timing it");
        return;
    }
    for (auto _ : state)
        window.tmrBusyTimer();
    window.lvAct->clearSelection();
}

// Through the day picker, as the user picks a day: the list is emptied and filled with that day's rows.
void PickDay(benchmark::State& state, const std::string& folder, int days)
{
    TfrmTalmo& window = WindowsOn(folder);
    int step = 0;
    for (auto _ : state) {
        // A different day each time, spread over the whole file.
        TfrmTalmo::SetPickerValue(window.calAct, LastGeneratedDay() - ++step * 37 % days);
    }
    state.counters["rows"] = window.lvAct->topLevelItemCount();
    if (window.lvAct->topLevelItemCount() != static_cast<int>(ActDescList.size()))
        state.SkipWithError("the day list does not hold one row per activity");
}

// What "Create report" does before the window shows: build the lines and fill the view's document with them.
void ReportView(benchmark::State& state, const std::string& folder, int years)
{
    WindowsOn(folder);
    ReportOptions options;
    options.startDate = LastGeneratedDay() - (years == 1 ? 364 : 3652);
    options.endDate = LastGeneratedDay();
    options.roundingIndex = 2; // quarters
    const LongTimeFormatOverride reportTimes("hh:mm:ss");
    for (auto _ : state) {
        ReportLines report;
        BuildReport(options, report);
        frmReport->ShowReport(report.Lines());
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    folders = TakeBenchFolders(argc, argv);
    QApplication application(argc, argv);
    CloseErrorBoxes();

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
        for (int years : {1, 10})
            RegisterFigure("report-" + std::to_string(years) + "y-view-" + size.name,
                           [size, years](benchmark::State& state) { ReportView(state, size.folder, years); });
    }

    const bool measured = RunFigures(argc, argv);
    if (frmTalmo)
        DestroyForms();
    return measured && !errorBoxShown ? 0 : 1;
}
