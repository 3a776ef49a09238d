/*
 * Builds the Activities page's controls: three icon-only buttons that run the actions handed in,
 * and an empty two-column grid of activity keys and descriptions below them, laid out so that the
 * grid takes the page's remaining height. The picture and tooltip are set on the actions
 * themselves. Handlers are connected last, once the grid and its description delegate exist.
 */
#include "forms/ActivitiesPage.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "forms/FieldTextDelegate.h"
#include "forms/TextContexts.h"
#include "forms/widgets/ActivityPictures.h"

namespace {

// The handler and merge files define the same column numbers; all of them must agree.
constexpr int KeyColumn = 0;
constexpr int DescriptionColumn = 1;

QToolButton* NewPictureButton(QWidget* parent, const char* name, QAction* action, const QIcon& picture,
                              const QString& hint)
{
    // The button copies the action's picture and tooltip; menu items show the caption without the picture.
    action->setIcon(picture);
    action->setIconVisibleInMenu(false);
    action->setToolTip(hint);
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setAutoRaise(true);
    button->setFixedSize(40, 40);
    button->setIconSize(QSize(32, 32));
    // An icon-only button shows no text, so the hint is its accessible name.
    button->setAccessibleName(hint);
    return button;
}

} // namespace

ActivitiesPage::ActivitiesPage(const Services& services, QAction* saveDescriptions, QAction* addActivity,
                               QAction* deleteActivity, QWidget* parent)
    : QWidget(parent), services_(services)
{
    btnSaveDesc = NewPictureButton(this, "btnSaveDesc", saveDescriptions, SaveDescriptionsPicture(),
                                   ActivitiesPageText::tr("Save the activity descriptions"));
    btnAdd = NewPictureButton(this, "btnAdd", addActivity, AddActivityPicture(),
                              ActivitiesPageText::tr("Add a new activity"));
    btnDelete = NewPictureButton(this, "btnDelete", deleteActivity, DeleteActivityPicture(),
                                 ActivitiesPageText::tr("Delete an activity"));

    strgrdActDesc = new QTableWidget(0, 2, this);
    strgrdActDesc->setObjectName(QStringLiteral("strgrdActDesc"));
    strgrdActDesc->setAccessibleName(ActivitiesPageText::tr("Activities"));
    strgrdActDesc->setHorizontalHeaderLabels(
        {ActivitiesPageText::tr("Created"), ActivitiesPageText::tr("Activity description")});
    strgrdActDesc->verticalHeader()->hide();
    // Lowering the minimum lets the 20-pixel default row height stand even where the style's
    // minimum is higher.
    strgrdActDesc->verticalHeader()->setMinimumSectionSize(1);
    strgrdActDesc->verticalHeader()->setDefaultSectionSize(20);
    strgrdActDesc->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    strgrdActDesc->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    strgrdActDesc->horizontalHeader()->setStretchLastSection(false);
    strgrdActDesc->horizontalHeader()->setHighlightSections(false);
    strgrdActDesc->setColumnWidth(KeyColumn, 122);
    strgrdActDesc->setColumnWidth(DescriptionColumn, 353);
    strgrdActDesc->setShowGrid(true);
    strgrdActDesc->setTabKeyNavigation(true);
    strgrdActDesc->setSelectionMode(QAbstractItemView::SingleSelection);
    strgrdActDesc->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Any key starts editing, but key cells are made non-editable when they are filled, so only
    // descriptions open an editor.
    strgrdActDesc->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                                   QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    strgrdActDesc->setWordWrap(false);
    strgrdActDesc->setContextMenuPolicy(Qt::CustomContextMenu);
    // The grid owns the delegate, and ConnectHandlers looks it up by this column, so it must be
    // set before that call.
    strgrdActDesc->setItemDelegateForColumn(DescriptionColumn, new FieldTextDelegate(strgrdActDesc));

    // Buttons at left 5, 60 and 115, top 5; the grid from top 56 to the bottom, following the page's size.
    auto* buttons = new QHBoxLayout;
    // Buttons are 40 wide with 15 between them: lefts 5, 5 + 40 + 15 = 60 and 115; the grid's top
    // is 5 + 40 + 11 = 56.
    buttons->setContentsMargins(5, 0, 0, 0);
    buttons->setSpacing(15);
    buttons->addWidget(btnSaveDesc);
    buttons->addWidget(btnAdd);
    buttons->addWidget(btnDelete);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 5, 0, 0);
    layout->setSpacing(11);
    layout->addLayout(buttons);
    // Stretch 1 gives the grid all the height left below the button row.
    layout->addWidget(strgrdActDesc, 1);

    ConnectHandlers();
}
