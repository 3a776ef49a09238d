// The "Register time" page: the day list with its sorting and day total, the clock, the running activity, the
// note of the selected activity and the correction of its time.
#include <QDateTimeEdit>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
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
#include "forms/DayListModel.h"
#include "forms/DayListView.h"
#include "forms/EditTimeDialog.h"
#include "forms/ErrorBox.h"
#include "forms/FileText.h"
#include "forms/Forms.h"
#include "forms/NoteChangeCommand.h"
#include "forms/RegisterPage.h"
#include "forms/RunningActivity.h"
#include "forms/TextContexts.h"
#include "forms/TimeCorrectionCommand.h"
#include "forms/UndoSteps.h"
#include "forms/widgets/DatePicker.h"
#include "forms/widgets/EventHook.h"
#include "forms/widgets/SettingsTimer.h"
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

void RegisterPage::ConnectHandlers()
{
    QHeaderView* header = lvAct->header();
    connect(calAct, &QDateTimeEdit::dateChanged, this, [this] { RunGuarded([this] { calActChange(); }); });
    connect(btnEditTime, &QToolButton::clicked, this, [this] { RunGuarded([this] { btnEditTimeClick(); }); });
    connect(header, &QHeaderView::sectionClicked, this,
            [this](int column) { RunGuarded([this, column] { lvActColumnClick(column); }); });
    // The row that loses the selection is reported before the row that gains it.
    connect(lvAct->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected, const QItemSelection& deselected) {
                for (const QModelIndex& index : deselected.indexes())
                    if (index.column() == DayListModel::CaptionColumn)
                        RunGuarded([this, index] { lvActSelectItem(index); });
                for (const QModelIndex& index : selected.indexes())
                    if (index.column() == DayListModel::CaptionColumn)
                        RunGuarded([this, index] { lvActSelectItem(index); });
            });
    connect(lvAct, &DayListView::Click, this,
            [this](bool toggles) { RunGuarded([this, toggles] { lvActClick(toggles); }); });
    connect(dayList_, &DayListModel::TotalChanged, this, [this] { UpdateTotalTime(); });
    // The note is taken over when the focus moves to another control of this window; a mouse press on a row
    // moves the focus before the press changes the selection, so the note reaches the row it was typed for.
    new EventHook(mNote, [this](QEvent* event) {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::ControlModifier) {
                mNote->insertPlainText(QStringLiteral("\t"));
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
    connect(&services_.running, &RunningActivity::StateChanged, this, [this] { RunningStateChanged(); });
    connect(&services_.running, &RunningActivity::TimeChanged, this,
            [this](TDateTime time) { RunningTimeChanged(time); });
}

void RegisterPage::FillListView(int32_t day)
{
    dayList_->Fill(day);
    sortAscending_ = true;
    SortListView();
    ShowRunningRow();
    emit ListFilled();
    ShowFirstRunHint();
}

void RegisterPage::ShowRunningRow()
{
    // The running activity's row, when its day is shown, is the running row again and is selected again, without
    // that selection starting anything anew.
    if (!services_.running.HasActivity() || services_.running.Day() != dayList_->Day()) {
        dayList_->SetRunningRow(QModelIndex());
        return;
    }
    const QModelIndex row = dayList_->RowOfKey(services_.running.ActNum());
    dayList_->SetRunningRow(row);
    if (!row.isValid())
        return;
    const bool filling = std::exchange(fillingList_, true);
    lvAct->setCurrentIndex(row);
    fillingList_ = filling;
    lvAct->EndSelectionGesture();
    // A note typed now belongs to this row, so the memo shows its note, as after selecting it.
    mNote->setPlainText(dayList_->NoteOf(row));
}

void RegisterPage::ShowFirstRunHint()
{
    lvAct->SetPlaceholderText(
        ActDescList.empty() ? RegisterPageText::tr("No activities yet: press Ctrl+N or right-click here to add one")
                            : QString());
}

void RegisterPage::AddDayListRow(const std::string& actNum)
{
    dayList_->AddRecordRow(actNum);
    SortListView();
}

void RegisterPage::UpdateTotalTime()
{
    lblTotalTimeToday->setText(Q(FormatDuration("hh:mm:ss", dayList_->Total())));
}

void RegisterPage::tmrCurrentTimeTimer()
{
    lblTime->setText(ClockText("hh:mm"));
}

void RegisterPage::calActChange()
{
    // The note typed so far belongs to the day the list still shows. The running activity goes on crediting the
    // day it was started for, shown or not.
    RunGuarded([this] { mNoteExit(); });
    FillListView(ShownDay());
    // Back on the running activity's day its row is selected again, and the memo shows its note.
    if (dayList_->RunningRow().isValid())
        return;

    // Only the first line changes; whether the user has edited the memo stays as it was.
    QTextDocument* memo = mNote->document();
    const bool modified = memo->isModified();
    QTextCursor firstLine(memo->firstBlock());
    firstLine.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    firstLine.insertText(RegisterPageText::tr("Thanks for using Tallymar"));
    memo->setModified(modified);
}

void RegisterPage::lvActColumnClick(int column)
{
    sortColumn_ = column;
    sortAscending_ = sortColumn_ == lastSortColumn_ ? !sortAscending_ : true;
    lastSortColumn_ = sortColumn_;
    SortListView();
}

void RegisterPage::SortListView()
{
    // Sorting keeps the selection and raises no selection events.
    dayList_->Sort(sortColumn_, sortAscending_);
}

void RegisterPage::lvActSelectItem(const QModelIndex& row)
{
    // Losing and gaining the selection are handled alike: a row that loses it without another gaining it starts
    // anew and goes on running.
    if (!row.isValid() || fillingList_)
        return;
    dayList_->SetRunningRow(row);
    mNote->setPlainText(dayList_->NoteOf(row));
    services_.running.Start(ShownDay(), dayList_->KeyOf(row), S(dayList_->CaptionOf(row)), Clock::Now());
    SetApplicationTitle(dayList_->CaptionOf(row));
}

void RegisterPage::lvActClick(bool toggles)
{
    const QModelIndex row = SelectedRow();
    if (toggles && row.isValid()) {
        if (dayList_->IsRunning(row)) {
            services_.running.Stop(Clock::Now());
        } else {
            // The selected row of the shown day starts, whatever ran before and on whichever day.
            dayList_->SetRunningRow(row);
            services_.running.Start(ShownDay(), dayList_->KeyOf(row), S(dayList_->CaptionOf(row)), Clock::Now());
        }
    }
    lvAct->EndSelectionGesture();
    emit ListClicked();
}

void RegisterPage::RunningStateChanged()
{
    const bool running = services_.running.IsRunning();
    dayList_->RunningChanged();
    btnEditTime->setEnabled(running);
    lblStartedStopped->setText(Q(FormatTime("hh:mm", services_.running.Since())));
    lblStartStop->setText(running ? RegisterPageText::tr("Started at:") : RegisterPageText::tr("Stopped at:"));
    tmrCurrentTimeTimer();
}

void RegisterPage::RunningTimeChanged(TDateTime time)
{
    const QString text = DurationText(time);
    if (services_.running.Day() == dayList_->Day())
        dayList_->RecordChanged(services_.running.ActNum());
    SetApplicationTitle(Q(services_.running.Description()) + QStringLiteral(" / ") + text);
}

void RegisterPage::mNoteExit()
{
    const QModelIndex row = SelectedRow();
    if (!mNote->document()->isModified() || !row.isValid())
        return;
    const QString note = NoteOfMemo(mNote);
    const QString before = dayList_->NoteOf(row);
    // Leaving the box again without a change changes nothing, and is no step of undo.
    if (note == before)
        return;
    PushStep(services_.undoStack,
             new NoteChangeCommand(services_.data, dayList_->Day(), dayList_->KeyOf(row), before, note));
}

void RegisterPage::btnEditTimeClick()
{
    // Corrects the running activity, on whichever day it runs.
    if (!services_.running.IsRunning() || !EditTimeDialogForm())
        return;
    mNoteExit();
    const int32_t day = services_.running.Day();
    const std::string actNum = services_.running.ActNum();
    const TDateTime before = services_.running.Time();
    std::optional<TDateTime> corrected;
    {
        // No time accumulates while the dialog is open; the timer starts a whole period anew after it.
        services_.busyTimer.SetEnabled(false);
        const auto restartTimer = qScopeGuard([this] { services_.busyTimer.SetEnabled(true); });
        corrected = EditTimeDialogForm()->Execute(Q(services_.running.Description()), services_.running.Time());
    }
    // A correction is a step of undo, which writes the file; the file is written even when nothing changed, as
    // after every use of the dialog.
    if (corrected && *corrected != before)
        PushStep(services_.undoStack, new TimeCorrectionCommand(services_.data, day, actNum, before, *corrected));
    else
        SaveInfo();
}

int32_t RegisterPage::ShownDay() const
{
    return DayNumber(TDateTimeOf(calAct->dateTime()));
}

QModelIndex RegisterPage::SelectedRow() const
{
    return lvAct->selectionModel()->selectedRows(DayListModel::CaptionColumn).value(0);
}

void RegisterPage::actStartStopExecute()
{
    const QModelIndex row = SelectedRow();
    if (!row.isValid()) {
        // Selecting a row starts it; the key press is the whole gesture, so nothing waits for a click.
        QModelIndex current = lvAct->currentIndex();
        if (!current.isValid() && dayList_->rowCount() > 0)
            current = dayList_->index(0, DayListModel::CaptionColumn);
        if (current.isValid())
            lvAct->setCurrentIndex(current);
        lvAct->EndSelectionGesture();
        return;
    }
    // As a click on the selected row: it stops a running row and starts a stopped one.
    lvActClick(true);
}

void RegisterPage::actStopTimingExecute()
{
    // Stops the running activity, on whichever day it runs; its row loses the mark through the state change.
    lvAct->EndSelectionGesture();
    services_.running.Stop(Clock::Now());
}

void RegisterPage::ShowDay(TDateTime day)
{
    calAct->setDateTime(DateTimeOf(day, calAct->timeSpec()));
}

void RegisterPage::ForgetSortColumn()
{
    lastSortColumn_ = -1;
}

void RegisterPage::StartTodaysActivity(const QString& actNum)
{
    const int32_t today = DayNumber(Clock::Now());
    const std::string key = BytesOfText(actNum);
    RunningActivity& running = services_.running;
    if (running.IsRunning() && running.Is(today, key))
        return;
    const QModelIndex row = ShownDay() == today ? dayList_->RowOfKey(key) : QModelIndex();
    if (!row.isValid()) {
        // Another day is shown: today's record is timed all the same, and its row carries the mark once shown.
        running.Start(today, key, GetActDescription(key), Clock::Now());
        return;
    }
    if (row == SelectedRow()) {
        // The selected row starts again as a click on it starts it.
        lvActClick(true);
    } else {
        lvAct->setCurrentIndex(row);
    }
}

void RegisterPage::ShowChange(DataChange change, int32_t day, const std::string& actNum)
{
    if (change == DataChange::Catalogue) {
        FillListView(ShownDay());
        return;
    }
    if (day != dayList_->Day())
        return;
    dayList_->RecordChanged(actNum);
    const QModelIndex row = dayList_->RowOfKey(actNum);
    if (change == DataChange::RecordNote && row.isValid() && row == SelectedRow())
        mNote->setPlainText(dayList_->NoteOf(row));
}
