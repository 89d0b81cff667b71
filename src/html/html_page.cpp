#include "html/html_page.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "envelope/friction_angle.h"
#include "export/at_a_glance.h"
#include "export/echo_parameters.h"
#include "export/fit_warning_text.h"
#include "export/identity_fields.h"
#include "export/glossary.h"
#include "export/run_tables.h"
#include "export/set_fit.h"
#include "export/specimen_sets.h"
#include "export/shear_test_doubt_text.h"
#include "html/html_doc.h"
#include "html/html_logo.h"
#include "html/html_set_figure.h"
#include "html/html_plot_key.h"
#include "html/html_style.h"
#include "plot/envelope_plot.h"
#include "plot/shear_test_plot.h"
#include "plot/svg.h"
#include "report/table_catalogue.h"

namespace kamkes {
namespace {

// The printed form of the readings: its type size in points, the room of a line on A4 upright in
// points (190 mm, a little less), and a character's advance in a monospaced type, in ems.
constexpr float kPrintedPoints = 7.0f;
constexpr float kPrintedRoom = 530.0f;
constexpr float kMonoAdvance = 0.6021f;

// Quantities per readings table at most: with the reading number and T they fit an A4 page upright.
constexpr std::size_t kReadingsPerTable = 12;

// The decimals of a quantity: the most any table of the report prints it with.
int decimalsOf(std::string_view quantity) { return quantityDecimals(quantity); }

// The decimals of the table of the collected values, which alone prints the friction angle.
int collectedDecimals(std::string_view quantity) {
    for (const CollectedColumn& c : collectedColumns()) {
        if (quantity == c.quantity) return c.format.decimals;
    }
    return 0;
}

float frictionAngleAt(const TestSnapshot& t, int i) {
    return frictionAngle(t.at("SS", i), t.at("TNSAVE", i), t.PI);
}

// The strength line and the triaxial table print their stresses with one decimal; the page shows
// the root-mean-square error of the fits, a stress too, so, and r² with four.
constexpr int kStressDecimals = 1;
constexpr int kR2Decimals = 4;

// True where a reading's dilatancy ratio DVOVDU could not be taken: the evaluation sets it to 0
// where a step of UBAR next to the reading is too short to divide by (0.2 mm at the first and the
// last reading, which have one neighbour; 0.02 mm at the others, which take the mean of both).
// The page shows "—" there, not a ratio of 0.
bool noDilatancyRatio(const TestSnapshot& t, int i) {
    if (t.at("DVOVDU", i) != 0.0f) return false;
    const int n = t.readings;
    const auto step = [&t](int a, int b) { return std::fabs(t.at("UBAR", b) - t.at("UBAR", a)); };
    if (n < 2) return true;
    if (i == 1) return step(1, 2) < 0.2f;
    if (i == n) return step(n - 1, n) < 0.2f;
    return step(i - 1, i) < 0.02f || step(i, i + 1) < 0.02f;
}

std::string testId(int number) { return "test-" + std::to_string(number); }

// Characters (code points) of a UTF-8 text: the columns it takes in monospaced type.
std::size_t columnsOf(std::string_view utf8) {
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The class of a reading's row when it is the peak or the end of test, else null.
const char* markClass(const TestSnapshot& t, int i) {
    const bool isPeak = i == t.peak, isEnd = i == t.end;
    if (isPeak && isEnd) return "class=\"mark peak end\"";
    if (isPeak) return "class=\"mark peak\"";
    if (isEnd) return "class=\"mark end\"";
    return nullptr;
}

// The texts of a test's readings tables, written once and used for each table and for its printed
// form: for every reading its name (its number, marked at the peak and the end of test), and for
// the table in hand a number as the page shows it for each quantity, empty where the report leaves
// the field blank.
class ReadingsText {
public:
    // The names of a test's readings, the same in each of its tables.
    explicit ReadingsText(const TestSnapshot& t) : t_(t), names_(1) {
        for (int i = 1; i <= t.readings; ++i) {
            std::string& name = names_.emplace_back();
            if (i == t.peak) name += "▲";
            if (i == t.end) name += "■";
            if (i == t.peak || i == t.end) name += ' ';
            name += std::to_string(i);
            nameWidth_ = std::max(nameWidth_, columnsOf(name));
        }
    }
    // The numbers of one table's quantities.
    void fill(const std::vector<std::size_t>& shown, const std::vector<int>& decimals) {
        columns_ = shown.size();
        text_.clear();
        ends_.assign(1, 0);
        widths_.assign(columns_, 0);
        for (int i = 1; i <= t_.readings; ++i) {
            for (std::size_t c = 0; c < columns_; ++c) {
                const ReadingCell cell = t_.cells.at(i, shown[c]);
                const std::size_t from = text_.size();
                if (cell.shown) appendPageNumber(text_, cell.value, decimals[shown[c]]);
                ends_.push_back(text_.size());
                widths_[c] = std::max(widths_[c], text_.size() - from);
            }
        }
    }
    std::string_view rowName(int i) const { return names_[static_cast<std::size_t>(i)]; }
    // The widest name, in characters.
    std::size_t nameWidth() const { return nameWidth_; }
    // A reading's numbers as the cells of its row, "<td>1.5</td>" (an empty cell where it has none),
    // copied into room made for them all at once.
    void appendCells(std::string& out, int i) const {
        static constexpr std::string_view kOpen = "<td>", kClose = "</td>";
        const std::size_t first = static_cast<std::size_t>(i - 1) * columns_;
        const std::size_t bytes = ends_[first + columns_] - ends_[first];
        const std::size_t at = out.size();
        out.resize(at + bytes + columns_ * (kOpen.size() + kClose.size()));
        char* p = out.data() + at;
        for (std::size_t k = first; k < first + columns_; ++k) {
            p = std::copy(kOpen.begin(), kOpen.end(), p);
            p = std::copy(text_.data() + ends_[k], text_.data() + ends_[k + 1], p);
            p = std::copy(kClose.begin(), kClose.end(), p);
        }
    }
    std::string_view cell(int i, std::size_t c) const {
        const std::size_t k = static_cast<std::size_t>(i - 1) * columns_ + c;
        return std::string_view(text_).substr(ends_[k], ends_[k + 1] - ends_[k]);
    }
    // The widest number of a quantity (numbers are ASCII: a byte a column).
    std::size_t width(std::size_t c) const { return widths_[c]; }

private:
    const TestSnapshot& t_;
    std::vector<std::string> names_; // [reading]
    std::size_t nameWidth_ = 0;
    std::size_t columns_ = 0;
    std::string text_;              // every number, one after the other
    std::vector<std::size_t> ends_; // where each ends (reading by reading, quantity by quantity)
    std::vector<std::size_t> widths_;
};

class Page {
public:
    // Into `doc`: a page in memory, or one handed to a file piece by piece.
    Page(const RunExport& run, Lang lang, HtmlDoc& doc) : run_(run), lang_(lang), h_(doc) {
        for (const auto& c : readingColumns()) {
            readingDecimals_.push_back(c.decimals);
            readingHeaders_.push_back(header(c.name, unitLabel(c.unit, lang_)));
            std::string& unit = readingUnits_.emplace_back();
            if (const std::string_view shown = unitLabel(c.unit, lang_); !shown.empty()) {
                unit.append("(").append(shown).append(")");
            }
        }
        for (const EchoParameter& e : echoParameters()) {
            const std::string title = quantityTitle(e.name, lang_);
            parameterTitles_.push_back(title.empty() ? std::string() : "title=\"" + xmlEscape(title) + "\"");
        }
    }

    void build();

private:
    const RunExport& run_;
    Lang lang_;
    HtmlDoc& h_;
    std::vector<SpecimenSet> sets_ = specimenSets(run_); // the report has a page for each
    std::vector<int> readingDecimals_;       // of readingColumns()
    std::vector<std::string> readingHeaders_; // their header cells, made once
    std::vector<std::string> readingUnits_;   // their units in parentheses, for the printed form
    std::vector<std::string> parameterTitles_; // of echoParameters(): the title attribute of each, made once

    // The header cell of a quantity: its name, its unit on a second line, its meaning as a title.
    std::string header(std::string_view name, std::string_view unit, std::string_view glossaryName = {}) const;
    void quantity(std::string_view name, std::string_view unit, std::string_view glossaryName = {}) {
        h_.raw(header(name, unit, glossaryName));
    }

    std::string_view L(std::string_view key) const { return label(key, lang_); }
    std::string L(std::string_view key, std::initializer_list<std::string_view> args) const {
        return label(key, lang_, args);
    }

    // Every test in the order of the file: the evaluated and the screened ones, by number.
    template <typename OnEvaluated, typename OnScreened>
    void inFileOrder(OnEvaluated onEvaluated, OnScreened onScreened) {
        std::size_t s = 0;
        for (const auto& t : run_.tests) {
            for (; s < run_.screened.size() && run_.screened[s].number < t.number; ++s) onScreened(run_.screened[s]);
            onEvaluated(t);
        }
        for (; s < run_.screened.size(); ++s) onScreened(run_.screened[s]);
    }

    void head();
    void reportHead();
    void setPage(const SpecimenSet& set);
    void designPair(const SetFits& fits);
    float parameterOf(int number, std::string_view name, bool& found) const;
    void signatures();
    std::vector<PrintedPart> printedParts();
    void summary();
    void glanceEnvelopes();
    void summaryEvaluated(const TestSnapshot& t);
    void dilatancyRatio(const TestSnapshot& t, int i);
    void summaryOther(const TestHeading& t, std::string_view mode);
    void messages();
    void titles(const std::array<std::string, 3>& title, const SampleIdentity& sample);
    void titleLines(const std::array<std::string, 3>& title, const SampleIdentity& sample);
    void doubtLines(const std::vector<TestDoubt>& doubts);
    void fitWarningCell(const std::vector<FoundWarning>& warnings,
                        const std::vector<std::string_view>& asterisks, const std::vector<int>& testOfRow);
    void doubtList(const std::vector<TestDoubt>& doubts);
    void testHeading(const TestHeading& t, std::string_view cls);
    void evaluated(const TestSnapshot& t);
    void parameters(int number);
    void failureReadings(const TestSnapshot& t);
    void readings(const TestSnapshot& t);
    void printedReadings(const TestSnapshot& t, std::string_view caption, const std::vector<std::size_t>& shown,
                         const ReadingsText& text);
    void screened(const ScreenedSnapshot& s);
    void stopped(const TestHeading& t);
    int cutShortTest() const;
    const TestSnapshot* evaluatedTest(int number) const;
    void cutShort(int number);
    void glossarySection();
    void envelope(const EnvelopeSnapshot& e);
    void collected(const EnvelopeSnapshot& e);
    void fits(const EnvelopeSnapshot& e);
    void diagnostics(const EnvelopeSnapshot& e);
    void strengthLine(const EnvelopeSnapshot& e);
    void triaxial(const EnvelopeSnapshot& e);

    std::string_view kind(bool prismatic) const {
        return L(prismatic ? "html.kind.prism" : "html.kind.insitu");
    }
    void tableStart(std::string_view caption, std::string_view cls = "");
    void tableEnd();
};

// The file's name without its folders: a page sent out names no folder of the machine it was
// made on.
std::string fileName(const std::string& path) {
    const std::string name = std::filesystem::path(path).filename().string();
    return name.empty() ? path : name;
}

void Page::build() {
    h_.raw("<!DOCTYPE html>\n");
    h_.open("html", std::string("lang=\"") + langCode(lang_) + "\"").raw("\n");
    head();
    h_.open("body").raw("\n");
    reportHead();
    summary();
    messages();
    for (const SpecimenSet& set : sets_) setPage(set);
    signatures();
    h_.open("div", "id=\"appendix\" class=\"appendix\"").raw("\n");
    h_.element("h2", L("html.appendix"));
    h_.element("p", L("html.appendix.intro"));
    h_.close("div");
    inFileOrder([this](const TestSnapshot& t) { evaluated(t); }, [this](const ScreenedSnapshot& t) { screened(t); });
    if (run_.stopped) stopped(*run_.stopped);
    if (const int n = cutShortTest()) cutShort(n);
    if (run_.envelope) envelope(*run_.envelope);
    glossarySection();
    h_.close("body").close("html");
}

// The head of the report: the laboratory (its logo, name, address, accreditation), what the
// report is (number, issue, date of issue), for whom (client, project), how the tests were made
// (method or standard, deviation), and where the results come from (data file, program, time of
// the run). Only what the project sheet gives; a data file gives none of it.
void Page::reportHead() {
    const ProjectIdentity& p = run_.project;
    const RunProvenance& from = run_.provenance;
    h_.open("header", "class=\"report\"").raw("\n");
    const Logo logo = readLogo(p.logo, from.dataFile, lang_);
    if (!logo.uri.empty() || !p.laboratory.empty() || !p.address.empty() || !p.accreditation.empty()) {
        h_.open("div", "class=\"lab\"");
        if (!logo.uri.empty()) {
            h_.raw("<img class=\"logo\" alt=\"\" src=\"").raw(logo.uri).raw("\"/>");
        }
        h_.open("div");
        if (!p.laboratory.empty()) h_.element("p", p.laboratory, "class=\"labname\"");
        if (!p.address.empty()) h_.element("p", p.address);
        if (!p.accreditation.empty()) h_.element("p", p.accreditation);
        h_.close("div").close("div");
    }
    if (!logo.problem.empty()) h_.element("p", logo.problem, "class=\"warn\"");
    h_.element("h1", L("html.report.heading"));
    h_.open("dl", "class=\"meta\"").raw("\n");
    const auto item = [this](std::string_view key, const std::string& value, std::string_view attrs = "") {
        if (!value.empty()) h_.element("dt", L(key)).element("dd", value, attrs);
    };
    std::string number = p.reportNumber;
    if (!p.reportIssue.empty()) {
        if (!number.empty()) number += ", ";
        number += L("html.report.issue", {p.reportIssue});
    }
    item("col.project.reportNumber", number);
    item("col.project.issueDate", shownDate(p.issueDate, lang_));
    item("col.project.client", p.client);
    std::string project = p.id;
    if (!p.name.empty()) project += (project.empty() ? "" : " — ") + p.name;
    item("html.report.project", project);
    item("col.project.method", p.method);
    item("col.project.deviation", p.deviation);
    item("col.project.remarks", p.remarks);
    item("html.meta.dataFile", fileName(from.dataFile), "class=\"datafile\"");
    item("html.meta.reportFile", fileName(from.reportFile));
    item("html.meta.program", "kamkes " + from.version);
    item("html.meta.runTime", shownTime(from.runTime, lang_));
    h_.close("dl").close("header");
}

std::string setId(int number) { return "set-" + std::to_string(number); }

// A strength parameter as people read it: φ to 0.1°, c to 1 kPa, to 0.1 kPa below 10 kPa.
std::string shownPhi(double phi) { return pageNumber(static_cast<float>(phi), 1); }
std::string shownC(double c) { return pageNumber(static_cast<float>(c), std::fabs(c) < 10.0 ? 1 : 0); }

// The value of parameter `name` of a test as the evaluation used it (as set up, for a test not
// evaluated); `found` false when the test does not show it.
float Page::parameterOf(int number, std::string_view name, bool& found) const {
    found = false;
    for (const TestParameters& p : run_.parameters) {
        if (p.number != number) continue;
        const auto& params = echoParameters();
        for (std::size_t k = 0; k < params.size() && k < p.setUp.size(); ++k) {
            if (params[k].name != name || !p.shown[k]) continue;
            found = true;
            return p.evaluated() ? p.used[k] : p.setUp[k];
        }
    }
    return 0.0f;
}

// One specimen set on a page of its own: its tests with where each comes from, the peak of each,
// its drawing, and the pair to design with at the peak and at the end of the tests.
void Page::setPage(const SpecimenSet& set) {
    const bool power = powerLawAsked(run_);
    const SetFits peak = fitSet(set, SetReading::Peak, power);
    const SetFits end = fitSet(set, SetReading::End, power);
    h_.open("section", "id=\"" + setId(set.number) + "\" class=\"set\"").raw("\n");
    h_.element("h2", L("html.set.heading", {std::to_string(set.number), setTitle(set, lang_)}));
    tableStart(L("html.set.tests"), "set");
    h_.open("thead").open("tr");
    h_.colHeader(L("html.col.test"));
    h_.colHeader(L("html.set.col.identity"));
    quantity("σ = TNSAVE", "kPa", "TNSAVE");
    quantity("τ = SS", "kPa", "SS");
    quantity("UBAR", "mm");
    quantity("w = WATCON", "%", "WATCON");
    quantity("ρ = DENSOL", "Mg/m³", "DENSOL");
    h_.colHeader(L("html.set.col.state"));
    h_.close("tr").close("thead").open("tbody").raw("\n");
    for (const SetMember& m : set.members) {
        h_.open("tr").open("th", "scope=\"row\"");
        h_.open("a", "href=\"#" + testId(m.test) + "\"").text(std::to_string(m.test)).close("a").close("th");
        h_.open("td", "class=\"title\"");
        const SampleIdentity& sample = m.sample();
        const std::array<std::string, 3>& title = m.evaluated ? m.evaluated->title : m.heading->title;
        titleLines(title, sample);
        h_.close("td");
        if (const TestSnapshot* t = m.evaluated) {
            h_.number(t->at("TNSAVE", t->peak), decimalsOf("TNSAVE"));
            h_.number(t->at("SS", t->peak), decimalsOf("SS"), m.lowerBound ? "data-lower-bound=\"1\"" : "");
            h_.number(t->at("UBAR", t->peak), decimalsOf("UBAR"));
        } else {
            h_.raw("<td colspan=\"3\"></td>");
        }
        bool has = false;
        const float w = parameterOf(m.test, "WATCON", has);
        if (has) h_.number(w * 100.0f, 1); else h_.emptyCell();
        const float rho = parameterOf(m.test, "DENSOL", has);
        if (has) h_.number(rho, 2); else h_.emptyCell();
        h_.open("td", "class=\"warn\"");
        std::string state = memberStateText(m, lang_);
        if (m.lowerBound) state += std::string(state.empty() ? "" : "; ") + std::string(L("html.set.lowerBound"));
        h_.text(state).close("td");
        h_.close("tr");
    }
    tableEnd();
    h_.open("div", "class=\"setfigure\"").raw("\n");
    const std::vector<std::string> panels = setFigure(set, peak, lang_);
    for (std::size_t k = 0; k < panels.size(); ++k) {
        h_.svg(panels[k], setId(set.number) + "-" + std::to_string(k) + "-");
    }
    h_.close("div");
    h_.element("p", L("html.set.figure.caption"), "class=\"legend\"");
    tableStart(L("html.set.design"), "design");
    h_.open("thead").open("tr").colHeader("").colHeader(L("html.set.col.pair")).colHeader("n");
    h_.close("tr").close("thead").open("tbody").raw("\n");
    for (const SetFits* f : {&peak, &end}) {
        h_.open("tr").rowHeader(L(f == &peak ? "html.peak" : "html.end"));
        designPair(*f);
        h_.close("tr");
    }
    tableEnd();
    h_.close("section");
}

// The pair to design with, its 95 % intervals beside it, and n; or why there is none.
void Page::designPair(const SetFits& fits) {
    if (!fits.design.fit) {
        const char* why = "html.set.gap.noTests";
        switch (fits.design.why) {
        case FitGap::TooFewTests: why = "html.set.gap.tooFew"; break;
        case FitGap::EqualSigma: why = "html.set.gap.equalSigma"; break;
        case FitGap::ZeroSigma: why = "html.set.gap.zeroSigma"; break;
        case FitGap::NotFinite: why = "html.set.gap.notFinite"; break;
        default: break;
        }
        h_.cell(L(why), "class=\"warn\"").integer(static_cast<long long>(fits.points.size()));
        return;
    }
    const DesignPair& d = *fits.design.fit;
    std::string text = "φ′ = " + shownPhi(d.phi) + "°";
    if (d.phiInterval) text += " (95 %: " + shownPhi(d.phiInterval->low) + "…" + shownPhi(d.phiInterval->high) + "°)";
    text += ", c′ = " + shownC(d.c) + " kPa";
    if (d.cInterval) text += " (95 %: " + shownC(d.cInterval->low) + "…" + shownC(d.cInterval->high) + " kPa)";
    if (d.cTakenAsZero) text += "; " + L("html.set.cZero", {shownC(d.linearC)});
    if (fits.lowerBounds > 0) text += "; " + L("html.set.lowerBounds", {std::to_string(fits.lowerBounds)});
    h_.cell(text).integer(d.n);
}

// Who prepared, checked and approved the report: their names from the project sheet, and room to
// sign and date by hand.
void Page::signatures() {
    const ProjectIdentity& p = run_.project;
    h_.open("div", "id=\"signatures\" class=\"signatures\"").raw("\n");
    h_.element("h2", L("html.report.signatures"));
    h_.open("div", "class=\"signs\"");
    const std::pair<const char*, const std::string*> roles[] = {
        {"col.project.preparedBy", &p.preparedBy},
        {"col.project.checkedBy", &p.checkedBy},
        {"col.project.approvedBy", &p.approvedBy},
    };
    for (const auto& [key, name] : roles) {
        h_.open("div", "class=\"sign\"");
        h_.element("p", L(key), "class=\"role\"");
        h_.element("p", *name, "class=\"name\"");
        h_.element("p", L("html.report.signature"), "class=\"line\"");
        h_.element("p", L("html.report.date"), "class=\"line\"");
        h_.close("div");
    }
    h_.close("div").close("div");
}

void Page::head() {
    h_.open("head").raw("\n");
    h_.raw("<meta charset=\"utf-8\"/>\n");
    h_.raw("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"/>\n");
    h_.raw("<meta name=\"generator\" content=\"kamkes ").text(run_.provenance.version);
    h_.raw("\"/>\n");
    h_.element("title", L("html.title", {fileName(run_.provenance.dataFile)}));
    h_.open("style").raw("\n").raw(pageStyle());
    h_.raw(printHeads(fileName(run_.provenance.dataFile), printedParts())).close("style");
    h_.close("head");
}

// The parts of the printed page, each named at the top of its pages: first the report (its head
// and the results at a glance, then the signature block), then the appendix: its heading, every
// evaluated test, the stopped test, the envelopes and the glossary. A screened test is short: it
// follows what comes before it on the same page, and that part names it too.
std::vector<PrintedPart> Page::printedParts() {
    std::vector<PrintedPart> parts{{{}, std::string(L("html.summary"))}};
    for (const SpecimenSet& set : sets_) {
        parts.push_back({{setId(set.number)}, L("html.set.heading", {std::to_string(set.number), setTitle(set, lang_)})});
    }
    // The signature block ends the report on the page of its last set.
    if (!sets_.empty()) parts.back().sections.push_back("signatures");
    parts.push_back({{"appendix"}, std::string(L("html.appendix"))});
    const auto name = [this](int number) { return L("html.test.heading", {std::to_string(number)}); };
    const auto test = [&](int number, bool prismatic) {
        parts.push_back({{testId(number)}, name(number) + " — " + std::string(kind(prismatic))});
    };
    int screenedFrom = 0; // the first of the screened tests the last part ends with, or 0
    std::size_t headingBefore = 0; // the length of that part's heading before them
    inFileOrder(
        [&](const TestSnapshot& t) {
            test(t.number, t.prismatic);
            screenedFrom = 0;
        },
        [&](const ScreenedSnapshot& s) {
            PrintedPart& last = parts.back();
            if (screenedFrom == 0) {
                screenedFrom = s.number;
                headingBefore = last.heading.size();
            }
            if (!last.sections.empty()) last.sections.push_back(testId(s.number));
            last.heading.resize(headingBefore);
            last.heading += ", " + name(screenedFrom) + (screenedFrom == s.number ? "" : " – " + name(s.number));
        });
    if (run_.stopped) test(run_.stopped->number, run_.stopped->prismatic);
    if (const int n = cutShortTest()) {
        parts.push_back({{testId(n)}, L("html.cut.heading", {std::to_string(n)})});
    }
    if (run_.envelope) parts.push_back({{"envelope"}, std::string(L("html.env.heading"))});
    parts.push_back({{"glossary"}, std::string(L("html.glossary"))});
    return parts;
}

std::string Page::header(std::string_view name, std::string_view unit, std::string_view glossaryName) const {
    std::string out = "<th scope=\"col\"";
    const std::string title = quantityTitle(glossaryName.empty() ? name : glossaryName, lang_);
    if (!title.empty()) out += " title=\"" + xmlEscape(title) + "\"";
    out += '>';
    out += xmlEscape(name);
    if (!unit.empty()) out += "<br/>(" + xmlEscape(unit) + ")";
    out += "</th>";
    return out;
}

void Page::tableStart(std::string_view caption, std::string_view cls) {
    h_.open("div", "class=\"scroll\"");
    h_.open("table", cls.empty() ? "" : "class=\"" + std::string(cls) + "\"").raw("\n");
    h_.element("caption", caption);
}

void Page::tableEnd() {
    h_.close("tbody").close("table").close("div");
}

// The title lines that are not blank, one under the other.
// The title lines, and under them where the specimen comes from (nothing from a data file).
void Page::titleLines(const std::array<std::string, 3>& title, const SampleIdentity& sample) {
    bool first = true;
    for (const auto& line : title) {
        if (line.empty()) continue;
        if (!first) h_.raw("<br/>");
        h_.text(line);
        first = false;
    }
    if (sample.empty()) return;
    if (!first) h_.raw("<br/>");
    h_.open("span", "class=\"sample\"").text(sampleLine(sample, lang_)).close("span");
}

void Page::titles(const std::array<std::string, 3>& title, const SampleIdentity& sample) {
    h_.open("p", "class=\"titles\"");
    titleLines(title, {});
    h_.close("p");
    if (!sample.empty()) h_.element("p", sampleLine(sample, lang_), "class=\"sample\"");
}

// The warnings of a test in a cell, one to a line.
void Page::doubtLines(const std::vector<TestDoubt>& doubts) {
    bool first = true;
    for (const TestDoubt& d : doubts) {
        if (!first) h_.raw("<br/>");
        h_.text(testDoubtText(d, lang_));
        first = false;
    }
}

// The warnings of an envelope fit (or of a stress definition) in a cell, one to a line.
void Page::fitWarningCell(const std::vector<FoundWarning>& warnings,
                          const std::vector<std::string_view>& asterisks, const std::vector<int>& testOfRow) {
    h_.open("td", "class=\"warn\"");
    bool first = true;
    const auto line = [&](const std::string& text) {
        if (!first) h_.raw("<br/>");
        h_.text(text);
        first = false;
    };
    for (const FoundWarning& w : warnings) line(fitWarningText(w, testOfRow, lang_));
    if (!asterisks.empty()) line(envelopeAsteriskText(asterisks, lang_));
    h_.close("td");
}

// The warnings of a test under its heading.
void Page::doubtList(const std::vector<TestDoubt>& doubts) {
    if (doubts.empty()) return;
    h_.open("ul", "class=\"warn\"").raw("\n");
    for (const TestDoubt& d : doubts) {
        h_.element("li", testDoubtText(d, lang_), std::string("data-code=\"") + testDoubtCode(d) + "\"");
    }
    h_.close("ul");
}

// ---------------------------------------------------------------------------------------------
// At a glance: the envelopes of the true shear plane, then one row per test, two for an evaluated
// test (peak and end of test); the key columns first.

void Page::summary() {
    h_.open("section", "id=\"summary\"").raw("\n");
    h_.element("h2", L("html.summary"));
    h_.open("p", "class=\"legend\"").text(L("html.summary.legend")).raw(" ");
    h_.open("a", "href=\"#glossary\"").text(L("html.glossary")).close("a").close("p");
    glanceEnvelopes();
    tableStart(L("html.summary.caption"), "summary");
    h_.open("thead").open("tr");
    h_.colHeader(L("html.col.test"));
    h_.colHeader(L("html.col.which"), "title=\"" + xmlEscape(std::string(L("gloss.peak"))) + " " +
                                          xmlEscape(std::string(L("gloss.end"))) + "\"");
    h_.colHeader(L("html.col.no"));
    quantity("σ = TNSAVE", "kPa", "TNSAVE");
    quantity("τ = SS", "kPa", "SS");
    quantity("φ", unitLabel("der", lang_), "FI");
    quantity("UBAR", "mm");
    quantity("VBAR", "mm");
    quantity("DVOVDU", unitLabel("oran", lang_));
    for (const char* key : {"html.col.title", "html.col.kind", "html.col.readings"}) h_.colHeader(L(key));
    h_.colHeader(L("html.col.warnings"));
    h_.close("tr").close("thead").open("tbody").raw("\n");

    inFileOrder([this](const TestSnapshot& t) { summaryEvaluated(t); },
                [this](const ScreenedSnapshot& t) { summaryOther(t, L("html.mode.checked")); });
    if (run_.stopped) summaryOther(*run_.stopped, L("html.mode.stopped"));
    tableEnd();
    h_.close("section");
}

// The envelopes at a glance: each fit of the true shear plane with its figures and warnings.
void Page::glanceEnvelopes() {
    if (!run_.envelope) return;
    const Glance g = atAGlance(run_);
    if (g.envelopes.empty()) return;
    const std::vector<int>& testOfRow = run_.envelope->testOfRow;
    tableStart(L("html.glance.caption"), "glance");
    h_.open("thead").open("tr");
    h_.colHeader(L("col.plane")).colHeader(L("html.col.envelope"));
    quantity("c", "kPa", "COHESN");
    quantity("φ", unitLabel("der", lang_), "PHILRG");
    quantity("A", "", "ACONST");
    quantity("B", "", "BEXPNT");
    quantity("r", "", "COFCOR");
    quantity("n", "");
    quantity("r²", "");
    quantity("RMSE", "kPa");
    h_.colHeader(L("html.col.warnings"));
    h_.close("tr").close("thead").open("tbody").raw("\n");
    const auto d = [](const char* key) { return fitLine(key).first.decimals; };
    for (const GlanceFit& f : g.envelopes) {
        h_.open("tr").open("th", "scope=\"row\"")
            .text(envelopePlaneName(f.column, lang_))
            .raw("<br/>")
            .text(envelopeReadingName(f.column, lang_))
            .close("th");
        switch (f.kind) {
        case EnvelopeKind::Origin:
            h_.cell(L("html.env.origin")).emptyCell().number(f.a, d("origin.PHI"));
            h_.emptyCell().emptyCell().number(f.r, d("origin.COFORG"));
            break;
        case EnvelopeKind::Linear:
            h_.cell(L("html.env.linear")).number(f.a, d("linear.COHESN")).number(f.b, d("linear.PHILRG"));
            h_.emptyCell().emptyCell().number(f.r, d("linear.COFCOR"));
            break;
        case EnvelopeKind::Power:
            h_.cell(L("html.env.power")).emptyCell().emptyCell();
            h_.number(f.a, d("power.ACONST")).number(f.b, d("power.BEXPNT")).number(f.r, d("power.COFCOR"));
            break;
        }
        h_.integer(f.quality.n).number(f.quality.r2, kR2Decimals).number(f.quality.rmse, kStressDecimals);
        fitWarningCell(f.warnings, f.asterisks, testOfRow);
        h_.close("tr");
    }
    tableEnd();
}

void Page::summaryEvaluated(const TestSnapshot& t) {
    const std::string id = testId(t.number);
    const std::pair<const char*, int> rows[] = {{"html.peak", t.peak}, {"html.end", t.end}};
    bool first = true;
    for (const auto& [which, i] : rows) {
        h_.open("tr", first ? "class=\"first\"" : "");
        if (first) {
            h_.open("th", "scope=\"row\" rowspan=\"2\"")
                .open("a", "href=\"#" + id + "\"")
                .text(std::to_string(t.number))
                .close("a")
                .close("th");
        }
        h_.cell(L(which));
        h_.integer(i);
        h_.number(t.at("TNSAVE", i), decimalsOf("TNSAVE")).number(t.at("SS", i), decimalsOf("SS"));
        h_.number(frictionAngleAt(t, i), collectedDecimals("FI(IMAXP)"));
        h_.number(t.at("UBAR", i), decimalsOf("UBAR")).number(t.at("VBAR", i), decimalsOf("VBAR"));
        dilatancyRatio(t, i);
        if (first) {
            h_.open("td", "rowspan=\"2\" class=\"title\"");
            titleLines(t.title, t.sample);
            h_.close("td");
            h_.open("td", "rowspan=\"2\"").text(kind(t.prismatic)).raw("<br/>");
            h_.text(L("html.mode.evaluated")).close("td");
            h_.integer(t.readings, "rowspan=\"2\"");
            h_.open("td", "rowspan=\"2\" class=\"warn\"");
            doubtLines(t.doubts);
            h_.close("td");
        }
        h_.close("tr");
        first = false;
    }
}

// A reading's dilatancy ratio, or "—" where none could be taken.
void Page::dilatancyRatio(const TestSnapshot& t, int i) {
    if (noDilatancyRatio(t, i)) h_.cell("—", "class=\"n\"");
    else h_.number(t.at("DVOVDU", i), decimalsOf("DVOVDU"));
}

void Page::summaryOther(const TestHeading& t, std::string_view mode) {
    h_.open("tr", "class=\"first\"");
    h_.open("th", "scope=\"row\"");
    h_.open("a", "href=\"#" + testId(t.number) + "\"").text(std::to_string(t.number)).close("a");
    h_.close("th");
    h_.raw("<td colspan=\"8\"></td>");
    h_.open("td", "class=\"title\"");
    titleLines(t.title, t.sample);
    h_.close("td");
    h_.open("td").text(kind(t.prismatic)).raw("<br/>").text(mode).close("td");
    h_.integer(t.readings);
    h_.open("td", "class=\"warn\"");
    doubtLines(t.doubts);
    h_.close("td");
    h_.close("tr");
}

// The iteration-limit and negative-shear messages of the run, in words.
void Page::messages() {
    const std::string& error = run_.notes.inputError;
    if (!run_.stopped && run_.negativeShear.empty() && error.empty()) return;
    h_.open("section", "id=\"messages\" class=\"messages\"").raw("\n");
    h_.element("h2", L("html.msg.heading"));
    h_.open("ul").raw("\n");
    if (run_.stopped) {
        h_.element("li", L("html.msg.iteration", {std::to_string(run_.stopped->number)}));
    }
    for (const auto& n : run_.negativeShear) {
        h_.element("li",
                   L("html.msg.negative", {std::to_string(n.test), std::to_string(n.readings)}));
    }
    if (!error.empty()) h_.element("li", L("html.msg.inputError", {error}));
    h_.close("ul").close("section");
}

// ---------------------------------------------------------------------------------------------
// One test.

// The section of a test opened, with its heading, its titles and its warnings.
void Page::testHeading(const TestHeading& t, std::string_view cls) {
    h_.open("section", "id=\"" + testId(t.number) + "\" class=\"" + std::string(cls) + "\"").raw("\n");
    h_.element("h2", L("html.test.heading", {std::to_string(t.number)}) + " — " +
                         std::string(kind(t.prismatic)));
    titles(t.title, t.sample);
    doubtList(t.doubts);
}

void Page::evaluated(const TestSnapshot& t) {
    const std::string id = testId(t.number);
    TestHeading heading;
    heading.number = t.number;
    heading.title = t.title;
    heading.sample = t.sample;
    heading.prismatic = t.prismatic;
    heading.doubts = t.doubts;
    testHeading(heading, "test");
    parameters(t.number);
    failureReadings(t);
    h_.open("figure").raw("\n");
    const PlotDrawing plot = testPlot(t, lang_);
    h_.svg(plot.svg, id + "-");
    plotKey(h_, plot.legend);
    h_.element("figcaption", L("html.test.plot", {std::to_string(t.number)}));
    h_.close("figure");
    readings(t);
    h_.close("section");
}

// The parameters of a test, two to a row: as read, after set-up (as the report's echo shows
// them) and as the evaluation used them; below, those a later stage changed, with the stage.
void Page::parameters(int number) {
    const TestParameters* found = nullptr;
    for (const auto& p : run_.parameters) {
        if (p.number == number) found = &p;
    }
    const auto& params = echoParameters();
    if (!found || found->setUp.size() != params.size()) return;
    const TestParameters& p = *found;
    std::vector<std::size_t> shown;
    for (std::size_t k = 0; k < params.size(); ++k) {
        if (p.shown[k]) shown.push_back(k);
    }
    constexpr std::size_t kPerRow = 2;
    const std::string stages = xmlEscape(std::string(L("gloss.stages")));
    tableStart(L("html.params.caption"), "params");
    h_.open("thead").open("tr");
    for (std::size_t k = 0; k < kPerRow; ++k) {
        h_.colHeader(L("html.col.parameter")).colHeader(L("html.col.unit"));
        h_.colHeader(L("col.asRead"), "title=\"" + stages + "\"");
        h_.colHeader(L("col.afterSetUp"), "title=\"" + stages + "\"");
        h_.colHeader(L("col.used"), "title=\"" + stages + "\"");
    }
    h_.close("tr").close("thead").open("tbody").raw("\n");
    std::vector<std::size_t> changed;
    const auto value = [this](float v, int d, bool marked) {
        h_.number(v, d, marked ? "data-changed=\"1\"" : "");
    };
    for (std::size_t k = 0; k < shown.size(); k += kPerRow) {
        h_.open("tr");
        for (std::size_t j = k; j < k + kPerRow; ++j) {
            if (j >= shown.size()) {
                h_.raw("<td colspan=\"5\"></td>");
                continue;
            }
            const std::size_t q = shown[j];
            const EchoParameter& e = params[q];
            h_.rowHeader(e.name, parameterTitles_[q]);
            h_.cell(unitLabel(e.unit, lang_), "class=\"unit\"");
            if (p.fromFile[q]) value(p.read[q], shownDecimals(e, p.read[q], true), false);
            else h_.emptyCell();
            const bool setUpChanged = p.fromFile[q] && p.setUp[q] != p.read[q] &&
                                      !(std::isnan(p.setUp[q]) && std::isnan(p.read[q]));
            value(p.setUp[q], shownDecimals(e, p.setUp[q], false), setUpChanged);
            const ParameterStage stage = p.changedAt(q);
            if (stage != ParameterStage::None) changed.push_back(q);
            if (p.evaluated()) value(p.used[q], shownDecimals(e, p.used[q], false), stage != ParameterStage::None);
            else h_.emptyCell();
        }
        h_.close("tr");
    }
    tableEnd();
    if (changed.empty()) return;
    h_.open("ul", "class=\"changed\"").raw("\n");
    for (const std::size_t q : changed) {
        const EchoParameter& e = params[q];
        h_.element("li", L("html.params.changed",
                           {e.name, pageNumber(p.setUp[q], shownDecimals(e, p.setUp[q], false)),
                            pageNumber(p.used[q], shownDecimals(e, p.used[q], false)),
                            stageName(p.changedAt(q), lang_)}));
    }
    h_.close("ul");
}

// The peak and end-of-test readings on the three models of the shear plane.
void Page::failureReadings(const TestSnapshot& t) {
    constexpr std::string_view kStresses[] = {"TNSAVE", "SS", "TNSAVP", "SSAVP", "TNNB", "SSNB",
                                              "AVPRST"};
    tableStart(L("html.test.results"), "results");
    h_.open("thead").open("tr");
    h_.colHeader(L("html.col.which")).colHeader(L("html.col.no"));
    quantity("T", unitLabel("dak", lang_));
    for (const auto q : kStresses) quantity(q, "kPa");
    quantity("DVOVDU", unitLabel("oran", lang_));
    quantity("φ", unitLabel("der", lang_), "FI");
    h_.close("tr").close("thead").open("tbody").raw("\n");
    const std::pair<const char*, int> rows[] = {{"html.peak", t.peak}, {"html.end", t.end}};
    for (const auto& [which, i] : rows) {
        h_.open("tr").rowHeader(L(which)).integer(i);
        h_.number(t.at("T", i), decimalsOf("T"));
        for (const auto q : kStresses) h_.number(t.at(q, i), decimalsOf(q));
        dilatancyRatio(t, i);
        h_.number(frictionAngleAt(t, i), collectedDecimals("FI(IMAXP)"));
        h_.close("tr");
    }
    tableEnd();
}

// Every quantity of readings.csv, a few to a table; blank where the report leaves it blank. The
// first header row names the test, so that a printed page that continues a table says whose it is;
// the peak and the end of test are marked in the first column. Each table is followed by its
// printed form (see printedReadings).
void Page::readings(const TestSnapshot& t) {
    const auto& columns = readingColumns();
    const auto tIndex = static_cast<std::size_t>(readingColumnIndex("T"));
    std::vector<std::size_t> rest;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (c != tIndex) rest.push_back(c);
    }
    // As many tables as needed, the quantities shared out evenly among them.
    const std::size_t tables = (rest.size() + kReadingsPerTable - 1) / kReadingsPerTable;
    const std::string peak = std::to_string(t.peak), end = std::to_string(t.end);
    h_.element("p", L("html.readings.legend", {peak, end}), "class=\"legend\"");
    ReadingsText text(t);
    for (std::size_t k = 0; k < tables; ++k) {
        std::vector<std::size_t> shown{tIndex};
        for (std::size_t j = k * rest.size() / tables; j < (k + 1) * rest.size() / tables; ++j) {
            shown.push_back(rest[j]);
        }
        const std::string caption = L("html.readings.caption", {std::to_string(t.number), std::to_string(k + 1),
                                                                std::to_string(tables)});
        text.fill(shown, readingDecimals_);
        h_.open("div", "class=\"scroll\"").open("table", "class=\"readings\"").raw("\n");
        h_.open("thead").open("tr", "class=\"whose\"");
        h_.open("th", "scope=\"colgroup\" colspan=\"" + std::to_string(shown.size() + 1) + "\"")
            .text(caption)
            .close("th")
            .close("tr");
        h_.open("tr").colHeader(L("html.col.readingNo"));
        for (const auto c : shown) h_.raw(readingHeaders_[c]);
        h_.close("tr").close("thead").open("tbody").raw("\n");
        // A row put together whole and written at once: a page has one for every reading of every
        // table. Its texts are digits, signs, blanks and the marks: nothing to escape.
        std::string row;
        for (int i = 1; i <= t.readings; ++i) {
            row.clear();
            row += "<tr";
            if (const char* mark = markClass(t, i)) row.append(" ").append(mark);
            row.append("><th scope=\"row\">").append(text.rowName(i)).append("</th>");
            text.appendCells(row, i);
            row += "</tr>\n";
            h_.raw(row);
        }
        tableEnd();
        printedReadings(t, caption, shown, text);
    }
}

// A readings table once more as lines of text in columns, as the report prints its tables: the
// print style shows this form instead of the table. A table of a few cells per reading costs a
// printer (a browser, WeasyPrint) a box per cell; lines of text cost one per reading, and a page
// of forty tests prints in seconds instead of minutes. A table of forty readings fits a page, so it
// is kept whole and its header needs no repeating. Hidden on the screen and from screen readers,
// which have the table.
void Page::printedReadings(const TestSnapshot& t, std::string_view caption, const std::vector<std::size_t>& shown,
                           const ReadingsText& text) {
    const auto& columns = readingColumns();
    std::vector<std::size_t> widths{std::max(columnsOf(L("html.col.readingNo")), text.nameWidth())};
    for (std::size_t c = 0; c < shown.size(); ++c) {
        widths.push_back(std::max(
            {columnsOf(columns[shown[c]].name), columnsOf(readingUnits_[shown[c]]), text.width(c)}));
    }
    constexpr std::string_view kGap = "  ";
    // Where each column ends, in characters; the last end is the length of a line.
    std::vector<std::size_t> ends{widths[0]};
    for (std::size_t c = 1; c < widths.size(); ++c) ends.push_back(ends.back() + kGap.size() + widths[c]);
    const std::size_t line = ends.back();
    // Lines put together whole and written at once. The header's texts to the left of the first
    // column and to the right of the others, escaped.
    std::string out;
    out.reserve(static_cast<std::size_t>(t.readings + 3) * (line + 8));
    const auto put = [&](std::string_view s, std::size_t column) {
        const std::size_t room = widths[column] - std::min(widths[column], columnsOf(s));
        if (column != 0) out.append(kGap.size() + room, ' ');
        appendXmlEscaped(out, s);
        if (column == 0) out.append(room, ' ');
    };
    // Seven points, or smaller where the lines are too long for A4's 190 mm at that size (values of
    // millions), with a gap's room to spare: every column stays on the page.
    const float points =
        std::min(kPrintedPoints, kPrintedRoom / (kMonoAdvance * static_cast<float>(line + kGap.size())));
    std::string attrs = "class=\"printed\" aria-hidden=\"true\"";
    if (points < kPrintedPoints) {
        char size[32];
        const auto written = std::to_chars(size, size + sizeof size, points, std::chars_format::fixed, 2);
        attrs.append(" style=\"font-size: ").append(size, written.ptr).append("pt\"");
    }
    h_.open("pre", attrs).raw("<b>").text(caption).raw("</b>\n");
    out += "<span class=\"head\">";
    put(L("html.col.readingNo"), 0);
    for (std::size_t c = 0; c < shown.size(); ++c) put(columns[shown[c]].name, c + 1);
    out += '\n';
    put("", 0);
    for (std::size_t c = 0; c < shown.size(); ++c) put(readingUnits_[shown[c]], c + 1);
    out += "</span>\n";
    // A reading's line: blanks, and over them its name at the left and each number (ASCII, a byte a
    // column) at the right of its column; a line for every reading of every table. Names and
    // numbers need no escaping.
    for (int i = 1; i <= t.readings; ++i) {
        const char* mark = markClass(t, i);
        if (mark) out.append("<span ").append(mark).append(">");
        const std::string_view name = text.rowName(i);
        const std::size_t extra = name.size() - columnsOf(name); // bytes of the marks beyond their columns
        const std::size_t at = out.size();
        out.append(ends.back() + extra, ' ');
        char* p = out.data() + at;
        std::copy(name.begin(), name.end(), p);
        for (std::size_t c = 0; c < shown.size(); ++c) {
            const std::string_view cell = text.cell(i, c);
            std::copy(cell.begin(), cell.end(), p + extra + ends[c + 1] - cell.size());
        }
        if (mark) out += "</span>";
        out += '\n';
    }
    h_.raw(out).close("pre");
}

// ---------------------------------------------------------------------------------------------
// A test that was only screened: its findings, compact.

void Page::screened(const ScreenedSnapshot& s) {
    testHeading(s, "test screened");
    h_.element("p", L("html.screened.intro", {std::to_string(s.readings)}));
    if (s.flagged.empty()) {
        h_.element("p", L("html.screened.none"), "class=\"ok\"");
        parameters(s.number);
        h_.close("section");
        return;
    }
    tableStart(L("html.screened.caption"), "screening");
    h_.open("thead").open("tr");
    for (const ScreenColumn& c : screeningColumns()) quantity(c.quantity, "");
    h_.close("tr").close("thead").open("tbody").raw("\n");
    for (const auto& r : s.flagged) {
        h_.open("tr");
        for (const ScreenColumn& c : screeningColumns()) h_.number(r.*c.member, c.format.decimals);
        h_.close("tr");
    }
    tableEnd();
    parameters(s.number);
    h_.close("section");
}

// The test the iteration limit stopped: what stopped it and its parameters, to be inspected.
void Page::stopped(const TestHeading& t) {
    testHeading(t, "test stopped");
    parameters(t.number);
    h_.close("section");
}

// The test whose data the run stopped at (an input error), when it was read far enough to have
// parameters: the last one read, not evaluated, screened or stopped. 0 when there is none.
const TestSnapshot* Page::evaluatedTest(int number) const {
    for (const TestSnapshot& t : run_.tests) {
        if (t.number == number) return &t;
    }
    return nullptr;
}

int Page::cutShortTest() const {
    if (run_.notes.inputError.empty() || run_.parameters.empty()) return 0;
    const int n = run_.parameters.back().number;
    const auto is = [n](const auto& t) { return t.number == n; };
    if (std::any_of(run_.tests.begin(), run_.tests.end(), is) ||
        std::any_of(run_.screened.begin(), run_.screened.end(), is) || (run_.stopped && run_.stopped->number == n)) {
        return 0;
    }
    return n;
}

// That test: the fault and the parameters read before it, which the report echoes too.
void Page::cutShort(int number) {
    h_.open("section", "id=\"" + testId(number) + "\" class=\"test cut\"").raw("\n");
    h_.element("h2", L("html.cut.heading", {std::to_string(number)}));
    h_.element("p", L("html.cut.intro", {run_.notes.inputError}), "class=\"warn\"");
    parameters(number);
    h_.close("section");
}

// ---------------------------------------------------------------------------------------------
// What the names mean.

void Page::glossarySection() {
    h_.open("section", "id=\"glossary\" class=\"glossary\"").raw("\n");
    h_.element("h2", L("html.glossary"));
    h_.open("dl", "class=\"rules\"").raw("\n");
    for (const GlossaryNote& n : glossaryNotes(lang_)) h_.element("dt", n.title).element("dd", n.text);
    h_.close("dl");
    std::vector<GlossaryEntry> entries = glossary(lang_);
    std::stable_sort(entries.begin(), entries.end(),
                     [](const GlossaryEntry& a, const GlossaryEntry& b) { return a.name < b.name; });
    tableStart(L("html.glossary.caption"), "glossary");
    h_.open("thead").open("tr");
    for (const char* key : {"html.col.quantity", "html.col.unit", "html.col.meaning", "html.col.sign"}) h_.colHeader(L(key));
    h_.close("tr").close("thead").open("tbody").raw("\n");
    for (const GlossaryEntry& g : entries) {
        h_.open("tr").rowHeader(g.name);
        h_.cell(unitLabel(g.unit, lang_), "class=\"unit\"").cell(g.meaning).cell(g.sign);
        h_.close("tr");
    }
    tableEnd();
    h_.close("section");
}

// ---------------------------------------------------------------------------------------------
// The failure envelopes.

void Page::envelope(const EnvelopeSnapshot& e) {
    h_.open("section", "id=\"envelope\" class=\"envelope\"").raw("\n");
    h_.element("h2", L("html.env.heading"));
    collected(e);
    fits(e);
    diagnostics(e);
    if (e.power) strengthLine(e);
    if (e.triaxial) triaxial(e);
    h_.open("figure").raw("\n");
    const PlotDrawing plot = envelopePlot(e, lang_);
    h_.svg(plot.svg, "envelope-");
    plotKey(h_, plot.legend);
    h_.element("figcaption", L("html.env.plot"));
    h_.close("figure");
    h_.close("section");
}

void Page::collected(const EnvelopeSnapshot& e) {
    const int n = static_cast<int>(e.testOfRow.size());
    tableStart(L("html.env.points"), "points");
    h_.open("thead").open("tr").raw("<td></td>");
    for (int j = 1; j <= ENVCOL; ++j) {
        h_.open("th", "scope=\"colgroup\" colspan=\"2\"")
            .text(envelopePlaneName(j, lang_))
            .raw("<br/>")
            .text(envelopeReadingName(j, lang_))
            .close("th");
    }
    h_.close("tr").open("tr").colHeader(L("html.col.test"));
    constexpr const char* kSigma[] = {"TNSAVE", "TNSAVP", "TNNB"};
    constexpr const char* kTau[] = {"SS", "SSAVP", "SSNB"};
    for (int j = 1; j <= ENVCOL; ++j) {
        quantity("σ", "kPa", kSigma[(j - 1) % 3]);
        quantity("τ", "kPa", kTau[(j - 1) % 3]);
    }
    h_.close("tr").close("thead").open("tbody").raw("\n");
    for (int i = 1; i <= n; ++i) {
        h_.open("tr").rowHeader(std::to_string(e.testOfRow[static_cast<std::size_t>(i - 1)]));
        for (int j = 1; j <= ENVCOL; ++j) {
            h_.number(e.SIGTST[i][j], collectedDecimals(j <= 3 ? "TNSAVE(IMAXP)" : "TNSAVE(IENDTS)"));
            h_.number(e.TAUTST[i][j], collectedDecimals(j <= 3 ? "SS(IMAXP)" : "SS(IENDTS)"));
        }
        h_.close("tr");
    }
    tableEnd();

    tableStart(L("html.env.dilatancy"), "points");
    h_.open("thead").open("tr").colHeader(L("html.col.test"));
    for (const char* which : {"IMAXP", "IENDTS"}) {
        quantity("DV/DU (" + std::string(which) + ")", unitLabel("oran", lang_), "DVOVDU");
        quantity("φ (" + std::string(which) + ")", unitLabel("der", lang_), "FI");
    }
    h_.close("tr").close("thead").open("tbody").raw("\n");
    for (int i = 1; i <= n; ++i) {
        h_.open("tr").rowHeader(std::to_string(e.testOfRow[static_cast<std::size_t>(i - 1)]));
        const TestSnapshot* t = evaluatedTest(e.testOfRow[static_cast<std::size_t>(i - 1)]);
        const auto ratio = [&](float v, int at, const char* q) {
            if (t != nullptr && noDilatancyRatio(*t, at)) h_.cell("—", "class=\"n\"");
            else h_.number(v, collectedDecimals(q));
        };
        ratio(e.DVDUPK[i], t ? t->peak : 0, "DVOVDU(IMAXP)");
        h_.number(e.FIPEAK[i], collectedDecimals("FI(IMAXP)"));
        ratio(e.DVDUEN[i], t ? t->end : 0, "DVOVDU(IENDTS)");
        h_.number(e.FIEND[i], collectedDecimals("FI(IENDTS)"));
        h_.close("tr");
    }
    tableEnd();
}

void Page::fits(const EnvelopeSnapshot& e) {
    if (!e.origin && !e.linear && !e.power) {
        h_.element("p", L("plot.env.noFit"));
        return;
    }
    tableStart(L("html.env.fits"), "fits");
    h_.open("thead").open("tr").raw("<td></td>");
    const std::pair<bool, const char*> kinds[] = {
        {e.origin, "html.env.origin"}, {e.linear, "html.env.linear"}, {e.power, "html.env.power"}};
    const int widths[] = {2, 3, 3};
    for (int k = 0; k < 3; ++k) {
        if (!kinds[k].first) continue;
        h_.open("th", "scope=\"colgroup\" colspan=\"" + std::to_string(widths[k]) + "\"")
            .text(L(kinds[k].second))
            .close("th");
    }
    h_.close("tr").open("tr").colHeader(L("col.plane"));
    if (e.origin) {
        quantity("PHI", unitLabel("der", lang_));
        quantity("COFORG", "");
    }
    if (e.linear) {
        quantity("COHESN", "kPa");
        quantity("PHILRG", unitLabel("der", lang_));
        quantity("COFCOR", "");
    }
    if (e.power) {
        quantity("ACONST", "");
        quantity("BEXPNT", "");
        quantity("COFCOR", "");
    }
    h_.close("tr").close("thead").open("tbody").raw("\n");
    for (int j = 1; j <= ENVCOL; ++j) {
        const EnvelopeFits& f = e.fits[static_cast<std::size_t>(j)];
        h_.open("tr").open("th", "scope=\"row\"")
            .text(envelopePlaneName(j, lang_))
            .raw("<br/>")
            .text(envelopeReadingName(j, lang_))
            .close("th");
        const auto d = [](const char* key) { return fitLine(key).first.decimals; };
        if (e.origin) h_.number(f.PHI, d("origin.PHI")).number(f.COFORG, d("origin.COFORG"));
        if (e.linear) {
            h_.number(f.COHESN, d("linear.COHESN")).number(f.PHILRG, d("linear.PHILRG"));
            h_.number(f.COFCOR, d("linear.COFCOR"));
        }
        if (e.power) {
            h_.number(f.ACONST, d("power.ACONST")).number(f.BEXPNT, d("power.BEXPNT"));
            h_.number(f.COFPOW, d("power.COFCOR"));
        }
        h_.close("tr");
    }
    tableEnd();
}

// How far each fit can be trusted: its points, r² and the root-mean-square error of the shear
// stress, and the warnings in words.
void Page::diagnostics(const EnvelopeSnapshot& e) {
    if (!e.origin && !e.linear && !e.power) return;
    const std::pair<bool, const char*> kinds[] = {
        {e.origin, "html.env.origin"}, {e.linear, "html.env.linear"}, {e.power, "html.env.power"}};
    tableStart(L("html.env.diagnostics"), "diagnostics");
    h_.open("thead").open("tr").raw("<td></td><td></td>");
    for (const auto& [fitted, key] : kinds) {
        if (fitted) h_.open("th", "scope=\"colgroup\" colspan=\"2\"").text(L(key)).close("th");
    }
    h_.raw("<td></td>").close("tr").open("tr").colHeader(L("col.plane"));
    quantity("n", "");
    for (const auto& k : kinds) {
        if (!k.first) continue;
        quantity("r²", "");
        quantity("RMSE", "kPa");
    }
    h_.colHeader(L("html.col.warnings"));
    h_.close("tr").close("thead").open("tbody").raw("\n");
    for (int j = 1; j <= ENVCOL; ++j) {
        const EnvelopeDiagnostics& d = e.diagnostics[static_cast<std::size_t>(j)];
        h_.open("tr").open("th", "scope=\"row\"")
            .text(envelopePlaneName(j, lang_))
            .raw("<br/>")
            .text(envelopeReadingName(j, lang_))
            .close("th");
        const FitQuality* any = e.origin ? &d.origin : e.linear ? &d.linear : &d.power;
        h_.integer(any->n);
        for (const auto& [fitted, q] : {std::pair{e.origin, &d.origin},
                                        std::pair{e.linear, &d.linear},
                                        std::pair{e.power, &d.power}}) {
            if (fitted) h_.number(q->r2, kR2Decimals).number(q->rmse, kStressDecimals);
        }
        fitWarningCell(d.warnings, d.asterisks, e.testOfRow);
        h_.close("tr");
    }
    tableEnd();
}

void Page::strengthLine(const EnvelopeSnapshot& e) {
    const EnvelopeFits& f = e.fits[1];
    tableStart(L("html.env.strength",
                 {pageNumber(f.ACONST, fitLine("power.ACONST").first.decimals),
                  pageNumber(f.BEXPNT, fitLine("power.BEXPNT").first.decimals)}),
               "strength");
    h_.open("tbody").raw("\n");
    const int sig = valueField("strength.SIGVAL").format.decimals;
    const int tau = valueField("strength.TAUFVL").format.decimals;
    h_.open("tr").rowHeader("σ (kPa)");
    for (int k = 1; k <= 10; ++k) h_.number(e.SIGVAL[static_cast<std::size_t>(k)], sig);
    h_.close("tr").open("tr").rowHeader("τ (kPa)");
    for (int k = 1; k <= 10; ++k) h_.number(e.TAUFVL[static_cast<std::size_t>(k)], tau);
    h_.close("tr");
    tableEnd();
}

void Page::triaxial(const EnvelopeSnapshot& e) {
    const int n = static_cast<int>(e.testOfRow.size());
    tableStart(L("html.env.triaxial"), "triaxial");
    h_.open("thead").open("tr").raw("<td></td>");
    if (e.origin) {
        h_.open("th", "scope=\"colgroup\" colspan=\"2\"").text(L("html.env.triaxial.origin")).close("th");
    }
    if (e.linear) {
        h_.open("th", "scope=\"colgroup\" colspan=\"2\"").text(L("html.env.triaxial.cohesion")).close("th");
    }
    h_.close("tr").open("tr").colHeader(L("html.col.test"));
    if (e.origin) {
        quantity(L("html.env.meanStress"), triaxialColumn("SMEANO").unit, "SMEANO");
        quantity(L("html.env.confining"), triaxialColumn("CNFPRO").unit, "CNFPRO");
    }
    if (e.linear) {
        quantity(L("html.env.meanStress"), triaxialColumn("SMEANC").unit, "SMEANC");
        quantity(L("html.env.confining"), triaxialColumn("CNFPRC").unit, "CNFPRC");
    }
    h_.close("tr").close("thead").open("tbody").raw("\n");
    const auto d = [](const char* q) { return triaxialColumn(q).format.decimals; };
    const int smeano = d("SMEANO"), cnfpro = d("CNFPRO"), smeanc = d("SMEANC"), cnfprc = d("CNFPRC");
    for (int i = 1; i <= n; ++i) {
        h_.open("tr").rowHeader(std::to_string(e.testOfRow[static_cast<std::size_t>(i - 1)]));
        if (e.origin) h_.number(e.SMEANO[i], smeano).number(e.CNFPRO[i], cnfpro);
        if (e.linear) h_.number(e.SMEANC[i], smeanc).number(e.CNFPRC[i], cnfprc);
        h_.close("tr");
    }
    tableEnd();
}

} // namespace

std::string htmlPage(const RunExport& run, Lang lang) {
    HtmlDoc doc;
    // About 16 bytes a reading cell and 80 kB a test besides (its plots, mostly): one allocation
    // for most pages.
    std::size_t cells = 0;
    for (const auto& t : run.tests) cells += static_cast<std::size_t>(t.readings) * readingColumns().size();
    doc.reserve(16 * cells + 80000 * (run.tests.size() + run.screened.size()) + 100000);
    Page(run, lang, doc).build();
    return doc.take();
}

void writeHtmlPage(const RunExport& run, Lang lang, const HtmlDoc::Sink& sink) {
    HtmlDoc doc(sink);
    Page(run, lang, doc).build();
    doc.finish();
}

void writeHtmlFile(const std::filesystem::path& file, const RunExport& run, const KeptFiles& kept,
                   Lang lang) {
    OutputFile out(file, OutputMode::Create, kept);
    writeHtmlPage(run, lang, [&out](std::string_view piece) { out.write(piece); });
    out.commit();
}

} // namespace kamkes
