#pragma once
// The day list's selection. Emptying the list for a refill is not a change of the selection the user made:
// clearing it raises no selection events, so the running activity's labels, light and title stay as they were.
#include <QItemSelectionModel>

class DayListSelectionModel : public QItemSelectionModel
{
    Q_OBJECT
public:
    using QItemSelectionModel::QItemSelectionModel;

    void clear() override;
};
