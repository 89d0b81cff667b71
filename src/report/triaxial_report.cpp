#include "report/triaxial_report.h"

namespace kamkes {

void writeTriaxialTable(const EnvelopeData& e, int n, bool origin, bool cohesion, Report& out) {
    out.empty(2);
    out.line(Line().text(
        " ÜÇ EKSENLİ DENEYDE, PKKD-DEKİNE YAKIN ORTALAMA ASAL GERİL. VEREN ÇEVRE BASINCI "));
    out.line(Line().blanks(1).repeat('-', 78));
    out.line(Line()
                 .blanks(8)
                 .text("ORİJİNDEN GEÇEN KIR. ÇİZGİSİNE GÖRE")
                 .blanks(4)
                 .text("İÇYAPIŞKANLIK DA VARSAYARAK"));
    out.line(Line().blanks(8).repeat('-', 35).blanks(4).repeat('-', 27));
    out.line(Line()
                 .blanks(13)
                 .text("ORT.AS.GERİL.")
                 .blanks(4)
                 .text("ÇEV.BAS.")
                 .blanks(11)
                 .text("ORT.AS.GERİL.   ÇEV.BAS."));
    out.line(Line()
                 .blanks(17)
                 .text("(kPa)")
                 .blanks(10)
                 .text("(kPa)")
                 .blanks(15)
                 .text("(kPa)")
                 .blanks(9)
                 .text("(kPa)"));
    out.line(Line()
                 .blanks(13)
                 .repeat('-', 13)
                 .blanks(4)
                 .repeat('-', 8)
                 .blanks(11)
                 .repeat('-', 13)
                 .blanks(3)
                 .repeat('-', 8));

    for (int i = 1; i <= n; ++i) {
        Line row;
        if (origin) {
            row.blanks(16).f(e.SMEANO[i], 6, 1).blanks(9).f(e.CNFPRO[i], 6, 1);
            if (cohesion) row.blanks(14);
        } else {
            row.blanks(51);
        }
        if (cohesion) row.f(e.SMEANC[i], 6, 1).blanks(8).f(e.CNFPRC[i], 6, 1);
        out.line(row);
    }
}

} // namespace kamkes
