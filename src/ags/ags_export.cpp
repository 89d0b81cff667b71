#include "ags/ags_export.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>

#include "ags/ags_dictionary.h"
#include "ags/ags_file.h"
#include "ags/ags_number.h"
#include "ags/ascii_text.h"
#include "export/echo_parameters.h"
#include "export/fit_warning_text.h"
#include "export/identity_fields.h"
#include "export/run_tables.h"
#include "export/set_fit.h"
#include "export/specimen_sets.h"
#include "export/shear_test_doubt_text.h"
#include "report/field.h"
#include "report/messages.h"
#include "report/table_catalogue.h"

namespace kamkes {
namespace {

using ags::GroupData;
using ags::Row;

// The keys of a specimen set as the file writes them: LOCA_ID, SAMP_TOP, SAMP_REF, SAMP_TYPE,
// SAMP_ID (the sample's), SPEC_REF, SPEC_DPTH. A LOCA row is keyed by the first, a SAMP row by
// the first five, an SHBG row by all seven.
constexpr std::array<std::string_view, 7> kKeyHeadings{
    "LOCA_ID", "SAMP_TOP", "SAMP_REF", "SAMP_TYPE", "SAMP_ID", "SPEC_REF", "SPEC_DPTH"};
using Keys = std::array<std::string, 7>;

std::string depthText(const std::string& written) {
    if (written.empty()) return {};
    return ags::formatDecimalText(written, 2).value_or(std::string());
}

Keys keysOf(const SampleIdentity& s) {
    return {ags::asciiText(s.location),   depthText(s.sampleTop),     ags::asciiText(s.sampleRef),
            ags::asciiText(s.sampleType), ags::asciiText(s.sampleId), ags::asciiText(s.specimenRef),
            depthText(s.specimenDepth)};
}

Keys leading(const Keys& k, std::size_t n) {
    Keys out;
    std::copy_n(k.begin(), n, out.begin());
    return out;
}

// One SHBG row: the members of a specimen set that come from one sample (a set named in the
// workbook may join samples: a row for each), keyed as the file writes them. The specimen
// reference is the set's name where the workbook names it, else the members' common reference;
// the depth the members' common one, else the shallowest: the specimens of one set are told
// apart by SHBT_TESN, each test's own reference and depth are in its remark.
struct SetRow {
    const SpecimenSet* set = nullptr;
    Keys keys;
    std::vector<const SetMember*> members;
    bool spansSamples = false; // the set has rows for other samples too
};

std::vector<SetRow> setRows(const std::vector<SpecimenSet>& sets) {
    std::vector<SetRow> rows;
    std::set<Keys> taken;
    for (const SpecimenSet& set : sets) {
        const std::size_t first = rows.size();
        for (const SetMember& m : set.members) {
            const Keys k = keysOf(m.sample());
            auto at = std::find_if(rows.begin() + static_cast<long>(first), rows.end(),
                                   [&](const SetRow& r) { return leading(r.keys, 5) == leading(k, 5); });
            if (at == rows.end()) {
                rows.push_back({&set, k, {}, false});
                at = rows.end() - 1;
            }
            at->members.push_back(&m);
        }
        for (auto r = rows.begin() + static_cast<long>(first); r != rows.end(); ++r) {
            r->spansSamples = rows.end() - (rows.begin() + static_cast<long>(first)) > 1;
            std::set<std::string> refs, depths;
            const SampleIdentity* shallowest = nullptr;
            for (const SetMember* m : r->members) {
                const Keys k = keysOf(m->sample());
                refs.insert(k[5]);
                depths.insert(k[6]);
                const auto d = std::strtod(m->sample().specimenDepth.c_str(), nullptr);
                if (!k[6].empty() && (shallowest == nullptr ||
                                      d < std::strtod(shallowest->specimenDepth.c_str(), nullptr))) {
                    shallowest = &m->sample();
                }
            }
            r->keys[5] = !set.name.empty() ? ags::asciiText(set.name)
                         : refs.size() == 1 ? *refs.begin()
                                            : std::string();
            r->keys[6] = depths.size() == 1 ? *depths.begin()
                         : shallowest       ? keysOf(*shallowest)[6]
                                            : std::string();
            // Two rows keyed alike (a named set and the sample's own set of the same reference):
            // the set's number tells them apart.
            if (!taken.insert(r->keys).second) {
                r->keys[5] += '-';
                r->keys[5] += std::to_string(set.number);
                taken.insert(r->keys);
            }
        }
    }
    return rows;
}

// One test of the run as the file has it, in the order of the data file.
struct TestEntry {
    enum class Kind { Evaluated, Screened, Stopped };
    Kind kind = Kind::Evaluated;
    const SetMember* member = nullptr;
    Keys keys; // of its SHBG row

    int number() const { return member->test; }
    const TestSnapshot* snapshot() const { return member->evaluated; }
    bool prismatic() const {
        return member->evaluated ? member->evaluated->prismatic : member->heading->prismatic;
    }
    const SampleIdentity& sample() const { return member->sample(); }
    const std::array<std::string, 3>& title() const {
        return member->evaluated ? member->evaluated->title : member->heading->title;
    }
};

std::vector<TestEntry> testEntries(const std::vector<SetRow>& rows) {
    std::vector<TestEntry> entries;
    for (const SetRow& r : rows) {
        for (const SetMember* m : r.members) {
            const auto kind = m->evaluated                         ? TestEntry::Kind::Evaluated
                              : m->state == MemberState::Screened ? TestEntry::Kind::Screened
                                                                   : TestEntry::Kind::Stopped;
            entries.push_back({kind, m, r.keys});
        }
    }
    std::stable_sort(entries.begin(), entries.end(), [](const TestEntry& a, const TestEntry& b) {
        return a.number() < b.number();
    });
    return entries;
}

std::string numberList(const std::vector<int>& numbers) {
    std::string s;
    for (int n : numbers) s += (s.empty() ? "" : ", ") + std::to_string(n);
    return s;
}

// A value as the report prints it with `decimals` (NaN, Inf, -Inf when not finite), for a remark.
std::string reportText(float v, int decimals) {
    return ags::formatNumber(v, {ags::NumberFormat::Kind::Decimals, decimals})
        .value_or(shortestNumber(v));
}

// A sentence as a clause of a remark: without its full stop.
std::string clause(std::string sentence) {
    if (!sentence.empty() && sentence.back() == '.') sentence.pop_back();
    return sentence;
}

// The remarks of a row, joined by "; " at the end.
class Remarks {
public:
    void add(std::string text) {
        if (!text.empty()) parts_.push_back(std::move(text));
    }
    std::string text() const {
        std::string s;
        for (const auto& p : parts_) s += (s.empty() ? "" : "; ") + p;
        return s;
    }

private:
    std::vector<std::string> parts_;
};

// Sets a numeric field in the format of its heading's data type; a value that is not finite
// leaves the field empty and says so in the remarks.
void setNumber(const GroupData& g, Row& row, std::string_view heading, float value,
               std::string_view quantity, Remarks& remarks, Lang lang) {
    const ags::Heading& h = ags::heading(g.group(), heading);
    const auto text = ags::formatNumber(value, *ags::numberFormat(h.type));
    if (text) {
        g.set(row, heading, *text);
    } else {
        remarks.add(label("ags.notFinite", lang, {heading, quantity, shortestNumber(value)}));
    }
}

// A ratio as the report prints it (3 decimals) written as a percentage: 0.184 -> 18.4.
std::string percentText(float ratio) {
    std::string s = reportText(ratio, 3);
    const bool negative = !s.empty() && s[0] == '-';
    if (negative) s.erase(0, 1);
    const std::size_t point = s.find('.');
    std::string digits = s.substr(0, point) + s.substr(point + 1, 2);
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    return (negative ? "-" : "") + digits + "." + s.substr(point + 3);
}

// A parameter as the evaluation of the test used it; none where the test does not show it.
std::optional<float> parameter(const TestParameters* p, std::string_view name) {
    const int k = echoParameterIndex(name);
    if (p == nullptr || !p->evaluated() || k < 0 || !p->shown[static_cast<std::size_t>(k)]) return std::nullopt;
    return p->used[static_cast<std::size_t>(k)];
}

// The parameters of an evaluated test: those of its number that the evaluation used.
const TestParameters* parametersOf(const RunExport& run, const TestSnapshot& t) {
    for (const TestParameters& p : run.parameters) {
        if (p.number == t.number && p.evaluated()) return &p;
    }
    return nullptr;
}

// The first n keys into their fields of a row.
void setKeys(const GroupData& g, Row& row, const Keys& keys, std::size_t n) {
    for (std::size_t k = 0; k < n; ++k) g.set(row, kKeyHeadings[k], keys[k]);
}

// --- The results of a test ---------------------------------------------------------------------

void fillResults(const GroupData& g, Row& row, const TestSnapshot& t, const TestParameters* p,
                 Remarks& remarks, Lang lang) {
    const int i = t.peak, j = t.end;
    const auto at = [&](std::string_view heading, std::string_view q, int reading) {
        const std::string which = reading == i ? "(IMAXP)" : "(IENDTS)";
        setNumber(g, row, heading, t.at(q, reading), std::string(q) + which, remarks, lang);
    };
    if (const auto d = parameter(p, "DENSOL"))
        setNumber(g, row, "SHBT_BDEN", *d, "DENSOL", remarks, lang);
    if (t.prismatic) {
        if (const auto d = parameter(p, "DDENSL"))
            setNumber(g, row, "SHBT_DDEN", *d, "DDENSL", remarks, lang);
    }
    at("SHBT_NORM", "TNSAVE", i);
    at("SHBT_PEAK", "SS", i);
    at("SHBT_PDIS", "UBAR", i);
    at("SHBT_PDIN", "VBAR", i);
    if (t.prismatic) {
        if (const auto gs = parameter(p, "GS")) {
            if (std::isfinite(*gs)) {
                g.set(row, "SHBT_PDEN", (t.gsAssumed ? "#" : "") + reportText(*gs, 2));
            } else {
                remarks.add(label("ags.notFinite", lang, {"SHBT_PDEN", "GS", shortestNumber(*gs)}));
            }
        }
        if (const auto e = parameter(p, "VOIDRI"))
            setNumber(g, row, "SHBT_IVR", *e, "VOIDRI", remarks, lang);
        if (const auto w = parameter(p, "WATCON")) {
            if (std::isfinite(*w)) {
                g.set(row, "SHBT_MCI", percentText(*w));
            } else {
                remarks.add(
                    label("ags.notFinite", lang, {"SHBT_MCI", "WATCON", shortestNumber(*w)}));
            }
        }
    }
    const bool ratio = i >= 1 && i <= static_cast<int>(t.lateral.size()) && t.lateral[i - 1];
    g.set(row, "SHBT_CRIT",
          label(ratio ? "ags.crit.ratio" : "ags.crit.load", lang,
                {std::to_string(i), std::to_string(j)}));
    at("SHBT_PVST", "TNSAVE", i);
    at("SHBT_ESTR", "SS", j);
    at("SHBT_ENST", "TNSAVE", j);
    at("SHBT_EDIS", "UBAR", j);
    at("SHBT_EDIN", "VBAR", j);
}

// What SHBT_REM says of a test's peak and end: a peak at the last reading is a lower bound of
// the strength, and an end of test before the peak.
void describePeak(const TestSnapshot& t, Remarks& remarks, Lang lang) {
    for (const TestDoubt& d : t.doubts) {
        switch (d.what) {
        case TestWarning::PeakAtLast:
            remarks.add(label("ags.test.lowerBound", lang, {clause(testDoubtText(d, lang))}));
            break;
        case TestWarning::PeakAfterTauFell:
        case TestWarning::EndBeforePeak:
        case TestWarning::Implausible: remarks.add(clause(testDoubtText(d, lang))); break;
        default: break;
        }
    }
}

GroupData shbtGroup(const RunExport& run, const std::vector<TestEntry>& entries, bool dated,
                    Lang lang) {
    GroupData g(ags::group("SHBT"), dated
                                        ? std::vector<std::string_view>{}
                                        : std::vector<std::string_view>{"SHBT_DATE", "SHBT_OPER"});
    for (const TestEntry& e : entries) {
        Row& row = g.addRow();
        setKeys(g, row, e.keys, kKeyHeadings.size());
        g.set(row, "SHBT_TESN", std::to_string(e.number()));
        Remarks remarks;
        if (const std::string title = joinedTitle(e.title()); !title.empty()) {
            remarks.add(label("ags.test.title", lang, {std::to_string(e.number()), title}));
        }
        if (e.kind == TestEntry::Kind::Evaluated) {
            // A test left out of the envelope keeps its own results; the remark says why.
            if (e.member->state == MemberState::NotCollected) {
                remarks.add(std::string(label("ags.test.notCollected", lang)));
            } else if (e.member->state == MemberState::LeftOut) {
                remarks.add(memberStateText(*e.member, lang));
            }
            fillResults(g, row, *e.snapshot(), parametersOf(run, *e.snapshot()), remarks, lang);
            describePeak(*e.snapshot(), remarks, lang);
        } else if (e.kind == TestEntry::Kind::Screened) {
            remarks.add(std::string(label("ags.test.screened", lang)));
        } else {
            remarks.add(std::string(label("ags.test.stopped", lang)));
        }
        // The specimen itself where its set's row names another reference or depth.
        const Keys own = keysOf(e.sample());
        if (own[5] != e.keys[5] || own[6] != e.keys[6]) {
            remarks.add(label("ags.test.specimen", lang,
                              {e.sample().specimenRef.empty() ? "-" : e.sample().specimenRef,
                               own[6].empty() ? "-" : own[6]}));
        }
        for (const auto& n : run.negativeShear) {
            if (n.test == e.number()) {
                remarks.add(label("ags.test.negativeShear", lang, {std::to_string(n.readings)}));
            }
        }
        g.set(row, "SHBT_REM", remarks.text());
        if (dated) {
            if (ags::isIsoDate(e.sample().testDate)) g.set(row, "SHBT_DATE", e.sample().testDate);
            g.set(row, "SHBT_OPER", e.sample().operatorName);
        }
    }
    return g;
}

// --- The specimen sets ------------------------------------------------------------------------

// A number of the exports' double-precision fits, rounded for a remark.
std::string fixed(double v, int decimals) {
    return reportText(static_cast<float>(v), decimals);
}

std::string intervalText(const std::optional<Interval>& i, int decimals) {
    if (!i) return "-";
    return fixed(i->low, decimals) + " .. " + fixed(i->high, decimals);
}

// Why a set's fit gives no pair, in words.
std::string gapText(FitGap why, Lang lang) {
    switch (why) {
    case FitGap::NoTests: return std::string(label("ags.gap.noTests", lang));
    case FitGap::TooFewTests: return std::string(label("ags.gap.tooFew", lang));
    case FitGap::EqualSigma: return std::string(label("ags.gap.equalSigma", lang));
    case FitGap::ZeroSigma: return std::string(label("ags.gap.zeroSigma", lang));
    case FitGap::NotFinite: return std::string(label("ags.gap.notFinite", lang));
    case FitGap::NoLogarithm:
    case FitGap::NotAsked:
    case FitGap::None: break;
    }
    return {};
}

// The set's pair to design with through the peak stresses: c and φ, the fit they come from with
// its n, r² and intervals, "c' taken as 0" where the line with cohesion gave c < 0, and the
// peaks that are lower bounds.
void fillSetFit(const GroupData& g, Row& row, const SetRow& r, Remarks& remarks, Lang lang) {
    const SetFits f = fitSet(*r.set, SetReading::Peak, false);
    std::vector<int> tests, lower;
    for (const SetPoint& p : f.points) {
        tests.push_back(p.test);
        if (p.lowerBound) lower.push_back(p.test);
    }
    if (!f.design.fit) {
        remarks.add(label("ags.set.noPair", lang, {gapText(f.design.why, lang)}));
        return;
    }
    const DesignPair& d = *f.design.fit;
    setNumber(g, row, "SHBG_PCOH", static_cast<float>(d.c), "c", remarks, lang);
    setNumber(g, row, "SHBG_PHI", static_cast<float>(d.phi), "phi", remarks, lang);
    if (d.cTakenAsZero) {
        const OriginFit& o = *f.origin.fit;
        remarks.add(label("ags.set.origin", lang,
                          {numberList(tests), std::to_string(d.n),
                           o.quality.r2 ? fixed(*o.quality.r2, 3) : "-",
                           intervalText(d.phiInterval, 1), fixed(d.linearC, 1)}));
    } else {
        const LinearFit& l = *f.linear.fit;
        remarks.add(label("ags.set.linear", lang,
                          {numberList(tests), std::to_string(d.n),
                           l.quality.r2 ? fixed(*l.quality.r2, 3) : "-",
                           intervalText(d.cInterval, 1), intervalText(d.phiInterval, 1)}));
    }
    if (!lower.empty()) remarks.add(label("ags.set.lowerBounds", lang, {numberList(lower)}));
}

GroupData shbgGroup(const RunExport& run, const std::vector<SetRow>& rows, Lang lang) {
    GroupData g(ags::group("SHBG"));
    for (const SetRow& r : rows) {
        Row& row = g.addRow();
        setKeys(g, row, r.keys, kKeyHeadings.size());
        Remarks remarks;
        remarks.add(label("ags.set.title", lang, {std::to_string(r.set->number), setTitle(*r.set, lang)}));
        if (r.spansSamples) remarks.add(std::string(label("ags.set.samples", lang)));
        const auto prismatic = std::count_if(r.members.begin(), r.members.end(), [](const SetMember* m) {
            return m->evaluated ? m->evaluated->prismatic : m->heading->prismatic;
        });
        if (prismatic == 0) {
            g.set(row, "SHBG_TYPE", ags::kInSituWedge);
            // A wedge cut in the ground is sheared where it lies.
            g.set(row, "SHBG_COND", ags::kUndisturbed);
        } else if (prismatic == static_cast<long>(r.members.size())) {
            g.set(row, "SHBG_TYPE", ags::kPrismWedge);
        } else {
            remarks.add(std::string(label("ags.set.mixed", lang)));
        }
        fillSetFit(g, row, r, remarks, lang);
        g.set(row, "SHBG_REM", remarks.text());
        g.set(row, "SHBG_METH", label("ags.method", lang, {run.provenance.version}));
        g.set(row, "SHBG_LAB", run.project.laboratory);
    }
    return g;
}

// Rows keyed by the first n keys of the tests, each once, in the order met.
GroupData keyGroup(std::string_view name, const std::vector<TestEntry>& entries, std::size_t n) {
    GroupData g(ags::group(name));
    std::set<Keys> seen;
    for (const TestEntry& e : entries) {
        const Keys k = leading(e.keys, n);
        if (seen.insert(k).second) setKeys(g, g.addRow(), k, n);
    }
    return g;
}

// --- The groups that describe the file ---------------------------------------------------------

GroupData projGroup(const RunExport& run) {
    GroupData g(ags::group("PROJ"));
    Row& row = g.addRow();
    g.set(row, "PROJ_ID", run.project.id);
    g.set(row, "PROJ_NAME", run.project.name);
    g.set(row, "PROJ_CLNT", run.project.client);
    g.set(row, "PROJ_MEMO", run.project.remarks);
    return g;
}

GroupData tranGroup(const RunExport& run, Lang lang) {
    GroupData g(ags::group("TRAN"));
    Row& row = g.addRow();
    const bool complete = run.notes.inputError.empty() && !run.stopped;
    const std::string program = "kamkes " + run.provenance.version;
    g.set(row, "TRAN_ISNO", "1");
    g.set(row, "TRAN_DATE", run.provenance.runTime.substr(0, 10));
    g.set(row, "TRAN_PROD", run.project.laboratory.empty() ? program : run.project.laboratory);
    // The status words in the dictionary's English, whatever the language of the remarks.
    g.set(row, "TRAN_STAT", label(complete ? "ags.tran.final" : "ags.tran.incomplete", Lang::En));
    // The input by its name alone: where it lies on the laboratory's disk is no one's business.
    g.set(row, "TRAN_DESC",
          label("ags.tran.desc", lang,
                {std::filesystem::path(run.provenance.dataFile).filename().string(),
                 run.provenance.version}));
    g.set(row, "TRAN_AGS", ags::kVersion);
    g.set(row, "TRAN_RECV",
          run.project.client.empty() ? std::string(label("ags.tran.notGiven", Lang::En))
                                     : run.project.client);
    g.set(row, "TRAN_DLIM", "|");
    g.set(row, "TRAN_RCON", "+");
    Remarks remarks;
    remarks.add(std::string(label("ags.tran.ascii", lang)));
    // The conventions of the wedge test's headings, said once for the whole file.
    remarks.add(std::string(label("ags.tran.plane", lang)));
    remarks.add(std::string(label("ags.tran.insituDensity", lang)));
    if (run.stopped)
        remarks.add(label("ags.tran.iterationLimit", lang, {std::to_string(run.stopped->number)}));
    g.set(row, "TRAN_REM", remarks.text());
    return g;
}

// The headings the program defines itself, for DICT.
GroupData dictGroup(const std::vector<GroupData>& data) {
    GroupData g(ags::group("DICT"));
    for (const GroupData& d : data) {
        for (const ags::Heading* h : d.headings()) {
            if (h->standard) continue;
            Row& row = g.addRow();
            g.set(row, "DICT_TYPE", "HEADING");
            g.set(row, "DICT_GRP", d.group().name);
            g.set(row, "DICT_HDNG", h->name);
            g.set(row, "DICT_STAT", ags::statusText(h->status));
            g.set(row, "DICT_DTYP", h->type);
            g.set(row, "DICT_DESC", h->description);
            g.set(row, "DICT_UNIT", h->unit);
        }
    }
    return g;
}

// A group that lists what the other groups use: the values `of` gives for each of their headings
// (its unit, its data type) and the fields of type `coded` (PU or PT values), each once in the
// order of their names, with their descriptions. UNIT lists the units, TYPE the data types.
GroupData listing(std::string_view name, const std::vector<GroupData>& groups,
                  std::string_view (*of)(const ags::Heading&), std::string_view coded,
                  std::string_view (*describe)(std::string_view)) {
    std::set<std::string> used;
    for (const GroupData& d : groups) {
        for (std::size_t k = 0; k < d.headings().size(); ++k) {
            const ags::Heading& h = *d.headings()[k];
            if (!of(h).empty()) used.insert(std::string(of(h)));
            if (h.type != coded) continue;
            for (const Row& r : d.rows()) {
                if (!r[k].empty()) used.insert(r[k]);
            }
        }
    }
    GroupData g(ags::group(name));
    for (const std::string& u : used) {
        Row& row = g.addRow();
        row.at(0) = u;
        g.set(row, g.headings().at(1)->name, describe(u));
    }
    return g;
}

// Every PA value of the groups, each once, with its description.
GroupData abbrGroup(const std::vector<GroupData>& data, Lang lang) {
    GroupData g(ags::group("ABBR"));
    std::set<std::pair<std::string, std::string>> seen;
    for (const GroupData& d : data) {
        for (std::size_t k = 0; k < d.headings().size(); ++k) {
            const ags::Heading& h = *d.headings()[k];
            if (h.type != "PA") continue;
            for (const Row& r : d.rows()) {
                const std::string& code = r[k];
                if (code.empty() || !seen.insert({std::string(h.name), code}).second) continue;
                Row& row = g.addRow();
                g.set(row, "ABBR_HDNG", h.name);
                g.set(row, "ABBR_CODE", code);
                if (const ags::Abbreviation* a = ags::findAbbreviation(h.name, code)) {
                    g.set(row, "ABBR_DESC", a->description);
                    g.set(row, "ABBR_LIST", a->standard ? "AGS4" : "kamkes");
                } else {
                    // A code of the laboratory's own (a sample type the standard list lacks).
                    g.set(row, "ABBR_DESC", label("ags.abbr.laboratory", lang, {code}));
                }
            }
        }
    }
    g.sortRows();
    return g;
}

} // namespace

namespace {

using SampleText = std::string SampleIdentity::*;

// The name of an identity column in the messages' language.
std::string columnName(SampleText field) {
    for (const SampleField& f : sampleFields()) {
        if (f.member == field) return std::string(label(f.key, msg::language()));
    }
    return {};
}

// A text that ASCII writes without a letter, digit or sign: a blank key.
bool blankInAscii(const std::string& text) {
    const std::string ascii = ags::asciiText(text);
    return ascii.find_first_not_of(' ') == std::string::npos;
}

// A depth as a number; nullopt when it is not a plain decimal number.
std::optional<double> depthValue(const std::string& text) {
    if (!ags::formatDecimalText(text, 2)) return std::nullopt;
    return std::strtod(text.c_str(), nullptr);
}

} // namespace

std::vector<IdentityProblem> agsIdentityProblems(const ProjectIdentity& project,
                                                 const std::vector<TestIdentity>& tests) {
    using S = SampleIdentity;
    std::vector<IdentityProblem> problems;
    const auto add = [&](int test, SampleText field, bool missing, std::string text) {
        problems.push_back({test, field, missing, std::move(text)});
    };
    if (project.id.empty()) {
        add(0, nullptr, true, msg::agsNoProjectId());
    } else if (blankInAscii(project.id)) {
        add(0, nullptr, false, msg::agsProjectIdBlank(project.id));
    }
    const bool noLocation =
        !tests.empty() && std::all_of(tests.begin(), tests.end(), [](const TestIdentity& t) {
            return t.sample.location.empty();
        });
    if (noLocation) add(tests.front().test, &S::location, true, msg::agsNoLocationAtAll());
    constexpr std::array<SampleText, 5> textKeys{&S::location, &S::sampleRef, &S::sampleType,
                                                 &S::sampleId, &S::specimenRef};
    for (const auto& [test, s] : tests) {
        if (s.location.empty() && !noLocation) add(test, &S::location, true, msg::agsNoLocation(test));
        for (const SampleText key : textKeys) {
            if (!(s.*key).empty() && blankInAscii(s.*key))
                add(test, key, false, msg::agsBlankInAscii(test, columnName(key), s.*key));
        }
        for (const SampleText depth : {&S::sampleTop, &S::specimenDepth}) {
            if ((s.*depth).empty()) continue;
            const std::optional<double> v = depthValue(s.*depth);
            if (!v) {
                add(test, depth, false, msg::agsBadDepth(test, depth == &S::sampleTop, s.*depth));
            } else if (*v < 0) {
                add(test, depth, false, msg::agsNegativeDepth(test, columnName(depth), s.*depth));
            }
        }
        const auto top = depthValue(s.sampleTop), specimen = depthValue(s.specimenDepth);
        if (top && specimen && *top >= 0 && *specimen >= 0 && *specimen < *top) {
            add(test, &S::specimenDepth, false,
                msg::agsSpecimenAboveSample(test, s.specimenDepth, s.sampleTop));
        }
        if (!s.testDate.empty() && !ags::isIsoDate(s.testDate))
            add(test, &S::testDate, false, msg::agsBadDate(test, s.testDate));
    }
    // Two ids that differ only in letters ASCII lacks (AÇ-1 and AC-1, or two texts in another
    // script) would become one location, sample or specimen set in the file: each text key is
    // written in ASCII by one text only.
    for (const SampleText key : textKeys) {
        std::map<std::string, std::pair<int, const std::string*>> firstOf; // by the ASCII text
        for (const auto& [test, s] : tests) {
            const std::string& written = s.*key;
            const auto [at, added] = firstOf.try_emplace(ags::asciiText(written), test, &written);
            if (!added && *at->second.second != written) {
                add(test, key, false,
                    msg::agsSameInAscii(at->second.first, *at->second.second, test, written,
                                        at->first));
            }
        }
    }
    // Two depths that differ in the third decimal (1.499 and 1.501) are one in the file's two.
    for (const SampleText depth : {&S::sampleTop, &S::specimenDepth}) {
        std::map<std::string, std::pair<int, const std::string*>> firstOf; // by the 2DP text
        for (const auto& [test, s] : tests) {
            const std::string& written = s.*depth;
            const auto v = depthValue(written);
            if (!v) continue;
            const std::string two = depthText(written);
            const auto [at, added] = firstOf.try_emplace(two, test, &written);
            if (!added && *depthValue(*at->second.second) != *v) {
                add(test, depth, false,
                    msg::agsDepthsRoundToOne(test, columnName(depth), written, two,
                                             at->second.first, *at->second.second));
            }
        }
    }
    // One sample id names one sample: one location, reference, type and top. And one specimen
    // of a sample has one depth.
    std::map<std::string, const TestIdentity*> sampleOf;  // by the id in ASCII
    std::map<Keys, const TestIdentity*> specimenOf;       // by the sample's keys and the reference
    for (const TestIdentity& t : tests) {
        const Keys k = keysOf(t.sample);
        if (!t.sample.sampleId.empty()) {
            const auto [at, added] = sampleOf.try_emplace(k[4], &t);
            const Keys first = keysOf(at->second->sample);
            for (std::size_t i = 0; i < 4 && !added; ++i) {
                if (first[i] == k[i]) continue;
                const SampleText field = std::array<SampleText, 4>{
                    &S::location, &S::sampleTop, &S::sampleRef, &S::sampleType}[i];
                add(t.test, field, false,
                    msg::agsOneIdTwoSamples(t.test, t.sample.sampleId, columnName(field),
                                            t.sample.*field, at->second->test,
                                            at->second->sample.*field));
                break;
            }
        }
        if (!t.sample.specimenRef.empty()) {
            Keys specimen = k;
            specimen[6].clear();
            const auto [at, added] = specimenOf.try_emplace(specimen, &t);
            if (!added && keysOf(at->second->sample)[6] != k[6]) {
                add(t.test, &S::specimenDepth, false,
                    msg::agsSpecimenTwoDepths(t.test, t.sample.specimenRef,
                                              t.sample.specimenDepth, at->second->test,
                                              at->second->sample.specimenDepth));
            }
        }
    }
    return problems;
}

std::string agsText(const RunExport& run, Lang lang) {
    const std::vector<SpecimenSet> sets = specimenSets(run);
    const std::vector<SetRow> rows = setRows(sets);
    const std::vector<TestEntry> entries = testEntries(rows);
    const bool dated = std::any_of(entries.begin(), entries.end(), [](const TestEntry& e) {
        return !e.sample().testDate.empty() || !e.sample().operatorName.empty();
    });
    std::vector<GroupData> data;
    data.push_back(keyGroup("LOCA", entries, 1));
    data.push_back(keyGroup("SAMP", entries, 5));
    data.push_back(shbgGroup(run, rows, lang));
    data.push_back(shbtGroup(run, entries, dated, lang));
    GroupData dict = dictGroup(data);
    // DICT's own codes (HEADING, OTHER) are PA values too.
    std::vector<GroupData> coded = data;
    if (!dict.rows().empty()) coded.push_back(dict);
    GroupData abbr = abbrGroup(coded, lang);

    std::vector<GroupData> all{projGroup(run), tranGroup(run, lang)};
    // What UNIT and TYPE list: every group of the file, themselves included (as empty groups).
    std::vector<GroupData> listed = {all[0], all[1], GroupData(ags::group("UNIT")),
                                     GroupData(ags::group("TYPE")), abbr};
    if (!dict.rows().empty()) listed.push_back(dict);
    listed.insert(listed.end(), data.begin(), data.end());
    all.push_back(listing(
        "UNIT", listed, [](const ags::Heading& h) { return h.unit; }, "PU", ags::unitDescription));
    all.push_back(listing(
        "TYPE", listed, [](const ags::Heading& h) { return h.type; }, "PT", ags::typeDescription));
    all.push_back(std::move(abbr));
    if (!dict.rows().empty()) all.push_back(std::move(dict));
    all.insert(all.end(), data.begin(), data.end());
    return ags::fileText(all);
}

void writeAgsFile(const std::filesystem::path& path, const RunExport& run, const KeptFiles& kept,
                  Lang lang) {
    writeOutputFile(path, agsText(run, lang), OutputMode::Create, kept);
}

} // namespace kamkes
