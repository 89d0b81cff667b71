/*
 * Finds what makes one test's results doubtful and records it as TestDoubt facts, without words.
 * evaluatedTestDoubts runs its checks in a fixed order: non-finite values, asterisks, negative
 * shear, the peak choice, then implausible values. That order is the order of the doubts in the
 * result. parameterDoubts serves tests not evaluated to the end and uses only the TestFacts.
 * Readings marks each concerned reading once, so a doubt's count and first reading do not grow
 * with the number of columns hit. iterationLimitDoubt finds the first reading whose iteration
 * counters passed 16.
 */
#include "export/shear_test_doubts.h"

#include <algorithm>
#include <cmath>

#include "report/field.h"
#include "report/table_catalogue.h"

namespace kamkes {
namespace {

// Names in the order met, each once.
void addName(std::vector<std::string_view>& names, std::string_view name) {
    // A linear search keeps each name once and in the order first met, which is the table order.
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

// Readings concerned, each once, and the first of them.
struct Readings {
    std::vector<char> hit;
    // Readings are numbered from 1, so there are n + 1 slots with slot 0 unused; a negative n
    // still gives one slot.
    explicit Readings(int n) : hit(static_cast<std::size_t>(std::max(n, 0)) + 1, 0) {}
    void add(int i) { hit[static_cast<std::size_t>(i)] = 1; }
    int count() const { return static_cast<int>(std::count(hit.begin(), hit.end(), 1)); }
    int first() const {
        const auto it = std::find(hit.begin(), hit.end(), 1);
        // With nothing marked, the first reading is 0, which the texts read as no reading.
        return it == hit.end() ? 0 : static_cast<int>(it - hit.begin());
    }
};

void addCauses(TestDoubt& d, const std::vector<ValueSlip>& slips) {
    for (const ValueSlip& s : slips) {
        // Clock-back slips are never given as a cause of a non-finite value.
        if (s.kind != ValueSlip::Kind::ClockBack) d.causes.push_back(s.kind);
    }
}

// Parameters and results that are not finite numbers: the parameters first, then every column the
// report shows at a reading.
void notFinite(const RecordCore* r, const TestFacts& facts, std::vector<TestDoubt>& out) {
    TestDoubt d = TestDoubt::of(TestWarning::NotFinite);
    // Starting from the non-finite parameters puts them before any reading column in the names.
    d.quantities = facts.nonFiniteParameters;
    // Without a record only parameters can be reported; count and reading stay 0, which makes the
    // text choose its parameters sentence.
    if (!r) {
        if (d.quantities.empty()) return;
        addCauses(d, facts.slips);
        out.push_back(std::move(d));
        return;
    }
    Readings at(r->NRDG);
    for (const ReadingColumn& c : readingColumns()) {
        for (int i = 1; i <= r->NRDG; ++i) {
            // Only readings the report shows are checked, and only non-finite values count.
            if (!readingShown(c, *r, i) || std::isfinite(readingValue(c, *r, i))) continue;
            addName(d.quantities, c.name);
            at.add(i);
        }
    }
    if (d.quantities.empty()) return;
    d.count = at.count();
    d.reading = at.first();
    addCauses(d, facts.slips);
    out.push_back(std::move(d));
}

// Values the report's tables of the test fill with asterisks: the tables PAROUT chose.
void asterisks(const RecordCore& r, std::vector<TestDoubt>& out) {
    TestDoubt d = TestDoubt::of(TestWarning::Asterisks);
    Readings at(r.NRDG);
    // PAROUT 6 or 7 prints the summary table, 8 prints neither summary nor detail, and any other
    // value prints the detailed tables.
    const bool summary = r.PAROUT == 6.0f || r.PAROUT == 7.0f;
    const bool detailed = !summary && r.PAROUT != 8.0f;
    for (const ReadingTable& t : readingTables()) {
        if (t.id == TableId::Summary ? !summary : !detailed) continue;
        for (const TableColumn& c : t.columns) {
            // Integer columns are judged by formatting them and looking for '*'; real columns go
            // through decimalFieldFits.
            const bool whole = std::holds_alternative<IArr RecordCore::*>(c.member);
            for (int i = 1; i <= r.NRDG; ++i) {
                if (!shownAt(c.shown, r, i)) continue;
                const CellFormat f = formatAt(c, r, i);
                const float v = valueAt(c.member, r, i);
                const bool fits = whole ? integerField(static_cast<long long>(v), f.width).find('*') == std::string::npos
                                        : decimalFieldFits(v, f.width, f.decimals);
                if (fits) continue;
                addName(d.quantities, c.quantity);
                at.add(i);
            }
        }
    }
    // The columns of table 4 are checked unless PAROUT is 7 or 8. Each column is checked only at
    // the single reading its position gives.
    if (r.PAROUT != 7.0f && r.PAROUT != 8.0f) {
        for (const TestColumn& c : table4Columns()) {
            const int i = readingIndex(c.at, r);
            // A position that maps outside readings 1 to NRDG is skipped.
            if (i < 1 || i > r.NRDG) continue;
            if (decimalFieldFits((r.*c.member)[i], c.format.width, c.format.decimals)) continue;
            addName(d.quantities, c.quantity);
            at.add(i);
        }
    }
    if (d.quantities.empty()) return;
    d.count = at.count();
    d.reading = at.first();
    out.push_back(std::move(d));
}

// The peak at the last reading: chosen by the load, or by tau/sigma while tau had already fallen.
void peakChoice(const RecordCore& r, std::vector<TestDoubt>& out) {
    const int n = r.NRDG, p = r.IMAXP;
    // Needs at least two readings with the peak at the last. The strict ">" keeps the earliest
    // reading of the highest SS.
    if (n >= 2 && p == n) {
        int highest = 1;
        for (int i = 2; i <= n; ++i) {
            if (r.SS[i] > r.SS[highest]) highest = i;
        }
        // With load at the last reading and an earlier, higher SS: for n = 6 and the highest SS at
        // reading 4, this records PeakAfterTauFell at reading 6 with other = 4.
        if (r.QRDG[n] != 0.0f && r.SS[n] < r.SS[highest]) {
            out.push_back(TestDoubt::of(TestWarning::PeakAfterTauFell, 0, n, highest));
        } else {
            out.push_back(TestDoubt::of(TestWarning::PeakAtLast, 0, n));
        }
    }
    // An end of test from reading 1 up to just before the peak is flagged, with the peak as the
    // other reading; an IENDTS of 0 is not.
    if (r.IENDTS >= 1 && r.IENDTS < p) out.push_back(TestDoubt::of(TestWarning::EndBeforePeak, 0, r.IENDTS, p));
}

} // namespace

std::vector<TestDoubt> evaluatedTestDoubts(const RecordCore& r, const TestFacts& facts) {
    std::vector<TestDoubt> out;
    notFinite(&r, facts, out);
    asterisks(r, out);
    if (facts.negativeShear > 0) out.push_back(TestDoubt::of(TestWarning::NegativeShear, facts.negativeShear));
    peakChoice(r, out);
    // Each implausible value becomes its own doubt, naming one quantity and carrying its value.
    for (const Implausible& v : findImplausibleValues(r)) {
        TestDoubt d = TestDoubt::of(TestWarning::Implausible);
        d.quantities = {v.quantity};
        d.value = v.value;
        out.push_back(d);
    }
    return out;
}

std::vector<TestDoubt> parameterDoubts(const TestFacts& facts) {
    std::vector<TestDoubt> out;
    notFinite(nullptr, facts, out);
    if (facts.negativeShear > 0) out.push_back(TestDoubt::of(TestWarning::NegativeShear, facts.negativeShear));
    return out;
}

TestDoubt iterationLimitDoubt(const RecordCore& r) {
    TestDoubt d = TestDoubt::of(TestWarning::IterationLimit);
    for (int i = 1; i <= r.NRDG; ++i) {
        // INDEX is tested first, so when both counters pass 16 at the same reading the rotation is
        // named. Only the first such reading is kept; with none, reading stays 0.
        if (r.INDEX[i] > 16 || r.ITGRDQ[i] > 16) {
            d.reading = i;
            d.iteration = r.INDEX[i] > 16 ? StoppedIteration::Rotation : StoppedIteration::LateralLoadLine;
            break;
        }
    }
    return d;
}

} // namespace kamkes
