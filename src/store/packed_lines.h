#pragma once
// Lines kept packed: their bytes side by side in one buffer, and per line where its bytes
// stand. A line of a large document costs its bytes and eight more, where a string of its own
// costs its bytes rounded up to the allocator's size, a string object and a list slot
// (about 40 more).
//
// A changed line's new bytes go to the end of the buffer; the old ones stay as waste until
// the buffer is full, when the live lines are packed into a new one with room to spare.
//
// Marker lines are kept once: a converted document has one in five lines a 66-byte marker,
// nearly all of them the same few, and every line of a marker points to the same bytes.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/line_replacement.h"
#include "store/lines.h"
#include "store/lines_view.h"

namespace toc {

class PackedLines {
public:
    PackedLines() = default;
    // Takes the lines over, freeing each string once its bytes are packed.
    explicit PackedLines(Lines lines);

    std::size_t size() const { return spans_.size(); }
    bool empty() const { return spans_.empty(); }
    std::string_view operator[](std::size_t i) const {
        return {bytes_.data() + spans_[i].offset, spans_[i].size};
    }
    LinesView View() const { return {bytes_.data(), spans_.data(), spans_.size()}; }
    std::size_t WidestLine() const;
    // The lines first .. first + count - 1 as strings.
    Lines Copy(std::size_t first, std::size_t count) const { return View().Copy(first, count); }

    // Lines from .. to - 1 moved down to stand from line at on (at <= from), their bytes
    // staying where they are: the converter takes the old-form TOC blocks out so, in one
    // sweep, and then cuts off the lines left over.
    void MoveLines(std::size_t from, std::size_t to, std::size_t at) {
        for (std::size_t k = from; k < to; ++k) spans_[at++] = spans_[k];
    }
    void Truncate(std::size_t count) { spans_.resize(count); }

    // New lines put in front of lines in one sweep, the lines' own bytes staying where they
    // stand: before(i, put) is called for each line i in order, and once more with i equal
    // to size() for the end, and calls put for each line to stand in front of it. addedLines
    // and addedBytes are what comes in all (a marker line met again counts once), so that room
    // is made once, before the sweep.
    template <typename Before>
    void InsertBefore(std::size_t addedLines, std::size_t addedBytes, Before before);

    // Applies ascending, not overlapping replacements whose ranges lie within the lines, and
    // returns the ones that undo them (their ranges in the new lines), with the old lines
    // when keepOld.
    LineReplacements Apply(LineReplacements replacements, bool keepOld = true);

private:
    friend class PackingSink;
    using Span = LineSpan;
    // Room for more bytes at the buffer's end, packing the live lines anew when it is short.
    void MakeRoom(std::size_t more);
    Span Append(std::string_view line);

    std::string bytes_;
    std::vector<Span> spans_;
    std::vector<std::uint32_t> markers_;  // where each marker line kept once stands in bytes_
};

// Packs lines handed over one at a time (by the file's reading, or from a list). A caller that
// frees each string once it is packed has the freed pages given back every few megabytes, so
// that the text is not held twice meanwhile.
class PackingSink {
public:
    // Called once, before the first line: how many lines and bytes are to come; room is made
    // for spare bytes more, which cost address space only until they are written.
    void Expect(std::size_t lineCount, std::size_t byteCount, std::size_t spareBytes = 0);
    // The next line in order.
    void Put(std::string_view line);

    // The lines packed so far; the sink starts afresh.
    PackedLines Take();

private:
    PackedLines packed_;
    std::size_t taken_ = 0;  // bytes packed since pages were last given back
};

template <typename Before>
void PackedLines::InsertBefore(std::size_t addedLines, std::size_t addedBytes, Before before) {
    MakeRoom(addedBytes);
    std::vector<Span> out;
    out.reserve(spans_.size() + addedLines);
    const auto put = [&](std::string_view line) { out.push_back(Append(line)); };
    for (std::size_t i = 0; i <= spans_.size(); ++i) {
        before(i, put);
        if (i < spans_.size())
            out.push_back(spans_[i]);
    }
    spans_.swap(out);
}

}  // namespace toc
