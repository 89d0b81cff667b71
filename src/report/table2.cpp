#include "report/table_heading.h"
#include "report/tables.h"

namespace kamkes {

Line table2Row(const RecordCore& r, int i) {
    Line l;
    l.f(r.T[i], 6, 1).f(r.USTRN[i], 6, 2).f(r.VSTRN[i], 6, 2).f(r.AC[i], 8, 2).f(r.ACNB[i], 7, 2);
    // The gauge columns stay blank at a reading without a pressure-gauge reading.
    if (r.PGRDG[i] != 0.0f) {
        l.f(r.PGRDG[i], 6, 1).f(r.DP[i], 7, 1);
    } else {
        l.blanks(13);
    }
    l.f(r.TMOMA[i], 7, 2).f(r.TMOM[i], 7, 2).f(r.DIFMOM[i], 6, 2).f(r.DEVIBA[i], 6, 1);
    l.f(r.DEVIB[i], 7, 1).f(r.DEVIBT[i], 6, 1).f(r.DEVRPT[i], 7, 1).f(r.DEVJNR[i], 7, 1);
    l.f(r.DEVVPI[i], 7, 1).f(r.DEVNB[i], 7, 1).f(r.ERUABS[i], 6, 1).f(r.RMV[i], 6, 1);
    return l;
}

void writeTable2(const RecordCore& r, Report& out) {
    writeTableTitle(out, 62, "ÇİZELGE 2", 9);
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
    for (int i = 1; i <= r.NRDG; ++i) out.line(table2Row(r, i));
}

} // namespace kamkes
