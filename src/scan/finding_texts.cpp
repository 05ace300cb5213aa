/*
 * Formats a finding's reason, item column, viewer labels and report block as strings; the report
 * text copies the documented %.5s rule for the document number.
 */
#include "scan/finding_texts.h"

#include <algorithm>

#include "store/cp1251_literal.h"

namespace toc {

std::string ReasonText(std::int32_t reason) {
    // Any reason other than numbering or version 7.0 falls through to "Отсутствует".
    if (reason == ReasonNumbering)
        return std::string("Нумерация"_cp);
    return std::string(reason == ReasonVersion70 ? "Версия 7.0"_cp : "Отсутствует"_cp);
}

std::string ItemColumnText(const TocFinding& finding) {
    return ItemColumnText(finding.itemText);
}

std::string ItemColumnText(const Lines& itemText) {
    if (itemText.empty())
        return {};
    std::string text = itemText.front();
    // One line "A" gives "A"; two or more lines give "A ...".
    if (itemText.size() != 1)
        text += " ...";
    return text;
}

std::string ViewerCounterText(int index, int count) {
    // Index 0 of 5 reads "Пункт оглавления 1 из 5".
    return std::string("Пункт оглавления "_cp) + std::to_string(index + 1) +
           std::string(" из "_cp) + std::to_string(count);
}

std::string ViewerDocumentText(const TocFinding& finding) {
    return std::string("Документ: "_cp) + finding.documentNumber;
}

std::string ViewerLineText(const TocFinding& finding) {
    return std::string("Строка: "_cp) + std::to_string(finding.line);
}

std::string ReportText(const TocFinding& finding) {
    return ReportText(finding.documentNumber, finding.line, finding.itemText);
}

std::string ReportText(const std::string& number, int lineNumber, const Lines& itemText) {
    // "%.5s": at most five characters, and none after a NUL byte.
    const std::size_t cut = std::min(number.find('\0'), std::size_t{5});
    std::string text = std::string("Документ: "_cp) + number.substr(0, cut) + "   " +
                       std::string("Строка: "_cp) + std::to_string(lineNumber) + "\n" +
                       std::string("Текст пункта оглавления:"_cp);
    // Each item line follows its own break, so the block does not end in a newline.
    for (const std::string& line : itemText) {
        text += '\n';
        text += line;
    }
    return text;
}

}  // namespace toc
