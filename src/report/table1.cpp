#include "report/table_heading.h"
#include "report/tables.h"

namespace kamkes {

Line table1Row(const RecordCore& r, int i) {
    Line l;
    l.f(r.T[i], 8, 1).f(r.BETABC[i], 7, 2).f(r.UBAR[i], 7, 1).f(r.U[i], 6, 1);
    l.f(r.VBAR[i], 6, 1).f(r.V[i], 6, 1).f(r.SS[i], 6, 1).f(r.SSNB[i], 7, 1);
    l.f(r.TNSAVE[i], 7, 1).f(r.TNNB[i], 7, 1).f(r.SOVERN[i], 8, 3).f(r.SOVRNB[i], 8, 3);
    l.f(r.TNSMAX[i], 7, 1).f(r.TNSMIN[i], 8, 1).f(r.VPIT[i], 6, 1).f(r.VPITT[i], 7, 1);
    l.i(r.INDEX[i], 5).i(r.IPARFL[i], 5).f(r.P[i], 8, 0);
    return l;
}

void writeTable1(const RecordCore& r, Report& out) {
    writeTableTitle(out, 62, "ÇİZELGE 1", 9);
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
    for (int i = 1; i <= r.NRDG; ++i) out.line(table1Row(r, i));
}

} // namespace kamkes
