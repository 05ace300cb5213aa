#pragma once
// Runs the parallel scan of the scan library beside the event loop and hands its results to
// the user-interface thread in file order, a slice at a time, so that the window keeps
// painting and answering while thousands of files are examined.
#include <QObject>

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "scan/scan_file_list.h"

namespace toc {

class ScanDriver : public QObject {
    Q_OBJECT
public:
    // Called on the user-interface thread for every file, in file order.
    using HandOver = std::function<void(std::size_t index, FileResult&& result)>;

    explicit ScanDriver(QObject* parent = nullptr);
    ~ScanDriver() override;  // Stop()

    // Cancels a running scan, drops what it has not handed over and waits for its workers:
    // afterwards nothing of the scan runs, and the dictionaries may go.
    void Stop();

    // The dictionaries must outlive the scan. jobs 0: every core.
    void Start(std::vector<std::string> files, const ScanDictionaries& dictionaries,
               HandOver handOver, unsigned jobs = 0);
    // No further file is started; the files already started are still handed over, so the
    // results cover a prefix of the list.
    void Cancel();
    // While paused (counted: every Pause needs its Resume) no result is handed over; the
    // workers finish what they hold and then wait.
    void Pause();
    void Resume();

    bool running() const { return running_; }
    bool cancelled() const { return cancel_.load(); }
    std::size_t handedOver() const { return handedOver_; }

signals:
    // After each slice of results handed over between two turns of the event loop.
    void sliceHandedOver();
    // After the last result has been handed over; filesHandedOver of files.size() unless
    // cancelled.
    void finished(std::size_t filesHandedOver);

private:
    void Push(std::size_t index, FileResult&& result);
    void PostDrain();
    void Drain();
    void Join();

    std::vector<std::string> files_;
    HandOver handOver_;
    std::atomic<bool> cancel_{false};
    std::thread coordinator_;

    std::mutex mutex_;
    std::condition_variable notFull_;
    std::deque<std::pair<std::size_t, FileResult>> queue_;
    bool scanDone_ = false;   // the library has handed over its last result
    bool abandoned_ = false;  // nobody takes results any more
    std::atomic<bool> drainPosted_{false};

    bool running_ = false;
    bool draining_ = false;
    int paused_ = 0;
    std::size_t handedOver_ = 0;
};

}  // namespace toc
