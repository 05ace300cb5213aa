#pragma once
// How tocbatch outline prints a document: its items as indented lines or as a JSON tree, and
// its numbering findings, in UTF-8.
#include <string>

#include "outline/outline.h"
#include "scan/toc_finding.h"

namespace toc::cli {

struct DocumentOutline {
    const std::string& path;
    const std::string& documentNumber;  // code page 1251
    const Outline& outline;
    const TocFindings& findings;  // the numbering findings, when checked
    int headerLines = 0;          // the file's lines before the text
};

// Every line number counts the file's lines, as a finding's does.
// "Документ НОМЕР: ПУТЬ", a line per item (two spaces per level, text, tab, the heading's
// line), the findings as scan prints them, and an empty line.
void AppendOutlineText(std::string& out, const DocumentOutline& document);
// One JSON object and "\n": path, documentNumber, items (level, line, textLine: the line
// counted in the text, from the line after "$18  Текст документа", text, children), and when
// checked numbering (line, itemText, message).
void AppendOutlineJson(std::string& out, const DocumentOutline& document, bool checked);

}  // namespace toc::cli
