/*
 * Tests CUpperCaseWordsDict, a list of fifteen built-in words plus user words. Each record holds a
 * word, an upper-case key and an allCapitals flag. Lookup matches a candidate against the keys,
 * searching user words before built-in ones. AddWord trims its input and refuses empty or repeated
 * words with a message through a reporter. Sort orders the user words by unsigned bytes. Serialize
 * and Deserialize carry only the user words through an archive, and Deserialize stops on malformed
 * data while keeping the complete entries it has read.
 */
#include "engine/upper_case_words_dict.h"

#include <gtest/gtest.h>

#include <string>

#include "store/archive.h"
#include "store/code_page.h"
#include "store/cp1251_literal.h"

namespace toc {
namespace {

// Copies a _cp literal into a std::string for the table's fields.
std::string Cp(std::string_view text) {
    return std::string(text);
}

TEST(UpperCaseWordsDict, BuiltinWordsWithKeysAndFlags) {
    struct Case {
        std::string word, key;
        int allCapitals;
    } cases[] = {
        {"N", "N", 1},
        {"NN", "NN", 1},
        {Cp("Россия"_cp), Cp("РОСС"_cp), 0},
        {Cp("Российской"_cp), Cp("РОССИЙСК"_cp), 0},
        {Cp("Федерация"_cp), Cp("ФЕДЕРАЦ"_cp), 0},
        {Cp("Федеральный"_cp), Cp("ФЕДЕРАЛЬН"_cp), 0},
        {Cp("РФ"_cp), Cp("РФ"_cp), 1},
        {Cp("РСФСР"_cp), Cp("РСФ"_cp), 1},
        {Cp("СНГ"_cp), Cp("СНГ"_cp), 1},
        {Cp("МВД"_cp), Cp("МВД"_cp), 1},
        {Cp("ФСБ"_cp), Cp("ФСБ"_cp), 1},
        {Cp("РОВД"_cp), Cp("РОВ"_cp), 1},
        {Cp("РУВД"_cp), Cp("РУВ"_cp), 1},
        {Cp("Республика"_cp), Cp("РЕСПУБЛИ"_cp), 0},
        {Cp("УВД"_cp), Cp("УВД"_cp), 1},
    };
    // Rows are compared by index, so the built-in order is fixed. A key is the upper-cased word or
    // a shortened form of it, as РСФСР gives РСФ. The flag is 1 for words written wholly in
    // capitals and 0 for words with lower-case letters.
    const CUpperCaseWordsDict dict;
    ASSERT_EQ(dict.builtinWords.size(), std::size(cases));
    EXPECT_TRUE(dict.userWords.empty());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const CUpperCaseWordsRec& rec = dict.builtinWords[i];
        EXPECT_EQ(rec.word, cases[i].word) << i;
        EXPECT_EQ(rec.key, cases[i].key) << i;
        EXPECT_EQ(rec.allCapitals, cases[i].allCapitals) << i;
    }
}

TEST(UpperCaseWordsDict, LookupToleratesEndingsAndCase) {
    struct Case {
        std::string candidate;
        const char* expectedWord;  // UTF-8, nullptr for no match
    } cases[] = {
        {Cp("РОССИЙСКАЯ"_cp), "Российской"},
        {Cp("российской"_cp), "Российской"},
        {Cp("Российскому"_cp), "Российской"},
        {Cp("РОССИЙСКО-БЕЛОРУССКИЙ"_cp), nullptr},  // too much longer than the word
        {Cp("РОВНО"_cp), "РОВД"},
        {Cp("РСФСР,"_cp), "РСФСР"},
        {Cp("рф"_cp), "РФ"},
        {"n", "N"},
        {Cp("РО"_cp), nullptr},  // shorter than every key it starts
        {"", nullptr},
    };
    // Per these rows, a candidate matches a word when it starts with the word's key in either case
    // and is not too much longer than the word. РОВНО matches РОВД through its key РОВ, and
    // "РСФСР," matches despite the comma. РО is shorter than any key it begins, and the empty
    // string matches nothing.
    const CUpperCaseWordsDict dict;
    for (const Case& c : cases) {
        const CUpperCaseWordsRec* found = dict.Lookup(c.candidate);
        if (c.expectedWord == nullptr) {
            EXPECT_EQ(found, nullptr) << c.candidate.size();
        } else {
            ASSERT_NE(found, nullptr) << c.expectedWord;
            // The expected words are written in UTF-8 and converted before being compared with the
            // stored CP1251 word.
            EXPECT_EQ(found->word, Utf8ToCp1251(c.expectedWord));
        }
    }
}

TEST(UpperCaseWordsDict, UserWordsComeBeforeBuiltinWords) {
    CUpperCaseWordsDict dict;
    NullReporter reporter;
    ASSERT_TRUE(dict.AddWord("Ровный"_cp, reporter));
    const CUpperCaseWordsRec* found = dict.Lookup("РОВНО"_cp);
    ASSERT_NE(found, nullptr);
    // РОВНО would also match the built-in РОВД, but user words are searched first, so the pointer
    // lands in userWords. Its flag is 0 because "Ровный" has lower-case letters.
    EXPECT_EQ(found, &dict.userWords[0]);
    EXPECT_EQ(found->allCapitals, 0);
}

TEST(UpperCaseWordsDict, AddWordTrimsAndRejectsEmptyAndDuplicateWords) {
    CUpperCaseWordsDict dict;
    RecordingReporter reporter;
    // A word that is built in can still be added as a user word; the duplicate check covers only
    // userWords.
    EXPECT_TRUE(dict.AddWord(" \tМВД  "_cp, reporter));  // also built in, still added
    EXPECT_TRUE(dict.AddWord("Газпром"_cp, reporter));
    // Газпром and ГАЗПРОМ are both accepted, so the duplicate check goes by the exact trimmed
    // word, not its case.
    EXPECT_TRUE(dict.AddWord("ГАЗПРОМ"_cp, reporter));
    EXPECT_FALSE(dict.AddWord("МВД "_cp, reporter));
    EXPECT_FALSE(dict.AddWord(" \r\n", reporter));

    ASSERT_EQ(dict.userWords.size(), 3u);
    // The stored word is trimmed, equal to a record made from the bare word.
    EXPECT_EQ(dict.userWords[0], CUpperCaseWordsRec("МВД"_cp));
    EXPECT_EQ(dict.userWords[1].allCapitals, 0);
    EXPECT_EQ(dict.userWords[2].allCapitals, 1);
    EXPECT_EQ(dict.builtinWords.size(), 15u);
    using Message = std::pair<std::string, MessageIcon>;
    // Each refusal gives one error-icon message: the duplicate names the trimmed word, and
    // whitespace-only input trims to nothing and asks for a word.
    EXPECT_EQ(reporter.messages, (std::vector<Message>{
                                     {"Слово \"МВД\" уже находится в словаре!", MessageIcon::Error},
                                     {"Введите слово!", MessageIcon::Error},
                                 }));
}

TEST(UpperCaseWordsDict, SortOrdersBytesUnsigned) {
    CUpperCaseWordsDict dict;
    NullReporter reporter;
    for (std::string_view w : {"б"_cp, "Б"_cp, "Ё"_cp, "z"_cp, "A"_cp}) dict.AddWord(w, reporter);
    dict.Sort();
    std::vector<std::string> words;
    for (const auto& rec : dict.userWords) words.push_back(rec.word);
    // Bytes compare as unsigned, so both ASCII letters come first, ordered by byte ("A" before
    // "z"), and the CP1251 letters follow in the order of their codes.
    EXPECT_EQ(words, (std::vector<std::string>{"A", "z", Cp("Ё"_cp), Cp("Б"_cp), Cp("б"_cp)}));
}

// Narrows each integer to a char so a test can state raw archive bytes.
std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out += static_cast<char>(v);
    return out;
}

TEST(UpperCaseWordsDict, SerializesUserWordsOnly) {
    CUpperCaseWordsDict dict;
    NullReporter reporter;
    dict.AddWord("РФЯ"_cp, reporter);
    ArchiveWriter writer;
    dict.Serialize(writer);
    // The built-in words are not written. The bytes hold a count of one and a single entry of
    // word, key and flag, in the layout the next test writes by hand. The key's bytes equal the
    // word's since the word is already in capitals.
    EXPECT_EQ(writer.bytes(),
              Bytes({1, 0, 0, 0, 3, 0xD0, 0xD4, 0xDF, 3, 0xD0, 0xD4, 0xDF, 1, 0, 0, 0}));
}

// The archive is built field by field: a count, then word, key and flag per entry.
TEST(UpperCaseWordsDict, DeserializeKeepsStoredKeysAndReplacesUserWords) {
    ArchiveWriter writer;
    writer.WriteInt32(2);
    writer.WriteString("Word");
    writer.WriteString("odd key");
    writer.WriteInt32(7);
    writer.WriteString("x");
    writer.WriteString("X");
    writer.WriteInt32(1);
    writer.WriteString("trailing bytes are not read");

    CUpperCaseWordsDict dict;
    NullReporter reporter;
    dict.AddWord("old", reporter);
    ArchiveReader reader(writer.bytes());
    // The stored keys and flags are taken as they are, not recomputed, so "odd key" and 7 survive.
    // The "old" word added before is replaced rather than kept. The trailing string after the two
    // counted entries is left unread.
    dict.Deserialize(reader);
    ASSERT_EQ(dict.userWords.size(), 2u);
    EXPECT_EQ(dict.userWords[0].key, "odd key");
    EXPECT_EQ(dict.userWords[0].allCapitals, 7);
    EXPECT_EQ(dict.userWords[1].word, "x");
    EXPECT_EQ(dict.builtinWords.size(), 15u);
}

// A word shorter than 3 bytes stored again is read once, the first entry kept: an archive of
// millions of them would otherwise take dozens of times its size. Longer words stay as stored.
TEST(UpperCaseWordsDict, DeserializeReadsAShortWordOnce) {
    const struct {
        std::string word, key;
    } stored[] = {{"x", "X"}, {"Word", "W"}, {"x", "Y"}, {"", ""}, {"Word", "V"}, {"", "Z"}};
    ArchiveWriter writer;
    writer.WriteInt32(static_cast<std::int32_t>(std::size(stored)));
    for (const auto& entry : stored) {
        writer.WriteString(entry.word);
        writer.WriteString(entry.key);
        writer.WriteInt32(0);
    }
    CUpperCaseWordsDict dict;
    ArchiveReader reader(writer.bytes());
    dict.Deserialize(reader);
    std::vector<std::string> read;
    for (const CUpperCaseWordsRec& entry : dict.userWords)
        read.push_back(entry.word + "/" + entry.key);
    EXPECT_EQ(read, (std::vector<std::string>{"x/X", "Word/W", "/", "Word/V"}));
}

TEST(UpperCaseWordsDict, DeserializeFailuresKeepCompleteEntries) {
    struct Case {
        const char* name;
        std::string bytes;
        std::size_t entriesKept;
        // Rows throw ArchiveError by default; only the zero count is well formed.
        bool malformed = true;
    } cases[] = {
        {"count of 0", Bytes({0, 0, 0, 0}), 0, false},
        {"ends inside the count", Bytes({1, 0}), 0},
        {"ends inside the second entry", Bytes({2, 0, 0, 0, 1, 'a', 1, 'A', 1, 0, 0, 0, 1, 'b', 1}),
         1},
        {"huge count", Bytes({0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 1, 0, 0, 0}), 1},
        {"negative count", Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 1, 0, 0, 0}), 1},
    };
    for (const Case& c : cases) {
        CUpperCaseWordsDict dict;
        NullReporter reporter;
        // "old" is added first, so entriesKept shows that a read replaces the user words even when
        // it fails partway: the complete entries read before the break remain and "old" does not.
        dict.AddWord("old", reporter);
        ArchiveReader reader(c.bytes);
        if (c.malformed) {
            EXPECT_THROW(dict.Deserialize(reader), ArchiveError) << c.name;
        } else {
            dict.Deserialize(reader);
        }
        EXPECT_EQ(dict.userWords.size(), c.entriesKept) << c.name;
        // The capacity bound shows that the stored count, however large, does not size the list
        // before the entries are read.
        EXPECT_LE(dict.userWords.capacity(), 4u) << c.name;
        EXPECT_EQ(dict.builtinWords.size(), 15u) << c.name;
    }
}

}  // namespace
}  // namespace toc
