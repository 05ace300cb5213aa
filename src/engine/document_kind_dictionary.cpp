#include "engine/document_kind_dictionary.h"

namespace toc {
// Placeholder until the dictionary lands.
std::string NormalizeKind(std::string_view title) { return std::string(title); }
bool DocumentKindDictionary::AddKind(std::string_view, ErrorReporter&) { return false; }
bool DocumentKindDictionary::ImportFromFile(const std::string&, ImportCodePage, ErrorReporter&) { return false; }
void DocumentKindDictionary::Sort() {}
void DocumentKindDictionary::Serialize(ArchiveWriter&) const {}
void DocumentKindDictionary::Deserialize(ArchiveReader&) {}
}  // namespace toc
