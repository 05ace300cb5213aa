#include "engine/upper_case_words_dict.h"

namespace toc {
// Placeholder until the dictionary lands.
std::string MakeKey(std::string_view word) { return std::string(word); }
CUpperCaseWordsRec::CUpperCaseWordsRec(std::string_view w) : word(w) {}
bool CUpperCaseWordsRec::Matches(std::string_view) const { return false; }
CUpperCaseWordsDict::CUpperCaseWordsDict() = default;
const CUpperCaseWordsRec* CUpperCaseWordsDict::Lookup(std::string_view) const { return nullptr; }
bool CUpperCaseWordsDict::AddWord(std::string_view, ErrorReporter&) { return false; }
void CUpperCaseWordsDict::Sort() {}
void CUpperCaseWordsDict::Serialize(ArchiveWriter&) const {}
void CUpperCaseWordsDict::Deserialize(ArchiveReader&) {}
}  // namespace toc
