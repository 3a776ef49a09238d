#pragma once
// Adding an activity to the catalogue, as one step of undo. Undo takes it out of the catalogue and its file again,
// with the untouched day records that were made for it; records that have gained time or a note stay, so that no
// time is lost. Redo puts all of it back.
#include <QUndoCommand>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "store/AInfo.h"

class MainWindow;

class ActivityAdditionCommand : public QUndoCommand
{
public:
    // The activity has been added when the command is pushed: the first redo does nothing. `seeded` are the
    // records (day and key, in the order they were added) that came with it.
    ActivityAdditionCommand(MainWindow* window, AActDesc activity, std::size_t position,
                            std::vector<std::pair<int32_t, std::string>> seeded);

    void undo() override;
    void redo() override;

private:
    MainWindow* window_;
    AActDesc activity_;
    std::size_t position_;
    std::vector<std::pair<int32_t, std::string>> seeded_;
    // The records undo took out; redo adds these back.
    std::vector<std::pair<int32_t, std::string>> removed_;
    bool applied_ = true;
};
