// The grid follows what a merge took from another computer's copy of the catalogue.
#include <QSignalBlocker>
#include <QTableWidget>
#include <algorithm>

#include "forms/ActivitiesPage.h"
#include "forms/FileText.h"
#include "store/StoreState.h"

namespace {
constexpr int DescriptionColumn = 1;
} // namespace

void ActivitiesPage::ShowMerge(const std::vector<std::string>& changedActivities)
{
    // The grid is a working copy of the catalogue: rows the user has not edited take what the merge gave; an edit
    // not yet saved stays, and "Save descriptions" merges it like any other change of this computer.
    QTableWidget* grid = strgrdActDesc;
    const int currentRow = grid->currentRow();
    const int currentColumn = grid->currentColumn();
    const auto unedited = [grid](int row) {
        const QTableWidgetItem* cell = grid->item(row, DescriptionColumn);
        return !cell || cell->text() == cell->data(CatalogueTextRole).toString();
    };
    for (const std::string& actNum : changedActivities) {
        const QString key = TextOfBytes(actNum);
        const int row = EditedRow(key, -1);
        const auto entry = std::find_if(ActDescList.begin(), ActDescList.end(),
                                        [&actNum](const AActDesc& desc) { return desc.ActNum == actNum; });
        if (entry == ActDescList.end()) {
            if (row >= 0 && unedited(row))
                RemoveEditedRow(row);
            continue;
        }
        const QString description = TextOfBytes(entry->Description);
        if (row < 0) {
            const int at = std::min(int(entry - ActDescList.begin()), grid->rowCount());
            InsertEditedRow(at, key, description);
        } else if (unedited(row)) {
            SetEditedDescription(row, description);
            const QSignalBlocker notAnEdit(grid);
            grid->item(row, DescriptionColumn)->setData(CatalogueTextRole, description);
        }
    }
    if (currentRow >= 0 && currentRow < grid->rowCount())
        grid->setCurrentCell(currentRow, currentColumn);
}
