#pragma once
// Titles of document kinds ("ЗАКОН", "КОДЕКС", ...) that the engine turns into the
// document-kind title item when a line of the title block equals one of them.
#include <string>
#include <string_view>

#include "store/archive.h"
#include "store/error_reporter.h"
#include "store/lines.h"

namespace toc {

// No spaces at either end, capitals, no runs of spaces (for results longer than 2 bytes).
std::string NormalizeKind(std::string_view title);

enum class ImportCodePage { Dos, Windows };

class DocumentKindDictionary {
public:
    // Normalises and appends; reports a blank title or a duplicate.
    bool AddKind(std::string_view title, ErrorReporter& reporter);
    // Appends the lines of a text file that are not yet listed, as they are (DOS files are
    // converted from code page 866 first), passing over blank lines. Reports an unreadable
    // file and changes nothing.
    bool ImportFromFile(const std::string& path, ImportCodePage codePage, ErrorReporter& reporter);
    void Sort();
    // The titles a line of a title block is compared with: all but blank ones, which an
    // archive written before blank lines were refused may still hold.
    Lines MatchingTitles() const;

    void Serialize(ArchiveWriter& archive) const;
    // Replaces kinds; throws ArchiveError, keeping the titles read before the failure.
    void Deserialize(ArchiveReader& archive);

    Lines kinds;
};

}  // namespace toc
