#include "report/envelope_report.h"

#include <string_view>

namespace kamkes {
namespace {

// A result line: the label, then six values; the first ends in column 45, each further one 16
// columns to the right. Correlation coefficients take 6 decimals in fields of 8 and 16; the other
// values a field of 7 and then a blank before each field of 15.
Line coefficientLine(std::string_view label, const EnvCol& v) {
    Line l;
    l.text(label).blanks(2).f(v[1], 8, 6);
    for (int j = 2; j <= ENVCOL; ++j) l.f(v[j], 16, 6);
    return l;
}

Line valueLine(Line l, const EnvCol& v, int d) {
    l.blanks(3).f(v[1], 7, d);
    for (int j = 2; j <= ENVCOL; ++j) l.blanks(1).f(v[j], 15, d);
    return l;
}

Line valueLine(std::string_view label, const EnvCol& v, int d) {
    return valueLine(Line().text(label), v, d);
}

} // namespace

void writeCollectedTable(const EnvelopeData& e, const EnvTable& x, const EnvTable& y, int n,
                         Report& out) {
    out.empty();
    out.line(Line()
                 .blanks(12)
                 .text("GERÇEK KES.DZ")
                 .blanks(21)
                 .text("EN YÜKSEK DAYANIMDAKİ DEĞ.")
                 .blanks(16)
                 .text("   DENEYİN SONUNDAKİ DEĞERLER    "));
    out.line(Line().blanks(3).text("EN YÜK. DAY.").blanks(4).text(
        "DENEY SONUNDA  GERÇEK KES.DZ  ORTALAMA KES.DZ  BASİT ANALİZ    GERÇEK KES.DZ  "
        "ORTALAMA K.DZ    BASİT ANALİZ"));
    out.line(Line().blanks(3).text(
        "DV/DU  FI(der)  DV/DU  FI(der)  SIG    TAU      SIG    TAU      SIG    TAU      "
        "SIG    TAU      SIG    TAU      SIG    TAU"));
    out.line(Line().blanks(3).repeat('-', 124));

    for (int i = 1; i <= n; ++i) {
        Line row;
        row.f(e.DVDUPK[i], 8, 3).f(e.FIPEAK[i], 8, 3).f(e.DVDUEN[i], 8, 3).f(e.FIEND[i], 8, 3);
        for (int j = 1; j <= ENVCOL; ++j) {
            if (j > 1) row.blanks(2);
            row.f(x[i][j], 7, 1).f(y[i][j], 7, 1);
        }
        out.line(row);
    }
}

void writeOriginLines(const EnvelopeData& e, Report& out) {
    out.empty();
    out.line(coefficientLine(" C = 0 İÇİN KORELASYON KATSAYISI  :", e.COFORG));
    out.empty();
    out.line(valueLine(" ORİJİNDEN GEÇEN KIR.ÇİZ.PHI (deg):", e.PHI, 3));
}

void writeLinearLines(const EnvelopeData& e, Report& out) {
    out.empty();
    out.line(coefficientLine(" C, Fİ İÇİN KORELASYON K.S, COFCOR:", e.COFCOR));
    out.empty();
    out.line(valueLine(" NORMAL DOĞRUSAL REGR,COHESN (kPa):", e.COHESN, 3));
    out.line(valueLine(Line().blanks(22).text("PHILRG (der):"), e.PHILRG, 3));
}

void writePowerLawLines(const EnvelopeData& e, Report& out) {
    out.empty();
    out.line(coefficientLine(" ÜSLÜ KIRIL.ÇİZ.: KOREL. KATSAYISI:", e.COFCOR));
    out.line(valueLine(Line().blanks(28).text("ACONST:"), e.ACONST, 4));
    out.line(valueLine(Line().blanks(28).text("BEXPNT:"), e.BEXPNT, 4));

    out.empty();
    Line sig;
    sig.text(" SIG NIN YANDAKİ DEĞ. İÇİN  :").blanks(2);
    for (int k = 1; k <= 10; ++k) sig.f(e.SIGVAL[k], 6, 1).blanks(4);
    out.line(sig);

    Line tauf;
    tauf.blanks(3)
        .text("TAUF = ")
        .f(e.ACONST[1], 6, 4)
        .text("*SIG**")
        .f(e.BEXPNT[1], 6, 4)
        .text(":  ");
    for (int k = 1; k <= 10; ++k) tauf.f(e.TAUFVL[k], 6, 1).blanks(4);
    out.line(tauf);
}

} // namespace kamkes
