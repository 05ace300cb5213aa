#pragma once
// The lines around a finding for the viewer. The scan keeps no context lines (for a large
// archive they would be most of its time and memory), so the viewer reads them from the
// file when it shows the finding: the same lines the scan would have kept, as long as the
// file has not changed since. Whether it has is told by its size and time as the scan
// found them: lines of a changed file would stand in the wrong place.
#include <string>

#include "scan/file_stamp.h"
#include "scan/toc_finding.h"

namespace toc {

// The finding's own context lines when it has them, else those read from its file. On
// failure returns false with a message (UTF-8); so also when the file's stamp differs from
// scanned, the stamp it had when the scan read it (if known).
bool LoadFindingContext(const TocFinding& finding, const FileStamp* scanned, Lines& context,
                        std::string& error);

}  // namespace toc
