#include "tocscan/scan_driver.h"

#include <QElapsedTimer>
#include <QMetaObject>

namespace toc {
namespace {

// Results waiting for the user-interface thread; with the library's own window this bounds
// the work done ahead while the hand-over is paused.
constexpr std::size_t kQueueCapacity = 256;
// One slice of hand-over between two turns of the event loop.
constexpr qint64 kSliceMilliseconds = 15;

}  // namespace

ScanDriver::ScanDriver(QObject* parent) : QObject(parent) {}

ScanDriver::~ScanDriver() {
    Stop();
}

void ScanDriver::Stop() {
    {
        std::lock_guard lock(mutex_);
        abandoned_ = true;
    }
    cancel_ = true;
    notFull_.notify_all();
    Join();
    running_ = false;
}

void ScanDriver::Start(std::vector<std::string> files, const ScanDictionaries& dictionaries,
                       HandOver handOver, unsigned jobs) {
    Join();
    files_ = std::move(files);
    handOver_ = std::move(handOver);
    cancel_ = false;
    queue_.clear();
    scanDone_ = false;
    abandoned_ = false;
    handedOver_ = 0;
    running_ = true;
    if (jobs == 0)
        jobs = std::max(1u, std::thread::hardware_concurrency());
    coordinator_ = std::thread([this, dictionaries, jobs] {
        ScanOptions options;
        options.jobs = jobs;
        options.cancel = &cancel_;
        // The viewer reads the lines around a finding when it shows it; holding them for
        // every finding of a large archive would cost most of the scan's time and memory.
        options.contextLines = false;
        ScanFiles(files_, dictionaries, options, [this](std::size_t index, FileResult&& result) {
            Push(index, std::move(result));
        });
        {
            std::lock_guard lock(mutex_);
            scanDone_ = true;
        }
        PostDrain();
    });
}

void ScanDriver::Cancel() {
    cancel_ = true;
}

void ScanDriver::Pause() {
    ++paused_;
}

void ScanDriver::Resume() {
    if (paused_ > 0 && --paused_ == 0 && running_)
        PostDrain();
}

void ScanDriver::Push(std::size_t index, FileResult&& result) {
    bool wasEmpty = false;
    {
        std::unique_lock lock(mutex_);
        notFull_.wait(lock, [this] { return abandoned_ || queue_.size() < kQueueCapacity; });
        if (abandoned_)
            return;
        wasEmpty = queue_.empty();
        queue_.emplace_back(index, std::move(result));
    }
    if (wasEmpty)
        PostDrain();
}

void ScanDriver::PostDrain() {
    if (drainPosted_.exchange(true))
        return;
    QMetaObject::invokeMethod(this, &ScanDriver::Drain, Qt::QueuedConnection);
}

void ScanDriver::Drain() {
    drainPosted_ = false;
    // A message box or dialog opened by a hand-over turns the event loop inside it; the
    // outer slice goes on when it returns.
    if (draining_ || paused_ > 0 || !running_)
        return;
    draining_ = true;
    QElapsedTimer slice;
    slice.start();
    bool more = true;
    const std::size_t before = handedOver_;
    while (paused_ == 0) {
        std::pair<std::size_t, FileResult> next;
        {
            std::lock_guard lock(mutex_);
            if (queue_.empty()) {
                more = false;
                break;
            }
            next = std::move(queue_.front());
            queue_.pop_front();
        }
        notFull_.notify_one();
        ++handedOver_;
        handOver_(next.first, std::move(next.second));
        if (slice.hasExpired(kSliceMilliseconds))
            break;
    }
    draining_ = false;
    if (handedOver_ != before)
        emit sliceHandedOver();
    if (paused_ > 0)
        return;  // Resume posts the next slice
    if (more) {
        PostDrain();
        return;
    }
    bool done = false;
    {
        std::lock_guard lock(mutex_);
        done = scanDone_ && queue_.empty();
    }
    if (!done)
        return;  // the next result posts the next slice
    Join();
    running_ = false;
    emit finished(handedOver_);
}

void ScanDriver::Join() {
    if (coordinator_.joinable())
        coordinator_.join();
}

}  // namespace toc
