/*
 * Picks the reader by what the container holds. A mimetype entry is checked first and must name an
 * OpenDocument spreadsheet; otherwise a content-types part marks a workbook.
 */
#include "spreadsheet/spreadsheet_file.h"

namespace kamkes {

Spreadsheet readSpreadsheet(std::string bytes, const SheetWanted& wanted) {
    ZipReader zip(std::move(bytes));
    if (zip.has("mimetype")) {
        const std::string type = zip.read("mimetype");
        // rfind from position 0 is a prefix test.
        if (type.rfind("application/vnd.oasis.opendocument.spreadsheet", 0) == 0) return readOds(zip, wanted);
        throw SpreadsheetError("an OpenDocument file that is not a spreadsheet (" + type.substr(0, 80) + ")");
    }
    if (zip.has("[Content_Types].xml")) return readXlsx(zip, wanted);
    throw SpreadsheetError("a ZIP archive that is neither an .xlsx workbook nor an .ods spreadsheet");
}

} // namespace kamkes
