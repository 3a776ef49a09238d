/*
 * A tree-widget row whose less-than ordering is handed to a comparison function given at
 * construction, so the view's own sorting uses that function.
 */
#include "forms/DayListRow.h"

DayListRow::DayListRow(const QStringList& texts, Compare compare)
    : QTreeWidgetItem(texts, QTreeWidgetItem::UserType), compare_(std::move(compare))
{}

bool DayListRow::operator<(const QTreeWidgetItem& other) const
{
    // A negative result means this row comes first.
    return compare_(this, &other) < 0;
}
