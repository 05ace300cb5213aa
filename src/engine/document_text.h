#pragma once
// The document's lines as the converter changes them (the first pass takes the old-form TOC
// blocks out, the last writes the new ones in): a list of strings, as the command line and
// the scan load a document, or the editor's packed text, which holds a large document in
// little more than its size. The passes between only read them, through a view.
#include <variant>

#include "store/lines.h"
#include "store/lines_view.h"
#include "store/packed_lines.h"

namespace toc {

using DocumentText = std::variant<Lines*, PackedLines*>;

inline LinesView ViewOf(const DocumentText& text) {
    if (PackedLines* const* packed = std::get_if<PackedLines*>(&text))
        return (*packed)->View();
    return *std::get<Lines*>(text);
}

}  // namespace toc
