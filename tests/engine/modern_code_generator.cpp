/*
 * Builds a synthetic code document together with the table of contents expected of it, driven by a
 * Random seeded from the options so the same options give the same output. Generator::Run fills
 * the header, the opening, then the structure of parts, sections, subsections, chapters,
 * paragraphs and articles, then the signature and annex, and last assigns levels. Each heading
 * goes through Emit, which appends its lines to the body and records an ExpectedItem whose line is
 * the body's size at that moment, plus a per-item text for level 0 that AssignLevels swaps in.
 * ModernCodeFile turns the result into a code page 866 file, and ModernCodeVariants lists the
 * option sets the tests run.
 */
#include "modern_code_generator.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "engine/text.h"
#include "modern_code_texts.h"
#include "store/code_page.h"
#include "store/marker_line.h"

namespace toc::modern_code {
namespace {

// Converts a UTF-8 literal into code page 1251, the form the header and body lines are kept in
// here.
std::string C(std::string_view utf8) {
    return Cp1251(utf8);
}

// One run's state: the options, the Random seeded from them, the code built so far, and article
// and section counters that carry on across chapters and sections.
class Generator {
public:
    // Holds options by reference, so the options must outlive the generator; GenerateModernCode
    // uses it as a temporary within one expression.
    explicit Generator(const CodeOptions& options) : options_(options), random_(options.seed) {}

    ModernCode Run();

private:
    // Everything Emit needs for one heading: the body lines, the expected item text, and the title
    // and number from which Emit builds a chapter's capitalised level-0 text.
    struct Heading {
        Rank rank;
        Lines lines;              // as the text holds it (code page 1251)
        Lines oldFormLines;       // what an old-form block in front of it holds
        std::string expected;     // the item text before the level's case rule
        std::string title;        // the title alone, for the level's case rule
        std::string number;       // keyword and number ("Глава 3.2."), for the case rule
        bool titleBlock = false;  // an article written as a title block
    };

    void Header();
    void Opening();
    void Closing();
    void Structure();
    void Chapter(int chapter, const std::string& number, int articles);
    void Articles(int count, int chapter, bool chapterPrefixed, const std::string& chapterNumber);
    void Article(const std::string& number, int chapter, bool spacedDash);
    void BodyText(int chapter);
    void Emit(Heading heading);
    void AssignLevels();
    // Appends an empty line only when the body is non-empty and its last line is not already
    // empty, so repeated calls never give two blank lines and the body never starts with one.
    void Blank() {
        if (!code_.body.empty() && !code_.body.back().empty())
            code_.body.emplace_back();
    }
    std::string NextSectionNumber();

    const CodeOptions& options_;
    Random random_;
    ModernCode code_;
    std::vector<std::string> topLevelTexts_;  // an item's text at level 0, if another
    int article_ = 0;                         // the last base article number
    // The last base section number; an inserted section such as "V.1" reuses it without raising
    // it.
    int section_ = 0;
};

void Generator::Emit(Heading heading) {
    Blank();
    // With old-form blocks, the block goes first and holds oldFormLines when set (an article
    // keyword in capitals), else the heading's own lines.
    if (options_.oldFormBlocks) {
        code_.body.push_back(MarkerLine(Marker::TocOpen));
        const Lines& lines = heading.oldFormLines.empty() ? heading.lines : heading.oldFormLines;
        code_.body.insert(code_.body.end(), lines.begin(), lines.end());
        code_.body.push_back(MarkerLine(Marker::TocClose));
    }
    ExpectedItem item;
    item.rank = heading.rank;
    // Taken after the old-form block is written, so the item points at the title marker or the
    // article's first line, and the block stands right before it.
    item.line = static_cast<int>(code_.body.size());
    item.text = heading.expected;
    code_.toc.push_back(std::move(item));
    // A chapter at the outermost level has its title in capitals, as the converter writes a
    // top-level chapter; below it, and for paragraphs and articles, the title stays as the
    // text has it. Parts, sections and subsections are written in capitals anyway.
    topLevelTexts_.push_back(heading.rank == Rank::Chapter
                                 ? heading.number + " " + UpperCase(heading.title)
                                 : std::string());

    // Every rank but an article gets a title block; an article only when marked titleBlock.
    const bool block = heading.rank != Rank::Article || heading.titleBlock;
    // With notes off, short-circuiting skips the OneIn call, so switching notes changes the random
    // sequence for everything after.
    const bool note = options_.notes && random_.OneIn(5);
    if (block)
        code_.body.push_back(MarkerLine(Marker::Title));
    code_.body.insert(code_.body.end(), heading.lines.begin(), heading.lines.end());
    if (note) {
        // Mostly directly under the heading, sometimes after a blank line, as official
        // texts print them.
        if (!block && random_.OneIn(4))
            code_.body.emplace_back();
        // The note lies inside the title block when there is one, before its end marker.
        const Lines lines = Note(heading.rank, random_);
        code_.body.insert(code_.body.end(), lines.begin(), lines.end());
    }
    if (block)
        code_.body.push_back(MarkerLine(Marker::BlockEnd));
    // Every heading ends with a blank line, which the next Blank call sees and does not double.
    code_.body.emplace_back();
}

// Field lines alternate with their values; the value slot at index 1 is then overwritten with the
// generated base number.
void Generator::Header() {
    // Seed 1 gives 200001; any seed gives a number from 200000 to 299999.
    const std::uint32_t number = 200000 + options_.seed % 100000;
    for (const char* line :
         {"$0  Номер в базе", "", "$1  Вид документа", "КОДЕКС", "$2  Название документа",
          "Процессуальный кодекс Российской Федерации", "$100  Дата ввода/изменения", "01.09.2024",
          "$101  Дата ввода текста", "14.11.2002", "$18  Текст документа"})
        code_.header.push_back(C(line));
    code_.header[1] = std::to_string(number);
}

void Generator::Opening() {
    for (const char* line :
         {"", "РОССИЙСКАЯ ФЕДЕРАЦИЯ", "", "ПРОЦЕССУАЛЬНЫЙ КОДЕКС", "РОССИЙСКОЙ ФЕДЕРАЦИИ"})
        code_.body.push_back(C(line));
    // The leading empty line becomes the title marker so a title block opens the body; this relies
    // on the body being empty, as Run ensures by calling Opening first.
    code_.body[0] = MarkerLine(Marker::Title);
    code_.body.push_back(MarkerLine(Marker::BlockEnd));
    code_.body.emplace_back();
    code_.body.push_back(MarkerLine(Marker::Right));
    for (const char* line : {"Принят", "Государственной Думой", "23 октября 2002 года"})
        code_.body.push_back(C(line));
    code_.body.push_back(MarkerLine(Marker::BlockEnd));
    code_.body.emplace_back();
    code_.body.push_back(MarkerLine(Marker::Centred));
    code_.body.push_back(C("Список изменяющих документов"));
    // Date and Law draw from random_, so the order of these calls fixes the sequence the structure
    // sees later.
    code_.body.push_back(C("(в ред. Федеральных законов от ") + Date(random_) + " " + Law(random_) +
                         ",");
    code_.body.push_back(C("от ") + Date(random_) + " " + Law(random_) + ")");
    code_.body.push_back(MarkerLine(Marker::BlockEnd));
    code_.body.emplace_back();
}

void Generator::Closing() {
    Blank();
    code_.body.push_back(MarkerLine(Marker::Right));
    for (const char* line : {"Президент", "Российской Федерации", "В.ПЕТРОВ"})
        code_.body.push_back(C(line));
    code_.body.push_back(MarkerLine(Marker::BlockEnd));
    code_.body.emplace_back();
    for (const char* line : {"Москва, Кремль", "14 ноября 2002 года", "N 138-ФЗ"})
        code_.body.push_back(C(line));
    code_.body.emplace_back();

    // An annex after the signature: its header right-aligned, its title a title block. No
    // old-form block stands in front of it: an annex is read the standard way.
    const std::string title = C("ПЕРЕЧЕНЬ ДОКУМЕНТОВ, ПРИЛАГАЕМЫХ К ЗАЯВЛЕНИЮ");
    // The converter writes an annex's number without its "N", the title in capitals.
    code_.toc.push_back(
        {Rank::Annex, 0, static_cast<int>(code_.body.size()), C("Приложение 1. ") + title});
    // An empty entry keeps topLevelTexts_ in step with code_.toc, one entry per item, as
    // AssignLevels indexes both by the same position.
    topLevelTexts_.emplace_back();
    code_.body.push_back(MarkerLine(Marker::Right));
    for (const char* line : {"Приложение N 1", "к Процессуальному кодексу", "Российской Федерации"})
        code_.body.push_back(C(line));
    code_.body.push_back(MarkerLine(Marker::BlockEnd));
    code_.body.emplace_back();
    code_.body.push_back(MarkerLine(Marker::Title));
    code_.body.push_back(title);
    code_.body.push_back(MarkerLine(Marker::BlockEnd));
    code_.body.emplace_back();
    code_.body.push_back(C("    1. Копия документа, удостоверяющего личность заявителя."));
    code_.body.push_back(C("    2. Документ, подтверждающий уплату государственной пошлины."));
}

// With section_ 5, an insertion gives "V.1" or "V.2" and leaves section_ at 5; otherwise the next
// numeral, "VI". No insertion comes before the first section.
std::string Generator::NextSectionNumber() {
    // An inserted section now and then ("Раздел V.1."), after the one it follows.
    if (section_ > 0 && random_.OneIn(5))
        return Roman(section_) + "." + std::to_string(1 + random_.Roll(2));
    return Roman(++section_);
}

void Generator::Structure() {
    // One chapter per nine articles, at least two: 600 articles give 66 chapters, 40 give 4.
    const int chapters = std::max(2, options_.articles / 9);
    // Two parts for the general and special split, four numbered parts otherwise, none when parts
    // are off.
    const int parts = !options_.parts ? 0 : options_.generalAndSpecialParts ? 2 : 4;
    int articlesLeft = options_.articles;
    int chapter = 0;
    int sinceSection = 0;
    bool subsections = false;
    int subsection = 0;
    for (int c = 0; c < chapters; ++c) {
        // A part starts where c * parts / chapters steps up from chapter c - 1: with 66 chapters
        // and 4 parts, chapter 17 gives 68/66 = 1 against 64/66 = 0. At c = 0 both sides truncate
        // to 0, hence the separate c == 0 test.
        const bool partStart = parts > 0 && c * parts / chapters != (c - 1) * parts / chapters;
        if (partStart || c == 0) {
            if (parts > 0) {
                const int part = c * parts / chapters;
                Heading heading{Rank::Part, {}, {}, {}, {}, {}};
                std::string text;
                if (options_.generalAndSpecialParts) {
                    text = C(part == 0 ? "ОБЩАЯ ЧАСТЬ" : "ОСОБЕННАЯ ЧАСТЬ");
                    heading.expected = text;
                } else {
                    text = C("ЧАСТЬ ") + PartName(part);
                    // The converter ends a short part heading with a full stop.
                    heading.expected = text + ".";
                }
                heading.lines = {text};
                Emit(heading);
            }
        }
        // A section is forced after five chapters, and from the second on comes one time in four;
        // part starts and the first chapter open one as well.
        const bool sectionDue = sinceSection >= 5 || (sinceSection >= 2 && random_.OneIn(4));
        if (options_.sections && (partStart || c == 0 || sectionDue)) {
            sinceSection = 0;
            const std::string number = NextSectionNumber();
            const bool capitals = random_.OneIn(3);
            const std::string keyword = C(capitals ? "РАЗДЕЛ " : "Раздел ");
            const std::string title = SectionTitle(random_);
            Heading heading{Rank::Section, {}, {}, {}, title, {}};
            heading.lines = Wrap(keyword + number + ". " + title, 66, 0);
            // The expected text uses the keyword with a capital initial whichever case the body
            // line has.
            heading.expected = C("Раздел ") + number + ". " + title;
            Emit(heading);
            // Whether this section has subsections is drawn once per section, and their numbering
            // restarts.
            subsections = options_.subsections && random_.OneIn(2);
            subsection = 0;
        }
        ++sinceSection;
        // The first chapter of a section with subsections always gets one, later chapters one time
        // in three.
        if (subsections && (sinceSection == 1 || random_.OneIn(3))) {
            std::string number = std::to_string(++subsection);
            // An insertion steps back: with subsection 3 it writes "2.1" and leaves the counter at
            // 2, so the next plain one is 3 again.
            if (subsection > 1 && random_.OneIn(6))
                number = std::to_string(--subsection) + ".1";
            const std::string title = SubsectionTitle(random_);
            Heading heading{Rank::Subsection, {}, {}, {}, title, {}};
            heading.lines = Wrap(C("Подраздел ") + number + ". " + title, 66, 0);
            heading.expected = C("Подраздел ") + number + ". " + title;
            Emit(heading);
        }
        // Chapters inserted after the one they follow: "Глава 3.2.", "Глава 14.4-1.".
        std::string number;
        // An inserted chapter keeps the counter: after chapter 3 it may be "3.2" or "3.2-1", and
        // its articles still get chapter 3.
        if (chapter > 0 && random_.OneIn(7)) {
            number = std::to_string(chapter) + "." + std::to_string(1 + random_.Roll(4));
            if (random_.OneIn(3))
                number += "-1";
        } else {
            number = std::to_string(++chapter);
        }
        // Remaining articles spread evenly over remaining chapters, shifted by Roll(5) - 2 when
        // the share exceeds four, at least one per chapter: 600 over 66 chapters gives a share of
        // 9.
        const int share = articlesLeft / (chapters - c);
        const int count = std::max(1, share + (share > 4 ? random_.Roll(5) - 2 : 0));
        articlesLeft -= count;
        Chapter(chapter, number, count);
    }
}

void Generator::Chapter(int chapter, const std::string& number, int articles) {
    std::string title = ChapterTitle(random_);
    if (random_.OneIn(5))
        title = LongerTitle(title, 90 + random_.Roll(60), random_);
    Heading heading{Rank::Chapter, {}, {}, {}, title, C("Глава ") + number + "."};
    heading.lines = Wrap(heading.number + " " + title, 66, 0);
    // The expected text keeps the title as written; Emit records the capitalised form for level 0
    // separately.
    heading.expected = heading.number + " " + title;
    Emit(heading);

    // Some chapters number their articles after themselves ("Статья 5.35.").
    const bool prefixed = number.find_first_of(".-") == std::string::npos && random_.OneIn(12);
    // Paragraphs need the option, at least four articles and a one-in-four draw; otherwise the
    // articles follow the chapter heading directly.
    if (!options_.paragraphs || articles < 4 || !random_.OneIn(4)) {
        Articles(articles, chapter, prefixed, number);
        return;
    }
    const int paragraphs = 2 + random_.Roll(3);
    int left = articles;
    int paragraph = 0;
    for (int p = 0; p < paragraphs; ++p) {
        std::string numberText = std::to_string(++paragraph);
        if (paragraph > 1 && random_.OneIn(4))
            numberText = std::to_string(--paragraph) + ".1";
        const std::string ptitle = ParagraphTitle(random_);
        Heading sign{Rank::Paragraph, {}, {}, {}, ptitle, {}};
        sign.lines = {C("§ ") + numberText + ". " + ptitle};
        sign.expected = sign.lines.front();
        Emit(sign);
        // The last paragraph takes what is left, earlier ones an even share of it, at least one: 9
        // articles over 3 paragraphs give 3, then 6 / 2 = 3, then 3.
        const int count = p + 1 == paragraphs ? left : std::max(1, left / (paragraphs - p));
        left -= count;
        Articles(count, chapter, prefixed, number);
    }
}

void Generator::Articles(int count, int chapter, bool chapterPrefixed,
                         const std::string& chapterNumber) {
    int inChapter = 0;
    // emitted counts inserted articles too, so count is an approximate total rather than a count
    // of base numbers.
    for (int emitted = 0; emitted < count;) {
        // Prefixed chapters number articles "chapter.k" from 1, take no insertions and leave
        // article_ untouched.
        if (chapterPrefixed) {
            Article(chapterNumber + "." + std::to_string(++inChapter), chapter, false);
            ++emitted;
            continue;
        }
        // Base numbers run on across the whole code through article_.
        const std::string base = std::to_string(++article_);
        Article(base, chapter, false);
        ++emitted;
        // Articles inserted after it, a quarter of them all, in every form amendments use.
        if (emitted >= count || !random_.OneIn(4))
            continue;
        // Six insertion forms: ".1" with an optional ".2", ".1" then ".1.1", "-1", "-1" printed
        // with a spaced dash, ".1" then ".1а", and a single ".n".
        switch (random_.Roll(6)) {
            case 0:
                Article(base + ".1", chapter, false);
                if (random_.OneIn(2))
                    Article(base + ".2", chapter, false);
                emitted += 1;
                break;
            case 1:
                Article(base + ".1", chapter, false);
                Article(base + ".1.1", chapter, false);
                emitted += 2;
                break;
            case 2:
                Article(base + "-1", chapter, false);
                emitted += 1;
                break;
            case 3:
                Article(base + "-1", chapter, true);
                emitted += 1;
                break;
            case 4:
                Article(base + ".1", chapter, false);
                Article(base + ".1" + C("а"), chapter, false);
                emitted += 2;
                break;
            default:
                Article(base + "." + std::to_string(1 + random_.Roll(40)), chapter, false);
                emitted += 1;
                break;
        }
    }
}

void Generator::Article(const std::string& number, int chapter, bool spacedDash) {
    // "12 - 1" as some texts print a dashed number.
    std::string written = number;
    // find expects a dash in the number; only the "-1" insertion passes spacedDash true.
    if (spacedDash) {
        const std::size_t dash = written.find('-');
        written.replace(dash, 1, " - ");
    }
    const std::string keyword = C("Статья ");
    const std::string head = keyword + written + ".";
    Heading heading{Rank::Article, {}, {}, {}, {}, head};
    // The item of an article without a title names its number, without the full stop, a
    // dashed number spaced as the converter spaces a range.
    std::string plain = number;
    if (const std::size_t dash = plain.find('-'); dash != std::string::npos)
        plain.replace(dash, 1, " - ");
    // Three values of the draw pick a repealed article with its law, one repealed in a word, or a
    // titleless one; the rest get a title.
    const int kind = random_.Roll(40);
    if (kind == 0) {  // repealed, with the law that repealed it
        heading.lines = Wrap(head + C(" Утратила силу. - Федеральный закон от ") + Date(random_) +
                                 " " + Law(random_) + ".",
                             72, 0);
        // The item names the number alone, the law's date and number kept out of it.
        heading.expected = keyword + plain;
        Emit(heading);
        // This kind gets no body text, unlike the other two short kinds.
        return;
    }
    if (kind == 1) {  // repealed in a word
        heading.lines = {head + C(random_.OneIn(2) ? " Утратила силу." : " Исключена.")};
        heading.expected = keyword + plain;
        Emit(heading);
        BodyText(chapter);
        return;
    }
    if (kind == 2) {  // no title at all
        heading.lines = {head};
        heading.expected = keyword + plain;
        Emit(heading);
        BodyText(chapter);
        return;
    }
    std::string title = ArticleTitle(random_);
    // One title in 200 is stretched with a target from 680 characters up, giving the titles of 11
    // lines and more a test looks for; otherwise one in six gets a moderately longer title.
    if (random_.OneIn(200)) {  // a few titles of 11 to 13 lines
        title = LongerTitle(title, 680 + random_.Roll(100), random_);
    } else if (random_.OneIn(6)) {
        title = LongerTitle(title, 80 + random_.Roll(150), random_);
    }
    // The first line starts with head and a space; continuation lines are indented by head's
    // length plus one so they line up under the title.
    heading.lines = Wrap(title, 72, head.size() + 1, head + " ");
    // The converter joins the words; a dashed number loses the spaces round its dash.
    heading.expected = keyword + number + ". " + title;
    // A title block and an old-form capital keyword exclude each other: the old-form draw is made
    // only when the block draw fails.
    if (random_.OneIn(40)) {
        // Some texts set an article as a title block, its keyword in capitals.
        heading.titleBlock = true;
        // Both keyword forms have the same byte length in code page 1251, so the rest of the line
        // is untouched.
        heading.lines.front().replace(0, keyword.size(), C("СТАТЬЯ "));
    } else if (options_.oldFormBlocks && random_.OneIn(8)) {
        // An old table of contents in capitals: "СТАТЬЯ 2.9. Заявления".
        heading.oldFormLines = heading.lines;
        heading.oldFormLines.front().replace(0, keyword.size(), C("СТАТЬЯ "));
    }
    Emit(heading);
    BodyText(chapter);
}

void Generator::BodyText(int chapter) {
    Blank();
    // Each paragraph is wrapped at 72 with a four-space start and followed by a blank line.
    const auto paragraph = [&](const std::string& text) {
        const Lines lines = Wrap(text, 72, 0, "    ");
        code_.body.insert(code_.body.end(), lines.begin(), lines.end());
        code_.body.emplace_back();
    };
    const int parts = 1 + random_.Roll(3);
    for (int k = 1; k <= parts; ++k) {
        // A single part is written without its "1. " prefix.
        std::string text = parts > 1 ? std::to_string(k) + ". " : std::string();
        text += Sentences(random_, 1 + random_.Roll(2), article_, chapter);
        if (!random_.OneIn(4)) {
            paragraph(text);
            continue;
        }
        paragraph(text + C(" К ним относятся:"));
        const int items = 2 + random_.Roll(3);
        const bool letters = random_.OneIn(3);
        for (int i = 0; i < items; ++i) {
            std::string item = ListMark(i, letters) + " " + ListItem(random_, article_, chapter);
            // The last list item ends with a full stop in place of its last character.
            if (i + 1 == items)
                item.back() = '.';
            paragraph(item);
        }
    }
    // A reference at the start of a paragraph, which is no heading.
    if (random_.OneIn(15)) {
        // Names an article three before the current base number, at least 1: at article_ 2 it
        // names 1.
        std::string number = std::to_string(std::max(1, article_ - 3));
        if (random_.OneIn(2))
            number += ".1";
        // Opens with the article keyword yet adds no item; the converter must not take it for a
        // heading.
        paragraph(C("Статья ") + number +
                  C(" настоящего Кодекса применяется также к отношениям, указанным в настоящей "
                    "статье."));
    }
}

void Generator::AssignLevels() {
    // The set orders ranks by enum value, outermost first, so under the Rank rule a rank's
    // position among the used ones is its level: with only chapters and articles used, chapters
    // get 0 and articles 1.
    std::set<Rank> used;
    for (const ExpectedItem& item : code_.toc)
        if (item.rank != Rank::Annex)
            used.insert(item.rank);
    std::vector<const ExpectedItem*> open;  // the headings the next one may lie inside
    for (std::size_t k = 0; k < code_.toc.size(); ++k) {
        ExpectedItem& item = code_.toc[k];
        if (item.rank == Rank::Annex) {
            item.level = 0;
        } else if (options_.levels == LevelRule::Rank) {
            item.level = static_cast<int>(std::distance(used.begin(), used.find(item.rank)));
        } else {
            while (!open.empty() && open.back()->rank >= item.rank) open.pop_back();
            item.level = open.empty() ? 0 : open.back()->level + 1;
            // Pointers into code_.toc stay valid because the vector is not resized in this loop.
            open.push_back(&item);
        }
        // Only a chapter can have a non-empty entry here, so a chapter at level 0 takes its
        // capitalised text.
        if (item.level == 0 && !topLevelTexts_[k].empty())
            item.text = topLevelTexts_[k];
    }
}

// The order matters: Opening needs an empty body, and AssignLevels needs every item and its
// level-0 text in place. The move empties code_, so Run serves one call.
ModernCode Generator::Run() {
    Header();
    Opening();
    Structure();
    Closing();
    AssignLevels();
    return std::move(code_);
}

}  // namespace

ModernCode GenerateModernCode(const CodeOptions& options) {
    return Generator(options).Run();
}

std::string ModernCodeFile(const ModernCode& code) {
    std::string file;
    bool first = true;
    // Each line is copied so the conversion to 866 leaves the input untouched; CR LF goes between
    // lines, none after the last.
    for (const Lines* part : {&code.header, &code.body})
        for (std::string line : *part) {
            if (!first)
                file += "\r\n";
            first = false;
            ConvertCp1251To866(line);
            file += line;
        }
    return file;
}

Lines ModernCodeKinds() {
    return {C("ЗАКОН"), C("ФЕДЕРАЛЬНЫЙ ЗАКОН"), C("КОДЕКС")};
}

// Each variant has its own seed. The smaller ones start from a code of chapters and articles of at
// least 40 articles, 75 at the default 600.
std::vector<CodeVariant> ModernCodeVariants(int articles) {
    std::vector<CodeVariant> variants;
    CodeOptions full;
    full.articles = articles;
    variants.push_back({"whole_code", full});
    CodeOptions oldForm = full;
    oldForm.oldFormBlocks = true;
    oldForm.seed = 2;
    variants.push_back({"whole_code_old_form", oldForm});

    CodeOptions chapters;
    chapters.seed = 3;
    chapters.articles = std::max(40, articles / 8);
    chapters.parts = chapters.sections = chapters.subsections = chapters.paragraphs = false;
    variants.push_back({"chapters_only", chapters});
    // The chapters options are reused: the old-form copy is pushed with its own seed, and the
    // later variants switch old-form blocks off again before turning one rank back on.
    chapters.oldFormBlocks = true;
    chapters.seed = 4;
    variants.push_back({"chapters_only_old_form", chapters});

    CodeOptions sections = chapters;
    sections.oldFormBlocks = false;
    sections.seed = 5;
    sections.sections = true;
    variants.push_back({"sections_after_articles", sections});

    CodeOptions parts = chapters;
    parts.oldFormBlocks = false;
    parts.seed = 6;
    parts.parts = true;
    parts.generalAndSpecialParts = true;
    variants.push_back({"part_after_chapter", parts});
    return variants;
}

}  // namespace toc::modern_code
