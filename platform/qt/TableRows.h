#pragma once

#include <QTextDocument>
#include <QTextTable>
#include <optional>
#include <utility>
#include <vector>

// A page's tables as screen readers read them: a row at a time, its cells side by side on one line.

// Every table of the document, those inside others' cells included.
std::vector<const QTextTable*> TablesOf(const QTextDocument& document);

// The cells that begin in the row, left to right; a cell that spans rows belongs to its first.
std::vector<QTextTableCell> CellsOfRow(const QTextTable& table, int row);

// The document's positions of the row that holds the position, from the start of its first cell to just
// past the end of its last; nothing for a position outside every table's cells.
std::optional<std::pair<int, int>> RowAround(const QTextDocument& document, int position);
