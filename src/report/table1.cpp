/*
 * Writes "ÇİZELGE 1" from the catalogue's Table1 columns: the title, a line of column numbers, two
 * heading lines of names and units, a 126-dash rule, then one row per reading from 1 to NRDG.
 */
#include "report/table_heading.h"
#include "report/tables.h"

namespace kamkes {

void writeTable1(const RecordCore& r, Report& out) {
    const ReadingTable& t = readingTable(TableId::Table1);
    writeTableTitle(out, 62, t.title, 9);
    // Nineteen widths, one per column of the table in the catalogue; numbering starts at 1.
    out.line(columnNumbers(1, {5, 6, 6, 5, 5, 5, 5, 6, 6, 6, 5, 6, 6, 6, 5, 4, 4, 4, 3}));
    out.empty();
    out.line(Line().blanks(5).text("T").blanks(4).text("BETABC  UBAR   U").blanks(4)
                 .text("VBAR   V").blanks(5).text("SS").blanks(4)
                 .text("SSNB  TNSAVE  TNNB  SOVERN  SOVRNB  TNSMAX  TNSMIN  VPIT VPITT INDEX "
                       "IPARFL  P"));
    out.line(Line().blanks(3).text(
        "(dak)  (der)  (mm)  (mm)  (mm)  (mm)  (kPa)  (kPa)  (kPa)  (kPa)  (oran)  (oran)  (kPa)"
        "   (kPa)   (mm) (mm)  (sayı)(sayı) (N)"));
    out.line(Line().blanks(3).repeat('-', 126));
    for (int i = 1; i <= r.NRDG; ++i) out.line(readingRow(t, r, i));
}

} // namespace kamkes
