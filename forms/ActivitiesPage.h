#pragma once
// The "Activities" page: the catalogue grid and the buttons that save, add and delete activities. The buttons run
// the main window's actions; the main window fills the grid and handles its edits.
#include <QWidget>

class QAction;
class QTableWidget;
class QToolButton;

class ActivitiesPage : public QWidget
{
    Q_OBJECT
public:
    ActivitiesPage(QAction* saveDescriptions, QAction* addActivity, QAction* deleteActivity, QWidget* parent = nullptr);

    QToolButton* btnSaveDesc = nullptr;
    QToolButton* btnAdd = nullptr;
    QToolButton* btnDelete = nullptr;
    QTableWidget* strgrdActDesc = nullptr;

    // The description a grid cell was given from the catalogue: a cell whose text differs holds an edit that
    // "Save descriptions" has not written yet.
    static constexpr int CatalogueTextRole = Qt::UserRole + 2;
};
