#include "store/LineWriter.h"

#include <system_error>
#include <utility>

LineWriter::LineWriter(AtomicFileWriter& file) : file_(file)
{
    // The first block grows as lines come, so that a small save asks for little memory; the blocks after it reuse
    // the memory of the ones written.
    block_.reserve(FirstBlockRoom);
}

LineWriter::~LineWriter()
{
    Stop();
}

void LineWriter::PassOn()
{
    if (!writer_.joinable()) {
        try {
            waiting_.reserve(BlockSize + 4096);
            writer_ = std::thread(&LineWriter::WriteBlocks, this);
        } catch (const std::system_error&) {
            // Without a thread of its own the block is written here, as a small save does.
            file_.Write(block_);
            block_.clear();
            return;
        }
    }
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !blockWaiting_ || failure_; });
        if (failure_)
            std::rethrow_exception(failure_);
        std::swap(block_, waiting_);
        blockWaiting_ = true;
    }
    changed_.notify_all();
    block_.clear();
}

void LineWriter::WriteBlocks()
{
    std::string writing;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return blockWaiting_ || finished_; });
            if (!blockWaiting_)
                return;
            std::swap(writing, waiting_);
            blockWaiting_ = false;
        }
        changed_.notify_all();
        try {
            file_.Write(writing);
        } catch (...) {
            {
                const std::lock_guard lock(mutex_);
                failure_ = std::current_exception();
            }
            changed_.notify_all();
            return;
        }
        writing.clear();
    }
}

void LineWriter::Flush()
{
    if (!writer_.joinable()) {
        file_.Write(block_);
        block_.clear();
        return;
    }
    if (!block_.empty())
        PassOn();
    Stop();
    if (failure_)
        std::rethrow_exception(failure_);
}

void LineWriter::Stop()
{
    if (!writer_.joinable())
        return;
    {
        const std::lock_guard lock(mutex_);
        finished_ = true;
    }
    changed_.notify_all();
    writer_.join();
}
