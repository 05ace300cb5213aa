// A document through the converter, as Tocvert runs it (the body loaded into the packed text
// and converted there, then the save; the same lines as a list's conversion) and as tocbatch
// convert runs it (judged, written through the editor's round trip). Both judge alike. Once the conversion has written its blocks, converting the result
// again changes nothing: it is refused as the new form. A conversion that wrote none may
// still have taken old blocks out, and then a second run can find what the items of those
// blocks hid as their near duplicates: that is the converter's rule, not checked here.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "cli/document_converter.h"
#include "engine/toc_recognizer.h"
#include "fuzz/fuzz_support.h"
#include "store/cp1251_literal.h"
#include "store/document_lines.h"
#include "store/marker_line.h"
#include "store/packed_lines.h"

namespace {

using toc::operator""_cp;

using toc::fuzz::FixedDate;
using toc::fuzz::WriteInput;

class RefusalHost final : public toc::EngineHost {
public:
    void ShowError(const std::string&) override { refused = true; }
    bool refused = false;
};

const toc::cli::Dictionaries& Dictionaries() {
    static const toc::cli::Dictionaries dictionaries = [] {
        toc::cli::Dictionaries d;
        for (const std::string_view kind : {"ЗАКОН"_cp, "КОДЕКС"_cp, "ПОСТАНОВЛЕНИЕ"_cp})
            d.kinds.kinds.emplace_back(kind);
        return d;
    }();
    return dictionaries;
}

struct Converted {
    bool refused = false;
    bool changed = false;
    bool wroteBlocks = false;
    std::string bytes;  // what the save writes
};

bool HasNewFormBlock(const toc::Lines& lines) {
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        if (toc::BeginsWithMarker(lines[i], toc::Marker::TocOpen) && lines[i + 1].starts_with('*'))
            return true;
    return false;
}

// The engine on the lines; whether it refused them.
template <typename Text>
bool Refused(Text& lines) {
    RefusalHost host;
    toc::TocRecognizer(Dictionaries().upperWords, Dictionaries().kinds,
                       toc::EngineVariant::Convert, &host)
        .Run(lines);
    return host.refused;
}

// Tocvert: the engine on the body loaded as the editor's packed text; the save writes what
// it gives.
Converted ConvertAsTocvert(const std::string& path) {
    toc::NullReporter reporter;
    toc::DocumentLines document(reporter, FixedDate());
    toc::PackedLines packed;
    TOC_FUZZ_CHECK(document.Load(path, &packed));
    const bool packedRefused = Refused(packed);
    TOC_FUZZ_CHECK(document.Load(path));
    toc::Lines lines = document.body;
    Converted result;
    result.refused = Refused(lines);
    TOC_FUZZ_CHECK(packedRefused == result.refused);
    TOC_FUZZ_CHECK(packed.Copy(0, packed.size()) == lines);
    if (result.refused)
        TOC_FUZZ_CHECK(lines == document.body);
    result.changed = lines != document.body;
    result.wroteBlocks = result.changed && HasNewFormBlock(lines);
    document.body = std::move(lines);
    result.bytes = document.FileBytes();
    return result;
}

toc::cli::Outcome ConvertAsTocbatch(const std::string& source, const std::string& target) {
    toc::cli::ConvertOptions options;
    options.noBackup = true;
    options.noDates = true;
    const toc::cli::DocumentConverter converter(options, Dictionaries(), FixedDate());
    return converter.Convert({source, target, {}}).outcome;
}

bool LeftAlone(toc::cli::Outcome outcome) {
    return outcome == toc::cli::Outcome::Unchanged ||
           outcome == toc::cli::Outcome::AlreadyConverted;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // A text cut off at an end-of-file byte is refused by tocbatch; that refusal is tested
    // elsewhere.
    if (toc::HiddenTextAfterEndOfFile(input))
        return 0;
    const std::string source = WriteInput("d.rla", input);

    const Converted tocvert = ConvertAsTocvert(source);
    const Converted again = ConvertAsTocvert(WriteInput("tocvert.rla", tocvert.bytes));
    if (tocvert.wroteBlocks)
        TOC_FUZZ_CHECK(again.refused);

    const std::string target = (toc::fuzz::WorkFolder() / "tocbatch.rla").string();
    std::filesystem::remove(target);
    const toc::cli::Outcome outcome = ConvertAsTocbatch(source, target);
    TOC_FUZZ_CHECK(outcome != toc::cli::Outcome::Failed);
    // Both judge the same engine run.
    TOC_FUZZ_CHECK((outcome == toc::cli::Outcome::AlreadyConverted) == tocvert.refused);
    TOC_FUZZ_CHECK((outcome == toc::cli::Outcome::Converted) == tocvert.changed);
    if (outcome != toc::cli::Outcome::Converted) {
        TOC_FUZZ_CHECK(!std::filesystem::exists(target));
        return 0;
    }
    if (!tocvert.wroteBlocks)
        return 0;
    const std::string second = (toc::fuzz::WorkFolder() / "tocbatch2.rla").string();
    std::filesystem::remove(second);
    TOC_FUZZ_CHECK(LeftAlone(ConvertAsTocbatch(target, second)));
    TOC_FUZZ_CHECK(!std::filesystem::exists(second));
    return 0;
}
