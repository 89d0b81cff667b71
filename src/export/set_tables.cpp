/*
 * Builds the table of specimen sets: one row per set, per reading (peak, then end) and per fit.
 * setsTable labels the 22 headers in the language and asks fitSet for each set and reading.
 * addFits then writes the design, linear and origin rows, plus a power-law row only when
 * powerLawAsked says so. addRow lays the cells out in the same order as kHeaders. A fit without a
 * result still gets its row: its value cells are empty and its reason goes into the note.
 */
#include "export/set_tables.h"

#include "export/set_fit.h"
#include "export/set_text.h"
#include "export/specimen_sets.h"

namespace kamkes {
namespace {

using Cell = ExportCell;

// Label keys of the 22 columns, in the order addRow pushes its cells; adding a column means
// changing both places together.
constexpr const char* kHeaders[] = {
    "col.set.number", "col.set.name",     "col.readingKind", "col.set.fit",     "col.set.n",
    "col.set.tests",  "col.set.c",        "col.set.cLow",    "col.set.cHigh",   "col.set.phi",
    "col.set.phiLow", "col.set.phiHigh",  "col.set.tanPhi",  "col.set.seC",     "col.set.seTanPhi",
    "col.set.A",      "col.set.B",        "col.set.r2",      "col.set.rmse",    "col.set.lowerBound",
    "col.set.leftOut", "col.set.note"};

// The numbers of a fit: c and its interval, φ and its interval, tan φ, their standard errors, A, B.
struct Values {
    std::optional<double> c, cLow, cHigh, phi, phiLow, phiHigh, tanPhi, seC, seTanPhi, A, B;
};

// An absent value becomes an empty cell, never zero. A present one is passed on as a float with
// the decimals the caller chose.
Cell value(const std::optional<double>& v, int decimals = -1) {
    return v ? Cell::numberCell(static_cast<float>(*v), decimals) : Cell::empty();
}

// The numbers of the tests of points, separated by ';' (one test: its number as a number, as
// spreadsheets take a text that looks like a number for a slip).
Cell testsCell(const std::vector<SetPoint>& points) {
    // With no points the loop never runs, so the cell is empty text. Tests 3, 5 and 7 give
    // "3;5;7".
    if (points.size() == 1) return Cell::integerCell(points.front().test);
    std::string s;
    for (const SetPoint& p : points) {
        if (!s.empty()) s += ';';
        s += std::to_string(p.test);
    }
    return Cell::textCell(s);
}

// Lists only the members that do not enter the fit, as "test: state" joined by "; ", for example
// "4: …; 6: …". It is empty when every member enters.
std::string leftOut(const SpecimenSet& s, Lang lang) {
    std::string text;
    for (const SetMember& m : s.members) {
        if (m.state == MemberState::Enters) continue;
        if (!text.empty()) text += "; ";
        text += std::to_string(m.test) + ": " + memberStateText(m, lang);
    }
    return text;
}

// Skips an empty addition so that no stray "; " appears. Otherwise it joins with "; ".
void addNote(std::string& note, const std::string& more) {
    if (more.empty()) return;
    if (!note.empty()) note += "; ";
    note += more;
}

void addRow(ExportTable& table, const SpecimenSet& s, const SetFits& f, const char* fitKey, int n,
            const Values& v, const std::optional<LineQuality>& q, std::string note, Lang lang) {
    const std::string_view reading = label(f.reading == SetReading::Peak ? "plot.env.peak" : "plot.env.end", lang);
    // The lower-bound note goes after the note the caller passed in (the design note or the gap
    // reason), so one cell can hold both.
    addNote(note, lowerBoundNote(f, lang));
    // The decimals come from c itself and also apply to its interval bounds, so the bounds match
    // c's precision: c = 4.3 gives 1 decimal, c = 12 gives 0. Without c the cells are empty
    // anyway.
    const int cd = v.c ? cohesionDecimals(*v.c) : 0;
    std::vector<Cell> row{Cell::integerCell(s.number), Cell::textCell(setTitle(s, lang)), Cell::textCell(reading),
                          Cell::textCell(label(fitKey, lang)), Cell::integerCell(n),
                          testsCell(f.points), value(v.c, cd), value(v.cLow, cd), value(v.cHigh, cd),
                          value(v.phi, kAngleDecimals), value(v.phiLow, kAngleDecimals),
                          value(v.phiHigh, kAngleDecimals), value(v.tanPhi, 4), value(v.seC, 2), value(v.seTanPhi, 4),
                          value(v.A, 4), value(v.B, 4)};
    // The design row and the rows without a fit have no line quality, so r2 and rmse stay empty
    // there.
    row.push_back(q ? value(q->r2, 4) : Cell::empty());
    row.push_back(q ? value(q->rmse, 2) : Cell::empty());
    // Collects the points flagged as lower bounds; they are shown in the same form as the tests
    // column, and as an empty cell when there are none.
    std::vector<SetPoint> bounded;
    for (const SetPoint& p : f.points) {
        if (p.lowerBound) bounded.push_back(p);
    }

    row.push_back(testsCell(bounded));
    row.push_back(Cell::textCell(leftOut(s, lang)));
    row.push_back(Cell::textCell(note));
    table.add(row);
}

// Unwraps an optional interval into its low or high bound, or nothing when there is no interval.
std::optional<double> low(const std::optional<Interval>& i) { return i ? std::optional(i->low) : std::nullopt; }
std::optional<double> high(const std::optional<Interval>& i) { return i ? std::optional(i->high) : std::nullopt; }

void addFits(ExportTable& table, const SpecimenSet& s, const SetFits& f, bool power, Lang lang) {
    // n counts every point of the reading's fit set, so it is the same on each row of that
    // reading, whether or not the fit succeeded.
    const int n = static_cast<int>(f.points.size());
    if (f.design.fit) {
        const DesignPair& d = *f.design.fit;
        Values v{d.c, low(d.cInterval), high(d.cInterval), d.phi, low(d.phiInterval), high(d.phiInterval),
                 {}, {}, {}, {}, {}};
        addRow(table, s, f, "env.set.fit.design", n, v, std::nullopt, designNote(d, lang), lang);
    } else {
        addRow(table, s, f, "env.set.fit.design", n, {}, std::nullopt, fitGapText(f.design.why, lang), lang);
    }
    if (f.linear.fit) {
        const LinearFit& l = *f.linear.fit;
        Values v{l.c, low(l.cInterval), high(l.cInterval), l.phi, low(l.phiInterval), high(l.phiInterval),
                 l.tanPhi, l.seC, l.seTanPhi, {}, {}};
        addRow(table, s, f, "env.set.fit.linear", n, v, l.quality, "", lang);
    } else {
        addRow(table, s, f, "env.set.fit.linear", n, {}, std::nullopt, fitGapText(f.linear.why, lang), lang);
    }
    if (f.origin.fit) {
        const OriginFit& o = *f.origin.fit;
        // The line through the origin has no cohesion of its own, so c is written as 0; its
        // interval and standard error stay empty.
        Values v{0.0, {}, {}, o.phi, low(o.phiInterval), high(o.phiInterval), o.tanPhi, {}, o.seTanPhi, {}, {}};
        addRow(table, s, f, "env.set.fit.origin", n, v, o.quality, "", lang);
    } else {
        addRow(table, s, f, "env.set.fit.origin", n, {}, std::nullopt, fitGapText(f.origin.why, lang), lang);
    }
    // Without the power law asked for, no power row is written at all, not even a gap row.
    if (!power) return;
    if (f.power.fit) {
        const PowerFit& p = *f.power.fit;
        // The power law gives only A and B; all of the fit's other value cells stay empty.
        Values v;
        v.A = p.A;
        v.B = p.B;
        addRow(table, s, f, "env.set.fit.power", n, v, p.quality, "", lang);
    } else {
        addRow(table, s, f, "env.set.fit.power", n, {}, std::nullopt, fitGapText(f.power.why, lang), lang);
    }
}

} // namespace

ExportTable setsTable(const RunExport& run, Lang lang) {
    ExportTable table(std::string(label("xlsx.sheet.sets", lang)));
    // Together these four columns identify a row.
    table.keyColumns = 4; // the set by number and title, the reading, the fit
    for (const char* key : kHeaders) table.header(label(key, lang));
    const bool power = powerLawAsked(run);
    for (const SpecimenSet& s : specimenSets(run)) {
        // Rows come out set by set, with the peak reading before the end reading; fitSet runs once
        // for each pair.
        for (SetReading reading : {SetReading::Peak, SetReading::End}) addFits(table, s, fitSet(s, reading, power), power, lang);
    }
    return table;
}

} // namespace kamkes
