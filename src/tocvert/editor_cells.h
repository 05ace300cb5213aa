#pragma once
// The editor's grid of cells: each byte of a line takes one cell, a tab up to the next tab
// stop; a line is drawn cell by cell position, whatever font a character comes from.
#include <QString>
#include <string_view>

#include "store/packed_lines.h"

class QPainter;

namespace tocvert {

inline constexpr int kTabStop = 8;

// The cell column of a place in the line (0 .. its size).
int ShownColumn(std::string_view line, int column);
// The cells the whole line takes.
int ShownWidth(std::string_view line);
// The cells the widest of the lines takes.
int WidestShownLine(const toc::PackedLines& lines);
// The place in the line nearest to a cell column.
int ColumnAtShown(std::string_view line, int target);
// The line as drawn: its code page 866 glyphs, tabs as spaces up to the next stop.
QString ShownLine(std::string_view line);
// Draws text from x on the grid of cells cellWidth wide.
void DrawCells(QPainter& painter, int x, int baseline, const QString& text, int cellWidth);

}  // namespace tocvert
