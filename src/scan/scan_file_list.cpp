/*
 * Scans a list of source files and gathers what each one gives. ScanOneFile reads and examines one
 * file, turning any exception into a failure message. ScanFiles hands that per-file work to
 * ProcessInOrder and passes each FileResult to a caller-supplied handOver. ScanFileList sorts the
 * list and supplies a handOver that appends findings and document numbers to one FileListScan. It
 * also wraps the progress callback so that it reports the counts gathered so far.
 */
#include "scan/scan_file_list.h"

#include <algorithm>

#include "scan/process_in_order.h"

namespace toc {

FileResult ScanOneFile(const std::string& path, const ScanDictionaries& dictionaries,
                       bool contextLines, const DocumentCheck& alsoExamine, bool keepText) {
    FileResult result;
    result.stamp = StampOf(path);
    try {
        // Shared so that alsoExamine and result.text see the same buffer; it is kept only when
        // keepText asks for it, and is otherwise freed on return.
        auto text = std::make_shared<const SourceText>(ReadSourceText(path));
        result.scan = ScanSourceText(path, *text, dictionaries, contextLines);
        if (alsoExamine)
            alsoExamine(path, *text, result.scan);
        if (keepText)
            result.text = std::move(text);
    } catch (const ScanError& e) {
        result.failure = e.what();
    } catch (...) {
        // Any exception other than ScanError gets this generic message naming the path.
        result.failure = "Ошибка обработки файла " + path;
    }
    return result;
}

std::size_t ScanFiles(const std::vector<std::string>& files, const ScanDictionaries& dictionaries,
                      const ScanOptions& options,
                      const std::function<void(std::size_t, FileResult&&)>& handOver) {
    InOrderOptions inOrder{options.jobs, options.cancel, {}};
    if (options.progress)
        inOrder.progress = [&](std::size_t done, std::size_t total) {
            options.progress({done, total});
        };
    return ProcessInOrder<FileResult>(
        files.size(), inOrder,
        [&](std::size_t i) {
            return ScanOneFile(files[i], dictionaries, options.contextLines, options.alsoExamine,
                               options.keepText);
        },
        handOver);
}

FileListScan ScanFileList(std::vector<std::string>& fileList, const ScanDictionaries& dictionaries,
                          const ScanOptions& options, ErrorReporter& reporter) {
    std::sort(fileList.begin(), fileList.end());
    FileListScan result;
    // Capacities reserved ahead; the vectors still grow past them.
    result.findings.reserve(10000);
    result.documentList.reserve(1000);
    ScanOptions counting = options;
    if (options.progress)
        counting.progress = [&](ScanProgress progress) {
            // Counts of what handOver has gathered so far, added before the caller's callback sees
            // the progress.
            progress.findings = result.findings.size();
            progress.documents = result.documentList.size();
            options.progress(progress);
        };
    result.filesExamined =
        ScanFiles(fileList, dictionaries, counting, [&](std::size_t, FileResult&& file) {
            // One entry per listed file with findings, taken from its first finding, so a number
            // is added once per file.
            if (file.scan.listed && !file.scan.findings.empty())
                result.documentList.push_back(file.scan.findings.front().documentNumber);
            std::move(file.scan.findings.begin(), file.scan.findings.end(),
                      std::back_inserter(result.findings));
            // A failed file's findings, if any, were still moved above; its message is shown here,
            // in file order.
            if (file.failure) {
                ++result.failures;
                reporter.ShowError(*file.failure, MessageIcon::Error);
            }
        });
    return result;
}

}  // namespace toc
