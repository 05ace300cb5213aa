// One document through the scan and the numbering check. The check finds the same breaks
// whether it takes the headings the scan's engine found or finds them itself, and the
// outline tree holds every heading once, each deeper than its parent.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "outline/numbering_findings.h"
#include "outline/outline.h"
#include "scan/scan_document.h"
#include "store/cp1251_literal.h"

namespace {

using toc::operator""_cp;

const toc::ScanDictionaries& Dictionaries() {
    static const toc::CUpperCaseWordsDict upperWords;
    static const toc::DocumentKindDictionary kinds = [] {
        toc::DocumentKindDictionary d;
        for (const std::string_view kind : {"ЗАКОН"_cp, "КОДЕКС"_cp, "ПОСТАНОВЛЕНИЕ"_cp})
            d.kinds.emplace_back(kind);
        return d;
    }();
    static const toc::ScanDictionaries dictionaries{upperWords, kinds};
    return dictionaries;
}

bool SameFindings(const toc::TocFindings& a, const toc::TocFindings& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].line != b[i].line || a[i].itemText != b[i].itemText ||
            a[i].message != b[i].message || a[i].contextLines != b[i].contextLines)
            return false;
    return true;
}

// Every item once, in list order, each child deeper than its parent.
void WalkTree(const toc::Outline& outline, const std::vector<toc::OutlineNode>& nodes,
              int parentLevel, std::size_t& next) {
    for (const toc::OutlineNode& node : nodes) {
        TOC_FUZZ_CHECK(node.item == next);
        const int level = outline[node.item].level;
        TOC_FUZZ_CHECK(level > parentLevel);
        ++next;
        WalkTree(outline, node.children, level, next);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const toc::SourceText text(toc::FileBytes(data, data + size));
    const toc::DocumentScan scan = toc::ScanSourceText("d.rla", text, Dictionaries());
    for (const toc::TocFinding& finding : scan.findings)
        TOC_FUZZ_CHECK(finding.line > text.headerLines() &&
                       finding.line <=
                           text.headerLines() + static_cast<int>(text.textLines().size()));

    const toc::Outline withScan = toc::HeadingsToCheck(text, Dictionaries(), &scan);
    const toc::Outline alone = toc::HeadingsToCheck(text, Dictionaries());
    TOC_FUZZ_CHECK(SameFindings(toc::NumberingFindings("d.rla", text, withScan, true),
                                toc::NumberingFindings("d.rla", text, alone, true)));

    const toc::Outline blocks = toc::OutlineFromBlocks(text.textLines());
    std::size_t walked = 0;
    WalkTree(blocks, toc::OutlineTree(blocks), 0, walked);
    TOC_FUZZ_CHECK(walked == blocks.size());
    return 0;
}
