/*
 * Gives each table a default layout that freezes and prints its key columns, and appends it as a
 * sheet whose index chart cell references use.
 */
#include "workbook/workbook.h"

#include <utility>

namespace kamkes {

SheetLayout SheetLayout::of(const ExportTable& table) {
    SheetLayout layout;
    layout.frozenColumns = table.keyColumns;
    layout.titleColumns = table.keyColumns;
    return layout;
}

std::size_t Workbook::add(ExportTable table) {
    WorkbookSheet sheet;
    sheet.layout = SheetLayout::of(table);
    sheet.table = std::move(table);
    sheets.push_back(std::move(sheet));
    return sheets.size() - 1;
}

} // namespace kamkes
