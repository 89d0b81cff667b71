/*
 * Writes "ÇİZELGE 2" in the same steps as the first table: title, column numbers, name and unit
 * lines, a 123-dash rule and one row per reading.
 */
#include "report/table_heading.h"
#include "report/tables.h"

namespace kamkes {

void writeTable2(const RecordCore& r, Report& out) {
    const ReadingTable& t = readingTable(TableId::Table2);
    writeTableTitle(out, 62, t.title, 9);
    // Numbering starts at 20 because the first table's 19 columns take 1 to 19; the third table
    // goes on from 39.
    out.line(columnNumbers(20, {2, 4, 4, 6, 5, 5, 5, 5, 4, 4, 5, 5, 5, 4, 5, 5, 5, 4, 3}));
    out.empty();
    out.line(Line().blanks(3).text("T   USTRN VSTRN").blanks(4).text("AC").blanks(4)
                 .text("ACNB   PGRDG   DP   TMOMA TMOM DIFMOM DEVIBA DEVIB DEVIBT DEVRPT DEVJNR "
                       "DEVVPI DEVNB ERUABS RMV"));
    out.line(Line().blanks(1)
                 .text("(dak)  (%)   (%)   (cm 2) (cm 2)         (%) (kN.cm)(kN.cm)(kN.cm)  (%)"
                       "    (%)   (%)")
                 .blanks(4).text("(%)").blanks(4).text("(%)").blanks(4).text("(%)")
                 .blanks(3).text("(%)").blanks(3).text("(mm)  (N)"));
    out.line(Line().blanks(1).repeat('-', 123));
    for (int i = 1; i <= r.NRDG; ++i) out.line(readingRow(t, r, i));
}

} // namespace kamkes
