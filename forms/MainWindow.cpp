/*
 * Builds the main window: a tab widget with four pages over a status bar, three timers driven by
 * settings, shared actions and context menus, and the away monitor, notifier and reminders.
 * FormCreate then loads the settings into the timers and into the report page's fields, loads the
 * records and fills the pages. Closing runs a fixed sequence: unsaved descriptions, then data
 * files, then window geometry, then stopping the running activity, unless the window only hides to
 * the tray. The busy timer credits elapsed time to the running activity, and the save timer stores
 * the notes and data at intervals.
 */
#include "forms/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "forms/AboutPage.h"
#include "forms/ActivitiesPage.h"
#include "forms/AwayMonitor.h"
#include "forms/DayListView.h"
#include "forms/DesktopNotifier.h"
#include "forms/ErrorBox.h"
#include "forms/FailedSaveBox.h"
#include "forms/FileText.h"
#include "forms/NoticeBox.h"
#include "forms/QuickRangeBar.h"
#include "forms/RegisterPage.h"
#include "forms/Reminders.h"
#include "forms/ReportSettingsPage.h"
#include "forms/RunningActivity.h"
#include "forms/StartupLoad.h"
#include "forms/TextContexts.h"
#include "forms/WindowMergeFollower.h"
#include "forms/widgets/DatePicker.h"
#include "forms/widgets/DensityRescale.h"
#include "forms/widgets/PageShownHook.h"
#include "forms/widgets/RadioGroup.h"
#include "forms/widgets/SettingsTimer.h"
#include "forms/widgets/StatusBar.h"
#include "forms/widgets/WindowPlacement.h"
#include "platform/AsciiText.h"
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "platform/TimeText.h"
#include "store/DayRecordFile.h"
#include "store/StoreState.h"

namespace {

// A menu item bound to an action: it shows the action's caption and state and runs the action.
QAction* AddMenuItem(QMenu* menu, const QString& name, QAction* bound)
{
    // A separate QAction for each menu, kept in step with the bound action through its changed
    // signal, so the same action can appear in a menu under its own object name.
    auto* item = new QAction(bound->text(), menu);
    item->setObjectName(name);
    item->setEnabled(bound->isEnabled());
    QObject::connect(bound, &QAction::changed, item, [item, bound] {
        item->setText(bound->text());
        item->setEnabled(bound->isEnabled());
    });
    // Triggering the item triggers the bound action, so the page handler connected there runs.
    QObject::connect(item, &QAction::triggered, bound, [bound] { bound->trigger(); });
    menu->addAction(item);
    return item;
}

// E.g. a what() of "Cannot write x" with the cause "denied" gives "Cannot write x (denied)."
// followed by the line saying that only the window's size and place are not kept.
std::string SettingsNotWrittenAtClose(const EInOutError& error)
{
    std::string message = error.what();
    if (!error.Cause().empty())
        message += " (" + error.Cause() + ")";
    return message + ".\nYour records are saved; only the window's size and place are not kept.";
}

} // namespace

// The running activity, undo stack, away monitor and notifier come first, because the reminders
// and the pages are given references to them. The pages are built in tab order, followed by the
// steps that use them.
MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmTalmo"));
    setWindowTitle(QStringLiteral("Tallymar"));
    Running = new RunningActivity(this);
    UndoStack = new QUndoStack(this);
    awayMonitor = new AwayMonitor(this);
    notifier = new DesktopNotifier(this);
    reminders = new Reminders(Running, awayMonitor, notifier, this);
    BuildFrame();
    BuildRegisterPage();
    BuildActivitiesPage();
    BuildReportPage();
    BuildAboutPage();
    BuildMenuBar();
    BuildAwayWatch();
    BuildReminders();
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildFrame()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(13);
    setFont(font);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    setPalette(palette);
    resize(571, 584);
    CentreOnFirstShow(this);

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("frmTalmoClient"));
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    pgcntrlTY = new QTabWidget(central);
    pgcntrlTY->setObjectName(QStringLiteral("pgcntrlTY"));
    pgcntrlTY->setAccessibleName(MainWindowText::tr("Pages"));
    layout->addWidget(pgcntrlTY);

    statusBar = new StatusBar(central);
    statusBar->SetDrawPanelHandler([this](QPainter& painter, int panel) { StatusBarDrawPanel(painter, panel); });
    layout->addWidget(statusBar);
    setCentralWidget(central);

    // Each timer body runs through RunGuarded, so a failing tick shows the error box instead of
    // escaping into the event loop.
    tmrBusy = new SettingsTimer(this, 10000, [this] { RunGuarded([this] { tmrBusyTimer(); }); });
    tmrBusy->setObjectName(QStringLiteral("tmrBusy"));
    tmrSaveData = new SettingsTimer(this, 60000, [this] { RunGuarded([this] { tmrSaveDataTimer(); }); });
    tmrSaveData->setObjectName(QStringLiteral("tmrSaveData"));
    // FormCreate resets the periods of tmrBusy and tmrSaveData from the settings; this timer keeps
    // its 45000.
    tmrCurrentTime =
        new SettingsTimer(this, 45000, [this] { RunGuarded([this] { tbshtRegister->tmrCurrentTimeTimer(); }); });
    tmrCurrentTime->setObjectName(QStringLiteral("tmrCurrentTime"));

    // The pages connect their handlers to the actions they own.
    const auto newAction = [this](const char* name, const QString& caption) {
        auto* action = new QAction(caption, this);
        action->setObjectName(QString::fromUtf8(name));
        return action;
    };
    // Created before the pages, which receive these actions; BuildActivitiesPage connects them to
    // handlers.
    actAddActDesc = newAction("actAddActDesc", ActivitiesPageText::tr("Add a new activity"));
    actDelActDesc = newAction("actDelActDesc", ActivitiesPageText::tr("Delete an activity"));
    actSaveDesc = newAction("actSaveDesc", ActivitiesPageText::tr("Save descriptions"));
    actAddActSpendTime = newAction("actAddActSpendTime", RegisterPageText::tr("Add a new activity"));

    pmnuActDesc = new QMenu(this);
    pmnuActDesc->setObjectName(QStringLiteral("pmnuActDesc"));
    AddMenuItem(pmnuActDesc, QStringLiteral("Addanewactivity1"), actAddActDesc);
    AddMenuItem(pmnuActDesc, QStringLiteral("Deleteanactivity1"), actDelActDesc);
    pmnuSpendTime = new QMenu(this);
    pmnuSpendTime->setObjectName(QStringLiteral("pmnuSpendTime"));
    AddMenuItem(pmnuSpendTime, QStringLiteral("Addanewactivity2"), actAddActSpendTime);
}

void MainWindow::BuildRegisterPage()
{
    // Built before the activities page, whose services hold a reference to it.
    tbshtRegister = new RegisterPage({*this, *UndoStack, *Running, *tmrBusy}, pgcntrlTY);
    AddPage(tbshtRegister, QStringLiteral("tbshtRegister"), MainWindowText::tr("Re&gister time"),
            &MainWindow::tbshtRegisterShow);
    // The accessible description follows both a refill of the list and any change of the running
    // state.
    connect(tbshtRegister, &RegisterPage::ListFilled, this, [this] { DescribeRunningState(); });
    connect(tbshtRegister, &RegisterPage::ListClicked, statusBar, [this] { statusBar->repaint(); });
    connect(Running, &RunningActivity::StateChanged, this, [this] {
        statusBar->repaint();
        DescribeRunningState();
    });
    connect(tbshtRegister->lvAct, &QWidget::customContextMenuRequested, this, [this](const QPoint& position) {
        if (pmnuSpendTime)
            pmnuSpendTime->popup(tbshtRegister->lvAct->viewport()->mapToGlobal(position));
    });
}

void MainWindow::BuildActivitiesPage()
{
    // The last two callbacks read tbshtReport, which BuildReportPage creates later, so they must
    // not be called before then.
    ActivitiesPage::Services services{*this,
                                      *UndoStack,
                                      *tbshtRegister,
                                      [this] { ReloadShownDay(); },
                                      [this] { return tbshtReport->chkbxConfirmDelete->isChecked(); },
                                      [this] { tbshtReport->chkbxConfirmDelete->setChecked(false); }};
    tbshtActivities = new ActivitiesPage(services, actSaveDesc, actAddActDesc, actDelActDesc, pgcntrlTY);
    AddPage(tbshtActivities, QStringLiteral("tbshtActivities"), MainWindowText::tr("Acti&vities"),
            &MainWindow::tbshtActivitiesShow);
    // Each action runs its page handler through RunGuarded, so a failure ends in the error box.
    const auto runs = [this](QAction* action, void (ActivitiesPage::*handler)()) {
        connect(action, &QAction::triggered, this,
                [this, handler] { RunGuarded([this, handler] { (tbshtActivities->*handler)(); }); });
    };
    runs(actAddActDesc, &ActivitiesPage::actAddActDescExecute);
    runs(actDelActDesc, &ActivitiesPage::actDelActDescExecute);
    runs(actSaveDesc, &ActivitiesPage::actSaveDescExecute);
    runs(actAddActSpendTime, &ActivitiesPage::actAddActSpendTimeExecute);
    connect(tbshtActivities->strgrdActDesc, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        pmnuActDesc->popup(tbshtActivities->strgrdActDesc->viewport()->mapToGlobal(at));
    });
}

void MainWindow::BuildReportPage()
{
    tbshtReport = new ReportSettingsPage({*tmrBusy, *tmrSaveData, *awayMonitor, *reminders}, pgcntrlTY);
    AddPage(tbshtReport, QStringLiteral("tbshtReport"), MainWindowText::tr("Report/se&ttings"),
            &MainWindow::tbshtReportShow);
}

void MainWindow::BuildAboutPage()
{
    tbshtAbout = new AboutPage(pgcntrlTY);
    AddPage(tbshtAbout, QStringLiteral("tbshtSettings"), MainWindowText::tr("A&bout"), &MainWindow::tbshtAboutShow);
}

QUndoStack& MainWindow::UndoSteps()
{
    return *UndoStack;
}

// Chooses running, stopped (an activity is set but not running) or not started; the first two
// texts carry Since() as hh:mm.
void MainWindow::DescribeRunningState()
{
    // What the light and the mark show, said to assistive technology in words.
    const QString since = TextOfBytes(FormatTime("hh:mm", Running->Since()));
    const QString running = RegisterPageText::tr("running since %1").arg(since);
    statusBar->setAccessibleDescription(Running->IsRunning()     ? running
                                        : Running->HasActivity() ? RegisterPageText::tr("stopped at %1").arg(since)
                                                                 : RegisterPageText::tr("not started"));
}

void MainWindow::StatusBarDrawPanel(QPainter& painter, int panel)
{
    // Only panel 0, the light, is drawn here.
    if (panel != 0)
        return;
    // The light fills left 2, top 3 up to (not including) right and bottom h - 2 of the bar.
    const int h = statusBar->height();
    // E.g. a bar 20 px high gives QRect(2, 3, 16, 15), green while running and red otherwise.
    painter.fillRect(QRect(2, 3, h - 4, h - 5), Running->IsRunning() ? QColor(0, 128, 0) : QColor(255, 0, 0));
}

void MainWindow::tmrBusyTimer()
{
    // The interval is read at every tick, so a new setting counts from the next tick on.
    const TDateTime interval = tmrBusy->Interval() / static_cast<double>(MsPerDay);
    // Only a tick that Tick reports as counted is credited to the away monitor, for the same day
    // and activity.
    if (Running->Tick(interval))
        awayMonitor->Credited(Running->Day(), Running->ActNum(), interval);
}

void MainWindow::tmrSaveDataTimer()
{
    // The register page's note step runs before the save, in the same order as SaveDataBeforeClose
    // uses.
    mNoteExit();
    SaveInfo();
}

void MainWindow::mNoteExit()
{
    tbshtRegister->mNoteExit();
}

void MainWindow::ReloadShownDay()
{
    // Reloads with the report page's current auto-delete days and archive flag, then refills the
    // list for the same day.
    const int32_t day = tbshtRegister->ShownDay();
    LoadInfo(day, tbshtReport->edtAutoDeleteDays->text().toStdString(), tbshtReport->chkbxArchive->isChecked());
    tbshtRegister->FillListView(day);
}

// The caption marks the page's Alt+letter with "&"; the letters differ from the menus' and the fields'.
void MainWindow::AddPage(QWidget* page, const QString& name, const QString& caption, void (MainWindow::*shown)())
{
    page->setObjectName(name);
    // E.g. "Re&gister time" becomes the accessible name "Register time".
    page->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
    pgcntrlTY->addTab(page, caption);
    // The page's show handler runs through RunGuarded each time the page is shown.
    OnPageShown(page, [this, shown] { RunGuarded([this, shown] { (this->*shown)(); }); });
}

void MainWindow::FormCreate()
{
    // Lives for the whole method, so its destructor runs at every exit, including the throw below.
    const StartupLoad::WaitOnLeaving loadDone;
    const TIniFile ini(Paths::SettingsFile());

    const WindowSettings window = LoadWindowSettings(ini);
    // The stored size is the outer size with the frame, matching the frameGeometry saved at close.
    SetOuterSize(this, QSize(window.width, window.height));
    // The place is kept since the settings file has it; a file without it starts centred.
    if (window.left && window.top)
        PlaceOnFirstShow(this, QPoint(*window.left, *window.top));

    const ProgramSettings program = LoadProgramSettings(ini);
    // Each setting goes both into the component it drives and into its field on the report page;
    // later code reads those fields back.
    tmrBusy->SetInterval(TimerPeriod(program.updateTimeSpend, 1000));
    tbshtReport->edtUpdateTimeSpend->setText(QString::number(program.updateTimeSpend));
    tmrSaveData->SetInterval(TimerPeriod(program.saveDataInterval, 60000));
    tbshtReport->edtSaveData->setText(QString::number(program.saveDataInterval));
    tbshtReport->edtAutoDeleteDays->setText(QString::number(program.autoDeleteDays));
    tbshtReport->chkbxArchive->setChecked(program.archiveDeletedActivities);
    tbshtReport->chkbxConfirmDelete->setChecked(program.confirmDeleteActivity);
    tbshtReport->edtAskAfterAway->setText(QString::number(program.askAfterMinutesAway));
    awayMonitor->SetThresholdMinutes(program.askAfterMinutesAway);
    tbshtReport->chkbxCloseToTray->setChecked(program.closeToTray);
    tbshtReport->edtRemindNothingTimed->setText(QString::number(program.remindNothingTimedMinutes));
    reminders->SetNothingTimedMinutes(program.remindNothingTimedMinutes);
    tbshtReport->edtRemindLongRun->setText(QString::number(program.remindLongRunHours));
    reminders->SetLongRunHours(program.remindLongRunHours);

    // std::trunc drops the time of day, leaving today's date as a whole TDateTime.
    const ReportSettings report = LoadReportSettings(ini, std::trunc(Clock::Now()));
    SetPickerValue(tbshtReport->calReportStart, report.startDate);
    SetPickerValue(tbshtReport->calReportEnd, report.endDate);
    tbshtReport->chkbxDisplayTimeSpend->setChecked(report.onlyTimeSpendActivities);
    tbshtReport->chkbxNotes->setChecked(report.includeNotesToo);
    tbshtReport->rdgrpRounding->SetItemIndex(IndexOfRounding(report.roundTimeTo));
    QuickRangeBar::Of(tbshtReport)->LoadWeekStart(ini);

    // The sort column is forgotten before today is shown and the list is filled.
    tbshtRegister->ForgetSortColumn();
    tbshtRegister->ShowDay(Clock::Now());
    // The store reads the auto-delete days and the archive flag from the fields filled above. A catalogue that
    // fails to load does not keep the day records from loading: they are shown, timed and saved all the same,
    // and the catalogue's error is shown once the window is complete.
    const std::string catalogueError =
        StartupLoad::Finish({tbshtRegister->ShownDay(), tbshtReport->edtAutoDeleteDays->text().toStdString(),
                             tbshtReport->chkbxArchive->isChecked()});
    // Filled after the load, so the list and the grid show what was just read.
    tbshtRegister->FillListView(tbshtRegister->ShownDay());
    tbshtActivities->FillActDescStringGrid();
    // Run once now, so the current-time display is set without waiting for the timer's first tick.
    tbshtRegister->tmrCurrentTimeTimer();
    ApplyDensityRescale(this);
    StartDesktopWatchesAfterFirstPaint();
    // Thrown only after everything is filled and the watches are started, so the window works
    // despite the error; the RunGuarded in Create shows it.
    if (!catalogueError.empty())
        throw std::runtime_error(catalogueError);
    // Queued, so the notice appears after FormCreate returns; a thrown catalogue error skips it.
    QMetaObject::invokeMethod(
        this, [] { ShowUnreadTextNotice(); }, Qt::QueuedConnection);
}

bool MainWindow::SaveDataBeforeClose()
{
    // Loops until the save succeeds or the user gives up; Retry runs the note step and the save
    // again from the start.
    for (;;) {
        try {
            mNoteExit();
            SaveAll();
            return true;
        } catch (const std::exception& error) {
            switch (AskAfterFailedSave(error.what())) {
            case FailedSaveChoice::Retry:
                continue;
            case FailedSaveChoice::QuitWithoutSaving:
                // The close goes on with the data unsaved.
                return true;
            case FailedSaveChoice::Cancel:
                // Returning false keeps the window open.
                return false;
            }
        }
    }
}

bool MainWindow::FormClose()
{
    // The data files first: when they cannot be written, the user chooses to retry, quit without them or keep
    // the window open.
    if (!SaveDataBeforeClose())
        return false;
    // What the last merge found is told before the window goes.
    WindowMergeFollower::ShowWaitingNotices();
    // Past this point only the window's size and place are at stake: a settings file that cannot be written is
    // reported once and the program still ends, so that a program installed where the user cannot write can be
    // closed.
    try {
        TIniFile ini(Paths::SettingsFile());
        // The outer geometry, frame included, is the same measure that SetOuterSize restores.
        const QRect outer = frameGeometry();
        SaveWindowSettings(ini, WindowSettings{outer.width(), outer.height(), outer.x(), outer.y()});
    } catch (const EInOutError& error) {
        ShowErrorBox(SettingsNotWrittenAtClose(error));
    }
    // Only once the records are saved: a failed close keeps the window open and the activity running.
    Running->Stop(Clock::Now());
    return true;
}

bool MainWindow::SaveOrDiscardDescriptions()
{
    // Nothing to ask when the descriptions are unchanged.
    if (!tbshtActivities->HasUnsavedDescriptions())
        return true;
    QMessageBox box(QMessageBox::Warning, windowTitle(),
                    MainWindowText::tr("The activity descriptions have changes that are not saved."),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("msgUnsavedDescriptions"));
    box.setInformativeText(MainWindowText::tr("Save them before closing?"));
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save:
        // A failed save returns false, so the close is cancelled and the changes are kept.
        return RunGuarded([this] { tbshtActivities->actSaveDescExecute(); });
    case QMessageBox::Discard:
        return true;
    // Cancel, or closing the box, keeps the window open.
    default:
        return false;
    }
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // With "Close to the tray" the window only hides while its icon stays in the panel; the menu's Quit ends it.
    if (!quitRequested_ && tbshtReport->chkbxCloseToTray->isChecked() && trayIcon->InPanel()) {
        // Closing a dialog or the report window must not end the program while the window is hidden.
        QGuiApplication::setQuitOnLastWindowClosed(false);
        // Only hidden: the window, its timers and its data stay alive.
        hide();
        event->ignore();
        return;
    }
    if (!SaveOrDiscardDescriptions()) {
        event->ignore();
        return;
    }
    // A failure keeps the window open; closing it again runs the whole sequence again.
    bool closed = false;
    // closed stays false when FormClose throws or declines.
    RunGuarded([this, &closed] { closed = FormClose(); });
    if (closed) {
        event->accept();
        // quitOnLastWindowClosed is off only after the window was once hidden to the tray; the
        // application must then be quit explicitly, on the next turn of the event loop.
        if (!QGuiApplication::quitOnLastWindowClosed())
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    } else {
        event->ignore();
    }
}

void MainWindow::tbshtRegisterShow()
{
    // Panel 1 shows a hint for the page that is now shown.
    statusBar->SetPanelText(1, MainWindowText::tr("Select or deselect an activity..."));
}

void MainWindow::tbshtActivitiesShow()
{
    statusBar->SetPanelText(1, MainWindowText::tr("You can change the activity description too..."));
}

void MainWindow::tbshtReportShow()
{
    statusBar->SetPanelText(1, MainWindowText::tr("Create your custom report..."));
}

void MainWindow::tbshtAboutShow()
{
    statusBar->SetPanelText(1, MainWindowText::tr("Thanks for using Tallymar..."));
}
