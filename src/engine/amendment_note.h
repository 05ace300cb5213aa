#pragma once
// Official texts print an amendment note directly under a heading: "(введена Федеральным
// законом от ...)", "(в ред. ...)", "(Наименование в редакции ...)", "(Статья утратила силу
// - ...)", "(Дополнение статьей - ...)". Such a note ends the heading's text and is never an
// item or a part of one; its second line, which may open with a date ("31.07.2023 N 389-ФЗ)"),
// is then no numbered heading either.
#include <string_view>

#include "engine/toc_item.h"

namespace toc {

// The line, trimmed left, opens an amendment note (any letter case).
bool OpensAmendmentNote(std::string_view line);

// Takes every note (from its opening line to the line that closes its parenthesis) out of
// each item's text; an item left without text goes, one whose first line went is classified
// again.
void DropAmendmentNotes(TocItems& items);

}  // namespace toc
