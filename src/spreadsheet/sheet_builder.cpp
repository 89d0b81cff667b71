/*
 * Gathers one row at a time into current_ and files it into the sheet's rows. Rows, and the cells
 * of each row, stay sorted ascending with no duplicates, so findRow and findCell can binary-search
 * them. Each kept cell and row is charged to the shared HeldBytes before it is stored. A replaced
 * cell's cost is given back.
 */
#include "spreadsheet/sheet_builder.h"

#include <algorithm>

namespace kamkes {

void SheetBuilder::startRow(int row, bool hidden) {
    // A row left open is filed first, so a caller that skips endRow loses no cells.
    if (open_) endRow();
    if (row < 1 || row > kMostRows) throw SpreadsheetError("a row number outside 1 to 1048576");
    current_ = SheetRow{row, hidden, {}};
    open_ = true;
}

void SheetBuilder::add(Cell cell) {
    if (cell.column < 1 || cell.column > kMostColumns) {
        throw SpreadsheetError("a column outside A to XFD");
    }
    held_.take(HeldBytes::of(cell));
    auto& cells = current_.cells;
    // Input in column order appends at once; only an out-of-order column pays for a search and an
    // insert.
    if (cells.empty() || cells.back().column < cell.column) {
        cells.push_back(std::move(cell));
        return;
    }
    const auto it = std::lower_bound(cells.begin(), cells.end(), cell.column,
                                     [](const Cell& c, int n) { return c.column < n; });
    if (it != cells.end() && it->column == cell.column) {
        held_.giveBack(HeldBytes::of(*it));
        *it = std::move(cell);
    } else {
        cells.insert(it, std::move(cell));
    }
}

void SheetBuilder::endRow() {
    // With no open row this does nothing, so a reader may end a row twice.
    if (!open_) return;
    open_ = false;
    if (current_.cells.empty()) return;
    held_.take(sizeof(SheetRow));
    auto& rows = sheet_.rows;
    if (rows.empty() || rows.back().row < current_.row) {
        rows.push_back(std::move(current_));
        return;
    }
    const auto it = std::lower_bound(rows.begin(), rows.end(), current_.row,
                                     [](const SheetRow& r, int n) { return r.row < n; });
    if (it != rows.end() && it->row == current_.row) {
        // A row given twice is hidden if either copy is, and its cells merge by column, the later
        // copy winning.
        it->hidden = it->hidden || current_.hidden;
        for (Cell& c : current_.cells) {
            const auto at = std::lower_bound(it->cells.begin(), it->cells.end(), c.column,
                                             [](const Cell& x, int n) { return x.column < n; });
            if (at != it->cells.end() && at->column == c.column) {
                held_.giveBack(HeldBytes::of(*at));
                *at = std::move(c);
            } else {
                it->cells.insert(at, std::move(c));
            }
        }
    } else {
        rows.insert(it, std::move(current_));
    }
}

} // namespace kamkes
