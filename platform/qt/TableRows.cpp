/*
 * Finds a rich text document's tables, the cells of one row, and the characters of the row around
 * a position; RowAround builds on CellsOfRow.
 */
#include "platform/qt/TableRows.h"

#include <QTextCursor>
#include <QTextFrame>

namespace {

// Depth first, so an outer table comes before the tables nested in its cells.
void CollectTables(const QTextFrame& frame, std::vector<const QTextTable*>& tables) {
    for (const QTextFrame* child : frame.childFrames()) {
        if (const auto* table = qobject_cast<const QTextTable*>(child)) tables.push_back(table);
        CollectTables(*child, tables);
    }
}

}  // namespace

std::vector<const QTextTable*> TablesOf(const QTextDocument& document) {
    std::vector<const QTextTable*> tables;
    CollectTables(*document.rootFrame(), tables);
    return tables;
}

std::vector<QTextTableCell> CellsOfRow(const QTextTable& table, int row) {
    std::vector<QTextTableCell> cells;
    // Steps past each cell's column span, so a cell three columns wide is seen once: from column 0
    // the next look is column 3.
    for (int column = 0; column < table.columns();) {
        const QTextTableCell cell = table.cellAt(row, column);
        if (!cell.isValid()) break;
        // A cell that began in a row above and spans into this one is skipped.
        if (cell.row() == row) cells.push_back(cell);
        column = cell.column() + cell.columnSpan();
    }
    return cells;
}

std::optional<std::pair<int, int>> RowAround(const QTextDocument& document, int position) {
    QTextCursor cursor(document.findBlock(position));
    cursor.setPosition(position);
    const QTextTable* table = cursor.currentTable();
    const QTextTableCell cell = table ? table->cellAt(position) : QTextTableCell();
    if (!cell.isValid()) return std::nullopt;
    // The list holds at least the cell found, since its own first row is asked for, so front and
    // back exist.
    const std::vector<QTextTableCell> cells = CellsOfRow(*table, cell.row());
    // The last cell's end is the character that ends the row, which goes with it as a line's break does.
    return std::pair(cells.front().firstPosition(), cells.back().lastPosition() + 1);
}
