/*
 * Gathers the compact summary of a run. For each stress definition in kGlanceColumns it makes one
 * GlanceFit per fitted envelope kind, keeping only the warnings that concern that kind. It then
 * makes one GlanceTest per evaluated test, with the test's values at the peak. Screened tests are
 * merged in by number, and a stopped test closes the list.
 */
#include "export/at_a_glance.h"

namespace kamkes {
namespace {

// Warnings about the points go with every envelope, and those about two parameters go with the
// linear and power-law fits but not the origin one.
bool speaksOf(FitWarning w, EnvelopeKind kind) {
    switch (fitWarningSubject(w)) {
    case FitSubject::Points: return true;
    case FitSubject::Origin: return kind == EnvelopeKind::Origin;
    case FitSubject::Linear: return kind == EnvelopeKind::Linear;
    case FitSubject::Power: return kind == EnvelopeKind::Power;
    case FitSubject::TwoParameters: return kind != EnvelopeKind::Origin;
    }
    return true;
}

// j is the column number itself, so fits and diagnostics need entries at indices 1 and 4; b stays
// 0 for the origin fit.
GlanceFit fit(const EnvelopeSnapshot& e, int j, EnvelopeKind kind) {
    const EnvelopeFits& f = e.fits[static_cast<std::size_t>(j)];
    const EnvelopeDiagnostics& d = e.diagnostics[static_cast<std::size_t>(j)];
    GlanceFit g;
    g.column = j;
    g.kind = kind;
    switch (kind) {
    case EnvelopeKind::Origin: g.a = f.PHI, g.r = f.COFORG, g.quality = d.origin; break;
    case EnvelopeKind::Linear: g.a = f.COHESN, g.b = f.PHILRG, g.r = f.COFCOR, g.quality = d.linear; break;
    case EnvelopeKind::Power: g.a = f.ACONST, g.b = f.BEXPNT, g.r = f.COFPOW, g.quality = d.power; break;
    }
    for (const FoundWarning& w : d.warnings) {
        if (speaksOf(w.warning, kind)) g.warnings.push_back(w);
    }
    g.asterisks = d.asterisks;
    return g;
}

GlanceTest other(const TestHeading& t, GlanceMode mode) {
    GlanceTest g;
    g.number = t.number;
    g.mode = mode;
    g.readings = t.readings;
    g.doubts = t.doubts;
    return g;
}

} // namespace

Glance atAGlance(const RunExport& run) {
    Glance glance;
    if (run.envelope) {
        const EnvelopeSnapshot& e = *run.envelope;
        for (int j : kGlanceColumns) {
            if (e.origin) glance.envelopes.push_back(fit(e, j, EnvelopeKind::Origin));
            if (e.linear) glance.envelopes.push_back(fit(e, j, EnvelopeKind::Linear));
            if (e.power) glance.envelopes.push_back(fit(e, j, EnvelopeKind::Power));
        }
    }
    std::size_t s = 0;
    // s is shared across calls, so each screened heading is emitted once, and the merge keeps
    // number order only while run.screened is ascending.
    const auto screenedBefore = [&](int number) {
        for (; s < run.screened.size() && run.screened[s].number < number; ++s)
            glance.tests.push_back(other(run.screened[s], GlanceMode::Screened));
    };
    for (const TestSnapshot& t : run.tests) {
        screenedBefore(t.number);
        GlanceTest g;
        g.number = t.number;
        g.readings = t.readings;
        g.peak = t.peak;
        // A peak outside 1 to readings, such as 0, leaves all the values at zero.
        if (t.peak >= 1 && t.peak <= t.readings) {
            g.T = t.at("T", t.peak);
            g.TNSAVE = t.at("TNSAVE", t.peak);
            g.SS = t.at("SS", t.peak);
            g.FI = t.frictionAngle(t.peak);
            g.UBAR = t.at("UBAR", t.peak);
            g.DVOVDU = t.at("DVOVDU", t.peak);
        }
        g.doubts = t.doubts;
        glance.tests.push_back(std::move(g));
    }
    // The large number flushes every remaining screened test after the last evaluated one.
    screenedBefore(1 << 30);
    if (run.stopped) glance.tests.push_back(other(*run.stopped, GlanceMode::Stopped));
    return glance;
}

} // namespace kamkes
