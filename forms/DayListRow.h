#pragma once
// A row of the day list. Rows are ordered by the main window's day list comparison, so that the view's own
// sorting keeps the selection and the current row while it reorders.
#include <QTreeWidgetItem>
#include <functional>

// The day list's columns. The note and the key are hidden; they travel with the row.
enum DayListColumn
{
    CaptionColumn = 0,
    TimeColumn = 1,
    NoteColumn = 2,
    KeyColumn = 3,
};

class DayListRow : public QTreeWidgetItem
{
public:
    using Compare = std::function<int(const QTreeWidgetItem*, const QTreeWidgetItem*)>;

    DayListRow(const QStringList& texts, Compare compare);

    bool operator<(const QTreeWidgetItem& other) const override;

private:
    Compare compare_;
};
