/*
 * Builds four 256-entry translation tables once, on first use, and translates byte strings through
 * them. The body tables start as copies of the code-page tables and get the box mapping laid over
 * them. FindRuns then records each table's longest stretches of one constant move. TranslateBytes
 * sends each sixteen-byte block through VectorRuns, which adds each byte's run move when every
 * byte lies in a run, and falls back to looking up single bytes for that block and for the tail.
 */
#include "store/line_translation.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <tuple>
#include <vector>

#include "store/box_char_map.h"
#include "store/code_page.h"

namespace toc {
namespace {

struct Tables {
    ByteTable headerRead{}, headerWrite{}, bodyRead{}, bodyWrite{};
    Tables() {
        for (int b = 0; b < 256; ++b) {
            headerRead.bytes[b] = Cp866To1251(static_cast<char>(b));
            headerWrite.bytes[b] = Cp1251To866(static_cast<char>(b));
        }
        bodyRead = headerRead;
        bodyWrite = headerWrite;
        for (const BoxChar& box : kBoxCharMap) {
            // The codes lie below 0x20, where the code-page conversion changes nothing.
            bodyRead.bytes[box.cp866] = static_cast<char>(box.code);
            // In the write table, each entry that yields box.code now yields box.cp866 instead.
            for (char& c : bodyWrite.bytes)
                if (static_cast<unsigned char>(c) == box.code)
                    c = static_cast<char>(box.cp866);
        }
        // Runs are found only after the box overlay, since the overlay breaks up the code-page
        // stretches.
        for (ByteTable* table : {&headerRead, &headerWrite, &bodyRead, &bodyWrite})
            table->FindRuns();
    }
};

const Tables& AllTables() {
    // A function-local static is built on the first call, and the language makes that construction
    // happen once even with concurrent callers.
    static const Tables tables;
    return tables;
}

unsigned char Move(const ByteTable& table, int b) {
    // The move is the difference modulo 256: a byte 0x80 mapped to 0xC0 moves by 0x40, and 0xF0
    // mapped to 0x10 moves by 0x20 after the wrap.
    return static_cast<unsigned char>(static_cast<unsigned char>(table.bytes[b]) - b);
}

// Sixteen bytes as one vector (a compiler extension of GCC and Clang): compared and moved
// together, in the registers the machine has for it.
using Vector = unsigned char __attribute__((vector_size(16)));
constexpr std::size_t kVectorBytes = sizeof(Vector);

// The runs of a table spread over whole vectors, made once per call of TranslateBytes.
struct VectorRuns {
    static constexpr std::size_t kCount = std::tuple_size_v<decltype(ByteTable::runs)>;
    Vector first[kCount], last[kCount], add[kCount];

    explicit VectorRuns(const ByteTable& table) {
        for (std::size_t r = 0; r < kCount; ++r) {
            // Adding a scalar to a zero vector copies it into all sixteen lanes.
            first[r] = Vector{} + table.runs[r].first;
            last[r] = Vector{} + table.runs[r].last;
            add[r] = Vector{} + table.runs[r].add;
        }
    }

    // Translates sixteen bytes when every one of them lies in a run; returns whether it did.
    bool Translate(const char* in, char* out) const {
        Vector v;
        std::memcpy(&v, in, kVectorBytes);
        Vector covered{}, move{};
        for (std::size_t r = 0; r < kCount; ++r) {
            // A vector comparison yields 0xFF in each lane where it holds and 0 elsewhere. An
            // empty run (first 1, last 0) matches no lane, and because runs are disjoint at most
            // one add reaches each lane.
            const auto inRun = reinterpret_cast<Vector>((v >= first[r]) & (v <= last[r]));
            covered |= inRun;
            move |= inRun & add[r];
        }
        std::uint64_t halves[2];
        std::memcpy(halves, &covered, kVectorBytes);
        // The AND of both halves is all ones only when every one of the sixteen lanes was covered.
        if ((halves[0] & halves[1]) != ~std::uint64_t{0})
            return false;
        // Lane addition wraps modulo 256, which is exactly the table's move.
        v += move;
        std::memcpy(out, &v, kVectorBytes);
        return true;
    }
};

}  // namespace

void ByteTable::FindRuns() {
    std::vector<ByteRun> all;
    for (int b = 0; b < 256;) {
        int end = b + 1;
        while (end < 256 && Move(*this, end) == Move(*this, b)) ++end;
        all.push_back(
            {static_cast<unsigned char>(b), static_cast<unsigned char>(end - 1), Move(*this, b)});
        b = end;
    }
    // Longest first, and the stable sort keeps lower runs ahead on ties. Only the first four are
    // kept, and slots left over stay empty after runs = {}.
    std::stable_sort(all.begin(), all.end(), [](const ByteRun& x, const ByteRun& y) {
        return x.last - x.first > y.last - y.first;
    });
    runs = {};
    std::copy_n(all.begin(), std::min(all.size(), runs.size()), runs.begin());
}

const ByteTable& FileToMemory(LinePart part) {
    return part == LinePart::Header ? AllTables().headerRead : AllTables().bodyRead;
}

const ByteTable& MemoryToFile(LinePart part) {
    return part == LinePart::Header ? AllTables().headerWrite : AllTables().bodyWrite;
}

void TranslateBytes(const char* begin, const char* end, char* out, const ByteTable& table) {
    const auto size = static_cast<std::size_t>(end - begin);
    std::size_t i = 0;
    if (size >= kVectorBytes) {
        // The vector runs are built only when at least one whole block exists.
        const VectorRuns runs(table);
        for (; i + kVectorBytes <= size; i += kVectorBytes) {
            if (runs.Translate(begin + i, out + i))
                continue;
            // In-place translation works because each block is read before its bytes are written,
            // and this fallback reads each byte before writing that same index.
            for (std::size_t k = i; k < i + kVectorBytes; ++k)
                out[k] = table[static_cast<unsigned char>(begin[k])];
        }
    }
    // The tail takes the bytes after the last whole block, so 37 bytes give two blocks and five
    // single lookups.
    for (; i < size; ++i) out[i] = table[static_cast<unsigned char>(begin[i])];
}

}  // namespace toc
