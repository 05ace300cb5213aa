#include "tocvert/editor_cells.h"

#include <QPainter>
#include <algorithm>

#include "text/page_layout.h"
#include "uicommon/editor_text.h"

namespace tocvert {
namespace {

int NextShownColumn(char c, int shown) {
    return c == '\t' ? (shown / kTabStop + 1) * kTabStop : shown + 1;
}

}  // namespace

// The screen column of a place in the line: a tab reaches the next tab stop.
int ShownColumn(std::string_view line, int column) {
    const auto end = static_cast<std::size_t>(std::min<int>(column, static_cast<int>(line.size())));
    if (line.find('\t') >= end)
        return column;
    int shown = 0;
    for (std::size_t i = 0; i < end; ++i) shown = NextShownColumn(line[i], shown);
    return shown + (column - static_cast<int>(end));
}

int ShownWidth(std::string_view line) {
    return ShownColumn(line, static_cast<int>(line.size()));
}

int WidestShownLine(const toc::PackedLines& lines) {
    int widest = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        // No byte takes more than a tab stop: most lines need no look for tabs.
        if (line.size() * kTabStop > static_cast<std::size_t>(widest))
            widest = std::max(widest, ShownWidth(line));
    }
    return widest;
}

// The place in the line nearest to a screen column.
int ColumnAtShown(std::string_view line, int target) {
    int shown = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (target <= shown)
            return static_cast<int>(i);
        const int next = NextShownColumn(line[i], shown);
        if (target < next)
            return static_cast<int>(target - shown <= next - target ? i : i + 1);
        shown = next;
    }
    return static_cast<int>(line.size());
}

// The line as drawn: its code page 866 glyphs, tabs as spaces up to the next stop.
QString ShownLine(std::string_view line) {
    if (line.find('\t') == std::string::npos)
        return ui::ToEditorText(line);
    // One character a byte: the cells expanded in the bytes are the cells shown.
    return ui::ToEditorText(toc::ExpandTabs(line, kTabStop));
}

// Draws text on the grid of cells: a character the font lacks comes from another font whose
// width differs, so it is drawn alone in its own cell and the text after it stays in place.
void DrawCells(QPainter& painter, int x, int baseline, const QString& text, int cellWidth) {
    const QFontMetrics metrics = painter.fontMetrics();
    qsizetype run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (metrics.inFont(text[i]))
            continue;
        painter.drawText(x + static_cast<int>(run) * cellWidth, baseline, text.mid(run, i - run));
        painter.drawText(x + static_cast<int>(i) * cellWidth, baseline, QString(text[i]));
        run = i + 1;
    }
    painter.drawText(x + static_cast<int>(run) * cellWidth, baseline, text.mid(run));
}

}  // namespace tocvert
