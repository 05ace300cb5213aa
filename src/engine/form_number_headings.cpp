/*
 * Moves a form number from the front of an item's first line to a parenthesised suffix. Lines
 * without the prefix (in any case) or without a full stop stay unchanged.
 */
#include "engine/text.h"
#include "engine/write_toc.h"
#include "store/cp1251_literal.h"

namespace toc {

// "ФОРМА N 3. Заявление о выдаче" -> "Заявление о выдаче (Форма N 3)".
void FormNumberHeadings(TocItem& item) {
    if (item.text.empty())
        return;
    std::string& first = item.text[0];
    const std::string_view prefix = "ФОРМА N "_cp;
    if (!BeginsWithUpper(first, prefix) || !Contains(first, "."))
        return;
    const std::string upper = UpperCase(first);
    const std::string_view rest = std::string_view(upper).substr(prefix.size());
    // The number is read from the upper-cased copy, so any letters in it come out as capitals.
    const std::string number = Trim(rest.substr(0, rest.find('.')));
    first += " (Форма N "_cp;
    first += number;
    first += ')';
    // The first full stop is still the one after the number, because the appended suffix holds
    // none.
    first = TrimLeft(std::string_view(first).substr(first.find('.') + 1));
}

}  // namespace toc
