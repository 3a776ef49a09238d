#include "support/RegisterPageDriver.h"

#include <QHeaderView>
#include <QTest>
#include <QTreeWidget>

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
        const std::string key = "K" + std::to_string(i + 1);
        if (record.inCatalogue)
            catalogue += key + "|" + record.description + "|\r\n";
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
    return {};
}

bool StartRegisterPage()
{
    CreateForms();
    mainWindow->show();
    return QTest::qWaitForWindowActive(mainWindow);
}

QTreeWidgetItem* RowOf(const QString& caption)
{
    const QList<QTreeWidgetItem*> rows = mainWindow->tbshtRegister->lvAct->findItems(caption, Qt::MatchExactly, 0);
    return rows.isEmpty() ? nullptr : rows.first();
}

QStringList Captions()
{
    QStringList captions;
    for (int i = 0; i < mainWindow->tbshtRegister->lvAct->topLevelItemCount(); ++i)
        captions << mainWindow->tbshtRegister->lvAct->topLevelItem(i)->text(0);
    return captions;
}

void ClickRow(QTreeWidgetItem* row)
{
    QTreeWidget* list = mainWindow->tbshtRegister->lvAct;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(row).center());
}

void ClickEmptyArea()
{
    QWidget* viewport = mainWindow->tbshtRegister->lvAct->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(20, viewport->height() - 5));
}

void ClickHeader(int column)
{
    QHeaderView* header = mainWindow->tbshtRegister->lvAct->header();
    const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
}

namespace {
const AInfo* RecordOf(int32_t day, const std::string& key)
{
    for (std::size_t index : InfoList.IndicesOfDay(day))
        if (InfoList[index].ActNum == key)
            return &InfoList[index];
    return nullptr;
}
} // namespace

double RecordSeconds(int32_t day, const std::string& key)
{
    const AInfo* record = RecordOf(day, key);
    return record ? record->TimeSpend * 86400 : -1;
}

std::string RecordNote(int32_t day, const std::string& key)
{
    const AInfo* record = RecordOf(day, key);
    return record ? record->Note : "<no record>";
}
