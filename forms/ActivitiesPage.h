#pragma once
// The "Activities" page: the catalogue grid and the buttons that save, add and delete activities. The page lays
// out its controls (ActivitiesPage.cpp) and handles them (ActivitiesPageHandlers.cpp): the grid is a working copy
// of the catalogue that only "Save descriptions" writes back, and every edit, addition and deletion is a step of
// undo.
#include <QString>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "forms/UndoableData.h"

class QAction;
class QTableWidget;
class QToolButton;
class QUndoStack;
class RegisterPage;

class ActivitiesPage : public QWidget
{
    Q_OBJECT
public:
    // What the page works on besides its controls.
    struct Services
    {
        // The catalogue and records the steps change, and where those steps go.
        UndoableData& data;
        QUndoStack& undoStack;
        // Shows a new activity's row at once, and takes over the note being typed before a save.
        RegisterPage& registerPage;
        // Loads the shown day anew with the settings as they stand.
        std::function<void()> reloadShownDay;
        // The setting whether a deletion asks first, and what "Don't ask again" does to it.
        std::function<bool()> confirmsDeletion;
        std::function<void()> stopConfirmingDeletion;
    };

    // The buttons run the actions, which run the page's handlers.
    ActivitiesPage(const Services& services, QAction* saveDescriptions, QAction* addActivity, QAction* deleteActivity,
                   QWidget* parent = nullptr);

    void FillActDescStringGrid();
    void actAddActDescExecute();
    void actDelActDescExecute();
    void actSaveDescExecute();
    // "Add a new activity" from the day list's menu: the new activity gets its records through a reload.
    void actAddActSpendTimeExecute();
    // Whether the grid holds description edits or deletions that "Save descriptions" has not written yet. A grid
    // that was never filled holds none.
    bool HasUnsavedDescriptions() const;

    // The catalogue as edited in the grid, for the steps of undo. A row is found by key: `hint` when that row
    // holds the key, else the first row that does; -1 when none does.
    int EditedRow(const QString& actNum, int hint) const;
    int EditedRowCount() const;
    void InsertEditedRow(int row, const QString& actNum, const QString& description);
    void RemoveEditedRow(int row);
    void SetEditedDescription(int row, const QString& description);
    // A merge with another computer's copy of the catalogue changed these activities: rows the user has not
    // edited follow, an edit not yet saved stays (ActivitiesPageMerge.cpp).
    void ShowMerge(const std::vector<std::string>& changedActivities);

    QToolButton* btnSaveDesc = nullptr;
    QToolButton* btnAdd = nullptr;
    QToolButton* btnDelete = nullptr;
    QTableWidget* strgrdActDesc = nullptr;

    // The description a grid cell was given from the catalogue: a cell whose text differs holds an edit that
    // "Save descriptions" has not written yet.
    static constexpr int CatalogueTextRole = Qt::UserRole + 2;

private:
    void ConnectHandlers();
    // Asks before a deletion; false when the user keeps the activity.
    bool ConfirmDeletion(const QString& description, std::size_t days);

    Services services_;
    // False until the grid is first filled from the catalogue: a start-up that stops at a load error leaves it
    // empty, and an empty grid then says nothing about the catalogue.
    bool descriptionGridFilled_ = false;
};
