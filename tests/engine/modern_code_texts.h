#pragma once
// The words a generated code is made of: titles of each rank, sentences of the body, the
// amendment notes printed under headings, dates and law numbers. Code page 1251.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "modern_code_generator.h"
#include "store/lines.h"

namespace toc::modern_code {

// A small generator of our own, so that a seed gives the same code with every standard
// library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ULL + 1) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    int Roll(int n) {
        return n <= 1 ? 0 : static_cast<int>(Next() % static_cast<std::uint64_t>(n));
    }
    bool OneIn(int n) { return Roll(n) == 0; }

private:
    std::uint64_t state_;
};

std::string Cp1251(std::string_view utf8);

std::string Roman(int number);    // 1 is "I"
std::string PartName(int index);  // 0 is "ПЕРВАЯ"
// Titles as codes write them: sections and subsections in capitals, the rest with a
// capital initial.
std::string SectionTitle(Random& random);
std::string SubsectionTitle(Random& random);
std::string ChapterTitle(Random& random);
std::string ParagraphTitle(Random& random);
std::string ArticleTitle(Random& random);
// The title lengthened by pieces, none twice, to at least length characters (or by all
// of them).
std::string LongerTitle(std::string title, std::size_t length, Random& random);

// Sentences of an article's text, none twice running, with dates, law numbers and
// references to articles before article and to chapters up to chapter.
std::string Sentences(Random& random, int count, int article, int chapter);
// An item of a list, ending with ";", and the mark in front of it ("1)" or "а)").
std::string ListItem(Random& random, int article, int chapter);
std::string ListMark(int index, bool letters);

std::string Date(Random& random);  // "31.07.2023"
std::string Law(Random& random);   // "N 389-ФЗ"

// The note official texts print under a heading of this rank, in one of their forms, in
// any letter case, some over two lines (the second opening with the date).
Lines Note(Rank rank, Random& random);

// Words wrapped into lines of at most width characters: the first line begins with first,
// every further one with indent spaces.
Lines Wrap(std::string_view text, std::size_t width, std::size_t indent,
           std::string_view first = {});

}  // namespace toc::modern_code
