// The menu bar: every way the pages offer, reachable from the keyboard, with the desktop's usual shortcuts where it
// has them. The pages, their buttons and popup menus stay as they are.
#include "forms/DayListView.h"
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QUndoStack>

#include "forms/AboutPage.h"
#include "forms/ActivitiesPage.h"
#include "forms/ErrorBox.h"
#include "forms/MainWindow.h"
#include "forms/RegisterPage.h"
#include "forms/ReportSettingsPage.h"
#include "forms/ReportWindow.h"
#include "forms/TextContexts.h"
#include "forms/UndoStepTargets.h"
#include "forms/UndoSteps.h"
#include "forms/widgets/EventHook.h"

namespace {

// Undo and redo captions name the change they take back or make again ("Undo time correction").
void FollowUndoText(QAction* action, QUndoStack* stack, bool undo)
{
    // Each call recomputes the caption and enabled state from the stack. For example, an undo text
    // of "time correction" gives "&Undo time correction", while an empty text gives plain "&Undo".
    const auto update = [action, stack, undo] {
        const QString what = undo ? stack->undoText() : stack->redoText();
        if (what.isEmpty())
            action->setText(undo ? MainWindowText::tr("&Undo") : MainWindowText::tr("&Redo"));
        else
            action->setText(undo ? MainWindowText::tr("&Undo %1").arg(what) : MainWindowText::tr("&Redo %1").arg(what));
        action->setEnabled(undo ? stack->canUndo() : stack->canRedo());
    };
    // indexChanged fires on each push, undo and redo, and cleanChanged also refreshes the action.
    // The direct call below sets the action right before the stack first changes.
    QObject::connect(stack, &QUndoStack::indexChanged, action, update);
    QObject::connect(stack, &QUndoStack::cleanChanged, action, update);
    update();
}

// The desktop's own keys for a command, led by the one the program documents, which some desktops lack (a generic
// desktop has no Quit key, and binds Redo to Ctrl+Y only).
QList<QKeySequence> StandardKeys(QKeySequence::StandardKey command, const QKeySequence& documented)
{
    // The documented key comes first, so it becomes the primary shortcut that the menu shows. The
    // desktop's bindings follow, with duplicates skipped: for Redo on a desktop that binds only
    // Ctrl+Y, the list is Ctrl+Shift+Z, Ctrl+Y.
    QList<QKeySequence> keys{documented};
    for (const QKeySequence& key : QKeySequence::keyBindings(command))
        if (!keys.contains(key))
            keys << key;
    return keys;
}

} // namespace

void MainWindow::BuildMenuBar()
{
    // Each menu action is owned by the window, gets an object name, and runs its handler inside
    // RunGuarded. The handler is copied into the connection's lambda.
    const auto newAction = [this](const char* name, const QString& caption, auto handler) {
        auto* action = new QAction(caption, this);
        action->setObjectName(QString::fromUtf8(name));
        connect(action, &QAction::triggered, this, [handler] { RunGuarded(handler); });
        return action;
    };

    actSaveDescriptions =
        newAction("actSaveDescriptions", MainWindowText::tr("&Save descriptions"), [this] { actSaveDesc->trigger(); });
    actSaveDescriptions->setShortcuts(StandardKeys(QKeySequence::Save, QKeySequence(Qt::CTRL | Qt::Key_S)));
    // The report as set on the "Report/settings" page, exported or printed straight from its window.
    actExportReport = newAction("actExportReport", MainWindowText::tr("&Export report\u2026"),
                                [this] { tbshtReport->CreateReport(&ReportWindow::btnExportClick); });
    actPrintReport = newAction("actPrintReport", MainWindowText::tr("&Print report"),
                               [this] { tbshtReport->CreateReport(&ReportWindow::btnPrintClick); });
    // Unlike QuitProgram from the tray, this closes the window without setting quitRequested_.
    actQuit = newAction("actQuit", MainWindowText::tr("&Quit"), [this] { close(); });
    actQuit->setShortcuts(StandardKeys(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));
    // QuitRole and AboutRole let platforms with an application menu move these items there.
    actQuit->setMenuRole(QAction::QuitRole);

    actNewActivity =
        newAction("actNewActivity", MainWindowText::tr("&New activity\u2026"), [this] { actAddActDesc->trigger(); });
    actNewActivity->setShortcuts(StandardKeys(QKeySequence::New, QKeySequence(Qt::CTRL | Qt::Key_N)));
    // Space and Enter belong to the day list: elsewhere they press buttons, tick boxes and type blanks.
    actStartStop = newAction("actStartStop", MainWindowText::tr("&Start/stop the selected activity"),
                             [this] { tbshtRegister->actStartStopExecute(); });
    // Because the action is added to lvAct with WidgetShortcut, Space, Return and keypad Enter
    // start or stop only while the day list itself has focus.
    actStartStop->setShortcuts(
        {QKeySequence(Qt::Key_Space), QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    actStartStop->setShortcutContext(Qt::WidgetShortcut);
    tbshtRegister->lvAct->addAction(actStartStop);
    actStopTiming = newAction("actStopTiming", MainWindowText::tr("S&top timing"),
                              [this] { tbshtRegister->actStopTimingExecute(); });
    actStopTiming->setShortcut(QKeySequence(Qt::Key_Escape));
    // The handler checks the button again, so Ctrl+E never does what the disabled button could
    // not.
    actCorrectTime = newAction("actCorrectTime", MainWindowText::tr("&Correct time\u2026"), [this] {
        if (tbshtRegister->btnEditTime->isEnabled())
            tbshtRegister->btnEditTimeClick();
    });
    actCorrectTime->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    actCorrectTime->setEnabled(tbshtRegister->btnEditTime->isEnabled());
    // Keeps the action's enabled state in step with the button by watching the button's
    // EnabledChange events.
    new EventHook(tbshtRegister->btnEditTime, [this](QEvent* event) {
        if (event->type() == QEvent::EnabledChange)
            actCorrectTime->setEnabled(tbshtRegister->btnEditTime->isEnabled());
        return false;
    });
    // Del deletes only on the "Activities" page; in a text being edited it deletes a character.
    actDeleteActivity = newAction("actDeleteActivity", MainWindowText::tr("&Delete activity\u2026"),
                                  [this] { actDelActDesc->trigger(); });
    actDeleteActivity->setShortcut(QKeySequence::Delete);
    // With WidgetWithChildrenShortcut on the "Activities" page, Del fires only while focus is
    // inside that page. followPage also enables the action only while that page is current.
    actDeleteActivity->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    tbshtActivities->addAction(actDeleteActivity);
    const auto followPage = [this] { actDeleteActivity->setEnabled(pgcntrlTY->currentWidget() == tbshtActivities); };
    connect(pgcntrlTY, &QTabWidget::currentChanged, this, followPage);
    followPage();

    // Undo and redo go through UndoKeepingMerged and RedoKeepingMerged rather than the stack's own
    // undo() and redo().
    actUndo = newAction("actUndo", MainWindowText::tr("&Undo"), [this] { UndoKeepingMerged(*UndoStack); });
    actUndo->setShortcuts(StandardKeys(QKeySequence::Undo, QKeySequence(Qt::CTRL | Qt::Key_Z)));
    FollowUndoText(actUndo, UndoStack, true);
    actRedo = newAction("actRedo", MainWindowText::tr("&Redo"), [this] { RedoKeepingMerged(*UndoStack); });
    actRedo->setShortcuts(StandardKeys(QKeySequence::Redo, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));
    FollowUndoText(actRedo, UndoStack, false);

    actCreateReport = newAction("actCreateReport", MainWindowText::tr("&Create report"),
                                [this] { tbshtReport->btnReportRefreshClick(); });
    actCreateReport->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));

    actKeyboardShortcuts = newAction("actKeyboardShortcuts", MainWindowText::tr("&Keyboard shortcuts"),
                                     [this] { ShowKeyboardShortcuts(); });
    actKeyboardShortcuts->setShortcuts(StandardKeys(QKeySequence::HelpContents, QKeySequence(Qt::Key_F1)));
    // About only switches the page control to the About page.
    actAbout = newAction("actAbout", MainWindowText::tr("&About"), [this] { pgcntrlTY->setCurrentWidget(tbshtAbout); });
    actAbout->setMenuRole(QAction::AboutRole);

    // Every menu gets an object name, so it can be found by name.
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("mnuMain"));
    QMenu* file = bar->addMenu(MainWindowText::tr("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    file->addAction(actSaveDescriptions);
    file->addSeparator();
    file->addAction(actExportReport);
    file->addAction(actPrintReport);
    file->addSeparator();
    file->addAction(actQuit);
    QMenu* activity = bar->addMenu(MainWindowText::tr("&Activity"));
    activity->setObjectName(QStringLiteral("mnuActivity"));
    activity->addAction(actNewActivity);
    activity->addSeparator();
    activity->addAction(actStartStop);
    activity->addAction(actStopTiming);
    activity->addAction(actCorrectTime);
    activity->addSeparator();
    activity->addAction(actDeleteActivity);
    QMenu* edit = bar->addMenu(MainWindowText::tr("&Edit"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    edit->addAction(actUndo);
    edit->addAction(actRedo);
    QMenu* report = bar->addMenu(MainWindowText::tr("&Report"));
    report->setObjectName(QStringLiteral("mnuReport"));
    report->addAction(actCreateReport);
    QMenu* help = bar->addMenu(MainWindowText::tr("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    help->addAction(actKeyboardShortcuts);
    help->addAction(actAbout);
}

void MainWindow::ShowKeyboardShortcuts()
{
    // Built from the menus, so the list always tells what the keys do.
    QString rows;
    // Walks the top-level menus and lists only actions that have shortcuts, so separators and
    // keyless items are skipped.
    for (QAction* menuAction : menuBar()->actions()) {
        QMenu* menu = menuAction->menu();
        if (!menu)
            continue;
        for (QAction* action : menu->actions()) {
            if (action->shortcuts().isEmpty())
                continue;
            QStringList keys;
            // Key texts are HTML-escaped because the box shows rich text.
            for (const QKeySequence& key : action->shortcuts())
                keys << key.toString(QKeySequence::NativeText).toHtmlEscaped();
            // Undo and redo without the name of the change they would take back now.
            QString caption = action == actUndo   ? MainWindowText::tr("Undo")
                              : action == actRedo ? MainWindowText::tr("Redo")
                                                  : action->text();
            // Strips accelerator marks, so "&Quit" becomes "Quit".
            caption.remove(QLatin1Char('&'));
            rows += QStringLiteral("<tr><td>%1</td><td>&nbsp;&nbsp;%2</td></tr>")
                        .arg(caption.toHtmlEscaped(), keys.join(QStringLiteral(", ")));
        }
    }
    // Keys that the widgets handle themselves cannot be read from the menus, so they follow the
    // menu rows as fixed text.
    const QString row = QStringLiteral("<tr><td>%1</td><td>&nbsp;&nbsp;%2</td></tr>");
    const QString others =
        row.arg(MainWindowText::tr("Leave the note box"), MainWindowText::tr("Tab, Shift+Tab")) +
        row.arg(MainWindowText::tr("Type a tab in the note box"), MainWindowText::tr("Ctrl+Tab")) +
        row.arg(MainWindowText::tr("Next or previous page"), MainWindowText::tr("Ctrl+PgDown, Ctrl+PgUp")) +
        row.arg(MainWindowText::tr("A menu, a page or a labelled field"), MainWindowText::tr("Alt+underlined letter"));
    // A modal box; exec returns only once the user closes it.
    QMessageBox box(QMessageBox::NoIcon, MainWindowText::tr("Keyboard shortcuts"),
                    QStringLiteral("<table>%1%2</table>").arg(rows, others), QMessageBox::Close, this);
    box.setObjectName(QStringLiteral("msgKeyboardShortcuts"));
    box.setTextFormat(Qt::RichText);
    box.exec();
}
