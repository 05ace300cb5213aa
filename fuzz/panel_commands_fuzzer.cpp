// The TOC panel's commands on a converted text, with marks, a selection and a level filter
// from the fuzzer, and a list that may be stale (the text edited after the list was built).
// Every command gives replacements in ascending order, none overlapping, all inside the
// text; and a level shift keeps the number of blocks.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/toc_recognizer.h"
#include "fuzz/fuzz_support.h"
#include "store/cp1251_literal.h"
#include "tocpanel/content_filter.h"
#include "tocpanel/toc_commands.h"

namespace {

using toc::operator""_cp;

const toc::CUpperCaseWordsDict& Words() {
    static const toc::CUpperCaseWordsDict words;
    return words;
}

toc::Lines SplitLines(const std::string& text) {
    toc::Lines lines;
    std::size_t start = 0;
    for (std::size_t lf; (lf = text.find('\n', start)) != std::string::npos; start = lf + 1)
        lines.push_back(text.substr(start, lf - start));
    lines.push_back(text.substr(start));
    return lines;
}

// The text as the converter leaves it (a text already in the new form stays as it is).
toc::Lines Converted(const std::string& text) {
    toc::Lines lines = SplitLines(text);
    toc::DocumentKindDictionary kinds;
    kinds.kinds.emplace_back("ЗАКОН"_cp);
    toc::TocRecognizer recognizer(Words(), kinds, toc::EngineVariant::Convert);
    recognizer.Run(lines);
    return lines;
}

void CheckReplacements(const toc::Lines& lines, const toc::LineReplacements& replacements) {
    int end = 0;
    for (const toc::LineReplacement& r : replacements) {
        TOC_FUZZ_CHECK(r.first >= end && r.count >= 0);
        end = r.first + r.count;
        TOC_FUZZ_CHECK(end <= static_cast<int>(lines.size()));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider fuzzed(data, size);
    toc::CContentFilter filter;
    for (std::int32_t& shown : filter.shown) shown = fuzzed.ConsumeBool();
    const int command = fuzzed.ConsumeIntegralInRange(0, 6);
    const int lineA = fuzzed.ConsumeIntegralInRange(-2, 400);
    const int lineB = fuzzed.ConsumeIntegralInRange(-2, 400);
    const int edits = fuzzed.ConsumeIntegralInRange(0, 3);
    std::vector<int> marked;
    for (int i = fuzzed.ConsumeIntegralInRange(0, 6); i > 0; --i)
        marked.push_back(fuzzed.ConsumeIntegralInRange(-1, 40));
    toc::Lines lines = Converted(fuzzed.ConsumeRemainingBytesAsString());

    const toc::TocList shown = toc::RebuildTocList(lines, filter);
    // The text changes after the list was filled: lines go or come before some blocks.
    for (int i = 0; i < edits && !lines.empty(); ++i) {
        const auto at = static_cast<std::size_t>(lineA + i) % lines.size();
        if ((lineB + i) % 2 == 0)
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at));
        else
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), "*");
    }
    const toc::PackedLines packed(lines);
    const toc::MarkedItemsInput in{packed, shown, marked, filter};

    toc::TocCommandResult result;
    switch (command) {
        case 0:
        case 1:
            result = toc::ShiftLevels(in, command == 0, Words());
            break;
        case 2:
            result = toc::DeleteTocBlocks(in);
            break;
        case 3:
            result = toc::ConvertTocCase(in, toc::TocCaseConversion::SentenceCase, Words());
            break;
        case 4:
            result = toc::ConvertTocCase(in, toc::TocCaseConversion::Capitals, Words());
            break;
        case 5:
            result = toc::DeleteTocItemsInSelection(packed, lineA, lineB);
            break;
        default:
            if (lineA < 0 || lineA > static_cast<int>(lines.size()))
                return 0;
            result = toc::InsertTocTag(lineA);
            break;
    }
    CheckReplacements(lines, result.replacements);
    const toc::Lines after = toc::ApplyReplacements(lines, result.replacements);
    if (command <= 1)
        TOC_FUZZ_CHECK(toc::RebuildTocList(after).size() == toc::RebuildTocList(lines).size());
    return 0;
}
