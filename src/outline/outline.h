#pragma once
// The table of contents of a document as a list of items: from the new-form blocks that
// stand in it, or from what the recognition engine would write into it.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/document_kind_dictionary.h"
#include "engine/engine_options.h"
#include "engine/upper_case_words_dict.h"
#include "store/lines.h"

namespace toc {

struct OutlineItem {
    int level = 1;  // the number of asterisks: 1 is the outermost
    int line = 0;   // 0-based index among the text lines of the heading the item stands for
    // Where the item's block opens ("ОГЛ" marker); the heading line for an item the engine
    // found, which has no block yet.
    int blockLine = 0;
    std::string text;  // code page 1251, the lines joined with single spaces
};

using Outline = std::vector<OutlineItem>;

// Every new-form block (an "ОГЛ" marker followed by a line of asterisks) as an item.
// Old-form blocks are passed over.
Outline OutlineFromBlocks(std::span<const std::string_view> lines);
Outline OutlineFromBlocks(const Lines& lines);

// What the converter would write into a document without new-form blocks: the engine runs
// on a copy, and each item's line is that of its heading in the document as it stands (the
// old-form blocks the engine takes out counted). Empty for a document already in the new
// form or one the engine would give no table of contents.
Outline RecognizedOutline(Lines lines, const CUpperCaseWordsDict& upperWords,
                          const DocumentKindDictionary& kinds, const EngineOptions& engine = {});

// The headings the scan's run of the engine finds in a document without any table of
// contents, not laid out (each item's text as the engine found it). Empty for a document in
// the new form.
Outline ScannedOutline(Lines lines, const CUpperCaseWordsDict& upperWords,
                       const DocumentKindDictionary& kinds, const EngineOptions& engine = {});

// The items nested by level: an item belongs to the nearest item before it with a smaller
// level.
struct OutlineNode {
    std::size_t item = 0;  // index into the outline
    std::vector<OutlineNode> children;
};
std::vector<OutlineNode> OutlineTree(const Outline& outline);

// The lines of a block or of a laid-out item as one line of text.
std::string JoinItemText(std::span<const std::string_view> lines);

}  // namespace toc
