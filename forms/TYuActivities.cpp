// The "Activities" page: the catalogue grid, a working copy of ActDescList that only "Save descriptions" writes
// back, and the actions that add, delete and save activities.
#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "forms/ActivityAdditionCommand.h"
#include "forms/ActivityDeletionCommand.h"
#include "forms/AddActU.h"
#include "forms/DescriptionEditCommand.h"
#include "forms/ErrorBox.h"
#include "forms/FileText.h"
#include "forms/Forms.h"
#include "forms/NoticeBox.h"
#include "forms/TYu.h"
#include "forms/widgets/ActivityPictures.h"
#include "forms/widgets/FieldTextDelegate.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "platform/TimeText.h"
#include "store/TYUtilsU.h"

namespace {

constexpr int KeyColumn = 0;
constexpr int DescriptionColumn = 1;
// The description a cell held when its last edit ended: what an edit under way is taken back to.
constexpr int CommittedTextRole = Qt::UserRole + 1;
// Tells the editor openings apart, so that all that is typed in one opening is one step of undo.
int EditSession = 0;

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
    cell->setData(CommittedTextRole, text);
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

// The number of days on which an activity has time recorded.
std::size_t DaysWithTime(const std::string& actNum)
{
    std::set<double> days;
    for (const AInfo& info : InfoList)
        if (info.TimeSpend > 0 && info.ActNum == actNum)
            days.insert(info.Date);
    return days.size();
}

// Asks before a deletion; "Don't ask again" is kept at once. False when the user keeps the activity.
bool ConfirmDeletion(TfrmTalmo& window, const QString& description, std::size_t days)
{
    QString question = QStringLiteral("Delete the activity \u201c%1\u201d").arg(description);
    question +=
        days > 0
            ? QStringLiteral(" and its time on %1 day%2?").arg(days).arg(days == 1 ? QString() : QStringLiteral("s"))
            : QStringLiteral("?");
    QMessageBox box(QMessageBox::Question, QStringLiteral("Delete activity"), question,
                    QMessageBox::Yes | QMessageBox::No, &window);
    box.setObjectName(QStringLiteral("msgConfirmDelete"));
    box.setDefaultButton(QMessageBox::No);
    box.setInformativeText(QStringLiteral("Edit > Undo brings it back until you close the program; "
                                          "\u201cSave descriptions\u201d makes the deletion permanent."));
    auto* dontAsk = new QCheckBox(QStringLiteral("&Don't ask again"), &box);
    box.setCheckBox(dontAsk);
    const bool yes = box.exec() == QMessageBox::Yes;
    if (yes && dontAsk->isChecked()) {
        window.chkbxConfirmDelete->setChecked(false);
        TIniFile settings(Paths::SettingsFile());
        WriteSetting(settings, SettingKeys::ConfirmDeleteActivity, false);
    }
    return yes;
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
    strgrdActDesc->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* descriptions = new FieldTextDelegate(strgrdActDesc);
    strgrdActDesc->setItemDelegateForColumn(DescriptionColumn, descriptions);
    connect(descriptions, &FieldTextDelegate::EditorOpened, this, [] { ++EditSession; });
    // The delegate writes every keystroke into the cell; consecutive ones in one editor make one step of undo.
    connect(strgrdActDesc, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* cell) {
        if (cell->column() != DescriptionColumn)
            return;
        const QString before = cell->data(CommittedTextRole).toString();
        const QString after = cell->text();
        if (before == after)
            return;
        cell->setData(CommittedTextRole, after);
        const int row = cell->row();
        UndoStack->push(
            new DescriptionEditCommand(this, EditSession, row, CellText(strgrdActDesc, row, KeyColumn), before, after));
    });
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
    const std::optional<AActDesc> added = frmAddActivity->Execute();
    if (!added)
        return;
    const std::size_t recordsBefore = InfoList.size();
    FillActDescStringGrid();
    // The new activity gets its record of the day in view at once, so that time registered on its new row of the
    // day list is kept.
    const int32_t day = ShownDay();
    if (InfoList.IndicesOfDay(day).empty()) {
        // The day had no records, so the day list was empty: the day is seeded whole, as its next load would.
        SeedNewActivity(day, added->ActNum);
        lvAct->clear();
        FillListView(day);
    } else {
        SeedNewActivity(day, added->ActNum);
        AddDayListRow(TextOfBytes(added->Description), QString::fromStdString(DurationToStr(0)), QString(),
                      TextOfBytes(added->ActNum));
    }
    // Seeding only appends: the records after the old end came with the new activity.
    std::vector<std::pair<int32_t, std::string>> seeded;
    for (std::size_t i = recordsBefore; i < InfoList.size(); ++i)
        seeded.emplace_back(int32_t(InfoList[i].Date), std::string(InfoList[i].ActNum));
    UndoStack->push(new ActivityAdditionCommand(this, *added, ActDescList.size() - 1, std::move(seeded)));
}

void TfrmTalmo::ShowActivityChange(const std::string& actNum, std::optional<std::size_t> gridRow)
{
    const QString key = QString::fromStdString(actNum);
    const int row = ActivityGridRow(key, -1);
    if (!gridRow && row >= 0) {
        const QSignalBlocker notAnEdit(strgrdActDesc);
        strgrdActDesc->removeRow(row);
    } else if (gridRow && row < 0 && *gridRow < ActDescList.size()) {
        InsertGridRow(std::min(int(*gridRow), strgrdActDesc->rowCount()), key,
                      QString::fromStdString(ActDescList[*gridRow].Description));
    }
    lvAct->clear();
    FillListView(ShownDay());
}

// Works on the grid alone: the rows below the current one move up by one and the grid loses a row, which is what
// removing the table row does. With only the header row left there is no activity to remove, and nothing happens.
// The user is asked first, unless they chose not to be, and can take the deletion back.
void TfrmTalmo::actDelActDescExecute()
{
    const int r = strgrdActDesc->currentRow();
    if (r < 0 || r >= strgrdActDesc->rowCount())
        return;
    const QString actNum = CellText(strgrdActDesc, r, KeyColumn);
    const QString description = CellText(strgrdActDesc, r, DescriptionColumn);
    if (chkbxConfirmDelete->isChecked() && !ConfirmDeletion(*this, description, DaysWithTime(BytesOfText(actNum))))
        return;
    UndoStack->push(new ActivityDeletionCommand(this, r, actNum, description));
}

bool TfrmTalmo::HasUnsavedDescriptions() const
{
    if (std::size_t(strgrdActDesc->rowCount()) != ActDescList.size())
        return true;
    for (int row = 0; row < strgrdActDesc->rowCount(); ++row) {
        const AActDesc& entry = ActDescList[std::size_t(row)];
        if (BytesOfText(CellText(strgrdActDesc, row, KeyColumn)) != entry.ActNum ||
            SanitizeField(BytesOfText(CellText(strgrdActDesc, row, DescriptionColumn))) != entry.Description)
            return true;
    }
    return false;
}

int TfrmTalmo::ActivityGridRow(const QString& actNum, int hint) const
{
    if (hint >= 0 && hint < strgrdActDesc->rowCount() && CellText(strgrdActDesc, hint, KeyColumn) == actNum)
        return hint;
    for (int row = 0; row < strgrdActDesc->rowCount(); ++row)
        if (CellText(strgrdActDesc, row, KeyColumn) == actNum)
            return row;
    return -1;
}

void TfrmTalmo::SetGridDescription(int row, const QString& description)
{
    // Taken back or made again, not typed: no new step of undo. The view and an open editor still follow the cell.
    QTableWidgetItem* cell = strgrdActDesc->item(row, DescriptionColumn);
    if (!cell)
        return;
    const QSignalBlocker notAnEdit(strgrdActDesc);
    cell->setData(CommittedTextRole, description);
    cell->setText(description);
}

void TfrmTalmo::InsertGridRow(int row, const QString& actNum, const QString& description)
{
    const QSignalBlocker notAnEdit(strgrdActDesc);
    strgrdActDesc->insertRow(row);
    strgrdActDesc->setItem(row, KeyColumn, NewCell(strgrdActDesc, actNum, false));
    strgrdActDesc->setItem(row, DescriptionColumn, NewCell(strgrdActDesc, description, true));
    strgrdActDesc->setCurrentCell(row, DescriptionColumn);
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
    ReloadShownDay();
    ShowUnreadTextNotice();
}

void TfrmTalmo::actAddActSpendTimeExecute()
{
    // The reload that follows gives a new activity its row and its record of the day.
    const std::optional<AActDesc> added = frmAddActivity->Execute();
    mNoteExit();
    SaveAll();
    LoadActDescs();
    ReloadShownDay();
    FillActDescStringGrid();
    const auto entry = !added ? ActDescList.end()
                              : std::find_if(ActDescList.begin(), ActDescList.end(),
                                             [&added](const AActDesc& desc) { return desc.ActNum == added->ActNum; });
    if (entry != ActDescList.end()) {
        std::vector<std::pair<int32_t, std::string>> seeded;
        for (const AInfo& info : InfoList)
            if (info.ActNum == added->ActNum)
                seeded.emplace_back(int32_t(info.Date), std::string(info.ActNum));
        UndoStack->push(
            new ActivityAdditionCommand(this, *entry, std::size_t(entry - ActDescList.begin()), std::move(seeded)));
    }
    ShowUnreadTextNotice();
}
