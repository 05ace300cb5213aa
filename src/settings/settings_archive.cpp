/*
 * Loads and stores the settings archive: three workflow flags and the processed folder, then the
 * upper-case word dictionary and the document-kind dictionary, in that order. SettingsBytes writes
 * the fields in the order ReadSettings reads them, so the two must change together.
 * ReadDictionaries reads only the dictionaries and passes over the options, so the caller's
 * options stay as they are.
 */
#include "settings/settings_archive.h"

#include <optional>

#include "store/archive.h"
#include "store/read_file.h"

namespace toc {
namespace {

std::optional<std::string> ReadArchiveFile(const std::string& path) {
    std::string bytes;
    if (ReadWholeFile(path, bytes) != 0)
        return std::nullopt;
    return bytes;
}

void ReadOptions(ArchiveReader& archive, WorkflowOptions& options) {
    options.autoSave = archive.ReadBool();
    options.makeBak = archive.ReadBool();
    options.moveOnSave = archive.ReadBool();
    options.processedFolder = archive.ReadString();
}

void SkipOptions(ArchiveReader& archive) {
    // Passes over the options block, leaving the reader at the upper-case words, where ReadOptions
    // would leave it.
    for (int i = 0; i < 3; ++i) archive.ReadInt32();
    archive.ReadString();
}

}  // namespace

bool ReadSettings(const std::string& path, Settings& settings) {
    try {
        const std::optional<std::string> bytes = ReadArchiveFile(path);
        // A missing or unreadable file takes the same path as a damaged archive, so the backup
        // defaults below apply to it too.
        if (!bytes)
            throw ArchiveError("cannot open " + path);
        ArchiveReader archive(*bytes);
        ReadOptions(archive, settings.options);
        settings.upperWords.Deserialize(archive);
        settings.kinds.Deserialize(archive);
        return true;
    } catch (const ArchiveError&) {
        // A half-read archive must not leave the operator without backups.
        settings.options.makeBak = true;
        // Whatever was read before the failure is kept; only these two flags are forced.
        settings.options.autoSave = false;
        return false;
    }
}

bool ReadDictionaries(const std::string& path, CUpperCaseWordsDict& upperWords,
                      DocumentKindDictionary& kinds) {
    const std::optional<std::string> bytes = ReadArchiveFile(path);
    if (!bytes)
        return false;
    ArchiveReader archive(*bytes);
    // An ArchiveError from any of the reads below returns false.
    try {
        SkipOptions(archive);
        upperWords.Deserialize(archive);
        kinds.Deserialize(archive);
        return true;
    } catch (const ArchiveError&) {
        return false;
    }
}

std::string SettingsBytes(const Settings& settings) {
    ArchiveWriter archive;
    archive.WriteBool(settings.options.autoSave);
    archive.WriteBool(settings.options.makeBak);
    archive.WriteBool(settings.options.moveOnSave);
    archive.WriteString(settings.options.processedFolder);
    settings.upperWords.Serialize(archive);
    settings.kinds.Serialize(archive);
    return archive.bytes();
}

bool WriteSettings(const std::string& path, const Settings& settings, ErrorReporter& reporter,
                   const WriteFaults& faults) {
    std::string error;
    // An empty path: no folder may take the archive (no user folder known).
    if (!path.empty() && WriteFileAtomically(path, SettingsBytes(settings), error, faults))
        return true;
    // One message covers both an empty path and a failed write.
    reporter.ShowError("Ошибка сохранения служебных данных", MessageIcon::Error);
    return false;
}

}  // namespace toc
