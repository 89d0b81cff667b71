/*
 * Turns the TestDoubt records into outputs: testDoubtCode gives a fixed code per kind, and
 * testDoubtText a sentence in the language. testDoubtText picks a label template by the doubt's
 * kind. It fills the template with the count, reading and other numbers as text, and with the
 * quantity names shortened by names. Not-finite doubts also name the slips that may explain them,
 * through causeKey. Implausible values choose a template by their quantity.
 */
#include "export/shear_test_doubt_text.h"

#include "report/field.h"

namespace kamkes {
namespace {

// At most this many names in a sentence; the rest as "…".
constexpr std::size_t kNamesShown = 8;

std::string names(const std::vector<std::string_view>& list) {
    std::string s;
    // At most kNamesShown names are shown: ten names give the first eight, then ", …".
    for (std::size_t k = 0; k < list.size() && k < kNamesShown; ++k) {
        if (k) s += ", ";
        s += list[k];
    }
    if (list.size() > kNamesShown) s += ", …";
    return s;
}

// Maps each slip kind to the label key of its cause; a value outside the enumerators gives an
// empty key.
const char* causeKey(ValueSlip::Kind k) {
    using K = ValueSlip::Kind;
    switch (k) {
    case K::ZeroWidth: return "doubt.cause.zeroWidth";
    case K::ZeroLength: return "doubt.cause.zeroLength";
    case K::DriftDivisor: return "doubt.cause.driftDivisor";
    case K::WaterMinusOne: return "doubt.cause.waterMinusOne";
    case K::WaterZero: return "doubt.cause.waterZero";
    case K::NoSpecimenMass: return "doubt.cause.noSpecimenMass";
    case K::ClockBack: return "doubt.cause.clockBack";
    }
    return "";
}

std::string notFinite(const TestDoubt& d, Lang lang) {
    // With readings counted, the sentence names the quantities, how many readings and the first of
    // them. With none, as for a test judged on its parameters alone, it names only the parameters.
    std::string where = d.count > 0 ? label("doubt.notFinite.readings", lang,
                                            {names(d.quantities), std::to_string(d.count),
                                             std::to_string(d.reading)})
                                    : label("doubt.notFinite.parameters", lang, {names(d.quantities)});
    std::string causes;
    // The causes are joined with "; " into one clause; without any, the sentence gets the no-cause
    // ending instead.
    for (const auto c : d.causes) causes += (causes.empty() ? "" : "; ") + std::string(label(causeKey(c), lang));
    return where + " " + (causes.empty() ? std::string(label("doubt.notFinite.noCause", lang))
                                         : label("doubt.notFinite.cause", lang, {causes}));
}

// A value far outside a soil's, by its quantity.
std::string implausible(const TestDoubt& d, Lang lang) {
    // at(0) throws std::out_of_range when the doubt has no quantity.
    const std::string_view q = d.quantities.at(0);
    const std::string v = shortestNumber(d.value);
    // Water content is given twice, as read and divided by 100: 25 gives "25" and "0.25".
    if (q == "WATCON") return label("doubt.implausible.WATCON", lang, {v, shortestNumber(d.value / 100.0f)});
    if (q == "DENSOL") return label("doubt.implausible.DENSOL", lang, {v});
    if (q == "DDENSL") return label("doubt.implausible.DDENSL", lang, {v});
    // Any quantity other than the three above falls through to the void-ratio sentence.
    return label("doubt.implausible.VOIDRI", lang, {v});
}

} // namespace

const char* testDoubtCode(const TestDoubt& d) {
    switch (d.what) {
    case TestWarning::NotFinite: return "not-finite";
    case TestWarning::Asterisks: return "asterisks";
    case TestWarning::NegativeShear: return "negative-shear";
    case TestWarning::PeakAtLast: return "peak-at-last";
    case TestWarning::PeakAfterTauFell: return "peak-after-tau-fell";
    case TestWarning::EndBeforePeak: return "end-before-peak";
    case TestWarning::IterationLimit: return "iteration-limit";
    case TestWarning::Flagged: return "flagged";
    case TestWarning::Implausible: return "implausible-value";
    }
    return "";
}

std::string testDoubtText(const TestDoubt& d, Lang lang) {
    // All three numbers are made into text up front; each case uses only those its template needs.
    const std::string n = std::to_string(d.count), i = std::to_string(d.reading),
                      k = std::to_string(d.other);
    switch (d.what) {
    case TestWarning::NotFinite: return notFinite(d, lang);
    case TestWarning::Asterisks: return label("doubt.asterisks", lang, {names(d.quantities), n});
    case TestWarning::NegativeShear: return label("doubt.negativeShear", lang, {n});
    case TestWarning::PeakAtLast: return label("doubt.peakAtLast", lang, {i});
    case TestWarning::PeakAfterTauFell: return label("doubt.peakAfterTauFell", lang, {i, k});
    case TestWarning::EndBeforePeak: return label("doubt.endBeforePeak", lang, {i, k});
    case TestWarning::IterationLimit:
        // A doubt with a reading gets the sentence that names it; without one (reading 0) the
        // general sentence is used. Either way the stopped iteration is named.
        return label(d.reading > 0 ? "doubt.iterationLimit.reading" : "doubt.iterationLimit", lang,
                     {i, label(d.iteration == StoppedIteration::Rotation ? "doubt.iteration.rotation"
                                                                         : "doubt.iteration.lateral",
                               lang)});
    case TestWarning::Flagged: return label("doubt.flagged", lang, {n});
    case TestWarning::Implausible:
        return implausible(d, lang);
    }
    // Reached only for a value outside the listed enumerators.
    return {};
}

} // namespace kamkes
