/*
 * Groups every test of a run snapshot into specimen sets and gives each member a state. The tests
 * are the evaluated ones, the screened ones and the one the run stopped in. specimenSets turns
 * each test into a SetMember and sorts them stably by test number. It then files each member under
 * the set whose key it first matches, opening a new set at each new key. setsInFileEnvelope,
 * setTitle and memberStateText read those sets, while powerLawAsked reads PARREG from the run's
 * envelope or from its last parameters read.
 */
#include "export/specimen_sets.h"

#include <algorithm>
#include <cmath>

#include "envelope/envelope_choice.h"
#include "export/echo_parameters.h"
#include "export/identity_fields.h"
#include "export/labels.h"

namespace kamkes {
namespace {

// The fields of a sample's identity that make its set (the specimen's own fields do not).
constexpr std::string SampleIdentity::*kSampleKey[] = {
    &SampleIdentity::location, &SampleIdentity::sampleRef, &SampleIdentity::sampleType,
    &SampleIdentity::sampleId, &SampleIdentity::sampleTop};

// The key of a test's set: its SET text, or the fields of its sample; the two never meet.
std::vector<std::string> setKey(const SampleIdentity& s) {
    // The leading "set" or "sample" tag keeps the two kinds of key apart: a SET key has two
    // entries, a sample key six.
    if (!s.set.empty()) return {"set", s.set};
    std::vector<std::string> key{"sample"};
    // Empty fields stay in the key, so tests with no identity all share one key and fall into one
    // set.
    for (auto member : kSampleKey) key.push_back(s.*member);
    return key;
}

// Any PeakAtLast doubt, however many doubts the test has, marks its peak strength as a lower
// bound.
bool peakIsLowerBound(const TestSnapshot& t) {
    return std::any_of(t.doubts.begin(), t.doubts.end(),
                       [](const TestDoubt& d) { return d.what == TestWarning::PeakAtLast; });
}

SetMember evaluatedMember(const TestSnapshot& t) {
    SetMember m;
    m.test = t.number;
    m.evaluated = &t;
    m.lowerBound = peakIsLowerBound(t);
    // An unset choice counts as entering. LeftOut is checked before NotCollected, so a test left
    // out with envelope row 0 reports LeftOut and keeps the engineer's reason.
    if (!envelopeChoice(t.sample.inEnvelope).value_or(true)) {
        m.state = MemberState::LeftOut;
        m.reason = t.sample.leftOutReason;
    } else if (t.envelopeRow == 0) {
        m.state = MemberState::NotCollected;
    }
    return m;
}

// Only the heading is set, so sample() reads heading->sample and lowerBound stays false.
SetMember headingMember(const TestHeading& h, MemberState state) {
    SetMember m;
    m.test = h.number;
    m.state = state;
    m.heading = &h;
    return m;
}

} // namespace

int SpecimenSet::entering() const {
    return static_cast<int>(std::count_if(members.begin(), members.end(),
                                          [](const SetMember& m) { return m.state == MemberState::Enters; }));
}

std::vector<SpecimenSet> specimenSets(const RunExport& run) {
    std::vector<SetMember> all;
    for (const TestSnapshot& t : run.tests) all.push_back(evaluatedMember(t));
    for (const ScreenedSnapshot& s : run.screened) all.push_back(headingMember(s, MemberState::Screened));
    if (run.stopped) all.push_back(headingMember(*run.stopped, MemberState::Stopped));
    // The three kinds of test each come in file order, where the numbers rise.
    std::stable_sort(all.begin(), all.end(), [](const SetMember& a, const SetMember& b) { return a.test < b.test; });

    std::vector<SpecimenSet> sets;
    std::vector<std::vector<std::string>> keys;
    for (SetMember& m : all) {
        const auto key = setKey(m.sample());
        // keys[i] is the key of sets[i], so the position found also indexes the set.
        auto at = std::find(keys.begin(), keys.end(), key);
        if (at == keys.end()) {
            keys.push_back(key);
            SpecimenSet s;
            s.number = static_cast<int>(sets.size()) + 1;
            // The name is empty for a set keyed by its sample fields.
            s.name = m.sample().set;
            s.sample = m.sample();
            sets.push_back(std::move(s));
            at = keys.end() - 1;
        }
        sets[static_cast<std::size_t>(at - keys.begin())].members.push_back(std::move(m));
    }
    return sets;
}

int setsInFileEnvelope(const RunExport& run) {
    int n = 0;
    for (const SpecimenSet& s : specimenSets(run)) {
        // The bool adds 1 or 0, so a set counts once however many of its tests are collected.
        n += std::any_of(s.members.begin(), s.members.end(),
                         [](const SetMember& m) { return m.evaluated != nullptr && m.evaluated->envelopeRow > 0; });
    }
    return n;
}

bool powerLawAsked(const RunExport& run) {
    if (run.envelope) return run.envelope->power || fitsPowerLaw(run.envelope->IPARRG);
    const int k = echoParameterIndex("PARREG");
    if (run.parameters.empty() || k < 0) return false;
    const auto& read = run.parameters.back().read;
    // An index outside the values read, or a value that is not finite, gives no power law.
    if (static_cast<std::size_t>(k) >= read.size() || !std::isfinite(read[static_cast<std::size_t>(k)])) return false;
    const float parreg = read[static_cast<std::size_t>(k)];
    // The magnitude check keeps the cast to int in range before fitsPowerLaw sees it.
    return std::fabs(parreg) < 100.0f && fitsPowerLaw(static_cast<int>(parreg));
}

std::string setTitle(const SpecimenSet& s, Lang lang) {
    if (!s.name.empty()) return s.name;
    std::string title;
    for (const SampleField& f : sampleFields()) {
        // Fields come in sampleFields() order; only those that also make the set key go into the
        // title.
        if (std::find(std::begin(kSampleKey), std::end(kSampleKey), f.member) == std::end(kSampleKey)) continue;
        const std::string& v = s.sample.*(f.member);
        if (v.empty()) continue;
        if (!title.empty()) title += " · ";
        title += v;
        // A field with a unit gets it after a space, as in "2.6 m"; an empty unit string adds
        // nothing.
        if (*f.unit != '\0') title += std::string(" ") + f.unit;
    }
    return title.empty() ? std::string(label("env.set.allTests", lang)) : title;
}

std::string memberStateText(const SetMember& m, Lang lang) {
    switch (m.state) {
    case MemberState::Enters: return "";
    case MemberState::LeftOut:
        // With an empty reason the plain "left out" label is used; otherwise the reason fills the
        // label's slot.
        return m.reason.empty() ? std::string(label("env.set.leftOut", lang)) : label("env.set.leftOutBecause", lang, {m.reason});
    case MemberState::NotCollected: return std::string(label("env.set.notCollected", lang));
    case MemberState::Screened: return std::string(label("env.set.screened", lang));
    case MemberState::Stopped: return std::string(label("env.set.stopped", lang));
    }
    return "";
}

} // namespace kamkes
