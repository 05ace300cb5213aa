#pragma once
// A modern Russian code written from scratch, as an editor's archive holds one: parts,
// sections, subsections, chapters and paragraphs in title blocks; articles with inserted
// numbers in every form, repealed and titleless ones, long titles; amendment notes directly
// under headings; body text full of numbered parts, dates and references to other articles.
// Beside the document, the table of contents an editor expects of it, written from what
// was generated (never from the engine). Seeded and deterministic.
#include <cstdint>
#include <string>
#include <vector>

#include "store/lines.h"

namespace toc::modern_code {

// The structural ranks of a code, outermost first; and an annex, which stands outside
// them (at level 0, as the converter puts every annex).
enum class Rank { Part, Section, Subsection, Chapter, Paragraph, Article, Annex };

// How the expected levels follow the ranks.
enum class LevelRule {
    // One level below the nearest heading before it of a higher rank (0 without one): a
    // chapter of a section without subsections lies right below the section, the articles
    // of a chapter without paragraphs right below the chapter.
    Nesting,
    // The place of the heading's rank among the ranks the whole code uses: every chapter at
    // one level, every article at one level, whatever lies between.
    Rank,
};

struct CodeOptions {
    std::uint32_t seed = 1;
    int articles = 3000;  // about this many articles, the inserted ones included
    bool parts = true;
    // "ОБЩАЯ ЧАСТЬ", "ОСОБЕННАЯ ЧАСТЬ" in place of "ЧАСТЬ ПЕРВАЯ", "ЧАСТЬ ВТОРАЯ" ...
    bool generalAndSpecialParts = false;
    bool sections = true;
    bool subsections = true;     // in some sections
    bool paragraphs = true;      // in some chapters
    bool notes = true;           // an amendment note under about one heading in five
    bool oldFormBlocks = false;  // an old-form TOC block in front of every heading
    LevelRule levels = LevelRule::Nesting;
};

// One item of the table of contents the document should get.
struct ExpectedItem {
    Rank rank = Rank::Article;
    // 0 is the outermost; by the options' rule, under which a rank the code does not use
    // takes no level either way (a code of chapters and articles: chapters 0, articles 1).
    int level = 0;
    // The body line the item's block must stand in front of: the heading's title-block
    // marker, or the article's first line (old-form blocks counted).
    int line = 0;
    // Code page 1251, the words joined by single spaces, as the converter writes a heading
    // it reads right: the keyword with a capital initial ("СТАТЬЯ 2.9." gives "Статья
    // 2.9."), the number whole ("Глава 14.4-1.", a dashed article "12 - 1." joined to
    // "12-1."), the title as the text has it, no amendment note; a chapter at level 0 with
    // its title in capitals (the converter's rule for top-level chapters); a short part
    // heading with the full stop the converter adds ("ЧАСТЬ ПЕРВАЯ."); a repealed or
    // titleless article by its number alone ("Статья 34.1", "Статья 12 - 1").
    std::string text;
};

struct ModernCode {
    Lines header;  // the numbered fields, ending with the "$18" line
    Lines body;    // code page 1251, as the store holds a body
    std::vector<ExpectedItem> toc;
};

ModernCode GenerateModernCode(const CodeOptions& options);

// The whole source file: header and body in code page 866, CR LF between the lines.
std::string ModernCodeFile(const ModernCode& code);

// The document-kind titles the checker hands the engine (none of them stands alone in the
// generated title block, so no title item is expected).
Lines ModernCodeKinds();

struct CodeVariant {
    std::string name;  // ASCII, usable in a test's name
    CodeOptions options;
};

// The whole code with and without old-form blocks, and the smaller shapes: a code of
// chapters and articles only (with and without old-form blocks), sections that follow the
// last article of the previous section, a part after a chapter.
std::vector<CodeVariant> ModernCodeVariants(int articles = 3000);

}  // namespace toc::modern_code
