#include "modern_code_generator.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <set>
#include <string_view>
#include <utility>

#include "engine/text.h"
#include "store/code_page.h"
#include "store/marker_line.h"

namespace toc::modern_code {
namespace {

std::string C(std::string_view utf8) {
    return Utf8ToCp1251(utf8);
}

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
    template <std::size_t N>
    const char* Pick(const char* const (&pool)[N]) {
        return pool[Roll(static_cast<int>(N))];
    }

private:
    std::uint64_t state_;
};

const char* const kRoman[] = {"I",    "II",    "III", "IV",  "V",    "VI",   "VII",   "VIII",
                              "IX",   "X",     "XI",  "XII", "XIII", "XIV",  "XV",    "XVI",
                              "XVII", "XVIII", "XIX", "XX",  "XXI",  "XXII", "XXIII", "XXIV"};

const char* const kPartNames[] = {"ПЕРВАЯ", "ВТОРАЯ", "ТРЕТЬЯ", "ЧЕТВЕРТАЯ", "ПЯТАЯ", "ШЕСТАЯ"};

const char* const kSectionTitles[] = {
    "ОБЩИЕ ПОЛОЖЕНИЯ",
    "НАЛОГОПЛАТЕЛЬЩИКИ И ПЛАТЕЛЬЩИКИ СБОРОВ",
    "НАЛОГОВАЯ ОТЧЕТНОСТЬ И НАЛОГОВЫЙ КОНТРОЛЬ",
    "ПРОИЗВОДСТВО В СУДЕ ПЕРВОЙ ИНСТАНЦИИ",
    "ПРОИЗВОДСТВО В СУДЕ АПЕЛЛЯЦИОННОЙ ИНСТАНЦИИ",
    "ПЕРЕСМОТР ВСТУПИВШИХ В ЗАКОННУЮ СИЛУ СУДЕБНЫХ ПОСТАНОВЛЕНИЙ",
    "ПРАВО СОБСТВЕННОСТИ И ДРУГИЕ ВЕЩНЫЕ ПРАВА",
    "ОТДЕЛЬНЫЕ ВИДЫ ОБЯЗАТЕЛЬСТВ",
    "ФЕДЕРАЛЬНЫЕ НАЛОГИ",
    "СПЕЦИАЛЬНЫЕ НАЛОГОВЫЕ РЕЖИМЫ",
    "РЕГИОНАЛЬНЫЕ НАЛОГИ И СБОРЫ",
    "ИСПОЛНЕНИЕ ПОСТАНОВЛЕНИЙ ПО ДЕЛАМ ОБ АДМИНИСТРАТИВНЫХ ПРАВОНАРУШЕНИЯХ",
    "МЕЖДУНАРОДНОЕ СОТРУДНИЧЕСТВО В СФЕРЕ ПРАВОСУДИЯ",
    "ПРОИЗВОДСТВО ПО ДЕЛАМ С УЧАСТИЕМ ИНОСТРАННЫХ ЛИЦ",
    "ВЗАИМОЗАВИСИМЫЕ ЛИЦА И КОНТРОЛИРУЕМЫЕ СДЕЛКИ",
    "СУДЬИ И ДОЛЖНОСТНЫЕ ЛИЦА, УПОЛНОМОЧЕННЫЕ РАССМАТРИВАТЬ ДЕЛА",
};

const char* const kSubsectionTitles[] = {
    "ОСНОВНЫЕ ПОЛОЖЕНИЯ",         "ЛИЦА, УЧАСТВУЮЩИЕ В ДЕЛЕ",
    "ОБЪЕКТЫ ГРАЖДАНСКИХ ПРАВ",   "СДЕЛКИ, РЕШЕНИЯ СОБРАНИЙ И ПРЕДСТАВИТЕЛЬСТВО",
    "СРОКИ. ИСКОВАЯ ДАВНОСТЬ",    "ОБЩИЕ ПОЛОЖЕНИЯ ОБ ОБЯЗАТЕЛЬСТВАХ",
    "ОБЩИЕ ПОЛОЖЕНИЯ О ДОГОВОРЕ", "ПРОЦЕССУАЛЬНЫЕ СРОКИ И СУДЕБНЫЕ ИЗВЕЩЕНИЯ",
};

// Chapter and paragraph titles, written as modern codes write them (a capital initial).
const char* const kChapterTitles[] = {
    "Законодательство о налогах и сборах и иные нормативные правовые акты",
    "Налогоплательщики и плательщики страховых взносов",
    "Представительство в отношениях, регулируемых законодательством",
    "Исполнение обязанности по уплате налогов и сборов",
    "Требование об уплате задолженности",
    "Изменение срока уплаты налога, сбора и страховых взносов",
    "Налоговая декларация и расчет по страховым взносам",
    "Защита прав налогоплательщиков",
    "Ответственность за нарушение законодательства о налогах",
    "Порядок обжалования актов налоговых органов",
    "Участники процесса и их представители",
    "Подсудность гражданских дел",
    "Доказательства и доказывание",
    "Судебные расходы и штрафы",
    "Процессуальные сроки и их восстановление",
    "Судебные извещения и вызовы",
    "Подготовка дела к судебному разбирательству",
    "Приостановление и прекращение производства по делу",
    "Упрощенное производство по отдельным категориям дел",
    "Административные правонарушения в области охраны собственности",
    "Административные правонарушения в области связи и информации",
    "Государственная регистрация прав на недвижимое имущество",
    "Лицензирование отдельных видов деятельности",
    "Особенности рассмотрения дел о защите избирательных прав граждан",
    "Права и обязанности сторон договора",
    "Сроки и порядок рассмотрения жалоб и представлений",
    "Переходные положения",
    "Заключительные положения",
};

const char* const kParagraphTitles[] = {
    "Общие положения о договоре",
    "Розничная купля-продажа",
    "Поставка товаров для государственных нужд",
    "Договор мены и договор дарения",
    "Изменение и расторжение договора",
    "Права и обязанности сторон",
    "Ответственность сторон по договору",
    "Порядок рассмотрения заявления",
    "Исполнение судебного решения",
};

const char* const kArticleTitles[] = {
    "Предмет регулирования настоящего Кодекса",
    "Основные понятия, используемые в настоящем Кодексе",
    "Права налогоплательщиков",
    "Обязанности налогоплательщиков",
    "Налоговые агенты и их обязанности",
    "Порядок исчисления налога",
    "Налоговый период",
    "Налоговая ставка и налоговая база",
    "Сроки уплаты налога",
    "Порядок и сроки представления налоговой декларации",
    "Заявления и ходатайства лиц, участвующих в деле",
    "Отвод судьи и иных участников процесса",
    "Подведомственность дел судам общей юрисдикции",
    "Обеспечение иска",
    "Меры по обеспечению иска",
    "Возвращение искового заявления",
    "Оставление заявления без движения",
    "Срок рассмотрения и разрешения гражданских дел",
    "Содержание решения суда",
    "Исправление описок и явных арифметических ошибок",
    "Право собственности на землю",
    "Приобретение права собственности",
    "Прекращение права собственности",
    "Общая собственность и ее виды",
    "Понятие договора и свобода договора",
    "Форма договора и порядок его заключения",
    "Последствия нарушения договора поставки",
    "Нарушение правил пожарной безопасности",
    "Незаконное использование средств индивидуализации товаров",
    "Воспрепятствование законной деятельности должностного лица",
    "Хранение, регистрация и выдача документов",
    "Возмещение вреда, причиненного гражданину",
    "Освобождение от уплаты государственной пошлины",
    "Порядок уплаты страховых взносов",
    "Доходы, не подлежащие налогообложению",
    "Налоговые вычеты и порядок их предоставления",
    "Особенности налогообложения отдельных операций",
    "Участие прокурора в гражданском процессе",
    "Переводчик и специалист в судебном заседании",
    "Действие настоящего Кодекса во времени и в пространстве",
};

// Pieces that lengthen a title to the many lines of some modern articles.
const char* const kTitleTails[] = {
    "в отношении имущества, находящегося в государственной или муниципальной собственности",
    "и иных лиц, участвующих в деле",
    "при осуществлении предпринимательской и иной экономической деятельности",
    "с учетом особенностей, установленных законодательством Российской Федерации",
    "органами государственной власти субъектов Российской Федерации",
    "и органами местного самоуправления",
    "в случае нарушения установленного порядка",
    "а также уполномоченными ими лицами",
    "по делам, связанным с защитой прав и законных интересов граждан",
    "в период действия ограничительных мер",
    "за пределами территории Российской Федерации",
    "в электронной форме с использованием информационно-телекоммуникационных сетей",
    "и организациями, осуществляющими отдельные публичные полномочия",
};

const char* const kSentences[] = {
    "Положения настоящей статьи применяются с учетом особенностей, установленных статьей {a} "
    "настоящего Кодекса.",
    "Срок, указанный в пункте 1 настоящей статьи, исчисляется со дня вступления в силу "
    "Федерального закона от {d} N {n}-ФЗ.",
    "Лица, указанные в главе {c} настоящего Кодекса, обязаны представить сведения в течение "
    "10 дней со дня получения требования.",
    "В случаях, предусмотренных статьями {a} - {b} настоящего Кодекса, решение принимается "
    "уполномоченным органом.",
    "Заявление подается в письменной форме либо в форме электронного документа.",
    "Правила, установленные настоящей статьей, не применяются к отношениям, возникшим до "
    "{d}.",
    "Суд вправе продлить указанный срок, но не более чем на 30 дней.",
    "Порядок ведения реестра устанавливается Правительством Российской Федерации.",
    "Решение, принятое в соответствии с подпунктом 2 пункта 3 статьи {a} настоящего Кодекса, "
    "может быть обжаловано в вышестоящий орган.",
    "Копия решения направляется лицу, в отношении которого оно вынесено, в течение трех дней.",
};

const char* const kListItems[] = {
    "лица, являющиеся налоговыми резидентами Российской Федерации;",
    "организации, указанные в статье {a} настоящего Кодекса;",
    "индивидуальные предприниматели, применяющие специальный налоговый режим;",
    "иные лица, на которых возложена обязанность по уплате сбора;",
    "органы, уполномоченные рассматривать дела об административных правонарушениях;",
};

const char* const kLetters[] = {"а", "б", "в", "г", "д"};

std::string Fill(std::string text, Random& random, int article, int chapter) {
    const auto replace = [&](std::string_view key, const std::string& value) {
        for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key))
            text.replace(at, key.size(), value);
    };
    const int a = std::max(1, article - 1 - random.Roll(40));
    replace("{a}", random.OneIn(3) ? std::to_string(a) + ".1" : std::to_string(a));
    replace("{b}", std::to_string(a + 1 + random.Roll(5)));
    replace("{c}", std::to_string(std::max(1, chapter - random.Roll(3))));
    const int day = 1 + random.Roll(28), month = 1 + random.Roll(12), year = 1998 + random.Roll(26);
    char date[16];
    std::snprintf(date, sizeof date, "%02d.%02d.%04d", day, month, year);
    replace("{d}", date);
    replace("{n}", std::to_string(1 + random.Roll(600)));
    return text;
}

// Words wrapped into lines of at most width characters; every line after the first gets
// indent spaces in front.
Lines Wrap(std::string_view text, std::size_t width, std::size_t indent,
           std::string_view first = {}) {
    Lines lines;
    std::string line(first);
    for (std::string_view word : Words(text)) {
        if (word.empty())
            continue;
        const bool bare = line.size() == (lines.empty() ? first.size() : indent);
        if (!bare && line.size() + 1 + word.size() > width) {
            lines.push_back(line);
            line.assign(indent, ' ');
        } else if (!bare) {
            line += ' ';
        }
        line += word;
    }
    lines.push_back(line);
    return lines;
}

std::string Date(Random& random) {
    char date[16];
    std::snprintf(date, sizeof date, "%02d.%02d.%04d", 1 + random.Roll(28), 1 + random.Roll(12),
                  2003 + random.Roll(21));
    return date;
}

std::string Law(Random& random) {
    return "N " + std::to_string(1 + random.Roll(600)) + "-ФЗ";
}

// The note under a heading of this rank, in one of the forms official texts print, some of
// them over two lines (the second may open with the date).
std::vector<std::string> Note(Rank rank, Random& random) {
    const bool feminine = rank == Rank::Article || rank == Rank::Chapter || rank == Rank::Part;
    const char* noun = "Подраздел";
    const char* instrumental = "разделом";
    switch (rank) {
        case Rank::Part:
            noun = "Часть";
            instrumental = "частью";
            break;
        case Rank::Section:
            noun = "Раздел";
            break;
        case Rank::Chapter:
            noun = "Глава";
            instrumental = "главой";
            break;
        case Rank::Paragraph:
            noun = "Параграф";
            instrumental = "параграфом";
            break;
        case Rank::Article:
            noun = "Статья";
            instrumental = "статьей";
            break;
        default:
            break;
    }
    const std::string date = Date(random), law = Law(random);
    // Any letter case: "(введена", "(Введена", "(ВВЕДЕНА".
    std::string intro = feminine ? "введена" : "введен";
    switch (random.Roll(6)) {
        case 0:
            intro = feminine ? "Введена" : "Введен";
            break;
        case 1:
            intro = feminine ? "ВВЕДЕНА" : "ВВЕДЕН";
            break;
        default:
            break;
    }
    switch (random.Roll(8)) {
        case 0:
            return {"(" + intro + " Федеральным законом от " + date + " " + law + ")"};
        case 1:
            return {"(" + intro + " Федеральным законом от", date + " " + law + ")"};
        case 2:
            return {(random.OneIn(4) ? "(В ред. " : "(в ред. ") +
                    std::string("Федерального закона от ") + date + " " + law + ")"};
        case 3:
            return {"(в ред. Федеральных законов от " + Date(random) + " " + Law(random) + ",",
                    "от " + date + " " + law + ")"};
        case 4:
            return {"(Наименование в редакции Федерального закона от", date + " " + law + ")"};
        case 5:
            return {"(" + std::string(noun) + (feminine ? " утратила" : " утратил") +
                    " силу - Федеральный закон от " + date + " " + law + ")"};
        case 6:
            return {"(Дополнение " + std::string(instrumental) + " - Федеральный закон от " + date +
                    " " + law + ")"};
        default:
            return {"(наименование в ред. Федерального закона от " + date + " " + law + ")"};
    }
}

class Generator {
public:
    explicit Generator(const CodeOptions& options) : options_(options), random_(options.seed) {}

    ModernCode Run();

private:
    struct Heading {
        Rank rank;
        Lines lines;           // as the text holds it (code page 1251)
        Lines oldFormLines;    // what an old-form block in front of it holds
        std::string expected;  // the item text before the level's case rule
        std::string title;     // the title alone, for the level's case rule
        std::string number;    // keyword and number ("Глава 3.2."), for the case rule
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
    void Blank() {
        if (!code_.body.empty() && !code_.body.back().empty())
            code_.body.emplace_back();
    }
    std::string LongTitle(std::string base, std::size_t length);
    std::string NextSectionNumber();

    const CodeOptions& options_;
    Random random_;
    ModernCode code_;
    std::vector<std::string> topLevelTexts_;  // an item's text at level 0, if another
    int article_ = 0;                         // the last base article number
    int section_ = 0;
};

void Generator::Emit(Heading heading) {
    Blank();
    if (options_.oldFormBlocks) {
        code_.body.push_back(MarkerLine(Marker::TocOpen));
        const Lines& lines = heading.oldFormLines.empty() ? heading.lines : heading.oldFormLines;
        code_.body.insert(code_.body.end(), lines.begin(), lines.end());
        code_.body.push_back(MarkerLine(Marker::TocClose));
    }
    ExpectedItem item;
    item.rank = heading.rank;
    item.line = static_cast<int>(code_.body.size());
    item.text = heading.expected;
    code_.toc.push_back(std::move(item));
    // A chapter at the outermost level has its title in capitals, as the converter writes a
    // top-level chapter; below it, and for paragraphs and articles, the title stays as the
    // text has it. Parts, sections and subsections are written in capitals anyway.
    topLevelTexts_.push_back(heading.rank == Rank::Chapter
                                 ? heading.number + " " + UpperCase(heading.title)
                                 : std::string());

    const bool block = heading.rank != Rank::Article;
    const bool note = options_.notes && random_.OneIn(5);
    if (block)
        code_.body.push_back(MarkerLine(Marker::Title));
    code_.body.insert(code_.body.end(), heading.lines.begin(), heading.lines.end());
    if (note) {
        // Mostly directly under the heading, sometimes after a blank line, as official
        // texts print them.
        if (!block && random_.OneIn(4))
            code_.body.emplace_back();
        for (const std::string& line : Note(heading.rank, random_)) code_.body.push_back(C(line));
    }
    if (block)
        code_.body.push_back(MarkerLine(Marker::BlockEnd));
    code_.body.emplace_back();
}

std::string Generator::LongTitle(std::string base, std::size_t length) {
    // The pieces in turn from a random one, so that a long title repeats none of them.
    constexpr int count = static_cast<int>(std::size(kTitleTails));
    const int start = random_.Roll(count);
    for (int k = 0; base.size() < length && k < count; ++k) {
        base += ' ';
        base += C(kTitleTails[(start + k) % count]);
    }
    return base;
}

void Generator::Header() {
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
    code_.body.push_back(
        C("(в ред. Федеральных законов от " + Date(random_) + " " + Law(random_) + ","));
    code_.body.push_back(C("от " + Date(random_) + " " + Law(random_) + ")"));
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
}

std::string Generator::NextSectionNumber() {
    // An inserted section now and then ("Раздел V.1."), after the one it follows.
    if (section_ > 0 && random_.OneIn(5))
        return std::string(kRoman[(section_ - 1) % 24]) + "." + std::to_string(1 + random_.Roll(2));
    return kRoman[section_++ % 24];
}

void Generator::Structure() {
    const int chapters = std::max(2, options_.articles / 9);
    const int parts = !options_.parts ? 0 : options_.generalAndSpecialParts ? 2 : 4;
    int articlesLeft = options_.articles;
    int chapter = 0;
    int sinceSection = 0;
    bool subsections = false;
    int subsection = 0;
    for (int c = 0; c < chapters; ++c) {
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
                    text = C("ЧАСТЬ ") + C(kPartNames[part % 6]);
                    // The converter ends a short part heading with a full stop.
                    heading.expected = text + ".";
                }
                heading.lines = {text};
                Emit(heading);
            }
        }
        const bool sectionDue = sinceSection >= 5 || (sinceSection >= 2 && random_.OneIn(4));
        if (options_.sections && (partStart || c == 0 || sectionDue)) {
            sinceSection = 0;
            const std::string number = NextSectionNumber();
            const bool capitals = random_.OneIn(3);
            const std::string keyword = C(capitals ? "РАЗДЕЛ " : "Раздел ");
            const std::string title = C(random_.Pick(kSectionTitles));
            Heading heading{Rank::Section, {}, {}, {}, title, {}};
            heading.lines = Wrap(keyword + number + ". " + title, 66, 0);
            heading.expected = C("Раздел ") + number + ". " + title;
            Emit(heading);
            subsections = options_.subsections && random_.OneIn(2);
            subsection = 0;
        }
        ++sinceSection;
        if (subsections && (sinceSection == 1 || random_.OneIn(3))) {
            std::string number = std::to_string(++subsection);
            if (subsection > 1 && random_.OneIn(6))
                number = std::to_string(--subsection) + ".1";
            const std::string title = C(random_.Pick(kSubsectionTitles));
            Heading heading{Rank::Subsection, {}, {}, {}, title, {}};
            heading.lines = Wrap(C("Подраздел ") + number + ". " + title, 66, 0);
            heading.expected = C("Подраздел ") + number + ". " + title;
            Emit(heading);
        }
        // Chapters inserted after the one they follow: "Глава 3.2.", "Глава 14.4-1.".
        std::string number;
        if (chapter > 0 && random_.OneIn(7)) {
            number = std::to_string(chapter) + "." + std::to_string(1 + random_.Roll(4));
            if (random_.OneIn(3))
                number += "-1";
        } else {
            number = std::to_string(++chapter);
        }
        const int share = articlesLeft / (chapters - c);
        const int count = std::max(1, share + (share > 4 ? random_.Roll(5) - 2 : 0));
        articlesLeft -= count;
        Chapter(chapter, number, count);
    }
}

void Generator::Chapter(int chapter, const std::string& number, int articles) {
    std::string title = C(random_.Pick(kChapterTitles));
    if (random_.OneIn(5))
        title = LongTitle(title, 90 + random_.Roll(60));
    Heading heading{Rank::Chapter, {}, {}, {}, title, C("Глава ") + number + "."};
    heading.lines = Wrap(heading.number + " " + title, 66, 0);
    heading.expected = heading.number + " " + title;
    Emit(heading);

    // Some chapters number their articles after themselves ("Статья 5.35.").
    const bool prefixed = number.find_first_of(".-") == std::string::npos && random_.OneIn(12);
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
        const std::string ptitle = C(random_.Pick(kParagraphTitles));
        Heading sign{Rank::Paragraph, {}, {}, {}, ptitle, {}};
        sign.lines = {C("§ ") + numberText + ". " + ptitle};
        sign.expected = sign.lines.front();
        Emit(sign);
        const int count = p + 1 == paragraphs ? left : std::max(1, left / (paragraphs - p));
        left -= count;
        Articles(count, chapter, prefixed, number);
    }
}

void Generator::Articles(int count, int chapter, bool chapterPrefixed,
                         const std::string& chapterNumber) {
    int inChapter = 0;
    for (int emitted = 0; emitted < count;) {
        if (chapterPrefixed) {
            Article(chapterNumber + "." + std::to_string(++inChapter), chapter, false);
            ++emitted;
            continue;
        }
        const std::string base = std::to_string(++article_);
        Article(base, chapter, false);
        ++emitted;
        // Articles inserted after it, a quarter of them all, in every form amendments use.
        if (emitted >= count || !random_.OneIn(4))
            continue;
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
    const int kind = random_.Roll(40);
    if (kind == 0) {  // repealed, with the law that repealed it
        heading.lines = Wrap(head + C(" Утратила силу. - Федеральный закон от ") + Date(random_) +
                                 " " + C(Law(random_)) + ".",
                             72, 0);
        heading.expected = keyword + plain;
        Emit(heading);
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
    std::string title = C(random_.Pick(kArticleTitles));
    if (random_.OneIn(200)) {  // a few titles of 11 to 13 lines
        title = LongTitle(title, 680 + random_.Roll(100));
    } else if (random_.OneIn(6)) {
        title = LongTitle(title, 80 + random_.Roll(150));
    }
    heading.lines = Wrap(title, 72, head.size() + 1, head + " ");
    // The converter joins the words; a dashed number loses the spaces round its dash.
    heading.expected = keyword + number + ". " + title;
    if (options_.oldFormBlocks && random_.OneIn(8)) {
        // An old table of contents in capitals: "СТАТЬЯ 2.9. Заявления".
        heading.oldFormLines = heading.lines;
        heading.oldFormLines.front().replace(0, keyword.size(), C("СТАТЬЯ "));
    }
    Emit(heading);
    BodyText(chapter);
}

void Generator::BodyText(int chapter) {
    Blank();
    const auto paragraph = [&](const std::string& text) {
        const Lines lines = Wrap(text, 72, 0, "    ");
        code_.body.insert(code_.body.end(), lines.begin(), lines.end());
        code_.body.emplace_back();
    };
    const auto sentence = [&](int skip) {
        int pick = random_.Roll(static_cast<int>(std::size(kSentences)) - 1);
        if (pick >= skip)
            ++pick;  // never the same sentence twice running
        return std::pair(pick, C(Fill(kSentences[pick], random_, article_, chapter)));
    };
    const int parts = 1 + random_.Roll(3);
    for (int k = 1; k <= parts; ++k) {
        std::string text = parts > 1 ? std::to_string(k) + ". " : std::string();
        const auto [first, words] = sentence(-1);
        text += words;
        if (random_.OneIn(2)) {
            text += ' ';
            text += sentence(first).second;
        }
        if (random_.OneIn(4)) {
            text += C(" К ним относятся:");
            paragraph(text);
            const int items = 2 + random_.Roll(3);
            const bool letters = random_.OneIn(3);
            for (int i = 0; i < items; ++i) {
                std::string item = letters ? C(kLetters[i]) + ") " : std::to_string(i + 1) + ") ";
                item += C(Fill(random_.Pick(kListItems), random_, article_, chapter));
                if (i + 1 == items)
                    item.back() = '.';
                paragraph(item);
            }
            continue;
        }
        paragraph(text);
    }
    // A reference at the start of a paragraph, which is no heading.
    if (random_.OneIn(15)) {
        std::string number = std::to_string(std::max(1, article_ - 3));
        if (random_.OneIn(2))
            number += ".1";
        paragraph(C("Статья ") + number +
                  C(" настоящего Кодекса применяется также к отношениям, указанным в настоящей "
                    "статье."));
    }
}

void Generator::AssignLevels() {
    std::set<Rank> used;
    for (const ExpectedItem& item : code_.toc) used.insert(item.rank);
    std::vector<const ExpectedItem*> open;  // the headings the next one may lie inside
    for (std::size_t k = 0; k < code_.toc.size(); ++k) {
        ExpectedItem& item = code_.toc[k];
        if (options_.levels == LevelRule::Rank) {
            item.level = static_cast<int>(std::distance(used.begin(), used.find(item.rank)));
        } else {
            while (!open.empty() && open.back()->rank >= item.rank) open.pop_back();
            item.level = open.empty() ? 0 : open.back()->level + 1;
            open.push_back(&item);
        }
        if (item.level == 0 && !topLevelTexts_[k].empty())
            item.text = topLevelTexts_[k];
    }
}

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
