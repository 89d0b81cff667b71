// Builds a sheet of cells as a reader goes through a sheet's rows, whatever order or repetition
// the file uses; keeps within the bounds of the formats and counts what it keeps (kMostHeld).
#pragma once

#include "spreadsheet/cells.h"

namespace kamkes {

class SheetBuilder {
public:
    SheetBuilder(Sheet& sheet, HeldBytes& held) : sheet_(sheet), held_(held) {}

    // Starts row `row` (from 1); a row given again or out of order is merged where it belongs.
    void startRow(int row, bool hidden);
    // Adds a cell to the current row (a cell given twice keeps the last).
    void add(Cell cell);
    // Ends the current row; a row without cells is dropped.
    void endRow();

private:
    Sheet& sheet_;
    HeldBytes& held_;
    SheetRow current_;
    bool open_ = false;
};

} // namespace kamkes
