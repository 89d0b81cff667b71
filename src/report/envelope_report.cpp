/*
 * Writes the envelope analysis: the table of collected values, the result lines of the fits and
 * the power-law strength line. Formats come from the table catalogue by key, so the layout lives
 * there and these functions only supply labels and values. writeEnvelopePass chooses what a pass
 * writes from REGPAS and the fits IPARRG selects.
 */
#include "report/envelope_report.h"

#include <array>
#include <string_view>

#include "envelope/envelope_choice.h"
#include "report/table_catalogue.h"
#include "report/triaxial_report.h"

namespace kamkes {
namespace {

// A result line of the fits: the label, then the six values of the line's quantity.
Line fitValues(Line l, std::string_view key, const EnvelopeData& e) {
    // The catalogue entry names the format and, through a pointer to member, the EnvelopeData
    // column. Values 1 to ENVCOL are written, never index 0: the first with its own format, the
    // rest with the shared next format.
    const FitLine& f = fitLine(key);
    const EnvCol& v = e.*f.member;
    l.blanks(f.first.lead).f(v[1], f.first.width, f.first.decimals);
    for (int j = 2; j <= ENVCOL; ++j) l.blanks(f.next.lead).f(v[j], f.next.width, f.next.decimals);
    return l;
}

Line fitValues(std::string_view label, std::string_view key, const EnvelopeData& e) {
    return fitValues(Line().text(label), key, e);
}

// The ten values of the power law's strength line after the line's text.
Line strengthValues(Line l, std::string_view key, const std::array<float, 11>& v) {
    // Indexes 1 to 10 of v are written, never index 0. The first value is led by the format's own
    // blanks and each later one by the entry's gap.
    const ValueField& f = valueField(key);
    l.blanks(f.format.lead).f(v[1], f.format.width, f.format.decimals);
    for (int k = 2; k <= 10; ++k) l.blanks(f.gap).f(v[k], f.format.width, f.format.decimals);
    return l;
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

    // One row per collected test 1 to n, each column's value and format taken from the catalogue
    // in its order; with n 0 only the header is written.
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
    out.line(strengthValues(Line().text(" SIG NIN YANDAKİ DEĞ. İÇİN  :"), "strength.SIGVAL", e.SIGVAL));
    // The first ACONST and BEXPNT are set into the label as 'TAUF = a*SIG**b:' before the ten
    // strength values follow.
    const CellFormat& a = valueField("strength.ACONST").format;
    const CellFormat& b = valueField("strength.BEXPNT").format;
    Line tauf;
    tauf.blanks(3)
        .text("TAUF = ")
        .blanks(a.lead)
        .f(e.ACONST[1], a.width, a.decimals)
        .text("*SIG**")
        .blanks(b.lead)
        .f(e.BEXPNT[1], b.width, b.decimals)
        .text(":  ");
    out.line(strengthValues(tauf, "strength.TAUFVL", e.TAUFVL));
}

void writeEnvelopePass(const TestRecord& r, Report& out) {
    const int k = r.IPARRG;
    const int n = r.NCOLL;
    // REGPAS 7 is the pass over the stresses. Any other value is the pass over the logarithms,
    // which writes the power-law lines.
    if (r.REGPAS == 7) {
        writeCollectedTable(r, n, out);
        if (fitsOrigin(k)) writeOriginLines(r, out);
        if (fitsLinear(k)) writeLinearLines(r, out);
    } else {
        writePowerLawLines(r, out);
    }
    if (!showsTriaxialTable(k, r.POISNR)) return;
    // In the stresses pass, when IPARRG also fits a power law, the table is left to the other pass
    // so that it closes the analysis after the power-law lines.
    if (r.REGPAS == 7 && fitsPowerLaw(k)) return;
    writeTriaxialTable(r, n, fitsOrigin(k), fitsLinear(k), out);
}

} // namespace kamkes
