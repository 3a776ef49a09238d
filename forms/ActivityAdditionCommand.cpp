#include "forms/ActivityAdditionCommand.h"

#include <algorithm>

#include "forms/ErrorBox.h"
#include "forms/MainWindow.h"
#include "store/CatalogueFile.h"
#include "store/DaySeeding.h"
#include "store/StoreState.h"

ActivityAdditionCommand::ActivityAdditionCommand(MainWindow* window, AActDesc activity, std::size_t position,
                                                 std::vector<std::pair<int32_t, std::string>> seeded)
    : QUndoCommand(QStringLiteral("new activity \u201c%1\u201d").arg(QString::fromStdString(activity.Description))),
      window_(window), activity_(std::move(activity)), position_(position), seeded_(std::move(seeded))
{}

void ActivityAdditionCommand::undo()
{
    window_->StopTimingActivity(activity_.ActNum);
    const auto entry = std::find_if(ActDescList.begin(), ActDescList.end(),
                                    [this](const AActDesc& desc) { return desc.ActNum == activity_.ActNum; });
    if (entry != ActDescList.end()) {
        position_ = std::size_t(entry - ActDescList.begin());
        ActDescList.erase(entry);
    }
    removed_.clear();
    for (auto record = seeded_.rbegin(); record != seeded_.rend(); ++record)
        if (RemoveUnusedInfo(record->first, record->second))
            removed_.insert(removed_.begin(), *record);
    window_->ShowActivityChange(activity_.ActNum, std::nullopt);
    RunGuarded([] { SaveActDescs(); });
}

void ActivityAdditionCommand::redo()
{
    if (std::exchange(applied_, false))
        return;
    ActDescList.insert(ActDescList.begin() + std::ptrdiff_t(std::min(position_, ActDescList.size())), activity_);
    for (const auto& [day, actNum] : removed_)
        InfoList.Add(AInfo{double(day), actNum, 0, {}});
    window_->ShowActivityChange(activity_.ActNum, std::min(position_, ActDescList.size() - 1));
    RunGuarded([] { SaveActDescs(); });
}
