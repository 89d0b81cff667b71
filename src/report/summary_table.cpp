#include "report/table_heading.h"
#include "report/tables.h"

namespace kamkes {

Line summaryRow(const RecordCore& r, int i) {
    Line l;
    l.f(r.T[i], 6, 1).f(r.UBAR[i], 5, 1).f(r.VBAR[i], 7, 2).f(r.BETABC[i], 7, 2);
    l.f(r.TNSAVE[i], 8, 1).f(r.SS[i], 8, 1).f(r.SOVERN[i], 8, 3).f(r.P[i], 8, 0);
    l.f(r.SLATLD[i], 7, 0).f(r.XFORCE[i], 8, 0).f(r.YFORCE[i], 8, 0).f(r.AC[i], 8, 1);
    l.f(r.TMOM[i], 7, 2).f(r.DEVIB[i], 7, 1).f(r.ALPHAR[i], 8, 1);
    // The angle of the lateral-load line means nothing at a reading without a lateral load.
    if (r.QRDG[i] != 0.0f) {
        l.f(r.GRDQC[i], 7, 2);
    } else {
        l.blanks(7);
    }
    l.f(r.AVPRST[i], 7, 1).f(r.DVOVDU[i], 6, 2);
    return l;
}

void writeSummaryTable(const RecordCore& r, Report& out) {
    writeTableTitle(out, 60, "ÖZET ÇİZELGE ", 12);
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
    for (int i = 1; i <= r.NRDG; ++i) out.line(summaryRow(r, i));
}

} // namespace kamkes
