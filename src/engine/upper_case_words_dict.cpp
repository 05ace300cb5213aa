/*
 * Keeps the words whose capitals survive sentence case and matches inflected forms against them by
 * stem. Each record holds the word, its upper-cased stem from MakeKey and an all-capitals flag.
 * Lookup scans the operator's words before the built-in ones and returns the first record whose
 * Matches accepts the candidate. Only userWords are added, sorted, written and read back.
 */
#include "engine/upper_case_words_dict.h"

#include <algorithm>

#include "engine/short_keys_seen.h"
#include "engine/text.h"
#include "store/code_page.h"
#include "store/cp1251_literal.h"

namespace toc {
namespace {

// The smallest stored entry: two empty strings and the flag.
constexpr std::size_t kMinStoredEntryBytes = 1 + 1 + 4;

// Absolute difference without unsigned wrap-around.
std::size_t LengthDifference(std::size_t a, std::size_t b) {
    return a > b ? a - b : b - a;
}

}  // namespace

// Sizes count bytes, one per CP1251 letter: "Россия" (6) keeps 4 as "РОСС", "РОВД" (4) keeps
// "РОВ", and "РФ" stays whole.
std::string MakeKey(std::string_view word) {
    std::size_t keep = word.size();
    if (word.size() >= 5) {
        keep = word.size() - 2;
    } else if (word.size() == 4) {
        keep = 3;
    }
    return UpperCase(word.substr(0, keep));
}

CUpperCaseWordsRec::CUpperCaseWordsRec(std::string_view w)
    : word(w), key(MakeKey(w)), allCapitals(UpperCase(w) == w ? 1 : 0) {}

bool CUpperCaseWordsRec::Matches(std::string_view candidate) const {
    if (LengthDifference(candidate.size(), word.size()) > 2)
        return false;
    // This is needed beyond the length check: for "СНГ" (key of 3), a one-letter candidate is
    // within 2 of the word's length but shorter than the key.
    if (candidate.size() < key.size())
        return false;
    for (std::size_t i = 0; i < key.size(); ++i) {
        if (ToUpper1251(candidate[i]) != key[i])
            return false;
    }
    return true;
}

CUpperCaseWordsDict::CUpperCaseWordsDict() {
    constexpr std::string_view kBuiltin[] = {
        "N",
        "NN",
        "Россия"_cp,
        "Российской"_cp,
        "Федерация"_cp,
        "Федеральный"_cp,
        "РФ"_cp,
        "РСФСР"_cp,
        "СНГ"_cp,
        "МВД"_cp,
        "ФСБ"_cp,
        "РОВД"_cp,
        "РУВД"_cp,
        "Республика"_cp,
        "УВД"_cp,
    };
    builtinWords.reserve(std::size(kBuiltin));
    for (std::string_view w : kBuiltin) builtinWords.emplace_back(w);
}

// List order decides ties: "NN" is matched first by the built-in "N" (lengths 2 and 1, key "N").
// The result points into a vector, so adding, sorting or reloading words can invalidate it.
const CUpperCaseWordsRec* CUpperCaseWordsDict::Lookup(std::string_view word) const {
    for (const auto* list : {&userWords, &builtinWords}) {
        for (const CUpperCaseWordsRec& entry : *list) {
            if (entry.Matches(word))
                return &entry;
        }
    }
    return nullptr;
}

bool CUpperCaseWordsDict::AddWord(std::string_view word, ErrorReporter& reporter) {
    const std::string trimmed = Trim(word);
    if (trimmed.empty()) {
        reporter.ShowError("Введите слово!", MessageIcon::Error);
        return false;
    }
    CUpperCaseWordsRec entry(trimmed);
    // The key follows from the word, so this catches exact byte repeats only; "россия" and
    // "Россия" are both accepted.
    const bool duplicate = std::any_of(userWords.begin(), userWords.end(), [&](const auto& e) {
        return e.word == entry.word && e.key == entry.key;
    });
    if (duplicate) {
        reporter.ShowError("Слово \"" + Cp1251ToUtf8(trimmed) + "\" уже находится в словаре!",
                           MessageIcon::Error);
        return false;
    }
    userWords.push_back(std::move(entry));
    return true;
}

void CUpperCaseWordsDict::Sort() {
    // std::string compares through char_traits<char>, which orders bytes as unsigned.
    std::stable_sort(userWords.begin(), userWords.end(),
                     [](const auto& a, const auto& b) { return a.word < b.word; });
}

void CUpperCaseWordsDict::Serialize(ArchiveWriter& archive) const {
    archive.WriteInt32(static_cast<std::int32_t>(userWords.size()));
    for (const CUpperCaseWordsRec& entry : userWords) {
        archive.WriteString(entry.word);
        archive.WriteString(entry.key);
        archive.WriteInt32(entry.allCapitals);
    }
}

void CUpperCaseWordsDict::Deserialize(ArchiveReader& archive) {
    userWords.clear();
    // A negative count stands for a huge one: the archive runs out before it is reached.
    const auto count = static_cast<std::uint32_t>(archive.ReadInt32());
    userWords.reserve(archive.CappedCount(count, kMinStoredEntryBytes));
    ShortKeysSeen seen;
    for (std::uint32_t i = 0; i < count; ++i) {
        CUpperCaseWordsRec entry;
        entry.word = archive.ReadString();
        // The stored key is taken as read rather than rebuilt with MakeKey, and Matches compares
        // against it.
        entry.key = archive.ReadString();
        entry.allCapitals = archive.ReadInt32();
        // A record is kept only when seen.FirstTime accepts its word, so later repeats in the
        // archive are dropped.
        if (seen.FirstTime(entry.word))
            userWords.push_back(std::move(entry));
    }
    // Gives back reserved room when many records were dropped, for example a capacity of 100 with
    // 30 kept.
    if (userWords.capacity() > 2 * userWords.size())
        userWords.shrink_to_fit();
}

}  // namespace toc
