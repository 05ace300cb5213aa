/*
 * Vets the paths given for scan's output files before any scanning starts, returning the text of a
 * usage error or nothing. Each path meets a fixed order of refusals: a document name, one of the
 * files read, a folder, then whether its parent folder can take a new file. Devices skip that last
 * test, since they are written in place. For the pair, each path is checked alone and then the two
 * are compared three ways, because two spellings can name one file.
 */
#include "cli/output_file_check.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "cli/file_identity.h"
#include "store/atomic_file.h"
#include "store/file_ops.h"

namespace toc::cli {
namespace {

namespace fs = std::filesystem;

// The folder a new file of that path goes into must be a folder we may add files to: the
// file is written beside itself and renamed into place.
std::optional<std::string> FolderNotWritable(const std::string& path) {
    const std::string folder = FolderOf(path);
    struct stat info {};
    if (stat(folder.c_str(), &info) != 0)
        return "папка " + folder + ": " + SystemReason(errno);
    if (!S_ISDIR(info.st_mode))
        return folder + " - не папка";
    // Write lets a file be added to the folder and execute lets it be reached by name; both are
    // needed to create the new file and rename it.
    if (access(folder.c_str(), W_OK | X_OK) != 0)
        return "в папку " + folder + " нельзя записывать: " + SystemReason(errno);
    return std::nullopt;
}

// A device (such as /dev/null) takes both files in turn.
bool IsDevice(const std::string& path) {
    struct stat info {};
    // A path that does not exist yet is not a device, so it falls through to the folder check.
    return stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode);
}

std::optional<std::string> WhyNot(const std::string& path, const std::set<FileIdentity>& inputs) {
    // The name test comes first, so even a path that does not exist yet is refused for it.
    if (HasDocumentExtension(fs::path(path).filename().string()))
        return "имя документа .rla; отчёт записывается в файл с другим именем";
    if (IsOneOf(path, inputs))
        return "это один из проверяемых файлов; он был бы заменён";
    struct stat info {};
    if (stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
        return "это папка";
    if (IsDevice(path))
        return std::nullopt;  // written to as it is, not replaced
    return FolderNotWritable(path);
}

}  // namespace

std::optional<std::string> CheckOutputFile(const std::string& option, const std::string& path,
                                           const std::set<FileIdentity>& inputs) {
    // An empty path means the option was not given, so there is nothing to check.
    if (path.empty())
        return std::nullopt;
    if (const auto reason = WhyNot(path, inputs))
        return option + " " + path + ": " + *reason;
    return std::nullopt;
}

std::optional<std::string> CheckScanOutputFiles(const std::string& report,
                                                const std::string& documents,
                                                const std::vector<std::string>& inputs) {
    if (report.empty() && documents.empty())
        return std::nullopt;
    const std::set<FileIdentity> read = IdentitiesOf(inputs);
    if (auto error = CheckOutputFile("--report", report, read))
        return error;
    if (auto error = CheckOutputFile("--documents", documents, read))
        return error;
    // With one file not given there is no pair to compare. A device as --report may be named by
    // both options, since it takes both files in turn.
    if (report.empty() || documents.empty() || IsDevice(report))
        return std::nullopt;
    std::error_code reportError, documentsError;
    const fs::path reportPath = fs::weakly_canonical(report, reportError);
    const fs::path documentsPath = fs::weakly_canonical(documents, documentsError);
    // Equal strings, equal canonical forms when both resolved without error, or a shared identity
    // on disk each mean one file. For example, out.txt and ./out.txt match by canonical form, and
    // the identity check catches names that still differ after that.
    if (report == documents || (!reportError && !documentsError && reportPath == documentsPath) ||
        IsOneOf(report, IdentitiesOf({documents})))
        return "--report и --documents называют один файл " + documents;
    return std::nullopt;
}

}  // namespace toc::cli
