/*
 * Generates seeded synthetic documents in code page 1251 and turns them into code page 866 file
 * bytes. Generator first writes a fixed title block, then draws weighted random units (sections,
 * chapters, articles, centred headings, appendices, tables, other blocks, long lines, plain
 * paragraphs) until the counted body bytes reach the requested size. Its counters for sections,
 * chapters, articles, numbered headings and appendices persist across units, so numbering runs on
 * through the whole document. GenerateDocumentFile joins header and body with CR LF, converting
 * each line and mapping the in-memory box codes in body lines only.
 */
#include "bench/corpus_generator.h"

#include <random>
#include <string_view>
#include <vector>

#include "store/box_char_map.h"
#include "store/code_page.h"
#include "store/marker_line.h"

namespace toc::bench {
namespace {

// Each word is converted from UTF-8 once, at construction, so later random draws copy ready 1251
// bytes.
std::vector<std::string> ToCp1251(std::initializer_list<std::string_view> words) {
    std::vector<std::string> out;
    for (std::string_view word : words) out.push_back(Utf8ToCp1251(word));
    return out;
}

std::string Cp(std::string_view utf8) {
    return Utf8ToCp1251(utf8);
}

const char* const kRoman[] = {"I",    "II", "III", "IV", "V",   "VI",   "VII",
                              "VIII", "IX", "X",   "XI", "XII", "XIII", "XIV"};

class Generator {
public:
    explicit Generator(const CorpusOptions& options)
        : options_(options),
          random_(options.seed),
          words_(ToCp1251({"порядок",
                           "органы",
                           "местного",
                           "самоуправления",
                           "право",
                           "граждан",
                           "обязанности",
                           "федерального",
                           "бюджета",
                           "субъекта",
                           "Российской",
                           "Федерации",
                           "реестр",
                           "уполномоченный",
                           "орган",
                           "в",
                           "и",
                           "о",
                           "на",
                           "по",
                           "осуществления",
                           "контроля",
                           "деятельности",
                           "предоставления",
                           "сведений",
                           "заявления",
                           "документов",
                           "срок",
                           "решения",
                           "ответственность",
                           "исполнения",
                           "налогового",
                           "учета",
                           "имущества",
                           "земельных",
                           "участков",
                           "лицензии",
                           "платы",
                           "1-3",
                           "N",
                           "ст.",
                           "(в",
                           "ред.)",
                           "-"})),
          headingWords_(ToCp1251(
              {"Общие",          "положения",  "Порядок",        "выдачи",       "разрешений",
               "Права",          "и",          "обязанности",    "сторон",       "Ответственность",
               "Заключительные", "Переходные", "Сроки",          "рассмотрения", "заявлений",
               "Основные",       "понятия",    "Финансирование", "Контроль",     "за",
               "исполнением"})) {
        // The top and bottom frame rows are 1 + 30 + 1 + 20 + 1 = 53 bytes, the same width as each
        // row Table builds, so the 30- and 20-column cells line up under the frame.
        boxTop_ = std::string(1, '\x1B') + std::string(30, '\x16') + '\x18' +
                  std::string(20, '\x16') + '\x1A';
        boxBottom_ = std::string(1, '\x1C') + std::string(30, '\x16') + '\x19' +
                     std::string(20, '\x16') + '\x17';
    }

    // The title block is written even when bodyBytes is zero; after it, units are added while the
    // count is below the target, so the last unit may overshoot it.
    Lines Run() {
        TitleBlock();
        while (bytes_ < options_.bodyBytes) Unit();
        return std::move(lines_);
    }

private:
    // Two bytes per line stand for CR LF, the same count FileSize uses, so Run compares against
    // the size the body will take in the file.
    void Add(std::string line) {
        bytes_ += line.size() + 2;
        lines_.push_back(std::move(line));
    }
    void AddMarker(toc::Marker marker) { Add(MarkerLine(marker)); }
    void Blank() { Add(std::string()); }
    // Uniform over 0..n-1, so n must be at least 1. Every draw goes through the one mt19937, so
    // the same seed gives the same sequence of units and words.
    int Roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    // Count words drawn with repetition, joined by single spaces, with none trailing.
    std::string Words(const std::vector<std::string>& list, int count) {
        std::string text;
        for (int i = 0; i < count; ++i) {
            if (i)
                text += ' ';
            text += list[Roll(static_cast<int>(list.size()))];
        }
        return text;
    }
    std::string HeadingText() { return Words(headingWords_, 2 + Roll(5)); }

    void TitleBlock() {
        AddMarker(Marker::Title);
        Add(Cp("РОССИЙСКАЯ ФЕДЕРАЦИЯ"));
        Blank();
        Add(Cp("ФЕДЕРАЛЬНЫЙ ЗАКОН"));
        Blank();
        Add(Cp("О ") + Words(words_, 6));
        AddMarker(Marker::BlockEnd);
        Blank();
    }

    // An old-form TOC block for a heading: sometimes broken after a hyphen, sometimes with an
    // article reference, sometimes holding two headings at once.
    void MaybeOldFormBlock(const std::string& heading) {
        // Skipped when old-form blocks are off, and otherwise on half the rolls; of the blocks
        // written, cases 0, 1 and 2 each take a fifth and the single-line default two fifths.
        if (!options_.oldFormBlocks || Roll(2))
            return;
        AddMarker(Marker::TocOpen);
        switch (Roll(5)) {
            case 0:
                // The split is by byte at half the length; 1251 text is one byte per character, so
                // no character is cut. Example: a 20-byte heading gives 10 bytes plus a hyphen,
                // then three spaces and the other 10 bytes.
                Add(heading.substr(0, heading.size() / 2) + "-");
                Add("   " + heading.substr(heading.size() / 2));
                break;
            case 1:
                Add(heading + Cp(" ст. ") + std::to_string(article_) + "-" +
                    std::to_string(article_ + 3));
                break;
            case 2:
                Add(heading);
                // numbered_ + 1 is the number the next centred heading will take, so the block
                // holds the coming heading's number.
                Add(std::to_string(numbered_ + 1) + ". " + HeadingText());
                break;
            default:
                Add(heading);
        }
        AddMarker(Marker::TocClose);
    }

    void Paragraphs(int count) {
        for (int p = 0; p < count; ++p) {
            const int lineCount = 1 + Roll(5);
            for (int l = 0; l < lineCount; ++l) {
                // The first line of each paragraph gets a four-space indent; words are added until
                // the line reaches 60 bytes, so a line can run past 60, and the trailing space is
                // then dropped.
                std::string line = l == 0 ? "    " : "";
                while (line.size() < 60) line += Words(words_, 1) + " ";
                line.pop_back();
                Add(std::move(line));
            }
        }
        Blank();
    }

    void Block(toc::Marker marker, const std::string& heading) {
        MaybeOldFormBlock(heading);
        AddMarker(marker);
        Add(heading);
        AddMarker(Marker::BlockEnd);
        Blank();
    }

    void Section() {
        ++section_;
        // section_ is incremented before indexing, and the index wraps modulo the 14 numerals, so
        // the numbering cycles.
        const std::string number = kRoman[section_ % std::size(kRoman)];
        Block(Marker::Title, Cp("РАЗДЕЛ ") + number + ". " + UpperHeading());
    }
    void Chapter() {
        Block(Marker::Title, Cp("Глава ") + std::to_string(++chapter_) + ". " + HeadingText());
    }
    std::string UpperHeading() {
        std::string text = HeadingText();
        for (char& c : text) {
            const auto u = static_cast<unsigned char>(c);
            // In code page 1251 the lowercase Cyrillic letters sit at 0xE0 to 0xFF, 0x20 above
            // their capitals; ASCII lowercase is raised by the same offset.
            if (u >= 0xE0)
                c = static_cast<char>(u - 0x20);
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 0x20);
        }
        return text;
    }

    void Article() {
        const std::string heading =
            Cp("Статья ") + std::to_string(++article_) + ". " + HeadingText();
        MaybeOldFormBlock(heading);
        Add(heading);
        // About a quarter of articles get a second, indented heading line.
        if (Roll(4) == 0)
            Add("          " + HeadingText());
        Blank();
        Paragraphs(1 + Roll(3));
    }

    void CentredHeading() {
        std::string number = std::to_string(++numbered_) + ".";
        // One in three gets a subnumber such as "7.4."; one in six is replaced outright by a Roman
        // numeral, though the counter has still advanced.
        if (Roll(3) == 0)
            number += std::to_string(1 + Roll(9)) + ".";
        if (Roll(6) == 0)
            number = std::string(kRoman[Roll(std::size(kRoman))]) + ".";
        Block(Marker::Centred, number + " " + HeadingText());
        Paragraphs(1 + Roll(2));
    }

    void Appendix() {
        ++annex_;
        AddMarker(Marker::Right);
        Add(Cp("Приложение N ") + std::to_string(annex_));
        Add(Cp("к Положению о ") + Words(words_, 3));
        AddMarker(Marker::BlockEnd);
        Blank();
        AddMarker(Marker::Title);
        Add(Cp("ФОРМА N ") + std::to_string(annex_) + ". " + UpperHeading());
        AddMarker(Marker::BlockEnd);
        Blank();
        Table();
    }

    void Table() {
        AddMarker(Marker::Table);
        Add(boxTop_);
        // Between one and six rows; each cell is cut or padded to exactly 30 bytes to fit the
        // frame.
        for (int row = 0, rows = 1 + Roll(6); row < rows; ++row) {
            std::string cell = Words(words_, 2);
            cell.resize(30, ' ');
            Add('\x12' + cell + '\x12' + std::string(20, ' ') + '\x12');
        }
        Add(boxBottom_);
        AddMarker(Marker::BlockEnd);
        Blank();
    }

    void OtherBlock() {
        AddMarker(Roll(2) ? Marker::Left : Marker::Nft);
        Add(Words(words_, 8));
        Add(Words(words_, 8));
        AddMarker(Marker::BlockEnd);
        Blank();
    }

    void LongLine() {
        std::string line;
        while (line.size() < 3000) line += Words(words_, 1) + " ";
        Add(std::move(line));
        Blank();
    }

    void Unit() {
        const int roll = Roll(100);
        if (roll < 3)
            return Section();
        if (roll < 12)
            return Chapter();
        if (roll < 45)
            return Article();
        if (roll < 60)
            return CentredHeading();
        if (roll < 63)
            return Appendix();
        if (roll < 67)
            return Table();
        if (roll < 72)
            return OtherBlock();
        if (roll < 73)
            return LongLine();
        Paragraphs(1 + Roll(3));
    }

    // Held by reference, so the options must outlive the Generator; GenerateBody passes its own
    // argument, which does.
    const CorpusOptions& options_;
    std::mt19937 random_;
    std::vector<std::string> words_;
    std::vector<std::string> headingWords_;
    std::string boxTop_, boxBottom_;
    Lines lines_;
    std::size_t bytes_ = 0;
    int section_ = 0, chapter_ = 0, article_ = 0, numbered_ = 0, annex_ = 0;
};

// The line is taken by value, so the conversion works on a copy; header lines skip the box
// mapping.
void AppendFileLine(std::string& out, std::string line, bool body) {
    ConvertCp1251To866(line);
    if (body)
        MapCodesToBoxChars(line);
    out += line;
}

}  // namespace

// The Generator is a temporary; Run moves its lines out.
Lines GenerateBody(const CorpusOptions& options) {
    return Generator(options).Run();
}

Lines GenerateHeader(std::uint32_t documentNumber) {
    return {Cp("$0  Номер в базе"),           std::to_string(documentNumber),
            Cp("$100  Дата ввода/изменения"), "01.02.2005",
            Cp("$101  Дата ввода текста"),    "01.02.2005",
            Cp("$18  Текст документа")};
}

Lines CorpusDocumentKinds() {
    return ToCp1251({"ЗАКОН", "ФЕДЕРАЛЬНЫЙ ЗАКОН", "КОДЕКС", "УКАЗ", "ПОСТАНОВЛЕНИЕ",
                     "РАСПОРЯЖЕНИЕ", "ПРИКАЗ", "ПОЛОЖЕНИЕ"});
}

std::size_t FileSize(const Lines& lines) {
    std::size_t size = 0;
    for (const std::string& line : lines) size += line.size() + 2;
    return size;
}

std::string GenerateDocumentFile(const CorpusOptions& options, std::uint32_t documentNumber) {
    const Lines header = GenerateHeader(documentNumber);
    const Lines body = GenerateBody(options);
    std::string out;
    // FileSize counts CR LF after every line, so the reservation is two bytes more than the
    // result, which has no CR LF after the last body line.
    out.reserve(FileSize(header) + FileSize(body));
    for (const std::string& line : header) {
        AppendFileLine(out, line, false);
        out += "\r\n";
    }
    // Body lines are joined, not terminated: a separator goes before every line except the first.
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (i)
            out += "\r\n";
        AppendFileLine(out, body[i], true);
    }
    return out;
}

}  // namespace toc::bench
