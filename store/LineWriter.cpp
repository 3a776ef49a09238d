#include "store/LineWriter.h"

#include <system_error>

LineWriter::LineWriter(AtomicFileWriter& file) : file_(file)
{
    // The first block grows as lines come, so that a small save asks for little memory; the blocks after it get
    // their full room as they are passed on.
    block_.reserve(FirstBlockRoom);
}

void LineWriter::PassOn()
{
    if (!writer_) {
        try {
            writer_.emplace(
                [this](std::string& block) {
                    file_.Write(block);
                    block.clear();
                },
                1);
        } catch (const std::system_error&) {
            // Without a thread of its own the block is written here, as a small save does.
            file_.Write(block_);
            block_.clear();
            return;
        }
    }
    writer_->Put(block_);
    if (block_.capacity() < BlockRoom)
        block_.reserve(BlockRoom);
}

void LineWriter::Flush()
{
    if (!writer_) {
        file_.Write(block_);
        block_.clear();
        return;
    }
    if (!block_.empty())
        writer_->Put(block_);
    writer_->Finish();
}
