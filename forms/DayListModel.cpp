/*
 * Rows of one day's records for a table view: Fill and AddRecordRow build rows from the store's
 * records of the shown day, while RecordChanged and RunningChanged only tell the views to read
 * again. Each read goes through RecordOf, which finds a row's record by its remembered position or
 * else by day and key, so shown times and notes follow the store. The running mark is a persistent
 * index on a row, so Sort can move rows while the mark, the selection and the current row stay on
 * the same records. Time and total values fall back to the running activity, and then to the row's
 * own copy, when the record is gone.
 */
#include "forms/DayListModel.h"

#include <QIcon>
#include <QPixmap>
#include <algorithm>
#include <numeric>
#include <string_view>

#include "forms/FileText.h"
#include "forms/RunningActivity.h"
#include "forms/TextContexts.h"
#include "forms/widgets/RunningMark.h"
#include "platform/DayListOrder.h"
#include "platform/TimeText.h"
#include "store/StoreState.h"

namespace {

// Idle rows show a blank picture of the mark's size, so that captions stay aligned.
const QIcon& NoMarkIcon()
{
    // Built once on first use and shared by every idle row, so no pixmap is made for each paint.
    static const QIcon blank = [] {
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::transparent);
        return QIcon(pixmap);
    }();
    return blank;
}

} // namespace

DayListModel::DayListModel(const RunningActivity& running, QObject* parent)
    : QAbstractTableModel(parent), running_(running)
{}

// A model reset invalidates every persistent index, so the running row is dropped with the old
// rows. This is why a fill leaves no running row.
void DayListModel::Fill(int32_t day)
{
    beginResetModel();
    day_ = day;
    rows_.clear();
    // Each row copies the record's time and note at this point; they are shown only if the record
    // later disappears.
    for (std::size_t index : InfoList.IndicesOfDay(day)) {
        const AInfo& info = InfoList[index];
        rows_.push_back({index, info.ActNum, TextOfBytes(GetActDescription(info.ActNum)), info.TimeSpend, info.Note});
    }
    endResetModel();
    emit TotalChanged();
}

void DayListModel::AddRecordRow(const std::string& actNum)
{
    // The size of the store serves as "not found". The loop keeps the last matching record of the
    // day, so the new row points at the record that was appended last when the activity has
    // several.
    std::size_t found = InfoList.size();
    for (std::size_t index : InfoList.IndicesOfDay(day_))
        if (InfoList[index].ActNum == actNum)
            found = index;
    // No record of the activity on the shown day: no row is added, and no signal is sent.
    if (found == InfoList.size())
        return;
    const AInfo& info = InfoList[found];
    const int row = int(rows_.size());
    beginInsertRows(QModelIndex(), row, row);
    rows_.push_back({found, info.ActNum, TextOfBytes(GetActDescription(info.ActNum)), info.TimeSpend, info.Note});
    endInsertRows();
    emit TotalChanged();
}

void DayListModel::RecordChanged(const std::string& actNum)
{
    // Every row with the key is refreshed, since one activity can own several rows.
    for (std::size_t row = 0; row < rows_.size(); ++row)
        if (rows_[row].actNum == actNum)
            RowsChanged(int(row), int(row));
    emit TotalChanged();
}

void DayListModel::RunningChanged()
{
    // The running mark and the running time can sit on any row, so all rows are refreshed. An
    // empty list skips this, which keeps the range from becoming 0 to -1.
    if (!rows_.empty())
        RowsChanged(0, int(rows_.size()) - 1);
    emit TotalChanged();
}

void DayListModel::RowsChanged(int first, int last)
{
    // Both columns are covered, because a change can affect the caption's mark as well as the
    // time.
    emit dataChanged(index(first, 0), index(last, TimeColumn));
}

void DayListModel::SetRunningRow(const QModelIndex& row)
{
    // The old index is copied before it is replaced, so the row that loses the mark also gets a
    // repaint.
    const QModelIndex before = runningRow_;
    runningRow_ = row.isValid() ? QPersistentModelIndex(index(row.row(), CaptionColumn)) : QPersistentModelIndex();
    if (before.isValid())
        RowsChanged(before.row(), before.row());
    if (runningRow_.isValid())
        RowsChanged(runningRow_.row(), runningRow_.row());
}

QModelIndex DayListModel::RunningRow() const
{
    return runningRow_;
}

bool DayListModel::IsRunning(const QModelIndex& row) const
{
    // The mark needs three things to agree: the row is the stored running row, an activity is
    // running, and that activity matches this row's day and key. A row that was chosen but is not
    // timed right now shows no mark.
    return row.isValid() && runningRow_.isValid() && row.row() == runningRow_.row() && running_.IsRunning() &&
           running_.Is(day_, rows_[std::size_t(row.row())].actNum);
}

const AInfo* DayListModel::RecordOf(const Row& row) const
{
    // The store keeps its records in place between loads; a row finds its own by the key when they moved.
    if (row.record < InfoList.size()) {
        // The remembered position is used only when the record still there has the same date and
        // key. Otherwise the store has shifted, and the search by key takes over.
        const AInfo& info = InfoList[row.record];
        if (int32_t(info.Date) == day_ && info.ActNum == row.actNum)
            return &info;
    }
    return FindInfo(day_, row.actNum);
}

TDateTime DayListModel::TimeOf(const Row& row) const
{
    if (const AInfo* record = RecordOf(row))
        return record->TimeSpend;
    // If the record is gone, the running activity's live time is shown when it is this row's
    // activity. Otherwise the copy made with the row is shown.
    return running_.Is(day_, row.actNum) ? running_.Time() : row.time;
}

std::string DayListModel::NoteOfRow(const Row& row) const
{
    const AInfo* record = RecordOf(row);
    return record ? std::string(record->Note) : row.note;
}

QString DayListModel::SortText(const Row& row, int column) const
{
    switch (column) {
    case CaptionColumn:
        return row.caption;
    case TimeColumn:
        return TextOfBytes(DurationToStr(TimeOf(row)));
    // Column 2 sorts by the note and any other column by the key. Neither is one of the two shown
    // columns.
    case 2:
        return TextOfBytes(NoteOfRow(row));
    default:
        return TextOfBytes(row.actNum);
    }
}

int DayListModel::Compare(int row1, int row2, int column, bool ascending) const
{
    // The UTF-8 arrays stay alive in these locals while the string_views point into them.
    const QByteArray text1 = SortText(rows_[std::size_t(row1)], column).toUtf8();
    const QByteArray text2 = SortText(rows_[std::size_t(row2)], column).toUtf8();
    const std::string_view key1(text1.constData(), static_cast<std::size_t>(text1.size()));
    const std::string_view key2(text2.constData(), static_cast<std::size_t>(text2.size()));
    // A descending sort swaps the arguments, so CompareDayListKeys keeps one direction. Equal keys
    // still compare as zero either way.
    return ascending ? CompareDayListKeys(key1, key2) : CompareDayListKeys(key2, key1);
}

void DayListModel::Sort(int column, bool ascending)
{
    // The new order is computed before anything moves, because Compare reads rows_ by its current
    // positions. Example: captions B, A, C ascending give the order 1, 0, 2.
    std::vector<int> order(rows_.size());
    std::iota(order.begin(), order.end(), 0);
    // A stable sort keeps rows with equal keys in the order they had before.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return Compare(a, b, column, ascending) < 0; });
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<Row> sorted;
    sorted.reserve(rows_.size());
    // The map runs from old position to new position. For the example it gets newRowOf[1]=0,
    // newRowOf[0]=1 and newRowOf[2]=2.
    std::vector<int> newRowOf(rows_.size());
    for (std::size_t at = 0; at < order.size(); ++at) {
        sorted.push_back(std::move(rows_[std::size_t(order[at])]));
        newRowOf[std::size_t(order[at])] = int(at);
    }
    rows_ = std::move(sorted);
    // The persistent indexes still hold the old row numbers, so each one is moved through
    // newRowOf. The column stays the same.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    for (const QModelIndex& moved : before)
        after << index(newRowOf[std::size_t(moved.row())], moved.column());
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

QModelIndex DayListModel::RowOfKey(const std::string& actNum) const
{
    for (std::size_t row = 0; row < rows_.size(); ++row)
        if (rows_[row].actNum == actNum)
            return index(int(row), CaptionColumn);
    return {};
}

std::string DayListModel::KeyOf(const QModelIndex& row) const
{
    return row.isValid() ? rows_[std::size_t(row.row())].actNum : std::string();
}

QString DayListModel::CaptionOf(const QModelIndex& row) const
{
    return row.isValid() ? rows_[std::size_t(row.row())].caption : QString();
}

QString DayListModel::NoteOf(const QModelIndex& row) const
{
    return row.isValid() ? TextOfBytes(NoteOfRow(rows_[std::size_t(row.row())])) : QString();
}

TDateTime DayListModel::Total() const
{
    // An empty list totals zero. Each row adds its live time, so the running activity counts at
    // its current value.
    TDateTime total = 0;
    for (const Row& row : rows_)
        total += TimeOf(row);
    return total;
}

int DayListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

int DayListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant DayListModel::data(const QModelIndex& index, int role) const
{
    // Rows past the end are rejected as well as invalid indexes, so a view asking during a change
    // gets an empty value.
    if (!index.isValid() || std::size_t(index.row()) >= rows_.size())
        return {};
    const Row& row = rows_[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return index.column() == CaptionColumn ? row.caption : TextOfBytes(DurationToStr(TimeOf(row)));
    case Qt::DecorationRole:
        if (index.column() != CaptionColumn)
            return {};
        // Idle rows get a blank icon of the same size, so the captions do not shift when the mark
        // moves.
        return IsRunning(index) ? RunningMarkIcon() : NoMarkIcon();
    case Qt::AccessibleDescriptionRole:
        // What the mark shows, said to assistive technology in words.
        if (index.column() != CaptionColumn || !IsRunning(index))
            return QString();
        // The start time of the running activity is formatted as hours and minutes for screen
        // readers.
        return RegisterPageText::tr("running since %1").arg(TextOfBytes(FormatTime("hh:mm", running_.Since())));
    case NoteRole:
        return TextOfBytes(NoteOfRow(row));
    case KeyRole:
        return TextOfBytes(row.actNum);
    case RunningRole:
        return IsRunning(index);
    default:
        return {};
    }
}

QVariant DayListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // Any section other than the caption is labelled as the time column.
    return section == CaptionColumn ? RegisterPageText::tr("Activity") : RegisterPageText::tr("Time spent");
}
