// The "Register time" page: the day list with its sorting and day total, the clock, the running activity, the
// note of the selected activity and the correction of its time.
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolButton>
#include <QUndoStack>
#include <algorithm>
#include <optional>
#include <utility>

#include "forms/ApplicationTitle.h"
#include "forms/AwayMonitor.h"
#include "forms/DayListModel.h"
#include "forms/DayListView.h"
#include "forms/EditTimeDialog.h"
#include "forms/ErrorBox.h"
#include "forms/FileText.h"
#include "forms/Forms.h"
#include "forms/MainWindow.h"
#include "forms/NoteChangeCommand.h"
#include "forms/ReportSettingsPage.h"
#include "forms/RunningActivity.h"
#include "forms/TextContexts.h"
#include "forms/TimeCorrectionCommand.h"
#include "forms/UndoSteps.h"
#include "forms/widgets/EventHook.h"
#include "forms/widgets/SettingsTimer.h"
#include "forms/widgets/StatusBar.h"
#include "platform/AsciiText.h"
#include "platform/Clock.h"
#include "platform/TimeText.h"
#include "store/DayRecordFile.h"
#include "store/RecordLines.h"
#include "store/StoreState.h"

namespace {

QString Q(const std::string& text)
{
    return TextOfBytes(text);
}

std::string S(const QString& text)
{
    return BytesOfText(text);
}

// The note is one line: the memo's lines joined, made safe for the day record file.
QString NoteOfMemo(const QPlainTextEdit* memo)
{
    QString joined = memo->toPlainText();
    joined.remove(QLatin1Char('\n'));
    joined.remove(QLatin1Char('\r'));
    return Q(SanitizeField(S(joined)));
}

QString DurationText(TDateTime time)
{
    return Q(DurationToStr(time));
}

QString ClockText(const char* pattern)
{
    return Q(FormatTime(pattern, Clock::Now()));
}

} // namespace

void MainWindow::BuildRegisterPage()
{
    dayList_ = new DayListModel(*Running, this);
    tbshtRegister = new RegisterPage(dayList_, pgcntrlTY);
    AddPage(tbshtRegister, QStringLiteral("tbshtRegister"), MainWindowText::tr("Re&gister time"),
            &MainWindow::tbshtRegisterShow);
    QHeaderView* header = tbshtRegister->lvAct->header();
    connect(tbshtRegister->calAct, &QDateTimeEdit::dateChanged, this,
            [this] { RunGuarded([this] { calActChange(); }); });
    connect(tbshtRegister->btnEditTime, &QToolButton::clicked, this,
            [this] { RunGuarded([this] { btnEditTimeClick(); }); });
    connect(header, &QHeaderView::sectionClicked, this,
            [this](int column) { RunGuarded([this, column] { lvActColumnClick(column); }); });
    // The row that loses the selection is reported before the row that gains it.
    connect(tbshtRegister->lvAct->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected, const QItemSelection& deselected) {
                for (const QModelIndex& index : deselected.indexes())
                    if (index.column() == DayListModel::CaptionColumn)
                        RunGuarded([this, index] { lvActSelectItem(index); });
                for (const QModelIndex& index : selected.indexes())
                    if (index.column() == DayListModel::CaptionColumn)
                        RunGuarded([this, index] { lvActSelectItem(index); });
            });
    connect(tbshtRegister->lvAct, &DayListView::Click, this,
            [this](bool toggles) { RunGuarded([this, toggles] { lvActClick(toggles); }); });
    connect(dayList_, &DayListModel::TotalChanged, this, [this] { UpdateTotalTime(); });
    // The note is taken over when the focus moves to another control of this window; a mouse press on a row
    // moves the focus before the press changes the selection, so the note reaches the row it was typed for.
    new EventHook(tbshtRegister->mNote, [this](QEvent* event) {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::ControlModifier) {
                tbshtRegister->mNote->insertPlainText(QStringLiteral("\t"));
                return true;
            }
        }
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                RunGuarded([this] { mNoteExit(); });
        }
        return false;
    });
    connect(tbshtRegister->lvAct, &QWidget::customContextMenuRequested, this, [this](const QPoint& position) {
        if (pmnuSpendTime)
            pmnuSpendTime->popup(tbshtRegister->lvAct->viewport()->mapToGlobal(position));
    });
    statusBar->SetDrawPanelHandler([this](QPainter& painter, int panel) { StatusBarDrawPanel(painter, panel); });
    connect(Running, &RunningActivity::StateChanged, this, [this] { RunningStateChanged(); });
    connect(Running, &RunningActivity::TimeChanged, this, [this](TDateTime time) { RunningTimeChanged(time); });
}

void MainWindow::FillListView(int32_t day)
{
    dayList_->Fill(day);
    SortAscending = true;
    SortListView();
    ShowRunningRow();
    DescribeRunningState();
    ShowFirstRunHint();
}

void MainWindow::ShowRunningRow()
{
    // The running activity's row, when its day is shown, is the running row again and is selected again, without
    // that selection starting anything anew.
    if (!Running->HasActivity() || Running->Day() != dayList_->Day()) {
        dayList_->SetRunningRow(QModelIndex());
        return;
    }
    const QModelIndex row = dayList_->RowOfKey(Running->ActNum());
    dayList_->SetRunningRow(row);
    if (!row.isValid())
        return;
    const bool filling = std::exchange(fillingList_, true);
    tbshtRegister->lvAct->setCurrentIndex(row);
    fillingList_ = filling;
    tbshtRegister->lvAct->EndSelectionGesture();
    // A note typed now belongs to this row, so the memo shows its note, as after selecting it.
    tbshtRegister->mNote->setPlainText(dayList_->NoteOf(row));
}

QModelIndex MainWindow::RunningRow() const
{
    return dayList_->RunningRow();
}

void MainWindow::ShowFirstRunHint()
{
    tbshtRegister->lvAct->SetPlaceholderText(
        ActDescList.empty() ? RegisterPageText::tr("No activities yet: press Ctrl+N or right-click here to add one")
                            : QString());
}

void MainWindow::AddDayListRow(const std::string& actNum)
{
    dayList_->AddRecordRow(actNum);
    SortListView();
}

void MainWindow::UpdateTotalTime()
{
    tbshtRegister->lblTotalTimeToday->setText(Q(FormatDuration("hh:mm:ss", dayList_->Total())));
}

void MainWindow::tmrCurrentTimeTimer()
{
    tbshtRegister->lblTime->setText(ClockText("hh:mm"));
}

void MainWindow::calActChange()
{
    // The note typed so far belongs to the day the list still shows. The running activity goes on crediting the
    // day it was started for, shown or not.
    RunGuarded([this] { mNoteExit(); });
    FillListView(ShownDay());
    // Back on the running activity's day its row is selected again, and the memo shows its note.
    if (RunningRow().isValid())
        return;

    // Only the first line changes; whether the user has edited the memo stays as it was.
    QTextDocument* memo = tbshtRegister->mNote->document();
    const bool modified = memo->isModified();
    QTextCursor firstLine(memo->firstBlock());
    firstLine.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    firstLine.insertText(RegisterPageText::tr("Thanks for using Tallymar"));
    memo->setModified(modified);
}

void MainWindow::lvActColumnClick(int column)
{
    SortColumn = column;
    SortAscending = SortColumn == LastSortColumn ? !SortAscending : true;
    LastSortColumn = SortColumn;
    SortListView();
}

void MainWindow::SortListView()
{
    // Sorting keeps the selection and raises no selection events.
    dayList_->Sort(SortColumn, SortAscending);
}

void MainWindow::lvActSelectItem(const QModelIndex& row)
{
    // Losing and gaining the selection are handled alike: a row that loses it without another gaining it starts
    // anew and goes on running.
    if (!row.isValid() || fillingList_)
        return;
    dayList_->SetRunningRow(row);
    tbshtRegister->mNote->setPlainText(dayList_->NoteOf(row));
    Running->Start(ShownDay(), dayList_->KeyOf(row), S(dayList_->CaptionOf(row)), Clock::Now());
    SetApplicationTitle(dayList_->CaptionOf(row));
}

void MainWindow::lvActClick(bool toggles)
{
    const QModelIndex row = SelectedRow();
    if (toggles && row.isValid()) {
        if (IsRowRunning(row)) {
            Running->Stop(Clock::Now());
        } else {
            // The selected row of the shown day starts, whatever ran before and on whichever day.
            dayList_->SetRunningRow(row);
            Running->Start(ShownDay(), dayList_->KeyOf(row), S(dayList_->CaptionOf(row)), Clock::Now());
        }
    }
    tbshtRegister->lvAct->EndSelectionGesture();
    statusBar->repaint();
}

void MainWindow::RunningStateChanged()
{
    const bool running = Running->IsRunning();
    dayList_->RunningChanged();
    tbshtRegister->btnEditTime->setEnabled(running);
    statusBar->repaint();
    tbshtRegister->lblStartedStopped->setText(Q(FormatTime("hh:mm", Running->Since())));
    tbshtRegister->lblStartStop->setText(running ? RegisterPageText::tr("Started at:")
                                                 : RegisterPageText::tr("Stopped at:"));
    tmrCurrentTimeTimer();
    DescribeRunningState();
}

void MainWindow::DescribeRunningState()
{
    // What the light and the mark show, said to assistive technology in words.
    const QString since = Q(FormatTime("hh:mm", Running->Since()));
    const QString running = RegisterPageText::tr("running since %1").arg(since);
    statusBar->setAccessibleDescription(Running->IsRunning()     ? running
                                        : Running->HasActivity() ? RegisterPageText::tr("stopped at %1").arg(since)
                                                                 : RegisterPageText::tr("not started"));
}

void MainWindow::RunningTimeChanged(TDateTime time)
{
    const QString text = DurationText(time);
    if (Running->Day() == dayList_->Day())
        dayList_->RecordChanged(Running->ActNum());
    SetApplicationTitle(Q(Running->Description()) + QStringLiteral(" / ") + text);
}

void MainWindow::StatusBarDrawPanel(QPainter& painter, int panel)
{
    if (panel != 0)
        return;
    // The light fills left 2, top 3 up to (not including) right and bottom h - 2 of the bar.
    const int h = statusBar->height();
    painter.fillRect(QRect(2, 3, h - 4, h - 5), Running->IsRunning() ? QColor(0, 128, 0) : QColor(255, 0, 0));
}

void MainWindow::tmrBusyTimer()
{
    // The interval is read at every tick, so a new setting counts from the next tick on.
    const TDateTime interval = tmrBusy->Interval() / static_cast<double>(MsPerDay);
    if (Running->Tick(interval))
        awayMonitor->Credited(Running->Day(), Running->ActNum(), interval);
}

void MainWindow::tmrSaveDataTimer()
{
    mNoteExit();
    SaveInfo();
}

void MainWindow::mNoteExit()
{
    const QModelIndex row = SelectedRow();
    if (!tbshtRegister->mNote->document()->isModified() || !row.isValid())
        return;
    const QString note = NoteOfMemo(tbshtRegister->mNote);
    const QString before = dayList_->NoteOf(row);
    // Leaving the box again without a change changes nothing, and is no step of undo.
    if (note == before)
        return;
    PushStep(*UndoStack, new NoteChangeCommand(*this, dayList_->Day(), dayList_->KeyOf(row), before, note));
}

void MainWindow::btnEditTimeClick()
{
    // Corrects the running activity, on whichever day it runs.
    if (!Running->IsRunning() || !editTimeDialog)
        return;
    mNoteExit();
    const int32_t day = Running->Day();
    const std::string actNum = Running->ActNum();
    const TDateTime before = Running->Time();
    std::optional<TDateTime> corrected;
    {
        // No time accumulates while the dialog is open; the timer starts a whole period anew after it.
        tmrBusy->SetEnabled(false);
        const auto restartTimer = qScopeGuard([this] { tmrBusy->SetEnabled(true); });
        corrected = editTimeDialog->Execute(Q(Running->Description()), Running->Time());
    }
    // A correction is a step of undo, which writes the file; the file is written even when nothing changed, as
    // after every use of the dialog.
    if (corrected && *corrected != before)
        PushStep(*UndoStack, new TimeCorrectionCommand(*this, day, actNum, before, *corrected));
    else
        SaveInfo();
}

int32_t MainWindow::ShownDay() const
{
    return DayNumber(PickerValue(tbshtRegister->calAct));
}

void MainWindow::ReloadShownDay()
{
    LoadInfo(ShownDay(), tbshtReport->edtAutoDeleteDays->text().toStdString(), tbshtReport->chkbxArchive->isChecked());
    FillListView(ShownDay());
}

QModelIndex MainWindow::SelectedRow() const
{
    return tbshtRegister->lvAct->selectionModel()->selectedRows(DayListModel::CaptionColumn).value(0);
}

void MainWindow::actStartStopExecute()
{
    const QModelIndex row = SelectedRow();
    if (!row.isValid()) {
        // Selecting a row starts it; the key press is the whole gesture, so nothing waits for a click.
        QModelIndex current = tbshtRegister->lvAct->currentIndex();
        if (!current.isValid() && dayList_->rowCount() > 0)
            current = dayList_->index(0, DayListModel::CaptionColumn);
        if (current.isValid())
            tbshtRegister->lvAct->setCurrentIndex(current);
        tbshtRegister->lvAct->EndSelectionGesture();
        return;
    }
    // As a click on the selected row: it stops a running row and starts a stopped one.
    lvActClick(true);
}

void MainWindow::actStopTimingExecute()
{
    // Stops the running activity, on whichever day it runs; its row loses the mark through the state change.
    tbshtRegister->lvAct->EndSelectionGesture();
    Running->Stop(Clock::Now());
}

bool MainWindow::IsRowRunning(const QModelIndex& row) const
{
    return dayList_->IsRunning(row);
}
