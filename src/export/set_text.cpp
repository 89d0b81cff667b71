/*
 * Puts the set fits into words. fixed rounds with printf and drops the sign of a value that rounds
 * to zero. shownAngle and shownCohesion choose the decimals, and cohesionDecimals depends on the
 * size of c. The design, linear and origin texts fill label templates with these numbers, an
 * optional 95 % interval and n. fitGapText, lowerBoundNote and severalSetsWarning give the reasons
 * and notes, and each is empty when there is nothing to say.
 */
#include "export/set_text.h"

#include <cmath>
#include <cstdio>

#include "export/labels.h"

namespace kamkes {
namespace {

std::string fixed(double v, int decimals) {
    char buf[64];
    // "%.*f" rounds to the given decimals: 31.449 with 1 decimal gives "31.4".
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    std::string s = buf;
    // A string made only of '-', '0' and '.' is a negative zero: -0.04 at 1 decimal prints "-0.0",
    // and this step turns it into "0.0".
    if (s.front() == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1); // -0.0
    return s;
}

// "(95 %: 28.0 … 34.9°)" or empty.
std::string angleInterval(const std::optional<Interval>& i, Lang lang) {
    if (!i) return "";
    std::string text = " ";
    // The degree sign goes only after the upper bound; the text starts with a space so that it can
    // follow the value directly.
    text += label("env.set.interval", lang, {shownAngle(i->low), shownAngle(i->high) + "°"});
    return text;
}

std::string cohesionInterval(const std::optional<Interval>& i, double c, Lang lang) {
    if (!i) return "";
    // Decimals follow the estimate c, not the bounds: with c = 8, bounds 3.24 and 12.6 show as
    // "3.2" and "12.6".
    const int d = cohesionDecimals(c);
    std::string text = " ";
    text += label("env.set.interval", lang, {fixed(i->low, d), fixed(i->high, d)});
    return text;
}

} // namespace

// The cut is 9.95, not 10, because a value from 9.95 upward would print as "10.0" at 1 decimal. So
// 9.96 shows "10" and 9.94 shows "9.9". Negative values such as -47 are judged by their size.
int cohesionDecimals(double c) { return std::fabs(c) < 9.95 ? 1 : 0; }

std::string shownAngle(double phi) { return fixed(phi, kAngleDecimals); }
std::string shownCohesion(double c) { return fixed(c, cohesionDecimals(c)); }

std::string fitGapText(FitGap why, Lang lang) {
    switch (why) {
    case FitGap::None: return "";
    case FitGap::NoTests: return std::string(label("env.set.gap.noTests", lang));
    case FitGap::TooFewTests: return std::string(label("env.set.gap.tooFew", lang));
    case FitGap::EqualSigma: return std::string(label("env.set.gap.equalSigma", lang));
    case FitGap::ZeroSigma: return std::string(label("env.set.gap.zeroSigma", lang));
    case FitGap::NotFinite: return std::string(label("env.set.gap.notFinite", lang));
    case FitGap::NoLogarithm: return std::string(label("env.set.gap.noLogarithm", lang));
    case FitGap::NotAsked: return std::string(label("env.set.gap.notAsked", lang));
    }
    // Reached only for a value outside the listed enumerators.
    return "";
}

std::string designText(const DesignPair& d, Lang lang) {
    // When c is taken as 0 it shows as a bare "0", without unit or interval.
    const std::string c = d.cTakenAsZero ? "0" : shownCohesion(d.c) + " kPa" + cohesionInterval(d.cInterval, d.c, lang);
    return label("env.set.design", lang,
                 {c, shownAngle(d.phi) + "°" + angleInterval(d.phiInterval, lang), std::to_string(d.n)});
}

std::string designNote(const DesignPair& d, Lang lang) {
    // The note quotes linearC, the cohesion of the linear fit, which is the value that was set
    // aside.
    return d.cTakenAsZero ? label("env.set.cTakenAsZero", lang, {shownCohesion(d.linearC)}) : "";
}

std::string designOrWhy(const Fitted<DesignPair>& d, Lang lang) {
    if (!d.fit) return fitGapText(d.why, lang);
    const std::string note = designNote(*d.fit, lang);
    // The note follows the design text after "; ", and only when it is not empty.
    return designText(*d.fit, lang) + (note.empty() ? "" : "; " + note);
}

std::string linearText(const LinearFit& f, Lang lang) {
    return label("env.set.linear", lang,
                 {shownCohesion(f.c) + " kPa" + cohesionInterval(f.cInterval, f.c, lang),
                  shownAngle(f.phi) + "°" + angleInterval(f.phiInterval, lang), std::to_string(f.quality.n)});
}

std::string originText(const OriginFit& f, Lang lang) {
    return label("env.set.origin", lang,
                 {shownAngle(f.phi) + "°" + angleInterval(f.phiInterval, lang), std::to_string(f.quality.n)});
}

std::string lowerBoundNote(const SetFits& f, Lang lang) {
    // No lower bounds gives an empty note; otherwise the flagged tests are listed as "2, 5".
    if (f.lowerBounds == 0) return "";
    std::string tests;
    for (const SetPoint& p : f.points) {
        if (!p.lowerBound) continue;
        if (!tests.empty()) tests += ", ";
        tests += std::to_string(p.test);
    }
    return label("env.set.lowerBound", lang, {tests});
}

std::string severalSetsWarning(int sets, Lang lang) {
    // A single set, or none, gives no warning.
    return sets > 1 ? label("env.set.severalSets", lang, {std::to_string(sets)}) : "";
}

} // namespace kamkes
