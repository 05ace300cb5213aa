#include "store/archive.h"

namespace toc {
// Placeholder until the archive encoding lands.
void ArchiveWriter::WriteInt32(std::int32_t) {}
void ArchiveWriter::WriteBool(bool) {}
void ArchiveWriter::WriteString(std::string_view) {}
std::int32_t ArchiveReader::ReadInt32() { throw ArchiveError("not implemented"); }
bool ArchiveReader::ReadBool() { throw ArchiveError("not implemented"); }
std::string ArchiveReader::ReadString() { throw ArchiveError("not implemented"); }
}  // namespace toc
