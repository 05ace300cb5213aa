/*
 * Builds an edit that inserts an empty pair of TOC open and close marker lines before the given
 * line and replaces nothing.
 */
#include "store/marker_line.h"
#include "tocpanel/toc_commands.h"

namespace toc {

TocCommandResult InsertTocTag(int line) {
    TocCommandResult result;
    result.after = AfterCommand::Nothing;
    result.replacements.push_back(
        {line, 0, {MarkerLine(Marker::TocOpen), MarkerLine(Marker::TocClose)}});
    return result;
}

}  // namespace toc
