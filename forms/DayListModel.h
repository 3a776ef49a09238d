#pragma once
// The day list's rows: the records of the shown day, each showing its activity's description and its time, the
// row of the running activity marked. A row holds no text of its own: its time, its note and the day's total are
// read from the records and from the running activity whenever they are shown, so a record changes in one place
// and every view of it follows. The rows keep the order they are given until they are sorted again.
#include <QAbstractTableModel>
#include <QPersistentModelIndex>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/TDateTime.h"
#include "store/AInfo.h"

class RunningActivity;

class DayListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column
    {
        CaptionColumn = 0,
        TimeColumn = 1,
    };
    // Beside the shown texts, a row gives its record's note and key, and whether it carries the running mark.
    enum Role
    {
        NoteRole = Qt::UserRole + 1,
        KeyRole,
        RunningRole,
    };

    explicit DayListModel(const RunningActivity& running, QObject* parent = nullptr);

    // Shows the records of `day` anew in their order in the store, with no running row.
    void Fill(int32_t day);
    int32_t Day() const { return day_; }
    // Adds a row at the end for the shown day's last record of the activity, just added.
    void AddRecordRow(const std::string& actNum);
    // A record of the shown day changed: its rows and the total follow.
    void RecordChanged(const std::string& actNum);
    // The running activity started, stopped or changed its time: the marks, the running row's time and the total
    // follow.
    void RunningChanged();

    // The row the running activity is timed on, kept across sorting; it carries the mark while the activity runs.
    void SetRunningRow(const QModelIndex& row);
    QModelIndex RunningRow() const;
    bool IsRunning(const QModelIndex& row) const;

    // Orders the rows by a column's text (0 caption, 1 time, 2 note, 3 key) as the day list compares them; the
    // selection and the current row stay on their rows.
    void Sort(int column, bool ascending);
    // How two rows compare by that column and direction: negative, zero or positive.
    int Compare(int row1, int row2, int column, bool ascending) const;

    // The first row of the activity, or an invalid index.
    QModelIndex RowOfKey(const std::string& actNum) const;
    std::string KeyOf(const QModelIndex& row) const;
    QString CaptionOf(const QModelIndex& row) const;
    QString NoteOf(const QModelIndex& row) const;
    // The sum of the rows' times.
    TDateTime Total() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    void TotalChanged();

private:
    struct Row
    {
        std::size_t record; // where its record stood in the store when the row was made
        std::string actNum;
        QString caption;
        // What the record held when the row was made; shown should the record be gone.
        TDateTime time;
        std::string note;
    };
    const AInfo* RecordOf(const Row& row) const;
    TDateTime TimeOf(const Row& row) const;
    std::string NoteOfRow(const Row& row) const;
    // The text a column compares by.
    QString SortText(const Row& row, int column) const;
    void RowsChanged(int first, int last);

    const RunningActivity& running_;
    int32_t day_ = 0;
    std::vector<Row> rows_;
    QPersistentModelIndex runningRow_;
};
