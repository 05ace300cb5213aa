#pragma once
// The caret and the selection after a change of whole lines (a command's replacements, Replace
// All): each end stays on the text it was on, so that a later key acts where the operator
// last looked and never on text that only came to stand at the same line and column.
#include "text/line_buffer.h"

namespace toc {

struct CaretAndAnchor {
    TextPosition caret;
    TextPosition anchor;
    friend bool operator==(const CaretAndAnchor&, const CaretAndAnchor&) = default;
};

// Where the caret and the anchor stand after the change. undo is what the change returned
// (ranges in the lines after it, holding the lines before it); now are the lines after it.
// A place in a rewritten range keeps its place when it lies in the part the rewrite left as
// it was (before the first changed character or after the last); inside the changed part its
// text is gone: the selection is then cleared and the caret stands where the change begins.
CaretAndAnchor FollowChange(CaretAndAnchor before, const LineReplacements& undo,
                            const PackedLines& now);

}  // namespace toc
