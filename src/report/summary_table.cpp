/*
 * Writes the summary table: its title, a line of column numbers, a two-line heading of names and
 * units, and a 131-dash rule. Then it writes one row per reading, built by readingRow from the
 * catalogue's Summary columns.
 */
#include "report/table_heading.h"
#include "report/tables.h"

namespace kamkes {

void writeSummaryTable(const RecordCore& r, Report& out) {
    const ReadingTable& t = readingTable(TableId::Summary);
    writeTableTitle(out, 60, std::string(t.title) + " ", 12);
    // Eighteen widths, as many as the summary table has columns in the catalogue; its numbering
    // starts again at 1.
    out.line(columnNumbers(1, {3, 4, 6, 6, 7, 7, 7, 7, 6, 7, 6, 5, 6, 6, 5, 5, 5, 5}));
    out.empty();
    out.line(Line().blanks(3).text("T").blanks(3).text("UBAR").blanks(3).text("VBAR").blanks(2)
                 .text("BETABC").blanks(2).text("TNSAVE").blanks(4).text("SS").blanks(4)
                 .text("SOVERN").blanks(4).text("P").blanks(6).text("Q").blanks(5)
                 .text("XFORCE").blanks(2).text("YFORCE").blanks(3).text("AC").blanks(5)
                 .text("TMOM").blanks(3).text("DEVIB").blanks(2)
                 .text("ALPHAR  GRDQC AVPRST DVOVDU"));
    out.line(Line().blanks(1).text("(dak) (mm)   (mm)   (der)   (kPa)   (kPa)  (oran)  (N)")
                 .blanks(4).text("(N)").blanks(5).text("(N)").blanks(5)
                 .text("(N)    (cm2)  (kN.cm)  (%)").blanks(4)
                 .text("(der)  (der) (kPa)  (oran)"));
    out.line(Line().blanks(1).repeat('-', 131));
    // Readings run from 1 to NRDG inclusive; with NRDG at 0 or below only the heading is written.
    for (int i = 1; i <= r.NRDG; ++i) out.line(readingRow(t, r, i));
}

} // namespace kamkes
