// The "Activities" page: the catalogue grid, a working copy of ActDescList that only "Save descriptions" writes
// back, and the actions that add, delete and save activities.
#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "forms/ActivityPictures.h"
#include "forms/AddActU.h"
#include "forms/ErrorBox.h"
#include "forms/FieldTextDelegate.h"
#include "forms/FileText.h"
#include "forms/Forms.h"
#include "forms/NoticeBox.h"
#include "forms/TYu.h"
#include "store/TYUtilsU.h"

namespace {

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
    button->setAccessibleName(hint);
    return button;
}

QTableWidgetItem* NewCell(const QTableWidget* grid, const QString& text, bool editable)
{
    auto* cell = new QTableWidgetItem(text);
    if (!editable) {
        // Drawn like the header, so that the key reads as fixed.
        cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
        cell->setBackground(grid->palette().button());
    }
    return cell;
}

QString CellText(const QTableWidget* grid, int row, int column)
{
    const QTableWidgetItem* cell = grid->item(row, column);
    return cell ? cell->text() : QString();
}

// Loads the day records for the day in view, with the auto-delete limit and archive mark as they stand now.
void LoadShownDay(const TfrmTalmo& window)
{
    LoadInfo(window.ShownDay(), window.edtAutoDeleteDays->text().toStdString(), window.chkbxArchive->isChecked());
}

} // namespace

void TfrmTalmo::BuildActivitiesPage()
{
    auto* page = tbshtActivities;
    btnSaveDesc = NewPictureButton(page, "btnSaveDesc", actSaveDesc, SaveDescriptionsPicture(),
                                   QStringLiteral("Save the activity descriptions"));
    btnAdd =
        NewPictureButton(page, "btnAdd", actAddActDesc, AddActivityPicture(), QStringLiteral("Add a new activity"));
    btnDelete = NewPictureButton(page, "btnDelete", actDelActDesc, DeleteActivityPicture(),
                                 QStringLiteral("Delete an activity"));

    strgrdActDesc = new QTableWidget(0, 2, page);
    strgrdActDesc->setObjectName(QStringLiteral("strgrdActDesc"));
    strgrdActDesc->setAccessibleName(QStringLiteral("Activities"));
    strgrdActDesc->setHorizontalHeaderLabels({QStringLiteral("Created"), QStringLiteral("Activity description")});
    strgrdActDesc->verticalHeader()->hide();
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
    strgrdActDesc->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                                   QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    strgrdActDesc->setWordWrap(false);
    strgrdActDesc->setItemDelegateForColumn(DescriptionColumn, new FieldTextDelegate(strgrdActDesc));
    strgrdActDesc->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(strgrdActDesc, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pmnuActDesc->popup(strgrdActDesc->viewport()->mapToGlobal(at)); });

    // Buttons at left 5, 60 and 115, top 5; the grid from top 56 to the bottom, following the page's size.
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(5, 0, 0, 0);
    buttons->setSpacing(15);
    buttons->addWidget(btnSaveDesc);
    buttons->addWidget(btnAdd);
    buttons->addWidget(btnDelete);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 5, 0, 0);
    layout->setSpacing(11);
    layout->addLayout(buttons);
    layout->addWidget(strgrdActDesc, 1);
}

// The grid's row count counts the header row as well: n activities make n + 1 rows, so an empty catalogue leaves
// the header alone. The header row is the table's horizontal header, so grid row i is table row i - 1.
void TfrmTalmo::FillActDescStringGrid()
{
    strgrdActDesc->setHorizontalHeaderLabels({QStringLiteral("Created"), QStringLiteral("Activity description")});
    const int n = int(ActDescList.size());
    const int rowCount = n > 0 ? n + 1 : 1;
    strgrdActDesc->setRowCount(rowCount - 1);
    for (int i = 1; i <= n; ++i) {
        const AActDesc& entry = ActDescList[i - 1];
        strgrdActDesc->setItem(i - 1, KeyColumn, NewCell(strgrdActDesc, TextOfBytes(entry.ActNum), false));
        strgrdActDesc->setItem(i - 1, DescriptionColumn, NewCell(strgrdActDesc, TextOfBytes(entry.Description), true));
    }
    // Like any grid, keep a current cell while there are rows.
    if (n > 0 && strgrdActDesc->currentRow() < 0)
        strgrdActDesc->setCurrentCell(0, DescriptionColumn);
}

void TfrmTalmo::actAddActDescExecute()
{
    frmAddActivity->SeedShownDay = true;
    frmAddActivity->exec();
    frmAddActivity->SeedShownDay = false;
}

// Works on the grid alone: the rows below the current one move up by one and the grid loses a row, which is what
// removing the table row does. With only the header row left there is no activity to remove, and nothing happens.
void TfrmTalmo::actDelActDescExecute()
{
    const int r = strgrdActDesc->currentRow();
    if (r < 0 || r >= strgrdActDesc->rowCount())
        return;
    strgrdActDesc->removeRow(r);
}

void TfrmTalmo::actSaveDescExecute()
{
    mNoteExit();
    ActDescList.clear();
    for (int row = 0; row < strgrdActDesc->rowCount(); ++row)
        ActDescList.push_back({BytesOfText(CellText(strgrdActDesc, row, KeyColumn)),
                               SanitizeField(BytesOfText(CellText(strgrdActDesc, row, DescriptionColumn)))});
    SaveActDescs();
    FillActDescStringGrid();
    SaveInfo();
    LoadShownDay(*this);
    lvAct->clear();
    FillListView(ShownDay());
    ShowUnreadTextNotice();
}

void TfrmTalmo::actAddActSpendTimeExecute()
{
    frmAddActivity->exec();
    mNoteExit();
    SaveAll();
    LoadActDescs();
    LoadShownDay(*this);
    lvAct->clear();
    FillListView(ShownDay());
    FillActDescStringGrid();
    ShowUnreadTextNotice();
}
