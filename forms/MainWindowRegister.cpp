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
#include <QTreeWidget>
#include <QUndoStack>
#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "forms/ApplicationTitle.h"
#include "forms/AwayMonitor.h"
#include "forms/DayListRow.h"
#include "forms/DayListView.h"
#include "forms/EditTimeDialog.h"
#include "forms/ErrorBox.h"
#include "forms/FileText.h"
#include "forms/Forms.h"
#include "forms/MainWindow.h"
#include "forms/NoteChangeCommand.h"
#include "forms/ReportSettingsPage.h"
#include "forms/RunningActivity.h"
#include "forms/TimeCorrectionCommand.h"
#include "forms/UndoSteps.h"
#include "forms/widgets/EventHook.h"
#include "forms/widgets/RunningMark.h"
#include "forms/widgets/SettingsTimer.h"
#include "forms/widgets/StatusBar.h"
#include "platform/Clock.h"
#include "platform/DayListOrder.h"
#include "platform/TimeText.h"
#include "store/DayRecordFile.h"
#include "store/RecordLines.h"
#include "store/StoreState.h"

namespace {

// Whether a row carries the running mark. Idle rows show a blank picture of the same size, so that captions stay
// aligned; the flag, not the picture, says which row runs.
constexpr int RunningMarkRole = Qt::UserRole + 1;

QString Q(const std::string& text)
{
    return TextOfBytes(text);
}

std::string S(const QString& text)
{
    return BytesOfText(text);
}

const QIcon& NoMarkIcon()
{
    static const QIcon blank = [] {
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::transparent);
        return QIcon(pixmap);
    }();
    return blank;
}

void SetRunningMark(QTreeWidgetItem* row, bool running)
{
    row->setData(CaptionColumn, RunningMarkRole, running);
    row->setIcon(CaptionColumn, running ? RunningMarkIcon() : NoMarkIcon());
}

// A row of the day list, idle, ordered by the window's comparison.
DayListRow* NewDayListRow(const MainWindow* form, const QStringList& texts)
{
    auto* row = new DayListRow(texts, [form](auto* row1, auto* row2) { return form->lvActCompare(row1, row2); });
    SetRunningMark(row, false);
    return row;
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
    tbshtRegister = new RegisterPage(pgcntrlTY);
    AddPage(tbshtRegister, QStringLiteral("tbshtRegister"), QStringLiteral("Re&gister time"),
            &MainWindow::tbshtRegisterShow);
    QHeaderView* header = tbshtRegister->lvAct->header();
    connect(tbshtRegister->calAct, &QDateTimeEdit::dateChanged, this,
            [this] { RunGuarded([this] { calActChange(); }); });
    connect(tbshtRegister->btnEditTime, &QToolButton::clicked, this,
            [this] { RunGuarded([this] { btnEditTimeClick(); }); });
    connect(header, &QHeaderView::sectionClicked, this,
            [this](int column) { RunGuarded([this, column] { lvActColumnClick(column); }); });
    // The row that loses the selection is reported before the row that gains it.
    connect(
        tbshtRegister->lvAct->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        [this](const QItemSelection& selected, const QItemSelection& deselected) {
            for (const QModelIndex& index : deselected.indexes())
                if (index.column() == CaptionColumn)
                    RunGuarded([this, index] { lvActSelectItem(tbshtRegister->lvAct->itemFromIndex(index), false); });
            for (const QModelIndex& index : selected.indexes())
                if (index.column() == CaptionColumn)
                    RunGuarded([this, index] { lvActSelectItem(tbshtRegister->lvAct->itemFromIndex(index), true); });
        });
    connect(static_cast<DayListView*>(tbshtRegister->lvAct), &DayListView::Click, this,
            [this] { RunGuarded([this] { lvActClick(); }); });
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
    connect(Running, &RunningActivity::TimeChanged, this,
            [this](TDateTime time, TDateTime added) { RunningTimeChanged(time, added); });
}

void MainWindow::FillListView(int32_t day)
{
    listDay_ = day;
    TotalTimeToday = 0;
    for (std::size_t index : InfoList.IndicesOfDay(day)) {
        const AInfo& info = InfoList[index];
        tbshtRegister->lvAct->addTopLevelItem(NewDayListRow(
            this, {Q(GetActDescription(info.ActNum)), DurationText(info.TimeSpend), Q(info.Note), Q(info.ActNum)}));
        TotalTimeToday += info.TimeSpend;
    }
    SortAscending = true;
    SortListView();
    UpdateTotalTime();
    ShowRunningRow();
    DescribeRunningState();
    ShowFirstRunHint();
}

void MainWindow::ShowRunningRow()
{
    // The running activity's row, when its day is shown, carries the mark (while it runs) and is selected again,
    // without that selection starting anything anew.
    runningRow_ = QPersistentModelIndex();
    if (!Running->HasActivity() || Running->Day() != ShownDay())
        return;
    const QString key = Q(Running->ActNum());
    for (int i = 0; i < tbshtRegister->lvAct->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = tbshtRegister->lvAct->topLevelItem(i);
        if (row->text(KeyColumn) != key)
            continue;
        runningRow_ = QPersistentModelIndex(tbshtRegister->lvAct->indexFromItem(row));
        SetRunningMark(row, Running->IsRunning());
        const bool filling = std::exchange(fillingList_, true);
        tbshtRegister->lvAct->setCurrentItem(row);
        fillingList_ = filling;
        SelectJustDone = false;
        // A note typed now belongs to this row, so the memo shows its note, as after selecting it.
        tbshtRegister->mNote->setPlainText(row->text(NoteColumn));
        return;
    }
}

QTreeWidgetItem* MainWindow::RunningRow() const
{
    return runningRow_.isValid() ? tbshtRegister->lvAct->itemFromIndex(runningRow_) : nullptr;
}

void MainWindow::ShowFirstRunHint()
{
    static_cast<DayListView*>(tbshtRegister->lvAct)
        ->SetPlaceholderText(ActDescList.empty()
                                 ? QStringLiteral("No activities yet: press Ctrl+N or right-click here to add one")
                                 : QString());
}

QTreeWidgetItem* MainWindow::AddDayListRow(const QString& caption, const QString& timeText, const QString& note,
                                           const QString& actNum)
{
    // The row is complete before it is placed: rows are only ever compared with all their texts.
    DayListRow* row = NewDayListRow(this, {caption, timeText, note, actNum});
    tbshtRegister->lvAct->addTopLevelItem(row);
    SortListView();
    return row;
}

void MainWindow::UpdateTotalTime()
{
    tbshtRegister->lblTotalTimeToday->setText(Q(FormatDuration("hh:mm:ss", TotalTimeToday)));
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
    tbshtRegister->lvAct->clear();
    FillListView(ShownDay());
    // Back on the running activity's day its row is selected again, and the memo shows its note.
    if (RunningRow())
        return;

    // Only the first line changes; whether the user has edited the memo stays as it was.
    QTextDocument* memo = tbshtRegister->mNote->document();
    const bool modified = memo->isModified();
    QTextCursor firstLine(memo->firstBlock());
    firstLine.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    firstLine.insertText(QStringLiteral("Thanks for using Tallymar"));
    memo->setModified(modified);
}

void MainWindow::lvActColumnClick(int column)
{
    SortColumn = column;
    SortAscending = SortColumn == LastSortColumn ? !SortAscending : true;
    LastSortColumn = SortColumn;
    SortListView();
}

int MainWindow::lvActCompare(const QTreeWidgetItem* row1, const QTreeWidgetItem* row2) const
{
    // Column 0 is the caption; the others are the row's texts in column order.
    const QByteArray text1 = row1->text(SortColumn).toUtf8();
    const QByteArray text2 = row2->text(SortColumn).toUtf8();
    const std::string_view key1(text1.constData(), static_cast<std::size_t>(text1.size()));
    const std::string_view key2(text2.constData(), static_cast<std::size_t>(text2.size()));
    return SortAscending ? CompareDayListKeys(key1, key2) : CompareDayListKeys(key2, key1);
}

void MainWindow::SortListView()
{
    // The comparison carries the direction, so the view always sorts "ascending" by it. Its sort keeps the
    // selection and raises no selection events.
    tbshtRegister->lvAct->sortItems(CaptionColumn, Qt::AscendingOrder);
}

void MainWindow::lvActSelectItem(QTreeWidgetItem* row, bool)
{
    // Losing and gaining the selection are handled alike: a row that loses it without another gaining it starts
    // anew and goes on running.
    if (!row || fillingList_)
        return;
    for (int i = 0; i < tbshtRegister->lvAct->topLevelItemCount(); ++i)
        SetRunningMark(tbshtRegister->lvAct->topLevelItem(i), false);
    runningRow_ = QPersistentModelIndex(tbshtRegister->lvAct->indexFromItem(row));
    tbshtRegister->mNote->setPlainText(row->text(NoteColumn));
    SelectJustDone = true;
    Running->Start(ShownDay(), S(row->text(KeyColumn)), S(row->text(CaptionColumn)), Clock::Now());
    SetApplicationTitle(row->text(CaptionColumn));
}

void MainWindow::lvActClick()
{
    QTreeWidgetItem* row = SelectedRow();
    if (!SelectJustDone && row) {
        if (IsRowRunning(row)) {
            Running->Stop(Clock::Now());
        } else {
            // The selected row of the shown day starts, whatever ran before and on whichever day.
            if (RunningRow() && RunningRow() != row)
                SetRunningMark(RunningRow(), false);
            runningRow_ = QPersistentModelIndex(tbshtRegister->lvAct->indexFromItem(row));
            Running->Start(ShownDay(), S(row->text(KeyColumn)), S(row->text(CaptionColumn)), Clock::Now());
        }
    }
    SelectJustDone = false;
    statusBar->repaint();
}

void MainWindow::RunningStateChanged()
{
    const bool running = Running->IsRunning();
    if (QTreeWidgetItem* row = RunningRow())
        SetRunningMark(row, running);
    tbshtRegister->btnEditTime->setEnabled(running);
    statusBar->repaint();
    tbshtRegister->lblStartedStopped->setText(Q(FormatTime("hh:mm", Running->Since())));
    tbshtRegister->lblStartStop->setText(running ? QStringLiteral("Started at:") : QStringLiteral("Stopped at:"));
    tmrCurrentTimeTimer();
    DescribeRunningState();
}

void MainWindow::DescribeRunningState()
{
    // What the light and the mark show, said to assistive technology in words.
    const QString since = Q(FormatTime("hh:mm", Running->Since()));
    const QString running = QStringLiteral("running since ") + since;
    for (int i = 0; i < tbshtRegister->lvAct->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = tbshtRegister->lvAct->topLevelItem(i);
        const QString description = IsRowRunning(row) ? running : QString();
        if (row->data(CaptionColumn, Qt::AccessibleDescriptionRole).toString() != description)
            row->setData(CaptionColumn, Qt::AccessibleDescriptionRole, description);
    }
    statusBar->setAccessibleDescription(Running->IsRunning()     ? running
                                        : Running->HasActivity() ? QStringLiteral("stopped at ") + since
                                                                 : QStringLiteral("not started"));
}

void MainWindow::RunningTimeChanged(TDateTime time, TDateTime added)
{
    const QString text = DurationText(time);
    if (Running->Day() == ShownDay()) {
        if (QTreeWidgetItem* row = RunningRow())
            row->setText(TimeColumn, text);
        TotalTimeToday = added + TotalTimeToday;
        UpdateTotalTime();
    }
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
    const TDateTime interval = tmrBusy->Interval() / 1000.0 / 86400.0;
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
    QTreeWidgetItem* row = SelectedRow();
    if (!tbshtRegister->mNote->document()->isModified() || !row)
        return;
    const QString note = NoteOfMemo(tbshtRegister->mNote);
    const QString before = row->text(NoteColumn);
    // Leaving the box again without a change changes nothing, and is no step of undo.
    if (note == before)
        return;
    PushStep(*UndoStack, new NoteChangeCommand(*this, listDay_, S(row->text(KeyColumn)), before, note));
}

QTreeWidgetItem* MainWindow::DayListRowOf(const std::string& actNum) const
{
    const QString key = Q(actNum);
    for (int i = 0; i < tbshtRegister->lvAct->topLevelItemCount(); ++i)
        if (tbshtRegister->lvAct->topLevelItem(i)->text(KeyColumn) == key)
            return tbshtRegister->lvAct->topLevelItem(i);
    return nullptr;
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
    tbshtRegister->lvAct->clear();
    FillListView(ShownDay());
}

QTreeWidgetItem* MainWindow::SelectedRow() const
{
    const QList<QTreeWidgetItem*> selected = tbshtRegister->lvAct->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

void MainWindow::actStartStopExecute()
{
    QTreeWidgetItem* row = SelectedRow();
    if (!row) {
        // Selecting a row starts it; the key press is the whole gesture, so nothing waits for a click.
        row = tbshtRegister->lvAct->currentItem();
        if (!row && tbshtRegister->lvAct->topLevelItemCount() > 0)
            row = tbshtRegister->lvAct->topLevelItem(0);
        if (row)
            tbshtRegister->lvAct->setCurrentItem(row);
        SelectJustDone = false;
        return;
    }
    // As a click on the selected row: it stops a running row and starts a stopped one.
    SelectJustDone = false;
    lvActClick();
}

void MainWindow::actStopTimingExecute()
{
    // Stops the running activity, on whichever day it runs; its row loses the mark through the state change.
    SelectJustDone = false;
    Running->Stop(Clock::Now());
}

bool MainWindow::IsRowRunning(QTreeWidgetItem* row) const
{
    return row && row->data(CaptionColumn, RunningMarkRole).toBool();
}
