// Specimen sets: the tests an engineer fits one envelope through, taken from the run snapshot.
//
// How to use it:
//
//     for (const SpecimenSet& s : specimenSets(run)) {
//         setTitle(s, lang);            // "B1 · SK-3 · 2.6 m", the SET text, or "all tests"
//         for (const SetMember& m : s.members) ...  // every test of the set, with its state
//         const SetFits peak = fitSet(s, SetReading::Peak, powerLawAsked(run));  // set_fit.h
//     }
//
// A set is, by default, the tests of one sample: the same location, sample reference, sample
// type, sample id and depth to the top of the sample (a data file, which has no identity, is
// one set). A test whose SET column (DENEY SETİ) holds a name belongs to the set of that name
// instead, so that the samples of one stratum can be joined or one sample split. Sets come in the
// order of their first test; the members of a set in file order.
//
// Every test of the run is a member of its set, each with its state: only an evaluated test that
// the run collected for the envelopes (PARREG > 0) and that the engineer did not leave out (the
// IN ENVELOPE column, ZARFA GİRER) enters the set's envelope. A test left out keeps all its
// results; the reason the engineer gave goes with it.
#pragma once

#include <string>
#include <vector>

#include "export/run_export.h"
#include "report/lang.h"

namespace kamkes {

enum class MemberState {
    Enters,       // evaluated, collected, chosen: a point of the set's envelope
    LeftOut,      // evaluated, but the engineer left it out (SampleIdentity::leftOutReason)
    NotCollected, // evaluated with PARREG 0 or less: the run collected it for no envelope
    Screened,     // only screened (data-check mode): no results
    Stopped,      // the iteration limit stopped the run in it: no results
};

struct SetMember {
    int test = 0; // ITEST
    MemberState state = MemberState::Enters;
    const TestSnapshot* evaluated = nullptr; // the evaluated test; nullptr for Screened, Stopped
    const TestHeading* heading = nullptr;    // the test not evaluated; nullptr for an evaluated one
    std::string reason;                      // LeftOut: the engineer's reason (may be empty)
    bool lowerBound = false; // the peak is the last reading: its peak strength is a lower bound

    const SampleIdentity& sample() const { return evaluated ? evaluated->sample : heading->sample; }
};

struct SpecimenSet {
    int number = 0;        // 1, 2, ... in the order of the sets' first tests
    std::string name;      // the SET column's text; empty for a set of one sample
    SampleIdentity sample; // the identity of its first test
    std::vector<SetMember> members; // in file order

    // The members that enter the envelope.
    int entering() const;
};

// The sets of a run; empty when the run has no test.
std::vector<SpecimenSet> specimenSets(const RunExport& run);

// The number of sets whose tests the run's file-wide envelope takes (PARREG > 0): where it is
// more than one, that envelope mixes specimen sets and the exports say so.
int setsInFileEnvelope(const RunExport& run);

// True when the file asks for the power law (PARREG 4 or 5 of the last test read).
bool powerLawAsked(const RunExport& run);

// A set's title as the exports show it: the SET text; else the sample's location, reference,
// type, id and top depth joined by " · "; else "all tests" when the input gave no identity.
std::string setTitle(const SpecimenSet& s, Lang lang);

// A member's state in words: "left out of the envelope: REASON", "only screened", ...; empty
// for a member that enters.
std::string memberStateText(const SetMember& m, Lang lang);

} // namespace kamkes
