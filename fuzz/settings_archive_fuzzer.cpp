// Bytes read as the settings archive, by Tocvert (options and both dictionaries) and by
// Tocscan (the dictionaries only): both readings agree, and what was read, written back and
// read again gives the same values.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "settings/settings_archive.h"

namespace {

bool SameWords(const toc::CUpperCaseWordsDict& a, const toc::CUpperCaseWordsDict& b) {
    if (a.userWords.size() != b.userWords.size())
        return false;
    for (std::size_t i = 0; i < a.userWords.size(); ++i) {
        const toc::CUpperCaseWordsRec& x = a.userWords[i];
        const toc::CUpperCaseWordsRec& y = b.userWords[i];
        if (x.word != y.word || x.key != y.key || x.allCapitals != y.allCapitals)
            return false;
    }
    return true;
}

bool SameSettings(const toc::Settings& a, const toc::Settings& b) {
    return a.options.autoSave == b.options.autoSave && a.options.makeBak == b.options.makeBak &&
           a.options.moveOnSave == b.options.moveOnSave &&
           a.options.processedFolder == b.options.processedFolder &&
           SameWords(a.upperWords, b.upperWords) && a.kinds.kinds == b.kinds.kinds;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string path = toc::fuzz::WriteInput("Tocvert.ini", input);

    toc::Settings settings;
    const bool read = toc::ReadSettings(path, settings);
    toc::CUpperCaseWordsDict upperWords;
    toc::DocumentKindDictionary kinds;
    TOC_FUZZ_CHECK(toc::ReadDictionaries(path, upperWords, kinds) == read);
    TOC_FUZZ_CHECK(SameWords(upperWords, settings.upperWords));
    TOC_FUZZ_CHECK(kinds.kinds == settings.kinds.kinds);
    if (!read) {
        // A half-read archive must not leave the operator without backups.
        TOC_FUZZ_CHECK(settings.options.makeBak && !settings.options.autoSave);
        return 0;
    }

    const std::string copy = (toc::fuzz::WorkFolder() / "copy.ini").string();
    toc::NullReporter reporter;
    TOC_FUZZ_CHECK(toc::WriteSettings(copy, settings, reporter));
    toc::Settings again;
    TOC_FUZZ_CHECK(toc::ReadSettings(copy, again));
    TOC_FUZZ_CHECK(SameSettings(settings, again));
    return 0;
}
