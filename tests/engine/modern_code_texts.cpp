/*
 * Supplies the Russian wording for generated modern legal codes: pools of UTF-8 titles for each
 * rank, body sentences, list items and list letters, plus numerals, dates, law numbers and the
 * amendment notes printed under headings. Every public function returns code page 1251 and
 * converts from the UTF-8 literals at the last step. Fill turns the placeholders in sentences and
 * list items into numbers derived from the current article and chapter. All randomness is drawn
 * from the caller's Random, so the same seed and the same order of calls give the same text;
 * changing the number of draws in any function shifts everything generated after it.
 */
#include "modern_code_texts.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "engine/text.h"
#include "store/code_page.h"

namespace toc::modern_code {
namespace {

// Twenty-four numerals; Roman maps 1 to "I" and 24 to "XXIV", and 25 wraps back to "I".
const char* const kRoman[] = {"I",    "II",    "III", "IV",  "V",    "VI",   "VII",   "VIII",
                              "IX",   "X",     "XI",  "XII", "XIII", "XIV",  "XV",    "XVI",
                              "XVII", "XVIII", "XIX", "XX",  "XXI",  "XXII", "XXIII", "XXIV"};

// Ordinal part names; PartName wraps the index modulo six, so index 6 gives "ПЕРВАЯ" again.
const char* const kPartNames[] = {"ПЕРВАЯ", "ВТОРАЯ", "ТРЕТЬЯ", "ЧЕТВЕРТАЯ", "ПЯТАЯ", "ШЕСТАЯ"};

// Section titles in capitals, each chosen with equal chance by PickFrom.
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

// Subsection titles in capitals, also chosen uniformly by PickFrom.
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

// Paragraph titles with a capital initial, chosen uniformly.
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

// Article titles with a capital initial; LongerTitle can lengthen any of them.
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

// Body sentences; Fill replaces "{a}" and "{b}" with article numbers, "{c}" with a chapter number,
// "{d}" with a date and "{n}" with a law number, and leaves sentences without placeholders as they
// are.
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

// List items, each ending with ";", some with an article reference filled by Fill.
const char* const kListItems[] = {
    "лица, являющиеся налоговыми резидентами Российской Федерации;",
    "организации, указанные в статье {a} настоящего Кодекса;",
    "индивидуальные предприниматели, применяющие специальный налоговый режим;",
    "иные лица, на которых возложена обязанность по уплате сбора;",
    "органы, уполномоченные рассматривать дела об административных правонарушениях;",
};

// Marks for lettered lists; ListMark wraps after the fifth letter.
const char* const kLetters[] = {"а", "б", "в", "г", "д"};

// Makes the same eight random draws whether or not the text holds any placeholder, so the random
// stream advances by a fixed amount per call.
std::string Fill(std::string text, Random& random, int article, int chapter) {
    // Each search starts again from the start of the text; this ends only because no value put in
    // contains the key, and digits, dots and hyphens never do.
    const auto replace = [&](std::string_view key, const std::string& value) {
        for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key))
            text.replace(at, key.size(), value);
    };
    // An earlier article number, at most article - 1 and never below 1; for article 50 and a roll
    // of 10 it is 39, and for article 3 and a roll of 20 it is 1.
    const int a = std::max(1, article - 1 - random.Roll(40));
    // One time in three the reference takes the form of an inserted article, such as "39.1".
    replace("{a}", random.OneIn(3) ? std::to_string(a) + ".1" : std::to_string(a));
    // The end of a range of articles, one to five above a, so "статьями 39 - 42" always runs
    // forward.
    replace("{b}", std::to_string(a + 1 + random.Roll(5)));
    // The current chapter or one of the two before it, never below 1.
    replace("{c}", std::to_string(std::max(1, chapter - random.Roll(3))));
    // Days stop at 28 so every day and month pair is a real date; years run from 1998 to 2023.
    const int day = 1 + random.Roll(28), month = 1 + random.Roll(12), year = 1998 + random.Roll(26);
    char date[16];
    // Written as "DD.MM.YYYY", ten characters, which fits the buffer with its terminator.
    std::snprintf(date, sizeof date, "%02d.%02d.%04d", day, month, year);
    replace("{d}", date);
    // Law numbers run from 1 to 600.
    replace("{n}", std::to_string(1 + random.Roll(600)));
    return text;
}

// The note in UTF-8, as the forms are written here.
std::vector<std::string> NoteUtf8(Rank rank, Random& random) {
    // The nouns for Article, Chapter and Part are feminine, so their notes read "введена" and
    // "утратила" instead of "введен" and "утратил".
    const bool feminine = rank == Rank::Article || rank == Rank::Chapter || rank == Rank::Part;
    const char* noun = "Подраздел";
    const char* instrumental = "разделом";
    // Subsection and any rank not listed keep "Подраздел"; Section changes only the noun, so its
    // supplement note still reads "разделом".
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
    // Date and Law return code page 1251, so both are turned back into UTF-8 to join the UTF-8
    // literals; Note converts each whole line to 1251 afterwards.
    const std::string date = Cp1251ToUtf8(Date(random)), law = Cp1251ToUtf8(Law(random));
    // Any letter case: "(введена", "(Введена", "(ВВЕДЕНА".
    std::string intro = feminine ? "введена" : "введен";
    // Lower case four times in six, a capital initial or all capitals once in six each.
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
    // One of eight forms; forms 1 and 4 break after "от" so the second line opens with the date,
    // and form 3 gives a second line that starts with "от " and the date.
    switch (random.Roll(8)) {
        case 0:
            return {"(" + intro + " Федеральным законом от " + date + " " + law + ")"};
        case 1:
            return {"(" + intro + " Федеральным законом от", date + " " + law + ")"};
        case 2:
            // One time in four the abbreviation takes a capital "В".
            return {(random.OneIn(4) ? "(В ред. " : "(в ред. ") +
                    std::string("Федерального закона от ") + date + " " + law + ")"};
        case 3:
            // The list of amending laws draws a further random date and law number for the first
            // entry.
            return {"(в ред. Федеральных законов от " + Cp1251ToUtf8(Date(random)) + " " +
                        Cp1251ToUtf8(Law(random)) + ",",
                    "от " + date + " " + law + ")"};
        case 4:
            return {"(Наименование в редакции Федерального закона от", date + " " + law + ")"};
        case 5:
            // For Rank::Chapter this reads "(Глава утратила силу - Федеральный закон от ...)".
            return {"(" + std::string(noun) + (feminine ? " утратила" : " утратил") +
                    " силу - Федеральный закон от " + date + " " + law + ")"};
        case 6:
            return {"(Дополнение " + std::string(instrumental) + " - Федеральный закон от " + date +
                    " " + law + ")"};
        default:
            return {"(наименование в ред. Федерального закона от " + date + " " + law + ")"};
    }
}

// The array size N comes from the reference type, so each pool is chosen from uniformly without a
// separate count.
template <std::size_t N>
std::string PickFrom(Random& random, const char* const (&pool)[N]) {
    return Cp1251(pool[random.Roll(static_cast<int>(N))]);
}

}  // namespace

// Every public function that returns text passes it through here, so the callers always get code
// page 1251.
std::string Cp1251(std::string_view utf8) {
    return Utf8ToCp1251(utf8);
}

// Works for 1 and above; numbers past 24 repeat the table from the start.
std::string Roman(int number) {
    return kRoman[(number - 1) % std::size(kRoman)];
}

std::string PartName(int index) {
    return Cp1251(kPartNames[index % std::size(kPartNames)]);
}

std::string SectionTitle(Random& random) {
    return PickFrom(random, kSectionTitles);
}

std::string SubsectionTitle(Random& random) {
    return PickFrom(random, kSubsectionTitles);
}

std::string ChapterTitle(Random& random) {
    return PickFrom(random, kChapterTitles);
}

std::string ParagraphTitle(Random& random) {
    return PickFrom(random, kParagraphTitles);
}

std::string ArticleTitle(Random& random) {
    return PickFrom(random, kArticleTitles);
}

// Pieces are appended in cyclic order from a random start, for example 11, 12, 0, 1 among
// thirteen. The length is checked before each piece, so the result can exceed length by most of
// one piece. A title that is already long enough comes back unchanged, but the start is still
// drawn.
std::string LongerTitle(std::string title, std::size_t length, Random& random) {
    // The pieces in turn from a random one, so that a long title repeats none of them.
    constexpr int count = static_cast<int>(std::size(kTitleTails));
    const int start = random.Roll(count);
    for (int k = 0; title.size() < length && k < count; ++k) {
        title += ' ';
        title += Cp1251(kTitleTails[(start + k) % count]);
    }
    return title;
}

// A count of zero or below gives an empty string; sentences are joined with single spaces.
std::string Sentences(Random& random, int count, int article, int chapter) {
    constexpr int pool = static_cast<int>(std::size(kSentences));
    std::string text;
    int last = -1;
    for (int k = 0; k < count; ++k) {
        // After the first sentence the roll leaves one value out and shifts picks at or above the
        // last one up by one. With ten sentences and last = 4, rolls 0 to 3 stay as they are and 4
        // to 8 become 5 to 9, so 4 cannot follow itself and the rest stay equally likely.
        int pick = random.Roll(last < 0 ? pool : pool - 1);
        if (last >= 0 && pick >= last)
            ++pick;  // never the same sentence twice running
        last = pick;
        if (!text.empty())
            text += ' ';
        // Placeholders are filled in UTF-8, and only then is the sentence converted to 1251.
        text += Cp1251(Fill(kSentences[pick], random, article, chapter));
    }
    return text;
}

// One item chosen uniformly, with its placeholders filled for this article and chapter.
std::string ListItem(Random& random, int article, int chapter) {
    return Cp1251(Fill(kListItems[random.Roll(static_cast<int>(std::size(kListItems)))], random,
                       article, chapter));
}

// Numbered marks count from 1, so index 0 gives "1)"; lettered marks start at "а)" and wrap after
// five, so index 5 is "а)" again.
std::string ListMark(int index, bool letters) {
    return (letters ? Cp1251(kLetters[index % std::size(kLetters)]) : std::to_string(index + 1)) +
           ")";
}

// Width is counted in bytes, which in 1251 is one per letter.
Lines Wrap(std::string_view text, std::size_t width, std::size_t indent, std::string_view first) {
    Lines lines;
    std::string line(first);
    for (std::string_view word : Words(text)) {
        if (word.empty())
            continue;
        // A line that holds only its prefix (first on the first line, indent spaces on later ones)
        // takes the next word with no space and without a width check, so one overlong word still
        // gets its own line.
        const bool bare = line.size() == (lines.empty() ? first.size() : indent);
        // With width 10 and first "1) ", the words "аб вгд ежз" give "1) аб вгд" (9 bytes), and
        // "ежз" would make 13, so it starts a new line after the indent.
        if (!bare && line.size() + 1 + word.size() > width) {
            lines.push_back(line);
            line.assign(indent, ' ');
        } else if (!bare) {
            line += ' ';
        }
        line += word;
    }
    // The last line is always kept, so empty text still gives one line holding just first.
    lines.push_back(line);
    return lines;
}

// Day 1 to 28, month 1 to 12, year 2003 to 2023; the result is plain ASCII digits and dots.
std::string Date(Random& random) {
    char date[16];
    std::snprintf(date, sizeof date, "%02d.%02d.%04d", 1 + random.Roll(28), 1 + random.Roll(12),
                  2003 + random.Roll(21));
    return date;
}

// The number runs from 1 to 600; the Cyrillic suffix is converted to 1251.
std::string Law(Random& random) {
    return Cp1251("N " + std::to_string(1 + random.Roll(600)) + "-ФЗ");
}

// The note is built whole in UTF-8 and each of its one or two lines is then converted to 1251.
Lines Note(Rank rank, Random& random) {
    Lines lines = NoteUtf8(rank, random);
    for (std::string& line : lines) line = Cp1251(line);
    return lines;
}

}  // namespace toc::modern_code
