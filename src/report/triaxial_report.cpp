/*
 * Writes the triaxial-equivalence table: a fixed heading of titles, units and underlines, then one
 * row for each collected test from 1 to n. Each row walks triaxialColumns. A column is printed
 * from its EnvelopeData array only when its envelope was fitted: the cohesion flag governs the
 * cohesion columns and the origin flag the rest. Otherwise the column is filled with blanks, so
 * the columns after it stay aligned.
 */
#include "report/triaxial_report.h"

#include "report/table_catalogue.h"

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

    // The columns of an envelope not fitted stay blank; the line drops trailing blanks.
    for (int i = 1; i <= n; ++i) {
        Line row;
        // The EnvelopeData arrays are read at indices 1 to n, so index 0 is never printed.
        for (const TriaxialColumn& c : triaxialColumns()) {
            const CellFormat& f = c.format;
            if (c.cohesion ? cohesion : origin) {
                row.blanks(f.lead).f((e.*c.member)[i], f.width, f.decimals);
            } else {
                // Blanks the column's whole span, so each later column starts where it would if
                // this one had been printed.
                row.blanks(f.span());
            }
        }
        out.line(row);
    }
}

} // namespace kamkes
