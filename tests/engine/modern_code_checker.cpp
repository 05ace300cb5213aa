/*
 * Measures how well the converter rebuilds a generated code's table of contents. ConvertedToc runs
 * the recognizer on a copy of the body and reads each new block back as a level, its words and the
 * given body line it stands in front of. CompareToc matches these items to the expected ones by
 * that line and sorts each disagreement into a Fault. DescribeComparison turns the counts and the
 * first differences of each kind into a UTF-8 report, and CheckModernCode chains the first two.
 */
#include "modern_code_checker.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "engine/document_kind_dictionary.h"
#include "engine/text.h"
#include "engine/toc_extraction.h"
#include "engine/toc_recognizer.h"
#include "engine/upper_case_words_dict.h"
#include "store/code_page.h"
#include "store/marker_line.h"

namespace toc::modern_code {
namespace {

// The line after an opening marker must start with an asterisk for a block to be read; the number
// of asterisks, minus one, is the level.
bool IsLevelLine(const std::string& line) {
    return !line.empty() && line.front() == '*';
}

// The layout pads lines with runs of spaces; the words are what counts.
void AppendWords(std::string& text, std::string_view line) {
    // Empty words are skipped, so the text has single spaces between words and none at either end.
    for (std::string_view word : Words(line)) {
        if (word.empty())
            continue;
        if (!text.empty())
            text += ' ';
        text += word;
    }
}

std::string WithoutSpaces(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != ' ')
            out += c;
    return out;
}

// The most specific explanation wins, in this order. A parenthesis only in the written text is a
// glued note, equal texts once spaces are removed are a split number (Глава 3. 2. for Глава 3.2.),
// and equal upper-cased texts differ only in case.
Fault TextFault(const std::string& expected, const std::string& written) {
    if (written.find('(') != std::string::npos && expected.find('(') == std::string::npos)
        return Fault::GluedNote;
    if (WithoutSpaces(expected) == WithoutSpaces(written))
        return Fault::SplitNumber;
    if (UpperCase(expected) == UpperCase(written))
        return Fault::Case;
    return Fault::Text;
}

std::string ItemForReport(int level, const std::string& text) {
    // A negative level marks the absent side of a missing or false item, shown as a dash.
    if (level < 0)
        return "-";
    std::string out = "[";
    out += std::to_string(level);
    out += "] \"";
    out += Cp1251ToUtf8(text);
    out += '"';
    return out;
}

}  // namespace

std::vector<WrittenItem> ConvertedToc(const Lines& body, const Lines& kindTitles,
                                      const EngineOptions& options) {
    // The recognizer rewrites the copy in place; the given body stays as the reference for line
    // numbers.
    Lines converted = body;
    const CUpperCaseWordsDict words;
    DocumentKindDictionary kinds;
    kinds.kinds = kindTitles;
    TocRecognizer recognizer(words, kinds, EngineVariant::Convert, nullptr, options);
    recognizer.Run(converted);

    // The lines of the given body that stay when the converter takes the old-form blocks
    // out: the converted text outside its new blocks is these lines, in this order.
    std::vector<int> kept;
    // Only the first callback collects lines, so kept maps the n-th plain line of the converted
    // text to its index in the given body.
    ForEachOldTocBlock(
        body,
        [&](std::size_t from, std::size_t to) {
            for (std::size_t k = from; k < to; ++k) kept.push_back(static_cast<int>(k));
        },
        [](std::size_t, std::size_t) {});

    std::vector<WrittenItem> items;
    std::size_t waiting = 0;  // items at the end whose heading line is still to come
    std::size_t plain = 0;    // lines outside the new blocks so far
    const std::size_t n = converted.size();
    // A TocOpen marker followed by a level line starts a block that is read up to TocClose. An
    // unclosed block runs to the end, and i then passes n. Any other line is plain.
    for (std::size_t i = 0; i < n;) {
        if (BeginsWithMarker(converted[i], Marker::TocOpen) && i + 1 < n &&
            IsLevelLine(converted[i + 1])) {
            std::size_t close = i + 2;
            while (close < n && !BeginsWithMarker(converted[close], Marker::TocClose)) ++close;
            WrittenItem item;
            // The min turns the npos of an all-asterisk line into its length; ** gives 2, so level
            // 1.
            const std::size_t asterisks =
                std::min(converted[i + 1].find_first_not_of('*'), converted[i + 1].size());
            item.level = static_cast<int>(asterisks) - 1;
            for (std::size_t k = i + 2; k < close; ++k) AppendWords(item.text, converted[k]);
            items.push_back(std::move(item));
            ++waiting;
            i = close + 1;
            continue;
        }
        // Blocks stand in front of the next plain line, so every waiting item takes that line's
        // body index. A plain line beyond kept counts as the body's end.
        const int line = plain < kept.size() ? kept[plain] : static_cast<int>(body.size());
        for (std::size_t k = items.size() - waiting; k < items.size(); ++k) items[k].line = line;
        waiting = 0;
        ++plain;
        ++i;
    }
    // Blocks after the last plain line take the body's size as their line.
    for (std::size_t k = items.size() - waiting; k < items.size(); ++k)
        items[k].line = static_cast<int>(body.size());
    return items;
}

const char* FaultName(Fault fault) {
    switch (fault) {
        case Fault::Level:
            return "уровень";
        case Fault::SplitNumber:
            return "разорванный номер";
        case Fault::GluedNote:
            return "приклеенная сноска";
        case Fault::Case:
            return "регистр";
        case Fault::Text:
            return "текст";
        case Fault::Missing:
            return "нет пункта";
        case Fault::Double:
            return "двойной пункт";
        case Fault::FalseItem:
            return "лишний пункт";
    }
    return "";
}

int TocComparison::Count(Fault fault) const {
    int count = 0;
    for (const Difference& difference : differences)
        if (difference.fault == fault)
            ++count;
    return count;
}

TocComparison CompareToc(const std::vector<ExpectedItem>& expected,
                         const std::vector<WrittenItem>& written) {
    TocComparison result;
    result.expectedItems = static_cast<int>(expected.size());
    // Written items are grouped by line so that several blocks in front of one heading can all be
    // seen.
    std::map<int, std::vector<const WrittenItem*>> byLine;
    for (const WrittenItem& item : written) byLine[item.line].push_back(&item);
    std::map<int, bool> expectedLines;
    for (const ExpectedItem& item : expected) {
        expectedLines[item.line] = true;
        Difference difference;
        difference.line = item.line;
        difference.expected = item.text;
        difference.expectedLevel = item.level;
        const auto found = byLine.find(item.line);
        if (found == byLine.end()) {
            difference.fault = Fault::Missing;
            result.differences.push_back(difference);
            continue;
        }
        // Of several items in front of the heading, the one with the right text is its
        // item; the others are doubles.
        const std::vector<const WrittenItem*>& here = found->second;
        // With no item of the right text, the first item at that line stands for the heading.
        const WrittenItem* match = here.front();
        for (const WrittenItem* candidate : here)
            if (candidate->text == item.text) {
                match = candidate;
                break;
            }
        difference.written = match->text;
        difference.writtenLevel = match->level;
        const bool rightText = match->text == item.text;
        const bool rightLevel = match->level == item.level;
        if (rightText)
            ++result.rightTexts;
        if (rightText && rightLevel)
            ++result.rightItems;
        // A single item can yield both a text fault and a Level fault.
        if (!rightText) {
            difference.fault = TextFault(item.text, match->text);
            result.differences.push_back(difference);
        }
        if (!rightLevel) {
            difference.fault = Fault::Level;
            result.differences.push_back(difference);
        }
        for (const WrittenItem* other : here) {
            if (other == match)
                continue;
            // Each double is copied from the main difference, so it keeps the expected text and
            // level.
            Difference extra = difference;
            extra.fault = Fault::Double;
            extra.written = other->text;
            extra.writtenLevel = other->level;
            result.differences.push_back(extra);
        }
    }
    // Only items at lines with no expected heading are false; doubles were counted above.
    for (const WrittenItem& item : written) {
        if (expectedLines.count(item.line))
            continue;
        Difference difference;
        difference.fault = Fault::FalseItem;
        difference.line = item.line;
        difference.written = item.text;
        difference.writtenLevel = item.level;
        result.differences.push_back(difference);
    }
    return result;
}

TocComparison CheckModernCode(const ModernCode& code, const EngineOptions& options) {
    return CompareToc(code.toc, ConvertedToc(code.body, ModernCodeKinds(), options));
}

std::string DescribeComparison(const TocComparison& comparison, std::size_t listed) {
    // The share is of the expected count; with none expected it reads 100%, matching RightShare.
    // For example, 45 of 60 prints 45 (75.0%).
    const auto share = [&](int count) {
        char text[64];
        std::snprintf(
            text, sizeof text, "%d (%.1f%%)", count,
            comparison.expectedItems == 0 ? 100.0 : 100.0 * count / comparison.expectedItems);
        return std::string(text);
    };
    std::string text = "пунктов " + std::to_string(comparison.expectedItems) +
                       ", верных: " + share(comparison.rightItems) +
                       ", с верным текстом: " + share(comparison.rightTexts);
    for (int f = 0; f < kFaultCount; ++f) {
        const int count = comparison.Count(static_cast<Fault>(f));
        if (count > 0)
            text +=
                std::string("; ") + FaultName(static_cast<Fault>(f)) + ": " + std::to_string(count);
    }
    text += "\n";
    // Counts per fault, so at most listed differences of each kind are printed, while the totals
    // above cover all of them.
    std::size_t shown[kFaultCount] = {};
    for (const Difference& d : comparison.differences) {
        if (shown[static_cast<int>(d.fault)]++ >= listed)
            continue;
        text += "  строка " + std::to_string(d.line) + ", " + FaultName(d.fault) + ": ожидалось ";
        text += ItemForReport(d.expectedLevel, d.expected);
        text += ", записано ";
        text += ItemForReport(d.writtenLevel, d.written);
        text += "\n";
    }
    return text;
}

}  // namespace toc::modern_code
