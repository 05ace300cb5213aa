#pragma once
// The editor's text on paper, in the editor's fixed-pitch font: lines wider than the page
// wrap at its width (text/page_layout.h), and the print dialog's page range or selection
// decides what is printed.
class QFont;
class QPrinter;

namespace toc {
class LineBuffer;
}

namespace tocvert {

// How many pages the whole text takes on the printer's paper.
int PrintedPageCount(QPrinter& printer, const QFont& font, const toc::LineBuffer& text);
// Prints the text, or its selection when the printer's range is the selection, on the pages
// of the printer's page range (all of them when it has none).
void PrintText(QPrinter& printer, const QFont& font, const toc::LineBuffer& text);

}  // namespace tocvert
