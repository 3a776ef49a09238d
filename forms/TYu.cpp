/*
 * Builds the main window's core: shared globals for today's total, the sort state and the run
 * state, a frame that stacks the four tab pages over the status bar, and three timers. The
 * constructor builds the frame first because the page builders fill the page widgets that
 * BuildFrame creates. A close is accepted only when FormClose runs through RunGuarded without
 * failing.
 */
#include "forms/TYu.h"

#include <QCloseEvent>
#include <QDateTimeEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "forms/ErrorBox.h"
#include "forms/TStatusBar.h"
#include "forms/TTimer.h"

double TotalTimeToday = 0;
int SortColumn = 0;
int LastSortColumn = -1;
bool SortAscending = true;
bool IsRunning = false;
bool SelectJustDone = false;

TfrmTalmo::TfrmTalmo(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmTalmo"));
    setWindowTitle(QStringLiteral("Tallymar"));
    // This must come first, because each Build...Page call fills a tbsht widget created here.
    BuildFrame();
    BuildRegisterPage();
    BuildActivitiesPage();
    BuildReportPage();
    BuildAboutPage();
}

TfrmTalmo::~TfrmTalmo() = default;

void TfrmTalmo::BuildFrame()
{
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    pgcntrlTY = new QTabWidget(central);
    pgcntrlTY->setObjectName(QStringLiteral("pgcntrlTY"));
    // The pages start with no parent, and addTab puts them into the tab widget.
    tbshtRegister = new QWidget;
    tbshtActivities = new QWidget;
    tbshtReport = new QWidget;
    tbshtSettings = new QWidget;
    pgcntrlTY->addTab(tbshtRegister, QStringLiteral("Register time"));
    pgcntrlTY->addTab(tbshtActivities, QStringLiteral("Activities"));
    pgcntrlTY->addTab(tbshtReport, QStringLiteral("Report/settings"));
    pgcntrlTY->addTab(tbshtSettings, QStringLiteral("About"));
    layout->addWidget(pgcntrlTY);
    // The status bar goes below the tabs in the same zero-margin column.
    StatusBar = new TStatusBar(central);
    layout->addWidget(StatusBar);
    setCentralWidget(central);

    // Each timer gets its interval and a callback bound to this window.
    tmrBusy = new TTimer(this, 10000, [this] { tmrBusyTimer(); });
    tmrSaveData = new TTimer(this, 60000, [this] { tmrSaveDataTimer(); });
    tmrCurrentTime = new TTimer(this, 45000, [this] { tmrCurrentTimeTimer(); });
}

void TfrmTalmo::FormCreate() {}

bool TfrmTalmo::FormClose()
{
    return true;
}

void TfrmTalmo::closeEvent(QCloseEvent* event)
{
    // A false result from FormClose becomes an exception, so RunGuarded reports failure and the
    // close event is ignored. Any other throw inside also keeps the window open.
    if (RunGuarded([this] {
            if (!FormClose())
                throw std::runtime_error("close failed");
        }))
        event->accept();
    else
        event->ignore();
}

void TfrmTalmo::tbshtRegisterShow() {}
void TfrmTalmo::tbshtActivitiesShow() {}
void TfrmTalmo::tbshtReportShow() {}
void TfrmTalmo::tbshtSettingsShow() {}
void TfrmTalmo::ApplyDensityRescale() {}

TDateTime TfrmTalmo::PickerValue(const QDateTimeEdit*)
{
    return 0;
}

void TfrmTalmo::SetPickerValue(QDateTimeEdit*, TDateTime) {}
