/*
 * Turns one document's outline and its numbering findings into UTF-8 output: indented text lines,
 * or a single JSON object whose items nest by the tree OutlineTree builds over the flat outline.
 * Item text and finding messages are converted from code page 1251 as they are written. Each
 * item's line is shifted by the file's header lines so that it matches the line a finding reports.
 */
#include "cli/outline_output.h"

#include <algorithm>

#include "cli/finding_output.h"
#include "cli/json_path.h"
#include "store/code_page.h"

namespace toc::cli {
namespace {

// Lines are counted as a finding counts them: in the file, header lines included, from 1.
int FileLine(const OutlineItem& item, int headerLines) {
    return item.line + headerLines + 1;
}

void AppendTextItems(std::string& out, const Outline& outline, int headerLines) {
    for (const OutlineItem& item : outline) {
        // Level 1 gets no indent and level 3 gets four spaces. A level of 0 or below is clamped to
        // no indent rather than a negative count.
        out.append(2 * static_cast<std::size_t>(std::max(item.level - 1, 0)), ' ');
        out += Cp1251ToUtf8(item.text);
        out += '\t';
        out += std::to_string(FileLine(item, headerLines));
        out += '\n';
    }
}

void AppendJsonNodes(std::string& out, const Outline& outline,
                     const std::vector<OutlineNode>& nodes, int headerLines) {
    out += '[';
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // Nodes hold indexes into the flat outline, so each item's data is read from there and the
        // tree only gives the nesting.
        const OutlineItem& item = outline[nodes[i].item];
        if (i > 0)
            out += ',';
        out += "{\"level\":" + std::to_string(item.level);
        out += ",\"line\":" + std::to_string(FileLine(item, headerLines));
        out += ",\"textLine\":" + std::to_string(item.line + 1);
        out += ",\"text\":";
        AppendJsonString(out, Cp1251ToUtf8(item.text));
        out += ",\"children\":";
        // The recursion writes the subtree in place. A node with no children gets an empty array,
        // never a missing key.
        AppendJsonNodes(out, outline, nodes[i].children, headerLines);
        out += '}';
    }
    out += ']';
}

void AppendJsonFindings(std::string& out, const TocFindings& findings) {
    out += '[';
    for (std::size_t i = 0; i < findings.size(); ++i) {
        if (i > 0)
            out += ',';
        out += "{\"line\":" + std::to_string(findings[i].line);
        out += ",\"itemText\":";
        AppendJsonLines(out, findings[i].itemText);
        out += ",\"message\":";
        AppendJsonString(out, Cp1251ToUtf8(findings[i].message));
        out += '}';
    }
    out += ']';
}

}  // namespace

void AppendOutlineText(std::string& out, const DocumentOutline& document) {
    const std::string number = HeaderToUtf8(document.documentNumber);
    // A number that converts to an empty string takes the heading for a document without a number.
    out += number.empty() ? "Документ без номера: " : "Документ " + number + ": ";
    out += document.path;
    out += '\n';
    AppendTextItems(out, document.outline, document.headerLines);
    for (const TocFinding& finding : document.findings) AppendFindingText(out, finding);
    out += '\n';
}

void AppendOutlineJson(std::string& out, const DocumentOutline& document, bool checked) {
    out += '{';
    AppendJsonPath(out, document.path);
    out += ",\"documentNumber\":";
    AppendJsonString(out, HeaderToUtf8(document.documentNumber));
    out += ",\"items\":";
    AppendJsonNodes(out, document.outline, OutlineTree(document.outline), document.headerLines);
    // Without the check, the key is left out entirely; it is not written as an empty array.
    if (checked) {
        out += ",\"numbering\":";
        AppendJsonFindings(out, document.findings);
    }
    out += "}\n";
}

}  // namespace toc::cli
