#pragma once
// The scan of a list of files. Files are read and examined on worker threads, each by a
// fresh engine, and their results are handed over on the calling thread in file order, so
// that everything comes out byte for byte as a scan of one file after the other gives it.
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "scan/file_stamp.h"
#include "scan/scan_document.h"
#include "store/error_reporter.h"

namespace toc {

// What one file gave: its findings, or the message of its failure (UTF-8).
struct FileResult {
    DocumentScan scan;
    std::optional<std::string> failure;
    // The text read, when the scan was asked to keep it: the findings' context ranges point
    // into its lines.
    std::shared_ptr<const SourceText> text;
    // The file as it was before it was read: a viewer that reads it again later can tell
    // whether the lines it finds are still those the scan saw.
    std::optional<FileStamp> stamp;
};

// A further examination of a document that was read, on the worker thread, after the scan's
// own; it may add findings.
using DocumentCheck =
    std::function<void(const std::string& path, const SourceText& text, DocumentScan& scan)>;

struct ScanProgress {
    std::size_t filesDone = 0;  // results handed over so far
    std::size_t filesTotal = 0;
    std::size_t findings = 0;   // so far; only ScanFileList counts them
    std::size_t documents = 0;  // entries of the document list so far; ditto
};

struct ScanOptions {
    unsigned jobs = 1;  // 1: every file on the calling thread
    // Once set, no further file is started; the files started are finished and handed
    // over, so the results cover a prefix of the list.
    const std::atomic<bool>* cancel = nullptr;
    // On the calling thread after every file, and about every 100 ms while it waits for a
    // slow one (room for a window's message pump).
    std::function<void(const ScanProgress&)> progress;
    bool contextLines = true;        // the findings carry their context lines
    bool keepText = false;           // the results keep the text read (FileResult::text)
    DocumentCheck alsoExamine = {};  // when set, runs on every document read
};

// Examines files[i] for every i in order and calls handOver(i, result) on the calling
// thread in that order. At most a bounded window of files is in flight ahead of the next
// one to hand over, so memory stays bounded however slow one file is. Returns the number
// of files handed over.
std::size_t ScanFiles(const std::vector<std::string>& files, const ScanDictionaries& dictionaries,
                      const ScanOptions& options,
                      const std::function<void(std::size_t, FileResult&&)>& handOver);

// One file, its failures caught: a read failure carries its own message, any other
// failure gives "Ошибка обработки файла PATH".
FileResult ScanOneFile(const std::string& path, const ScanDictionaries& dictionaries,
                       bool contextLines = true, const DocumentCheck& alsoExamine = {},
                       bool keepText = false);

struct FileListScan {
    TocFindings findings;
    Lines documentList;  // the number of every document with findings, once, in scan order
    std::size_t filesExamined = 0;
    std::size_t failures = 0;
};

// Sorts fileList byte-wise, scans it and gathers the findings and the document list; every
// failure is reported as it is handed over.
FileListScan ScanFileList(std::vector<std::string>& fileList, const ScanDictionaries& dictionaries,
                          const ScanOptions& options, ErrorReporter& reporter);

}  // namespace toc
