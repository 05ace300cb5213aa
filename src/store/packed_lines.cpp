#include "store/packed_lines.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include "store/marker_line.h"
#include "store/return_free_memory.h"

namespace toc {
namespace {

// Room to spare after a packing: changes append this much before the next one. Packing
// costs a copy of the text, so it comes about once per eighth of the text changed.
std::size_t Spare(std::size_t live) {
    constexpr std::size_t kLeast = 64 * 1024;
    return std::max(live / 8, kLeast);
}

}  // namespace

PackedLines::PackedLines(Lines lines) {
    std::size_t total = 0;
    for (const std::string& line : lines) total += line.size();
    PackingSink sink;
    sink.Expect(lines.size(), total);
    for (std::string& line : lines) {
        sink.Put(line);
        std::string().swap(line);
    }
    Lines().swap(lines);
    *this = sink.Take();
}

void PackingSink::Expect(std::size_t lineCount, std::size_t byteCount, std::size_t spareBytes) {
    // What the lines' makers freed goes back first.
    ReturnFreeMemory();
    // Spare room only well within what the spans can count: a text near that gets none.
    constexpr std::size_t kSpareUpTo = std::numeric_limits<std::uint32_t>::max() / 8 * 7;
    if (byteCount + spareBytes > kSpareUpTo)
        spareBytes = 0;
    packed_.MakeRoom(byteCount + spareBytes);
    packed_.spans_.reserve(lineCount);
}

void PackingSink::Put(std::string_view line) {
    constexpr std::size_t kReturnEvery = 1024 * 1024;
    packed_.MakeRoom(line.size());
    packed_.spans_.push_back(packed_.Append(line));
    // The string of the line before is freed by now.
    taken_ += line.size();
    if (taken_ >= kReturnEvery) {
        ReturnFreeMemory();
        taken_ = 0;
    }
}

PackedLines PackingSink::Take() {
    ReturnFreeMemory();
    taken_ = 0;
    return std::exchange(packed_, PackedLines());
}

std::size_t PackedLines::WidestLine() const {
    std::size_t widest = 0;
    for (const Span& span : spans_) widest = std::max<std::size_t>(widest, span.size);
    return widest;
}

LineReplacements PackedLines::Apply(LineReplacements replacements, bool keepOld) {
    std::size_t more = 0;
    std::size_t lineCount = spans_.size();
    bool sameCounts = true;
    for (const LineReplacement& r : replacements) {
        for (const std::string& line : r.lines) more += line.size();
        lineCount = lineCount - static_cast<std::size_t>(r.count) + r.lines.size();
        sameCounts = sameCounts && static_cast<std::size_t>(r.count) == r.lines.size();
    }
    MakeRoom(more);
    LineReplacements undo;
    undo.reserve(replacements.size());
    if (sameCounts) {
        // Nothing moves: each line's span points to its new bytes.
        for (LineReplacement& r : replacements) {
            const auto first = static_cast<std::size_t>(r.first);
            Lines old = keepOld ? Copy(first, r.lines.size()) : Lines();
            for (std::size_t k = 0; k < r.lines.size(); ++k) spans_[first + k] = Append(r.lines[k]);
            undo.push_back({r.first, r.count, std::move(old)});
        }
        return undo;
    }
    // One sweep: the spans move once into a new list.
    std::vector<Span> out;
    out.reserve(lineCount);
    std::size_t from = 0;
    const auto at = [this](std::size_t i) {
        return spans_.begin() + static_cast<std::ptrdiff_t>(i);
    };
    for (const LineReplacement& r : replacements) {
        const auto first = static_cast<std::size_t>(r.first);
        out.insert(out.end(), at(from), at(first));
        undo.push_back({static_cast<int>(out.size()), static_cast<int>(r.lines.size()),
                        keepOld ? Copy(first, static_cast<std::size_t>(r.count)) : Lines()});
        for (const std::string& line : r.lines) out.push_back(Append(line));
        from = first + static_cast<std::size_t>(r.count);
    }
    out.insert(out.end(), at(from), spans_.end());
    spans_.swap(out);
    return undo;
}

void PackedLines::MakeRoom(std::size_t more) {
    if (bytes_.capacity() - bytes_.size() >= more)
        return;
    // Marker lines kept once count here once per line: the room that this leaves to spare
    // is address space only until changes fill it.
    std::size_t live = 0;
    for (const Span& span : spans_) live += span.size;
    const std::size_t capacity = live + more + Spare(live);
    // Spans count in 32 bits: a text of 4 GB is far beyond what the editor can hold anyway.
    if (capacity > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("Текст слишком велик для редактора");
    std::string old;
    old.swap(bytes_);
    bytes_.reserve(capacity);
    markers_.clear();
    for (Span& span : spans_) span = Append(std::string_view(old).substr(span.offset, span.size));
}

PackedLines::Span PackedLines::Append(std::string_view line) {
    // Lines that look like markers are few kinds: the first sixteen met are kept once.
    constexpr std::size_t kMostMarkers = 16;
    constexpr auto kMarkerSize = static_cast<std::uint32_t>(kMarkerLength);
    const bool marker = line.size() == kMarkerLength && line.front() == '\x04';
    if (marker) {
        for (const std::uint32_t offset : markers_)
            if (std::string_view(bytes_).substr(offset, kMarkerLength) == line)
                return {offset, kMarkerSize};
    }
    const Span span{static_cast<std::uint32_t>(bytes_.size()),
                    static_cast<std::uint32_t>(line.size())};
    if (marker && markers_.size() < kMostMarkers)
        markers_.push_back(span.offset);
    bytes_.append(line);
    return span;
}

}  // namespace toc
