#pragma once
// Work on many items spread over worker threads, with the results handed over on the
// calling thread in item order, so that everything comes out as one item after the other
// would give it. At most a bounded window of items is in flight ahead of the next one to
// hand over, so memory stays bounded however slow one item is.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <memory>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

namespace toc {

struct InOrderOptions {
    unsigned jobs = 1;  // 1: every item on the calling thread
    // Once set, no further item is started; the items started are finished and handed
    // over, so the results cover a prefix.
    const std::atomic<bool>* cancel = nullptr;
    // On the calling thread after every item (done, total), and about every 100 ms while it
    // waits for a slow one.
    std::function<void(std::size_t, std::size_t)> progress;
};

namespace detail {

template <typename Result>
class InOrderWorkers {
public:
    using Work = std::function<Result(std::size_t)>;
    using HandOver = std::function<void(std::size_t, Result&&)>;

    InOrderWorkers(std::size_t count, const InOrderOptions& options, const Work& work,
                   unsigned workers)
        : count_(count),
          options_(options),
          work_(work),
          window_(std::max<std::size_t>(32, std::size_t{workers} * 8)),
          slots_(window_) {
        threads_.reserve(workers);
        try {
            for (unsigned i = 0; i < workers; ++i) threads_.emplace_back([this] { Run(); });
        } catch (const std::system_error&) {
            // Fewer workers do the same work; the caller works inline when none started.
            if (threads_.empty())
                throw;
        }
    }

    ~InOrderWorkers() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        workerWake_.notify_all();
        for (std::thread& thread : threads_) thread.join();
    }

    std::size_t HandOverAll(const HandOver& handOver) {
        using namespace std::chrono_literals;
        std::size_t done = 0;
        while (done < count_) {
            std::optional<Result> result;
            {
                std::unique_lock lock(mutex_);
                if (Cancelled() && !stop_) {
                    stop_ = true;
                    workerWake_.notify_all();
                }
                auto& slot = slots_[done % window_];
                if (!slot && stop_ && done >= taken_)
                    break;
                if (!slot) {
                    ready_.wait_for(lock, 100ms);
                    if (!slots_[done % window_]) {
                        lock.unlock();
                        Report(done);
                        continue;
                    }
                }
                result = std::move(*slot);
                slot.reset();
                ++done;
                handedOver_ = done;
            }
            workerWake_.notify_all();
            handOver(done - 1, std::move(*result));
            Report(done);
        }
        return done;
    }

private:
    bool Cancelled() const {
        return options_.cancel && options_.cancel->load(std::memory_order_relaxed);
    }
    void Report(std::size_t done) const {
        if (options_.progress)
            options_.progress(done, count_);
    }

    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            workerWake_.wait(lock, [this] {
                return stop_ || Cancelled() || taken_ >= count_ || taken_ < handedOver_ + window_;
            });
            if (stop_ || Cancelled() || taken_ >= count_)
                return;
            const std::size_t index = taken_++;
            lock.unlock();
            Result result = work_(index);
            lock.lock();
            slots_[index % window_] = std::move(result);
            ready_.notify_one();
        }
    }

    const std::size_t count_;
    const InOrderOptions& options_;
    const Work& work_;
    const std::size_t window_;

    std::mutex mutex_;
    std::condition_variable ready_;       // a result arrived
    std::condition_variable workerWake_;  // room in the window, or stop
    std::vector<std::optional<Result>> slots_;
    std::size_t taken_ = 0;       // items started
    std::size_t handedOver_ = 0;  // items handed over
    bool stop_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace detail

// Calls handOver(i, work(i)) for every i below count, in order of i, on the calling thread;
// work runs on up to options.jobs threads. Returns the number of items handed over.
template <typename Result>
std::size_t ProcessInOrder(std::size_t count, const InOrderOptions& options,
                           const std::function<Result(std::size_t)>& work,
                           const std::function<void(std::size_t, Result&&)>& handOver) {
    const auto workers =
        static_cast<unsigned>(std::min<std::size_t>(std::max(options.jobs, 1u), count));
    std::unique_ptr<detail::InOrderWorkers<Result>> pool;
    if (workers > 1) {
        try {
            pool = std::make_unique<detail::InOrderWorkers<Result>>(count, options, work, workers);
        } catch (const std::system_error&) {
        }
    }
    if (!pool) {
        std::size_t done = 0;
        while (done < count && !(options.cancel && options.cancel->load())) {
            handOver(done, work(done));
            ++done;
            if (options.progress)
                options.progress(done, count);
        }
        return done;
    }
    return pool->HandOverAll(handOver);
}

}  // namespace toc
