/*
 * Lays out and prints the editor's text on a printer using a character grid. The grid is taken
 * from the printer's font metrics and paint rectangle. toc::LayOutPages cuts the lines into pages
 * of rows, where each row is a slice of one source line. PrintedPageCount and PrintText use the
 * same grid and the same font adjustment, so the count shown in the print dialog matches what is
 * printed for the whole text.
 */
#include "tocvert/text_printing.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "text/line_buffer.h"
#include "text/page_layout.h"
#include "tocvert/editor_cells.h"

namespace tocvert {
namespace {

// The cells of the page: the font's cell on the printer and how many fit across and down.
struct PrintGrid {
    int cellWidth = 1;
    int lineHeight = 1;
    int ascent = 0;
    toc::PageSize size;
};

PrintGrid GridOf(QPrinter& printer, const QFont& font) {
    const QFontMetrics metrics(font, &printer);
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    PrintGrid grid;
    // The cell width is the advance of 'M' and the line height is the font height, each at least 1
    // so the divisions below cannot be by zero.
    grid.cellWidth = std::max(1, metrics.horizontalAdvance(QLatin1Char('M')));
    grid.lineHeight = std::max(1, metrics.height());
    grid.ascent = metrics.ascent();
    // Whole cells only: for example, a 4800-pixel-wide paint rectangle with 100-pixel cells gives
    // 48 columns. The same rounding down applies to rows.
    grid.size = {page.width() / grid.cellWidth, page.height() / grid.lineHeight, kTabStop};
    return grid;
}

// The font as the printer draws it: the screen's spacing, which evens out a screen cell to
// whole pixels, means nothing on paper.
QFont PaperFont(QFont font) {
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    return font;
}

}  // namespace

int PrintedPageCount(QPrinter& printer, const QFont& font, const toc::LineBuffer& text) {
    const PrintGrid grid = GridOf(printer, PaperFont(font));
    // The count always covers the whole text, never the selection, because the dialog's page range
    // is measured against it.
    return static_cast<int>(toc::LayOutPages(text.Packed(), grid.size).size());
}

void PrintText(QPrinter& printer, const QFont& screenFont, const toc::LineBuffer& text) {
    const QFont font = PaperFont(screenFont);
    const PrintGrid grid = GridOf(printer, font);
    // The selection is printed only when the dialog asked for it and the buffer really has one.
    // Otherwise the whole text is printed even if the range says Selection.
    const bool selection = printer.printRange() == QPrinter::Selection && text.HasSelection();
    const toc::PackedLines selected =
        selection ? toc::PackedLines(toc::SplitAtEveryLineFeed(text.SelectedText()))
                  : toc::PackedLines();
    // lines refers either to the local selected copy or to the buffer's own packed lines. Both
    // outlive the loop that reads them.
    const toc::PackedLines& lines = selection ? selected : text.Packed();
    const std::vector<toc::PrintPage> pages = toc::LayOutPages(lines, grid.size);

    int first = 1;
    int last = static_cast<int>(pages.size());
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = printer.fromPage();
        // When no end page is given, the range shrinks to just the first page. For example, with
        // 10 pages, from 3 to 0 gives max(3,0)=3 and min(10,3)=3, so only page 3 is printed. An
        // end past the text is cut to the page count.
        last = std::min(last, std::max(first, printer.toPage()));
    }
    // This also covers an empty layout (last is 0) and a start page beyond the text. In both cases
    // nothing is printed and no QPainter is opened on the printer.
    if (first > last)
        return;
    QPainter painter(&printer);
    painter.setFont(font);
    for (int page = first; page <= last; ++page) {
        // newPage is called only between pages, so no blank sheet comes before the first page or
        // after the last.
        if (page > first)
            printer.newPage();
        int y = 0;
        for (const toc::PrintRow& row : pages[static_cast<std::size_t>(page - 1)]) {
            // Each row is drawn from the shown form of its source line, cut at the row's start and
            // length in cells. The baseline sits one ascent below the top of the row.
            const QString cells = ShownLine(lines[static_cast<std::size_t>(row.line)]);
            DrawCells(painter, 0, y + grid.ascent, cells.mid(row.start, row.length),
                      grid.cellWidth);
            y += grid.lineHeight;
        }
    }
}

}  // namespace tocvert
