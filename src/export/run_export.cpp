/*
 * ExportCollector is a RunObserver that copies what the exports need out of the running record
 * into one RunExport, whose callers read it through result(). For each test, testRead comes first:
 * it resets facts_ and appends the TestParameters that testStage and testSetUp then fill through
 * parameters.back(). One of testEvaluated, testScreened or iterationLimit then files the test.
 * testEvaluated also records in testOfRow_ which test each collected stress row came from.
 * envelopePass 7 builds the envelope snapshot from that list, and pass 8 only adds the power fits
 * to a snapshot pass 7 already made.
 */
#include "export/run_export.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "envelope/envelope_choice.h"
#include "envelope/friction_angle.h"
#include "export/echo_parameters.h"
#include "report/field.h"
#include "report/table_catalogue.h"
#include "report/text_encoding.h"

namespace kamkes {

// Starts with no cells; the grid grows reading by reading through add().
ReadingCells::ReadingCells() : columns_(readingColumns().size()) {}

// A negative count is taken as zero readings. Three readings over N columns give 3·N values, all
// `fill` and all shown.
ReadingCells::ReadingCells(int readings, float fill)
    : columns_(readingColumns().size()),
      values_(static_cast<std::size_t>(std::max(readings, 0)) * columns_, fill),
      shown_(values_.size(), true) {}

// Reserves room for the shown marks up to the values' capacity, so both blocks can take the same
// number of add() calls.
void ReadingCells::reserve(int readings) {
    values_.reserve(static_cast<std::size_t>(std::max(readings, 0)) * columns_);
    shown_.reserve(values_.capacity());
}

// Reached from index() when i < 1, c is not a column, or the reading lies past the cells added so
// far.
void ReadingCells::outside(int i, std::size_t c) {
    throw std::out_of_range("no reading " + std::to_string(i) + ", column " + std::to_string(c));
}

// readingColumnIndex gives -1 for an unknown name, which becomes a huge size_t. That column is
// then out of range, so at() throws std::out_of_range.
float TestSnapshot::at(std::string_view name, int i) const {
    return cells.at(i, static_cast<std::size_t>(readingColumnIndex(name))).value;
}

// Throws std::out_of_range when `readings` is larger than the number of readings the cells hold.
std::vector<float> TestSnapshot::column(std::string_view name) const {
    const auto c = static_cast<std::size_t>(readingColumnIndex(name));
    std::vector<float> v;
    v.reserve(static_cast<std::size_t>(readings));
    for (int i = 1; i <= readings; ++i) v.push_back(cells.at(i, c).value);
    return v;
}

// Built from the SS and TNSAVE columns at reading i and the PI stored with the test.
float TestSnapshot::frictionAngle(int i) const {
    return kamkes::frictionAngle(at("SS", i), at("TNSAVE", i), PI);
}

// Empty lines are skipped, so {"A", "", "B"} gives "A / B" and three empty lines give "".
std::string joinedTitle(const std::array<std::string, 3>& title) {
    std::string s;
    for (const auto& line : title) {
        if (line.empty()) continue;
        if (!s.empty()) s += " / ";
        s += line;
    }
    return s;
}

// Both blanks and NUL bytes are dropped from the end, so "ABC  \0\0" gives "ABC".
std::string titleUtf8(const std::string& raw) {
    std::string text = outsideText(raw, Encoding::Utf8);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.pop_back();
    return text;
}

void ExportCollector::inputError(const std::string& message) {
    run_.notes.inputError = outsideText(message, Encoding::Utf8);
}

// Replaces the whole list with the record's entries 1 to NNEGT, so it always mirrors what the
// record has counted up to this callback.
void ExportCollector::takeNegativeShear(const RecordCore& r) {
    run_.negativeShear.clear();
    for (int k = 1; k <= r.NNEGT; ++k) run_.negativeShear.push_back({r.NEGTST[k], r.NEGCNT[k]});
}

namespace {

// The specimen counts as prismatic only when PPRISM is exactly 1.0.
TestHeading heading(const RecordCore& r) {
    TestHeading h;
    h.number = r.ITEST;
    for (int k = 0; k < 3; ++k) h.title[k] = titleUtf8(r.TITLE[k]);
    h.sample = r.sample;
    h.prismatic = r.PPRISM == 1.0f;
    h.readings = r.NRDG;
    return h;
}

} // namespace

// The separator goes only between numbers: screened tests 3 and 7 with ";" give "3;7", and no
// screened test gives "".
std::string screenedList(const RunExport& run, const char* sep) {
    std::string list;
    for (const auto& s : run.screened) list += (list.empty() ? "" : sep) + std::to_string(s.number);
    return list;
}

// The doubts come from facts_, which testRead and testStage filled for this test. A Flagged doubt
// carrying the count of flagged readings is added only when screening flagged any.
void ExportCollector::testScreened(const TestRecord& r) {
    ScreenedSnapshot s;
    static_cast<TestHeading&>(s) = heading(r);
    s.flagged = screenReadings(r);
    s.doubts = parameterDoubts(facts_);
    if (!s.flagged.empty()) s.doubts.push_back(TestDoubt::of(TestWarning::Flagged, static_cast<int>(s.flagged.size())));
    run_.screened.push_back(std::move(s));
}

// facts_.negativeShear changes only when this test appears in the negative-shear list. The
// iteration-limit doubt goes first, then the parameter doubts.
void ExportCollector::iterationLimit(const TestRecord& r) {
    takeNegativeShear(r);
    run_.stopped = heading(r);
    for (const auto& n : run_.negativeShear) {
        if (n.test == r.ITEST) facts_.negativeShear = n.readings;
    }
    run_.stopped->doubts.push_back(iterationLimitDoubt(r));
    for (auto& d : parameterDoubts(facts_)) run_.stopped->doubts.push_back(std::move(d));
}

// When the list holds several entries for this test, the last one met wins. The count is written
// into facts_ before evaluatedTestDoubts so the doubts can see it.
void ExportCollector::testEvaluated(const TestRecord& r) {
    takeNegativeShear(r);
    TestSnapshot t;
    t.number = r.ITEST;
    for (int k = 0; k < 3; ++k) t.title[k] = titleUtf8(r.TITLE[k]);
    t.sample = r.sample;
    t.prismatic = r.PPRISM == 1.0f;
    for (const auto& n : run_.negativeShear) {
        if (n.test == r.ITEST) t.negativeShear = n.readings;
    }
    facts_.negativeShear = t.negativeShear;
    t.doubts = evaluatedTestDoubts(r, facts_);
    t.readings = r.NRDG;
    t.peak = r.IMAXP;
    t.end = r.IENDTS;
    t.PI = r.PI;
    t.PAROUT = r.PAROUT;
    t.gsAssumed = r.PGSASM == 1;
    // NCOLL grows only when a test's stresses were collected. If it rose from 0 to 1 at test 5,
    // test 5 gets row 1 and testOfRow_ becomes {5}. A later test that leaves NCOLL at 1 keeps
    // envelopeRow 0.
    if (r.NCOLL != collected_) {
        collected_ = r.NCOLL;
        t.envelopeRow = r.NCOLL;
        testOfRow_.push_back(r.ITEST);
    }
    const auto& columns = readingColumns();
    t.cells.reserve(r.NRDG);
    // Cells are added reading by reading, each in the column order of readingColumns(). This is
    // the order ReadingCells::index assumes.
    for (int i = 1; i <= r.NRDG; ++i) {
        for (const auto& c : columns) t.cells.add(readingValue(c, r, i), readingShown(c, r, i));
        // lateral[i - 1] is true when QRDG at reading i is not zero.
        t.lateral.push_back(r.QRDG[i] != 0.0f);
    }
    run_.tests.push_back(std::move(t));
}

// The project is overwritten by each test read, so the last test's project is the one kept.
void ExportCollector::testRead(const TestRecord& r) {
    run_.project = r.project;
    // Resets the facts of the test before its stages report non-finite parameters.
    facts_ = TestFacts{findParameterSlips(r), {}, 0};
    TestParameters p;
    for (const auto& e : echoParameters()) {
        p.read.push_back(echoValue(e, r));
        p.fromFile.push_back(echoRead(e, r));
    }
    run_.parameters.push_back(std::move(p));
}

namespace {

std::vector<float> values(const TestRecord& r) {
    std::vector<float> v;
    for (const auto& e : echoParameters()) v.push_back(echoValue(e, r));
    return v;
}

// Two NaNs count as equal, so a parameter that stays NaN between stages is not reported as
// changed.
bool same(float a, float b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

} // namespace

// Stages are compared from the latest back, so the last change wins. With setUp 2.0, baseCut 1.5,
// ready 1.5 and used 1.5, the answer is BaseCorrection.
ParameterStage TestParameters::changedAt(std::size_t k) const {
    if (!evaluated()) return ParameterStage::None;
    if (!same(ready[k], used[k])) return ParameterStage::Readings;
    if (!same(baseCut[k], ready[k])) return ParameterStage::LoadLines;
    if (!same(setUp[k], baseCut[k])) return ParameterStage::BaseCorrection;
    return ParameterStage::None;
}

// Does nothing until testRead has appended an entry for a test.
void ExportCollector::testStage(const TestRecord& r, TestStage stage) {
    if (run_.parameters.empty()) return;
    TestParameters& p = run_.parameters.back();
    switch (stage) {
    case TestStage::Echoed: {
        p.number = r.ITEST;
        p.setUp = values(r);
        p.shown.clear();
        const auto& params = echoParameters();
        for (std::size_t k = 0; k < params.size(); ++k) {
            p.shown.push_back(echoShown(params[k], r));
            // Only parameters shown for this test are checked. The names of those that are not
            // finite go into facts_ and become doubts later.
            if (p.shown.back() && !std::isfinite(p.setUp[k])) facts_.nonFiniteParameters.push_back(params[k].name);
        }
        break;
    }
    case TestStage::BaseCorrected: p.baseCut = values(r); break;
    case TestStage::Evaluating: p.used = values(r); break;
    }
}

void ExportCollector::testSetUp(const TestRecord& r) {
    if (!run_.parameters.empty()) run_.parameters.back().ready = values(r);
}

namespace {

// The quantities of stress definition j that the report's envelope output fills with asterisks:
// its result lines, its collected stresses, and for the first definition (whose fits the strength
// line and the triaxial table use) those too; the dilatancy ratios and friction angles go with
// the definitions of their reading (1 at the peak, 4 at the end of test).
std::vector<std::string_view> envelopeAsterisks(const EnvelopeSnapshot& e, const EnvelopeData& d, int j) {
    std::vector<std::string_view> names;
    // Records a quantity only when its value does not fit the field, and each name only once.
    const auto add = [&names](bool fits, std::string_view name) {
        if (!fits && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    };
    const EnvelopeFits& f = e.fits[static_cast<std::size_t>(j)];
    const std::pair<const char*, float> lines[] = {
        {"origin.COFORG", f.COFORG}, {"origin.PHI", f.PHI},       {"linear.COFCOR", f.COFCOR},
        {"linear.COHESN", f.COHESN}, {"linear.PHILRG", f.PHILRG}, {"power.COFCOR", f.COFPOW},
        {"power.ACONST", f.ACONST},  {"power.BEXPNT", f.BEXPNT},
    };
    for (const auto& [key, v] : lines) {
        const std::string_view k = key;
        // The key's prefix tells which envelope the line belongs to; lines of envelopes the report
        // does not print are skipped.
        const bool printed = k.starts_with("origin") ? e.origin : k.starts_with("linear") ? e.linear : e.power;
        if (!printed) continue;
        const FitLine& line = fitLine(key);
        // The first stress definition has a field format of its own; columns 2 to 6 share `next`.
        const CellFormat& c = j == 1 ? line.first : line.next;
        add(decimalFieldFits(v, c.width, c.decimals), line.quantity);
    }
    const int n = static_cast<int>(e.testOfRow.size());
    for (const CollectedColumn& c : collectedColumns()) {
        const std::string_view q = c.quantity;
        // Stress columns belong to their own definition. The other collected quantities go to
        // definition 1 when named with "(IMAXP)" and otherwise to definition 4.
        const int column = c.stress ? c.stressColumn : q.ends_with("(IMAXP)") ? 1 : 4;
        if (column != j) continue;
        // The quantity is named by its text up to the first '(', or the whole text when there is
        // none.
        for (int i = 1; i <= n; ++i) add(decimalFieldFits(collectedValue(c, d, i), c.format.width, c.format.decimals), q.substr(0, q.find('(')));
    }
    // The strength line and the triaxial table are checked only for definition 1.
    if (j != 1) return names;
    if (e.power) {
        for (const char* key : {"strength.ACONST", "strength.BEXPNT"}) {
            const ValueField& v = valueField(key);
            add(decimalFieldFits(v.quantity == std::string_view("ACONST") ? f.ACONST : f.BEXPNT,
                                 v.format.width, v.format.decimals), v.quantity);
        }
        // The strength line has ten points, stored at indices 1 to 10.
        for (int k = 1; k <= 10; ++k) {
            const ValueField& s = valueField("strength.SIGVAL");
            const ValueField& t = valueField("strength.TAUFVL");
            add(decimalFieldFits(e.SIGVAL[static_cast<std::size_t>(k)], s.format.width, s.format.decimals), s.quantity);
            add(decimalFieldFits(e.TAUFVL[static_cast<std::size_t>(k)], t.format.width, t.format.decimals), t.quantity);
        }
    }
    if (e.triaxial) {
        for (const TriaxialColumn& c : triaxialColumns()) {
            // Cohesion columns need the linear fit; the other columns need the fit through the
            // origin.
            if (c.cohesion ? !e.linear : !e.origin) continue;
            for (int i = 1; i <= n; ++i) add(decimalFieldFits((d.*c.member)[static_cast<std::size_t>(i)], c.format.width, c.format.decimals), c.quantity);
        }
    }
    return names;
}

// The warnings and the asterisks of every stress definition, with the fits made so far.
void diagnose(EnvelopeSnapshot& e, const EnvelopeData& d) {
    // The warnings are recomputed with made(), so after pass 8 the power fit is included. The
    // asterisk list is rebuilt each time.
    const int n = static_cast<int>(e.testOfRow.size());
    for (int j = 1; j <= ENVCOL; ++j) {
        EnvelopeDiagnostics& g = e.diagnostics[static_cast<std::size_t>(j)];
        g.warnings = fitWarnings(e.SIGTST, e.TAUTST, n, j, e.made(), e.fits[static_cast<std::size_t>(j)]);
        g.asterisks = envelopeAsterisks(e, d, j);
    }
}

} // namespace

void ExportCollector::envelopePass(const TestRecord& r, int regpas) {
    // Pass 7 builds a new snapshot with the origin and linear fits. Pass 8 adds the power fits
    // only when that snapshot exists. Any other pass is ignored.
    if (regpas == 7) {
        EnvelopeSnapshot e;
        e.IPARRG = r.IPARRG;
        e.origin = fitsOrigin(r.IPARRG);
        e.linear = fitsLinear(r.IPARRG);
        // The row-to-test list is copied, so tests evaluated after the analysis do not change the
        // snapshot.
        e.testOfRow = testOfRow_;
        e.SIGTST = r.SIGTST;
        e.TAUTST = r.TAUTST;
        e.PI = r.PI;
        const int n = r.NCOLL;
        e.DVDUPK = r.DVDUPK;
        e.FIPEAK = r.FIPEAK;
        e.DVDUEN = r.DVDUEN;
        e.FIEND = r.FIEND;
        e.triaxial = showsTriaxialTable(r.IPARRG, r.POISNR);
        e.SMEANO = r.SMEANO;
        e.CNFPRO = r.CNFPRO;
        e.SMEANC = r.SMEANC;
        e.CNFPRC = r.CNFPRC;
        for (int j = 1; j <= ENVCOL; ++j) {
            EnvelopeFits& f = e.fits[j];
            EnvelopeDiagnostics& d = e.diagnostics[j];
            if (e.origin) {
                f.PHI = r.PHI[j];
                f.COFORG = r.COFORG[j];
                d.origin = fitQuality(e.SIGTST, e.TAUTST, n, j,
                                      {EnvelopeKind::Origin, f.PHI, 0.0f}, r.PI);
            }
            if (e.linear) {
                f.COHESN = r.COHESN[j];
                f.PHILRG = r.PHILRG[j];
                f.COFCOR = r.COFCOR[j];
                d.linear = fitQuality(e.SIGTST, e.TAUTST, n, j,
                                      {EnvelopeKind::Linear, f.COHESN, f.PHILRG}, r.PI);
            }
        }
        diagnose(e, r);
        run_.envelope = std::move(e);
    } else if (regpas == 8 && run_.envelope) {
        EnvelopeSnapshot& e = *run_.envelope;
        e.power = true;
        const int n = r.NCOLL;
        e.SIGVAL = r.SIGVAL;
        e.TAUFVL = r.TAUFVL;
        for (int j = 1; j <= ENVCOL; ++j) {
            EnvelopeFits& f = e.fits[j];
            f.ACONST = r.ACONST[j];
            f.BEXPNT = r.BEXPNT[j];
            // In pass 8 the record's COFCOR is taken as the power fit's correlation. The linear
            // value taken in pass 7 stays in f.COFCOR.
            f.COFPOW = r.COFCOR[j];
            e.diagnostics[j].power = fitQuality(e.SIGTST, e.TAUTST, n, j,
                                                {EnvelopeKind::Power, f.ACONST, f.BEXPNT}, r.PI);
        }
        // Run again so the warnings and asterisks cover the power fits too.
        diagnose(e, r);
    }
}

} // namespace kamkes
