#pragma once
// Words that keep their capitals when a heading is put into sentence case: fifteen built-in
// words and those the operator entered. Matching tolerates Russian inflection endings.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/archive.h"
#include "store/error_reporter.h"

namespace toc {

// The upper-cased stem used for matching: the word less its last two characters (5 or more
// characters), less its last character (4), or whole (3 or fewer).
std::string MakeKey(std::string_view word);

struct CUpperCaseWordsRec {
    std::string word;
    std::string key;
    std::int32_t allCapitals = 0;

    CUpperCaseWordsRec() = default;
    explicit CUpperCaseWordsRec(std::string_view word);

    // The upper-cased candidate begins with key and its length is within 2 of word's.
    bool Matches(std::string_view candidate) const;

    friend bool operator==(const CUpperCaseWordsRec&, const CUpperCaseWordsRec&) = default;
};

class CUpperCaseWordsDict {
public:
    CUpperCaseWordsDict();  // fills builtinWords

    // The first matching user word, else the first matching built-in word, else nullptr.
    const CUpperCaseWordsRec* Lookup(std::string_view word) const;
    // Trims the word and appends it to userWords; reports an empty word or a duplicate.
    bool AddWord(std::string_view word, ErrorReporter& reporter);
    // userWords ascending by word, bytes compared unsigned.
    void Sort();

    void Serialize(ArchiveWriter& archive) const;
    // Replaces userWords; throws ArchiveError, keeping the entries read completely.
    void Deserialize(ArchiveReader& archive);

    std::vector<CUpperCaseWordsRec> userWords;
    std::vector<CUpperCaseWordsRec> builtinWords;
};

}  // namespace toc
