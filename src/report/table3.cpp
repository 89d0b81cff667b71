#include "report/table_heading.h"
#include "report/tables.h"

namespace kamkes {

Line table3Row(const RecordCore& r, int i) {
    Line l;
    if (r.QRDG[i] > 0.0f) {
        l.f(r.T[i], 6, 1).f(r.DXABS[i], 6, 1).f(r.DY1ABS[i], 6, 1).f(r.DTMLP2[i], 7, 1);
        l.f(r.DRPB[i], 6, 1).f(r.SLATLD[i], 6, 0).f(r.DEFSUP[i], 7, 1);
        if (r.GRADQ[i] != 0.0f) {
            l.f(r.GRADQ[i], 6, 1);
        } else {
            l.blanks(6);
        }
        l.f(r.GRDQC[i], 6, 1).f(r.ANGLQ[i], 6, 1).f(r.WQNC[i], 8, 1).f(r.PWQRTI[i], 7, 1);
    } else {
        // Without a lateral-load reading the lateral-load columns stay blank; the time is one
        // place narrower and the (small) lateral load shows a decimal.
        l.blanks(1).f(r.T[i], 5, 1).f(r.DXABS[i], 6, 1).f(r.DY1ABS[i], 6, 1).f(r.DTMLP2[i], 7, 1);
        l.f(r.DRPB[i], 6, 1).f(r.SLATLD[i], 6, 1).blanks(40);
    }
    l.f(r.TNSAVP[i], 6, 1).f(r.SSAVP[i], 7, 1).f(r.AVPRST[i], 7, 1).f(r.DVOVDU[i], 6, 2);
    l.f(r.ALPHA[i], 7, 1).f(r.ALPHAR[i], 6, 1).f(r.DGR[i], 7, 3);
    return l;
}

void writeTable3(const RecordCore& r, Report& out) {
    writeTableTitle(out, 62, "ÇİZELGE 3", 9);
    out.line(columnNumbers(39, {2, 4, 5, 5, 4, 4, 5, 4, 5, 4, 4, 5, 5, 4, 5, 5, 4, 5, 5}));
    out.empty();
    out.line(Line().blanks(10).text("ÖLÇÜLEN DEĞERLER").blanks(24)
                 .text("YANAL YÜKLE İLGİLİ DEĞERLER      "));
    out.line(Line().blanks(10).repeat('-', 16).blanks(24).repeat('-', 27));
    out.line(Line().blanks(3).text(
        "T   DXABS DY1ABS DTMLP2 DRPB SLATLD DEFSUP GRADQ GRDQC ANGLQ  WQNC  PWQRTI TNSAVP SSAVP "
        "AVPRST DVOVDU ALPHA ALPHAR   DGR"));
    out.line(Line().blanks(1).text(
        "(min) (mm)   (mm)   (mm)  (mm)  (N)    (mm)  (der) (der) (der)  (N)    (%)   (kPa)  "
        "(kPa)  (kPa)  oran  (der) (der)"));
    out.line(Line().blanks(1).repeat('-', 122));
    for (int i = 1; i <= r.NRDG; ++i) out.line(table3Row(r, i));
}

} // namespace kamkes
