#include "forms/DayListSelectionModel.h"

#include <QSignalBlocker>

void TDayListSelectionModel::clear()
{
    const QSignalBlocker quiet(this);
    QItemSelectionModel::clear();
}
