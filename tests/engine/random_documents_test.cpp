// The engine on thousands of generated malformed documents: garbage lines, stray and broken
// marker lines, unclosed blocks, empty items, very long lines and random bytes. It must not
// crash or hang (run it in the sanitizer build too), and it must keep its promises that hold
// for any input: a refused document is left alone, a converted document that got its
// new-form blocks is refused the second time, and the editor's packed text converts to the
// same lines as a list.
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "engine/document_kind_dictionary.h"
#include "engine/toc_recognizer.h"
#include "engine/upper_case_words_dict.h"
#include "store/code_page.h"
#include "store/marker_line.h"
#include "store/packed_lines.h"

namespace toc {
namespace {

// Builds a random document as lines of code page 1251 from a std::mt19937 seeded once. The
// engine's raw numbers are fixed by the standard, but std::uniform_int_distribution's mapping is
// up to the library, so the documents for a seed can vary between standard libraries; the checks
// hold for any input.
class RandomDocument {
public:
    explicit RandomDocument(std::uint32_t seed) : random_(seed) {
        // Heading starts, numbering, note openings, document kinds, control bytes, tabs, carriage
        // returns and a word split by a hyphen, converted once so that Pieces only concatenates
        // them.
        for (const char* piece : {"Статья ",
                                  "Статья 5.",
                                  "СТАТЬЯ 12. ",
                                  "Глава ",
                                  "ГЛАВА 1",
                                  "РАЗДЕЛ ",
                                  "РАЗДЕЛ IV.",
                                  "ЧАСТЬ ",
                                  "§ 3. ",
                                  "ОБЩАЯ ЧАСТЬ",
                                  "ОСОБЕННАЯ ЧАСТЬ",
                                  "Приложение",
                                  "Приложение N ",
                                  "Приложение N 1.",
                                  "ПРИЛОЖЕНИЕ.",
                                  "Утвержден",
                                  "Таблица",
                                  "ТАБЛИЦА ",
                                  "1. ",
                                  "1.2. ",
                                  "1.2.3.4.5.6. ",
                                  "IV. ",
                                  "X.",
                                  "*",
                                  "**",
                                  "(в ред.",
                                  " ст. ",
                                  " ст. 12-15",
                                  "-",
                                  " - ",
                                  "12-15",
                                  "N",
                                  "NN",
                                  "ЗАКОН",
                                  "ФЕДЕРАЛЬНЫЙ ЗАКОН",
                                  "КОДЕКС",
                                  "УКАЗ",
                                  "Россия",
                                  "Федерации",
                                  "ФОРМА N 1. ",
                                  "  ",
                                  ".",
                                  "\x01",
                                  "\x02",
                                  "\x03",
                                  "\x04",
                                  "\x04\x04",
                                  "\t",
                                  "\r",
                                  "Положе-",
                                  "  ние",
                                  "общие положения",
                                  "Общие Положения РФ"})
            pieces_.push_back(Utf8ToCp1251(piece));
    }

    Lines Make() {
        Lines lines;
        // One document in eight is empty; the rest have 0 to 119 lines, so an empty document can
        // also come from the second roll.
        const int count = Roll(8) == 0 ? 0 : Roll(120);
        for (int i = 0; i < count; ++i) lines.push_back(Line());
        return lines;
    }

private:
    // Uniform over 0 to n - 1; n must be at least 1.
    int Roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    std::string Line() {
        // Out of 14: two empty lines, three valid markers, one broken marker, one run of random
        // bytes, one long or blank line, and six built from pieces.
        switch (Roll(14)) {
            case 0:
            case 1:
                return std::string();
            case 2:
            case 3:
            case 4:
                // Any of the kMarkerCount markers, taken by index.
                return MarkerLine(static_cast<Marker>(Roll(kMarkerCount)));
            case 5:
                return BrokenMarker();
            case 6:
                return RandomBytes(Roll(100));
            case 7:
                // One time in ten a line of 2000 to 7999 random bytes; otherwise 0 to 69 spaces.
                return Roll(10) == 0 ? RandomBytes(2000 + Roll(6000)) : std::string(Roll(70), ' ');
            default:
                return Pieces(1 + Roll(6));
        }
    }

    // Each piece is followed by a number from 0 to 29 one time in three; one line in twenty is
    // padded with more pieces to at least 3000 bytes.
    std::string Pieces(int count) {
        std::string line;
        for (int i = 0; i < count; ++i) {
            line += pieces_[Roll(static_cast<int>(pieces_.size()))];
            if (Roll(3) == 0)
                line += std::to_string(Roll(30));
        }
        if (Roll(20) == 0)
            while (line.size() < 3000) line += pieces_[Roll(static_cast<int>(pieces_.size()))];
        return line;
    }

    // Every byte value can appear, including zero and bytes above 127.
    std::string RandomBytes(int size) {
        std::string bytes(size, '\0');
        for (char& c : bytes) c = static_cast<char>(Roll(256));
        return bytes;
    }

    // Marker lines one byte short or long, with a wrong byte, or followed by text.
    std::string BrokenMarker() {
        // One of four damages: the last byte removed, a '-' added, one byte overwritten, or a
        // piece appended.
        std::string line = MarkerLine(static_cast<Marker>(Roll(kMarkerCount)));
        switch (Roll(4)) {
            case 0:
                line.pop_back();
                break;
            case 1:
                line += '-';
                break;
            case 2:
                // The new byte can by chance equal the old one, leaving a valid marker.
                line[Roll(static_cast<int>(line.size()))] = static_cast<char>(Roll(256));
                break;
            default:
                line += Pieces(1);
        }
        return line;
    }

    // Shared by every Make call, so each document depends on all those generated before it.
    std::mt19937 random_;
    std::vector<std::string> pieces_;
};

// Any ShowError call counts as a refusal; the message itself is ignored.
struct RefusalHost : EngineHost {
    void ShowError(const std::string&) override { refused = true; }
    bool refused = false;
};

// Converts a copy; true when the engine refused it.
bool Convert(const Lines& lines, Lines& converted, TocItems* items,
             const CUpperCaseWordsDict& words, const DocumentKindDictionary& kinds) {
    RefusalHost host;
    // Run edits in place, so the copy is converted and the original stays available for
    // comparison.
    converted = lines;
    TocRecognizer recognizer(words, kinds, EngineVariant::Convert, &host);
    recognizer.Run(converted);
    // Items are optional, since the second conversion checks only the refusal and the text.
    if (items)
        *items = recognizer.items;
    return host.refused;
}

// The same conversion of a packed copy, unpacked; true when the engine refused it.
bool ConvertPacked(const Lines& lines, Lines& converted, const CUpperCaseWordsDict& words,
                   const DocumentKindDictionary& kinds) {
    RefusalHost host;
    // The same lines in the editor's packed form; Copy over the whole range unpacks them for the
    // comparison.
    PackedLines packed(lines);
    TocRecognizer(words, kinds, EngineVariant::Convert, &host).Run(packed);
    converted = packed.Copy(0, packed.size());
    return host.refused;
}

// A fixed seed and SCOPED_TRACE let a failing document be found again by its number.
TEST(RandomDocumentsTest, EngineSurvivesMalformedDocuments) {
    CUpperCaseWordsDict words;
    DocumentKindDictionary kinds;
    // The kinds include "*" and an empty entry, so the dictionary itself carries edge cases.
    for (const char* kind : {"ЗАКОН", "ФЕДЕРАЛЬНЫЙ ЗАКОН", "КОДЕКС", "УКАЗ", "*", ""})
        kinds.kinds.push_back(Utf8ToCp1251(kind));
    RandomDocument generator(20240611);
    for (int document = 0; document < 3000; ++document) {
        SCOPED_TRACE("document " + std::to_string(document));
        const Lines original = generator.Make();

        // The scan variant runs without a host and only has to finish; its output is not checked.
        Lines scanned = original;
        TocRecognizer scan(words, kinds, EngineVariant::Scan);
        scan.Run(scanned);

        Lines converted;
        TocItems items;
        const bool refused = Convert(original, converted, &items, words, kinds);
        Lines packed;
        // The list and packed conversions must agree on refusal first and then on every line;
        // ASSERT stops the test at the first document that differs.
        ASSERT_EQ(ConvertPacked(original, packed, words, kinds), refused);
        ASSERT_EQ(packed, converted) << "the packed text converted otherwise";
        // A refused document must come back untouched, and it is not converted again.
        if (refused) {
            ASSERT_EQ(converted, original) << "a refused document was changed";
            continue;
        }
        Lines again;
        // Two items or more are written as new-form blocks.
        if (items.size() >= 2) {
            // A document that holds the new-form blocks must be refused, so the second result must
            // equal its input; with fewer than two items nothing is expected of a second pass.
            ASSERT_TRUE(Convert(converted, again, nullptr, words, kinds))
                << "a converted document was not refused the second time";
            ASSERT_EQ(again, converted) << "a refused document was changed";
        }
    }
}

}  // namespace
}  // namespace toc
