#pragma once
// Lines go to a data file in blocks as they are made, so that a save needs little memory at any list size. Once a
// save is larger than a block, a thread of its own writes each full block while the next one is made: handing a
// block to the system costs about a third of making it.
#include <cstddef>
#include <optional>
#include <string>

#include "platform/DataFile.h"
#include "platform/ThreadHandOff.h"

class LineWriter
{
public:
    explicit LineWriter(AtomicFileWriter& file);
    LineWriter(const LineWriter&) = delete;
    LineWriter& operator=(const LineWriter&) = delete;

    // The block the next lines go into.
    std::string& Block() { return block_; }
    // Passes the block on once it is full. A write that failed on the writing thread throws here.
    void LineDone()
    {
        if (block_.size() >= BlockSize)
            PassOn();
    }
    // Writes what is left and waits for every write to end; throws the error of a failed one.
    void Flush();

private:
    static constexpr std::size_t BlockSize = 1 << 20;
    // Room for a block and the line that fills it.
    static constexpr std::size_t BlockRoom = BlockSize + 4096;
    static constexpr std::size_t FirstBlockRoom = 16 * 1024;

    void PassOn();

    AtomicFileWriter& file_;
    std::string block_;
    // The writing thread, once there is more than a block to write; one full block waits for it at most.
    std::optional<ThreadHandOff<std::string>> writer_;
};
