#pragma once
// Adding an activity to the catalogue, as one step of undo. Undo takes it out of the catalogue and its file again,
// with the untouched day records that were made for it; records that have gained time or a note stay, so that no
// time is lost. Redo puts all of it back. Each way writes the catalogue file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "forms/DataCommand.h"
#include "forms/UndoStepTargets.h"
#include "store/AInfo.h"

class ActivityAdditionCommand : public DataCommand, public UndoStepTargets
{
public:
    // The activity has been added when the command is pushed: the first redo does nothing. `seeded` are the
    // records (day and key, in the order they were added) that came with it.
    ActivityAdditionCommand(UndoableData& data, AActDesc activity, std::size_t position,
                            std::vector<std::pair<int32_t, std::string>> seeded);

    void undo() override;
    void redo() override;
    bool TouchedBy(const MergeReport& report) const override;

private:
    // Takes the activity out of the catalogue, with its untouched records; returns the records taken.
    std::vector<std::pair<int32_t, std::string>> TakeOut();
    // Puts the activity back at its position, with `records`.
    void PutBack(const std::vector<std::pair<int32_t, std::string>>& records);
    // Runs `change`, then writes the catalogue; a failed write puts the catalogue and the records back.
    void ChangeThenSaveCatalogue(const std::function<void()>& change);

    AActDesc activity_;
    std::size_t position_;
    std::vector<std::pair<int32_t, std::string>> seeded_;
    // The records undo took out; redo adds these back.
    std::vector<std::pair<int32_t, std::string>> removed_;
    bool applied_ = true;
};
