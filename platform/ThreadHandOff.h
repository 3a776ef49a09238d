#pragma once
// Hands items from the thread that makes them to a thread of its own that consumes them, in order, so that making
// the next item and consuming the last one overlap. An item's memory goes round: what the consumer leaves in an
// item it is done with comes back to the maker at a later Put, so that a steady stream makes no fresh memory.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

template <typename Item> class ThreadHandOff
{
public:
    // Starts the consuming thread, which runs consume on each item in turn; throws std::system_error when no
    // thread can be had. Put waits while waitingAtMost items wait for the consumer.
    ThreadHandOff(std::function<void(Item&)> consume, std::size_t waitingAtMost)
        : consume_(std::move(consume)), waitingAtMost_(waitingAtMost), thread_([this] { Consume(); })
    {}
    // Waits for the consumer to end; an error it met is left to Finish to report.
    ~ThreadHandOff() { Stop(); }
    ThreadHandOff(const ThreadHandOff&) = delete;
    ThreadHandOff& operator=(const ThreadHandOff&) = delete;

    // Passes the item on, leaving in it what the consumer left in one it is done with, or an empty item. Once the
    // consumer has failed, nothing more is consumed and this throws its error.
    void Put(Item& item)
    {
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return waiting_.size() < waitingAtMost_ || failure_; });
            if (failure_)
                std::rethrow_exception(failure_);
            waiting_.push_back(std::move(item));
            item = spare_ ? std::move(*spare_) : Item();
            spare_.reset();
        }
        changed_.notify_all();
    }

    // Waits until every item put is consumed and the consuming thread has ended; throws the consumer's error.
    void Finish()
    {
        Stop();
        if (failure_)
            std::rethrow_exception(failure_);
    }

private:
    void Consume()
    {
        Item item;
        for (;;) {
            {
                std::unique_lock lock(mutex_);
                spare_ = std::move(item);
                changed_.wait(lock, [this] { return !waiting_.empty() || finished_; });
                if (waiting_.empty())
                    return;
                item = std::move(waiting_.front());
                waiting_.pop_front();
            }
            changed_.notify_all();
            try {
                consume_(item);
            } catch (...) {
                {
                    const std::lock_guard lock(mutex_);
                    failure_ = std::current_exception();
                    waiting_.clear();
                }
                changed_.notify_all();
                return;
            }
        }
    }

    void Stop()
    {
        if (!thread_.joinable())
            return;
        {
            const std::lock_guard lock(mutex_);
            finished_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }

    const std::function<void(Item&)> consume_;
    const std::size_t waitingAtMost_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Item> waiting_;
    std::optional<Item> spare_;
    bool finished_ = false;
    std::exception_ptr failure_;
    // Last, so that everything it uses is there before it starts.
    std::thread thread_;
};
