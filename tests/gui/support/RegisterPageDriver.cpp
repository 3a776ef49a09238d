/*
 * Writes the catalogue and day record files a test starts from and reads the day list back through
 * its model. ShownRow wraps a persistent index of column 0, so rows stay found after sorting. Note
 * and key come from roles of that index. RecordSeconds and RecordNote read the stored records in
 * InfoList, not the list.
 */
#include "support/RegisterPageDriver.h"

#include <QHeaderView>
#include <QTest>

#include "forms/DayListModel.h"
#include "forms/DayListView.h"
#include "forms/Forms.h"
#include "forms/MainWindow.h"
#include "platform/NumberText.h"
#include "store/StoreState.h"
#include "support/TestEnvironment.h"

void WriteDayFiles(const TestEnvironment& env, const std::vector<DayRecord>& records)
{
    std::string catalogue;
    std::string dayRecords;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const DayRecord& record = records[i];
        // Keys follow the record's position, so KeyOf can find them again: the third record gets
        // K3.
        const std::string key = "K" + std::to_string(i + 1);
        // A record left out of the catalogue still gets its day record.
        if (record.inCatalogue)
            catalogue += key + "|" + record.description + "|\r\n";
        // Seconds become a fraction of a day written with a dot: 600 seconds become 600/86400 of a
        // day.
        dayRecords += std::to_string(record.day) + "|" + key + "|" + FloatToStr(record.seconds / 86400.0, '.') + "|" +
                      record.note + "|\r\n";
    }
    env.WriteFile("TYDESC.DAT", catalogue);
    env.WriteFile("TYUSER.DAT", dayRecords);
}

std::string KeyOf(const std::vector<DayRecord>& records, const std::string& description)
{
    for (std::size_t i = 0; i < records.size(); ++i)
        if (records[i].description == description)
            return "K" + std::to_string(i + 1);
    // Empty when no record has that description.
    return {};
}

bool StartRegisterPage()
{
    CreateForms();
    mainWindow->show();
    // Waits for the window to be active, not only exposed, so keys and focus work.
    return QTest::qWaitForWindowActive(mainWindow);
}

DayListView* DayList()
{
    return mainWindow->findChild<DayListView*>(QStringLiteral("lvAct"));
}

namespace {
DayListModel* DayListRows()
{
    // Relies on the view's model being a DayListModel.
    return static_cast<DayListModel*>(DayList()->model());
}
} // namespace

QString ShownRow::text(int column) const
{
    // Note and key are roles of column 0, not columns of their own.
    switch (column) {
    case 2:
        return index_.data(DayListModel::NoteRole).toString();
    case 3:
        return index_.data(DayListModel::KeyRole).toString();
    default:
        return index_.sibling(index_.row(), column).data().toString();
    }
}

QVariant ShownRow::data(int column, int role) const
{
    return index_.sibling(index_.row(), column).data(role);
}

int DayListRowCount()
{
    return DayListRows()->rowCount();
}

ShownRow RowAt(int row)
{
    return ShownRow(DayListRows()->index(row, 0));
}

ShownRow RowOf(const QString& caption)
{
    // The first row with that caption; an empty ShownRow when there is none.
    for (int row = 0; row < DayListRowCount(); ++row)
        if (RowAt(row).text(0) == caption)
            return RowAt(row);
    return {};
}

ShownRow SelectedRow()
{
    // An invalid row when nothing is selected.
    return ShownRow(DayList()->selectionModel()->selectedRows(0).value(0));
}

QStringList Captions()
{
    QStringList captions;
    for (int row = 0; row < DayListRowCount(); ++row)
        captions << RowAt(row).text(0);
    return captions;
}

bool IsRowRunning(const ShownRow& row)
{
    return row.data(0, DayListModel::RunningRole).toBool();
}

void SetCurrentRow(const ShownRow& row)
{
    DayList()->setCurrentIndex(row.Index());
}

void EmptyDayList()
{
    // Fills the model for day -1, which holds no records.
    DayListRows()->Fill(-1);
}

bool ClickEndsSelection()
{
    return DayList()->ClickEndsSelection();
}

double ShownDayTotal()
{
    return DayListRows()->Total();
}

QRect RowRect(const ShownRow& row)
{
    const QModelIndex index = row.Index();
    // Joined with column 1, so the centre falls inside the row.
    return DayList()->visualRect(index).united(DayList()->visualRect(index.sibling(index.row(), 1)));
}

void ClickRow(const ShownRow& row)
{
    QTest::mouseClick(DayList()->viewport(), Qt::LeftButton, {}, RowRect(row).center());
}

void ClickEmptyArea()
{
    QWidget* viewport = DayList()->viewport();
    // A point near the viewport's bottom left, below the rows when they do not fill it.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(20, viewport->height() - 5));
}

void ClickHeader(int column)
{
    QHeaderView* header = DayList()->header();
    // The middle of the section, in the header's viewport coordinates.
    const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
}

namespace {
const AInfo* RecordOf(int32_t day, const std::string& key)
{
    // Looks only among that day's records and returns the first with the key.
    for (std::size_t index : InfoList.IndicesOfDay(day))
        if (InfoList[index].ActNum == key)
            return &InfoList[index];
    return nullptr;
}
} // namespace

double RecordSeconds(int32_t day, const std::string& key)
{
    const AInfo* record = RecordOf(day, key);
    // TimeSpend is a fraction of a day: 0.5 gives 43200 seconds. A missing record gives -1.
    return record ? record->TimeSpend * 86400 : -1;
}

std::string RecordNote(int32_t day, const std::string& key)
{
    const AInfo* record = RecordOf(day, key);
    return record ? record->Note : "<no record>";
}
