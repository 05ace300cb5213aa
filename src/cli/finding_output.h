#pragma once
// How tocbatch scan prints a finding: a tab-separated line or a JSON object, in UTF-8.
#include <span>
#include <string>
#include <string_view>

#include "scan/toc_finding.h"

namespace toc::cli {

// Document number, path, line, reason and the item column's text, tab-separated, and for a
// numbering finding its message as a sixth column; with "\n". The path is the file's bytes
// as they are.
void AppendFindingText(std::string& out, const TocFinding& finding);
// One JSON object and "\n": path, documentNumber, line, itemText, contextLines, reason, and
// for a numbering finding its message.
// Box codes show as the box-drawing characters they stand for, other control bytes as
// escapes. The context lines are the finding's own copies, or else its context range of
// textLines (the document's text lines as read) with code 4 shown as '#'.
void AppendFindingJson(std::string& out, const TocFinding& finding,
                       std::span<const std::string_view> textLines = {});

// JSON pieces: a string of UTF-8 text, an array of code page 1251 lines.
void AppendJsonString(std::string& out, std::string_view utf8);
void AppendJsonLines(std::string& out, const Lines& lines);
// UTF-8 of a header value (the document number), whose low bytes are no box codes.
std::string HeaderToUtf8(std::string_view text);

}  // namespace toc::cli
