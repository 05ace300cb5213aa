// modern_code_share [ARTICLES] [--seed N] [--write FOLDER] [--list N] [--by-rank]: generates the
// modern code in each of its variants and prints, with the extended recognition off and on,
// the share of the items of the expected table of contents that the converter writes right
// (text, level and place), and how many of each kind of difference it makes. With --write,
// each variant is also saved as FOLDER/NAME.rla, beside NAME.expected (level, line and text
// of each item, UTF-8). With --list, the first N differences of each kind are shown; with
// --by-rank, the expected levels follow the rank alone (every chapter at one level), not
// the nesting. --seed picks another generated code of the same shape.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "engine/modern_code_checker.h"
#include "engine/modern_code_generator.h"
#include "store/code_page.h"

namespace {

void Write(const std::string& folder, const toc::modern_code::CodeVariant& variant,
           const toc::modern_code::ModernCode& code) {
    std::ofstream(folder + "/" + variant.name + ".rla", std::ios::binary)
        << toc::modern_code::ModernCodeFile(code);
    std::ofstream expected(folder + "/" + variant.name + ".expected", std::ios::binary);
    for (const toc::modern_code::ExpectedItem& item : code.toc)
        expected << item.level << '\t' << item.line << '\t' << toc::Cp1251ToUtf8(item.text) << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    int articles = 3000;
    std::string folder;
    std::size_t listed = 0;
    bool byRank = false;
    std::uint32_t seed = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--write") == 0 && i + 1 < argc)
            folder = argv[++i];
        else if (std::strcmp(argv[i], "--by-rank") == 0)
            byRank = true;
        else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc)
            seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        else if (std::strcmp(argv[i], "--list") == 0 && i + 1 < argc)
            listed = std::strtoul(argv[++i], nullptr, 10);
        else
            articles = std::atoi(argv[i]);
    }
    if (articles <= 0) {
        std::fprintf(
            stderr,
            "usage: modern_code_share [ARTICLES] [--seed N] [--write FOLDER] [--list N] [--by-rank]\n");
        return 2;
    }
    for (toc::modern_code::CodeVariant variant : toc::modern_code::ModernCodeVariants(articles)) {
        variant.options.seed = seed;
        if (byRank)
            variant.options.levels = toc::modern_code::LevelRule::Rank;
        const toc::modern_code::ModernCode code =
            toc::modern_code::GenerateModernCode(variant.options);
        if (!folder.empty())
            Write(folder, variant, code);
        for (const bool extended : {false, true}) {
            toc::EngineOptions options;
            options.extended = extended;
            const toc::modern_code::TocComparison comparison =
                toc::modern_code::CheckModernCode(code, options);
            std::printf("%-24s %-10s %s", variant.name.c_str(), extended ? "extended" : "standard",
                        toc::modern_code::DescribeComparison(comparison, listed).c_str());
        }
    }
    return 0;
}
