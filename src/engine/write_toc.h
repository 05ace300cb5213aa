#pragma once
// The output stage: levels, layout, case, and the new-form blocks written into the lines.
#include <string>
#include <string_view>

#include "engine/document_text.h"
#include "engine/engine_host.h"
#include "engine/toc_item.h"
#include "engine/upper_case_words_dict.h"
#include "store/lines.h"

namespace toc {

struct WriteTocInput {
    DocumentText text;
    TocItems& items;
    bool& keepFirstItem;
    const CUpperCaseWordsDict& upperWords;
    bool layOut = true;  // false in the scan: no FormNumberHeadings, LayOutItems, AdjustCase
    EngineHost* host = nullptr;
    // The extended recognition: levels by the rank of a code's headings, and the dots inside
    // an inserted number ("Статья 12.1.", "Глава 3.2.") not taken for the full stop that ends
    // it, by the layout nor by the case conversion.
    bool extended = false;
};

void WriteToc(WriteTocInput in);

void AssignLevels(TocItems& items);
void ShiftAfterIntroduction(LinesView lines, TocItems& items);
// Drops a leading title (kind 0 or 1) unless keepFirstItem; returns nothing.
void DropLeadingTitle(TocItems& items, bool keepFirstItem);
void FormNumberHeadings(TocItem& item);
void LayOutItems(TocItems& items);
void LayOutItem(TocItem& item);
std::string Justify(std::string_view text, std::size_t width);
void AlignNumbers(TocItem& item, std::size_t column);
void CapitaliseKeyword(TocItem& item);
void AdjustCase(TocItems& items, const CUpperCaseWordsDict& upperWords);
// Inserts one "ОГЛ" .. "КОН" block per item in front of its line, in one sweep.
void WriteBack(Lines& lines, const TocItems& items);
void WriteBack(PackedLines& lines, const TocItems& items);

}  // namespace toc
