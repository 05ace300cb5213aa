#include "scan/finding_texts.h"

#include <algorithm>

#include "store/cp1251_literal.h"

namespace toc {

std::string ReasonText(std::int32_t reason) {
    if (reason == ReasonNumbering)
        return std::string("Нумерация"_cp);
    return std::string(reason == ReasonVersion70 ? "Версия 7.0"_cp : "Отсутствует"_cp);
}

std::string ItemColumnText(const TocFinding& finding) {
    if (finding.itemText.empty())
        return {};
    std::string text = finding.itemText.front();
    if (finding.itemText.size() != 1)
        text += " ...";
    return text;
}

std::string ViewerCounterText(int index, int count) {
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
    // "%.5s": at most five characters, and none after a NUL byte.
    const std::string& number = finding.documentNumber;
    const std::size_t cut = std::min(number.find('\0'), std::size_t{5});
    std::string text = std::string("Документ: "_cp) + number.substr(0, cut) + "   " +
                       std::string("Строка: "_cp) + std::to_string(finding.line) + "\n" +
                       std::string("Текст пункта оглавления:"_cp);
    for (const std::string& line : finding.itemText) {
        text += '\n';
        text += line;
    }
    return text;
}

}  // namespace toc
