#pragma once
// Where the final rewrite can hand the converted lines instead of into a new list: a program
// that keeps the text in another form (the editor's packed lines) then never holds the
// converted document twice, nor the old and the new list side by side.
#include <cstddef>
#include <string_view>

namespace toc {

class LineSink {
public:
    virtual ~LineSink() = default;
    // Called once, before the first line: how many lines and bytes are to come.
    virtual void Expect(std::size_t lineCount, std::size_t byteCount) = 0;
    // The next line in order, valid for the call only: the rewrite frees each string as
    // soon as the sink has its bytes.
    virtual void Put(std::string_view line) = 0;
};

}  // namespace toc
