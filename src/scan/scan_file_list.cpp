#include "scan/scan_file_list.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace toc {
namespace {

using namespace std::chrono_literals;

bool Cancelled(const ScanOptions& options) {
    return options.cancel && options.cancel->load(std::memory_order_relaxed);
}

void Report(const ScanOptions& options, std::size_t done, std::size_t total) {
    if (options.progress)
        options.progress({done, total});
}

std::size_t ScanInline(const std::vector<std::string>& files, const ScanDictionaries& dictionaries,
                       const ScanOptions& options,
                       const std::function<void(std::size_t, FileResult&&)>& handOver) {
    std::size_t done = 0;
    while (done < files.size() && !Cancelled(options)) {
        handOver(done, ScanOneFile(files[done], dictionaries, options.contextLines));
        Report(options, ++done, files.size());
    }
    return done;
}

// Workers take the files in order, but never more than `window` ahead of the next file to
// hand over; results wait in a ring of that many slots.
class ParallelScan {
public:
    ParallelScan(const std::vector<std::string>& files, const ScanDictionaries& dictionaries,
                 const ScanOptions& options, unsigned workers)
        : files_(files),
          dictionaries_(dictionaries),
          options_(options),
          window_(std::max<std::size_t>(32, std::size_t{workers} * 8)),
          slots_(window_) {
        threads_.reserve(workers);
        try {
            for (unsigned i = 0; i < workers; ++i) threads_.emplace_back([this] { Work(); });
        } catch (const std::system_error&) {
            // Fewer workers do the same work; the caller scans inline when none started.
            if (threads_.empty())
                throw;
        }
    }

    ~ParallelScan() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        workerWake_.notify_all();
        for (std::thread& thread : threads_) thread.join();
    }

    std::size_t HandOver(const std::function<void(std::size_t, FileResult&&)>& handOver) {
        std::size_t done = 0;
        while (done < files_.size()) {
            std::optional<FileResult> result;
            {
                std::unique_lock lock(mutex_);
                if (Cancelled(options_) && !stop_) {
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
                        Report(options_, done, files_.size());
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
            Report(options_, done, files_.size());
        }
        return done;
    }

private:
    void Work() {
        std::unique_lock lock(mutex_);
        for (;;) {
            workerWake_.wait(lock, [this] {
                return stop_ || Cancelled(options_) || taken_ >= files_.size() ||
                       taken_ < handedOver_ + window_;
            });
            if (stop_ || Cancelled(options_) || taken_ >= files_.size())
                return;
            const std::size_t index = taken_++;
            lock.unlock();
            FileResult result = ScanOneFile(files_[index], dictionaries_, options_.contextLines);
            lock.lock();
            slots_[index % window_] = std::move(result);
            ready_.notify_one();
        }
    }

    const std::vector<std::string>& files_;
    const ScanDictionaries& dictionaries_;
    const ScanOptions& options_;
    const std::size_t window_;

    std::mutex mutex_;
    std::condition_variable ready_;       // a result arrived
    std::condition_variable workerWake_;  // room in the window, or stop
    std::vector<std::optional<FileResult>> slots_;
    std::size_t taken_ = 0;       // files started
    std::size_t handedOver_ = 0;  // files handed over
    bool stop_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace

FileResult ScanOneFile(const std::string& path, const ScanDictionaries& dictionaries,
                       bool contextLines) {
    FileResult result;
    try {
        result.scan = ScanDocument(path, dictionaries, contextLines);
    } catch (const ScanError& e) {
        result.failure = e.what();
    } catch (...) {
        result.failure = "Ошибка обработки файла " + path;
    }
    return result;
}

std::size_t ScanFiles(const std::vector<std::string>& files, const ScanDictionaries& dictionaries,
                      const ScanOptions& options,
                      const std::function<void(std::size_t, FileResult&&)>& handOver) {
    const auto workers =
        static_cast<unsigned>(std::min<std::size_t>(std::max(options.jobs, 1u), files.size()));
    if (workers <= 1)
        return ScanInline(files, dictionaries, options, handOver);
    std::unique_ptr<ParallelScan> scan;
    try {
        scan = std::make_unique<ParallelScan>(files, dictionaries, options, workers);
    } catch (const std::system_error&) {
        return ScanInline(files, dictionaries, options, handOver);
    }
    return scan->HandOver(handOver);
}

FileListScan ScanFileList(std::vector<std::string>& fileList, const ScanDictionaries& dictionaries,
                          const ScanOptions& options, ErrorReporter& reporter) {
    std::sort(fileList.begin(), fileList.end());
    FileListScan result;
    result.findings.reserve(10000);
    result.documentList.reserve(1000);
    ScanOptions counting = options;
    if (options.progress)
        counting.progress = [&](ScanProgress progress) {
            progress.findings = result.findings.size();
            progress.documents = result.documentList.size();
            options.progress(progress);
        };
    result.filesExamined =
        ScanFiles(fileList, dictionaries, counting, [&](std::size_t, FileResult&& file) {
            if (file.scan.listed && !file.scan.findings.empty())
                result.documentList.push_back(file.scan.findings.front().documentNumber);
            std::move(file.scan.findings.begin(), file.scan.findings.end(),
                      std::back_inserter(result.findings));
            if (file.failure) {
                ++result.failures;
                reporter.ShowError(*file.failure, MessageIcon::Error);
            }
        });
    return result;
}

}  // namespace toc
