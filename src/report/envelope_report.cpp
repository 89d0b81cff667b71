#include "report/envelope_report.h"

#include <string_view>

#include "envelope/envelope_choice.h"
#include "report/table_catalogue.h"
#include "report/triaxial_report.h"

namespace kamkes {
namespace {

// A result line of the fits: the label, then the six values of the line's quantity.
Line fitValues(Line l, std::string_view key, const EnvelopeData& e) {
    const FitLine& f = fitLine(key);
    const EnvCol& v = e.*f.member;
    l.blanks(f.first.lead).f(v[1], f.first.width, f.first.decimals);
    for (int j = 2; j <= ENVCOL; ++j) l.blanks(f.next.lead).f(v[j], f.next.width, f.next.decimals);
    return l;
}

Line fitValues(std::string_view label, std::string_view key, const EnvelopeData& e) {
    return fitValues(Line().text(label), key, e);
}

} // namespace

void writeCollectedTable(const EnvelopeData& e, int n, Report& out) {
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
        for (const CollectedColumn& c : collectedColumns()) {
            row.blanks(c.format.lead).f(collectedValue(c, e, i), c.format.width, c.format.decimals);
        }
        out.line(row);
    }
}

void writeOriginLines(const EnvelopeData& e, Report& out) {
    out.empty();
    out.line(fitValues(" C = 0 İÇİN KORELASYON KATSAYISI  :", "origin.COFORG", e));
    out.empty();
    out.line(fitValues(" ORİJİNDEN GEÇEN KIR.ÇİZ.PHI (deg):", "origin.PHI", e));
}

void writeLinearLines(const EnvelopeData& e, Report& out) {
    out.empty();
    out.line(fitValues(" C, Fİ İÇİN KORELASYON K.S, COFCOR:", "linear.COFCOR", e));
    out.empty();
    out.line(fitValues(" NORMAL DOĞRUSAL REGR,COHESN (kPa):", "linear.COHESN", e));
    out.line(fitValues(Line().blanks(22).text("PHILRG (der):"), "linear.PHILRG", e));
}

void writePowerLawLines(const EnvelopeData& e, Report& out) {
    out.empty();
    out.line(fitValues(" ÜSLÜ KIRIL.ÇİZ.: KOREL. KATSAYISI:", "power.COFCOR", e));
    out.line(fitValues(Line().blanks(28).text("ACONST:"), "power.ACONST", e));
    out.line(fitValues(Line().blanks(28).text("BEXPNT:"), "power.BEXPNT", e));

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

void writeEnvelopePass(const TestRecord& r, Report& out) {
    const int k = r.IPARRG;
    const int n = r.NCOLL;
    if (r.REGPAS == 7) {
        writeCollectedTable(r, n, out);
        if (fitsOrigin(k)) writeOriginLines(r, out);
        if (fitsLinear(k)) writeLinearLines(r, out);
    } else {
        writePowerLawLines(r, out);
    }
    if (!showsTriaxialTable(k, r.POISNR)) return;
    if (r.REGPAS == 7 && fitsPowerLaw(k)) return;
    writeTriaxialTable(r, n, fitsOrigin(k), fitsLinear(k), out);
}

} // namespace kamkes
