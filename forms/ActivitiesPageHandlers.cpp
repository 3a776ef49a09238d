// The "Activities" page's handlers: the catalogue grid, a working copy of ActDescList that only "Save descriptions"
// writes back, and the actions that add, delete and save activities.
#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTableWidget>
#include <QToolButton>
#include <QUndoStack>
#include <algorithm>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "forms/ActivitiesPage.h"
#include "forms/ActivityAdditionCommand.h"
#include "forms/ActivityDeletionCommand.h"
#include "forms/AddActivityDialog.h"
#include "forms/DescriptionEditCommand.h"
#include "forms/ErrorBox.h"
#include "forms/FieldTextDelegate.h"
#include "forms/FileText.h"
#include "forms/Forms.h"
#include "forms/NoticeBox.h"
#include "forms/RegisterPage.h"
#include "forms/TextContexts.h"
#include "forms/UndoSteps.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "platform/TimeText.h"
#include "store/CatalogueFile.h"
#include "store/DayRecordFile.h"
#include "store/DaySeeding.h"
#include "store/RecordLines.h"
#include "store/StoreState.h"

namespace {

constexpr int KeyColumn = 0;
constexpr int DescriptionColumn = 1;
// The description a cell held when its last edit ended: what an edit under way is taken back to.
constexpr int CommittedTextRole = Qt::UserRole + 1;
// Tells the editor openings apart, so that all that is typed in one opening is one step of undo.
int EditSession = 0;

QTableWidgetItem* NewCell(const QTableWidget* grid, const QString& text, bool editable)
{
    auto* cell = new QTableWidgetItem(text);
    cell->setData(CommittedTextRole, text);
    cell->setData(ActivitiesPage::CatalogueTextRole, text);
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

} // namespace

// "Don't ask again" is kept at once.
bool ActivitiesPage::ConfirmDeletion(const QString& description, std::size_t days)
{
    const QString question =
        days > 0
            ? WithEnglishPlural(ActivitiesPageText::tr("Delete the activity \u201c%1\u201d and its time on %n day(s)?",
                                                       nullptr, static_cast<int>(days)),
                                static_cast<int>(days))
                  .arg(description)
            : ActivitiesPageText::tr("Delete the activity \u201c%1\u201d?").arg(description);
    QMessageBox box(QMessageBox::Question, ActivitiesPageText::tr("Delete activity"), question,
                    QMessageBox::Yes | QMessageBox::No, window());
    box.setObjectName(QStringLiteral("msgConfirmDelete"));
    box.setDefaultButton(QMessageBox::No);
    box.setInformativeText(ActivitiesPageText::tr("Edit > Undo brings it back until you close the program; "
                                                  "\u201cSave descriptions\u201d makes the deletion permanent."));
    auto* dontAsk = new QCheckBox(ActivitiesPageText::tr("&Don't ask again"), &box);
    box.setCheckBox(dontAsk);
    const bool yes = box.exec() == QMessageBox::Yes;
    if (yes && dontAsk->isChecked()) {
        services_.stopConfirmingDeletion();
        TIniFile settings(Paths::SettingsFile());
        WriteSetting(settings, SettingKeys::ConfirmDeleteActivity, false);
    }
    return yes;
}

void ActivitiesPage::ConnectHandlers()
{
    auto* descriptions = qobject_cast<FieldTextDelegate*>(strgrdActDesc->itemDelegateForColumn(DescriptionColumn));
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
        PushStep(services_.undoStack,
                 new DescriptionEditCommand(services_.data, EditSession, row, CellText(strgrdActDesc, row, KeyColumn),
                                            before, after));
    });
}

// The grid's row count counts the header row as well: n activities make n + 1 rows, so an empty catalogue leaves
// the header alone. The header row is the table's horizontal header, so grid row i is table row i - 1.
void ActivitiesPage::FillActDescStringGrid()
{
    strgrdActDesc->setHorizontalHeaderLabels(
        {ActivitiesPageText::tr("Created"), ActivitiesPageText::tr("Activity description")});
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
    descriptionGridFilled_ = true;
}

void ActivitiesPage::actAddActDescExecute()
{
    const std::optional<AActDesc> added = AddActivityDialogForm()->Execute();
    if (!added)
        return;
    const std::size_t recordsBefore = InfoList.size();
    FillActDescStringGrid();
    // The new activity gets its record of the day in view at once, so that time registered on its new row of the
    // day list is kept.
    const int32_t day = services_.registerPage.ShownDay();
    if (InfoList.IndicesOfDay(day).empty()) {
        // The day had no records, so the day list was empty: the day is seeded whole, as its next load would.
        SeedNewActivity(day, added->ActNum);
        services_.registerPage.FillListView(day);
    } else {
        SeedNewActivity(day, added->ActNum);
        services_.registerPage.AddDayListRow(added->ActNum);
    }
    // Seeding only appends: the records after the old end came with the new activity.
    std::vector<std::pair<int32_t, std::string>> seeded;
    for (std::size_t i = recordsBefore; i < InfoList.size(); ++i)
        seeded.emplace_back(int32_t(InfoList[i].Date), std::string(InfoList[i].ActNum));
    PushStep(services_.undoStack,
             new ActivityAdditionCommand(services_.data, *added, ActDescList.size() - 1, std::move(seeded)));
}

// Works on the grid alone: the rows below the current one move up by one and the grid loses a row, which is what
// removing the table row does. With only the header row left there is no activity to remove, and nothing happens.
// The user is asked first, unless they chose not to be, and can take the deletion back.
void ActivitiesPage::actDelActDescExecute()
{
    const int r = strgrdActDesc->currentRow();
    if (r < 0 || r >= strgrdActDesc->rowCount())
        return;
    const QString actNum = CellText(strgrdActDesc, r, KeyColumn);
    const QString description = CellText(strgrdActDesc, r, DescriptionColumn);
    if (services_.confirmsDeletion() && !ConfirmDeletion(description, DaysWithTime(BytesOfText(actNum))))
        return;
    PushStep(services_.undoStack, new ActivityDeletionCommand(services_.data, r, actNum, description));
}

bool ActivitiesPage::HasUnsavedDescriptions() const
{
    if (!descriptionGridFilled_)
        return false;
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

int ActivitiesPage::EditedRow(const QString& actNum, int hint) const
{
    if (hint >= 0 && hint < strgrdActDesc->rowCount() && CellText(strgrdActDesc, hint, KeyColumn) == actNum)
        return hint;
    for (int row = 0; row < strgrdActDesc->rowCount(); ++row)
        if (CellText(strgrdActDesc, row, KeyColumn) == actNum)
            return row;
    return -1;
}

void ActivitiesPage::SetEditedDescription(int row, const QString& description)
{
    // Taken back or made again, not typed: no new step of undo. The view and an open editor still follow the cell.
    QTableWidgetItem* cell = strgrdActDesc->item(row, DescriptionColumn);
    if (!cell)
        return;
    const QSignalBlocker notAnEdit(strgrdActDesc);
    cell->setData(CommittedTextRole, description);
    cell->setText(description);
}

void ActivitiesPage::InsertEditedRow(int row, const QString& actNum, const QString& description)
{
    const QSignalBlocker notAnEdit(strgrdActDesc);
    strgrdActDesc->insertRow(row);
    strgrdActDesc->setItem(row, KeyColumn, NewCell(strgrdActDesc, actNum, false));
    strgrdActDesc->setItem(row, DescriptionColumn, NewCell(strgrdActDesc, description, true));
    strgrdActDesc->setCurrentCell(row, DescriptionColumn);
}

int ActivitiesPage::EditedRowCount() const
{
    return strgrdActDesc->rowCount();
}

void ActivitiesPage::RemoveEditedRow(int row)
{
    const QSignalBlocker notAnEdit(strgrdActDesc);
    strgrdActDesc->removeRow(row);
}

void ActivitiesPage::actSaveDescExecute()
{
    services_.registerPage.mNoteExit();
    // Rebuilding the catalogue from a grid that was never filled would empty it: the grid shows the catalogue as
    // read first, and that is what is saved.
    if (!descriptionGridFilled_)
        FillActDescStringGrid();
    ActDescList.clear();
    for (int row = 0; row < strgrdActDesc->rowCount(); ++row)
        ActDescList.push_back({BytesOfText(CellText(strgrdActDesc, row, KeyColumn)),
                               SanitizeField(BytesOfText(CellText(strgrdActDesc, row, DescriptionColumn)))});
    SaveActDescs();
    FillActDescStringGrid();
    SaveInfo();
    services_.reloadShownDay();
    ShowUnreadTextNotice();
}

void ActivitiesPage::actAddActSpendTimeExecute()
{
    // The reload that follows gives a new activity its row and its record of the day.
    const std::optional<AActDesc> added = AddActivityDialogForm()->Execute();
    services_.registerPage.mNoteExit();
    SaveAll();
    LoadActDescs();
    services_.reloadShownDay();
    FillActDescStringGrid();
    const auto entry = !added ? ActDescList.end()
                              : std::find_if(ActDescList.begin(), ActDescList.end(),
                                             [&added](const AActDesc& desc) { return desc.ActNum == added->ActNum; });
    if (entry != ActDescList.end()) {
        std::vector<std::pair<int32_t, std::string>> seeded;
        for (const AInfo& info : InfoList)
            if (info.ActNum == added->ActNum)
                seeded.emplace_back(int32_t(info.Date), std::string(info.ActNum));
        PushStep(services_.undoStack,
                 new ActivityAdditionCommand(services_.data, *entry, std::size_t(entry - ActDescList.begin()),
                                             std::move(seeded)));
    }
    ShowUnreadTextNotice();
}
