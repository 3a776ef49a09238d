/*
 * A selection model whose clearing sends no selection signals.
 */
#include "forms/DayListSelectionModel.h"

#include <QSignalBlocker>

void DayListSelectionModel::clear()
{
    // The blocker silences every signal of this model until the base class has finished clearing.
    const QSignalBlocker quiet(this);
    QItemSelectionModel::clear();
}
