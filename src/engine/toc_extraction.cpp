#include "engine/toc_extraction.h"

namespace toc {
// Placeholder until the extraction lands.
bool HasNewFormToc(const Lines&) { return false; }
void ExtractTocBlocks(Lines&, TocItems&) {}
}  // namespace toc
