#include "forms/DayListRow.h"

TDayListRow::TDayListRow(const QStringList& texts, Compare compare)
    : QTreeWidgetItem(texts, QTreeWidgetItem::UserType), compare_(std::move(compare))
{}

bool TDayListRow::operator<(const QTreeWidgetItem& other) const
{
    return compare_(this, &other) < 0;
}
