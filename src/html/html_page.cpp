#include "html/html_page.h"

#include <algorithm>
#include <string_view>

#include "csv/csv.h"
#include "csv/csv_export.h"
#include "envelope/friction_angle.h"
#include "export/fit_warning_text.h"
#include "export/identity_fields.h"
#include "html/html_doc.h"
#include "html/html_style.h"
#include "plot/envelope_plot.h"
#include "plot/shear_test_plot.h"
#include "report/table_catalogue.h"

namespace kamkes {
namespace {

// Quantities per readings table at most: with the reading number and T they fit an A4 page upright.
constexpr std::size_t kReadingsPerTable = 12;

// The decimals of a quantity as the first result table that has it prints it.
int decimalsOf(std::string_view quantity) {
    for (const ReadingTable& t : readingTables()) {
        for (const TableColumn& c : t.columns) {
            if (quantity == c.quantity) return c.format.decimals;
        }
    }
    return 0;
}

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

std::string testId(int number) { return "test-" + std::to_string(number); }

class Page {
public:
    // Into `doc`: a page in memory, or one handed to a file piece by piece.
    Page(const RunExport& run, Lang lang, HtmlDoc& doc) : run_(run), lang_(lang), h_(doc) {
        for (const auto& c : readingColumns()) readingDecimals_.push_back(decimalsOf(c.name));
    }

    void build();

private:
    const RunExport& run_;
    Lang lang_;
    HtmlDoc& h_;
    std::vector<int> readingDecimals_; // of readingColumns()

    std::string_view L(std::string_view key) const { return label(key, lang_); }
    std::string L(std::string_view key, std::initializer_list<std::string_view> args) const {
        return label(key, lang_, args);
    }
    std::string unitted(std::string_view name, std::string_view unit) const {
        return withUnit(name, unit, lang_);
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
    void summary();
    void summaryEvaluated(const TestSnapshot& t);
    void summaryOther(const TestHeading& t, std::string_view mode, const std::string& warning);
    void messages();
    void titles(const std::array<std::string, 3>& title, const SampleIdentity& sample);
    void titleLines(const std::array<std::string, 3>& title, const SampleIdentity& sample);
    void summaryScreened(const ScreenedSnapshot& s);
    void evaluated(const TestSnapshot& t);
    void parameters(const TestSnapshot& t, ParameterSource source, std::string_view caption);
    void failureReadings(const TestSnapshot& t);
    void readings(const TestSnapshot& t);
    void screened(const ScreenedSnapshot& s);
    void envelope(const EnvelopeSnapshot& e);
    void collected(const EnvelopeSnapshot& e);
    void fits(const EnvelopeSnapshot& e);
    void diagnostics(const EnvelopeSnapshot& e);
    void strengthLine(const EnvelopeSnapshot& e);
    void triaxial(const EnvelopeSnapshot& e);

    std::string warnings(const TestSnapshot& t) const;
    std::string_view kind(bool prismatic) const {
        return L(prismatic ? "html.kind.prism" : "html.kind.insitu");
    }
    void tableStart(std::string_view caption, std::string_view cls = "");
    void tableEnd();
};

void Page::build() {
    const RunProvenance& from = run_.provenance;
    h_.raw("<!DOCTYPE html>\n");
    h_.open("html", std::string("lang=\"") + langCode(lang_) + "\"").raw("\n");
    head();
    h_.open("body").raw("\n");
    h_.open("header").raw("\n");
    h_.element("h1", L("html.heading"));
    h_.open("dl", "class=\"meta\"").raw("\n");
    const std::pair<const char*, std::string> meta[] = {
        {"html.meta.program", "kamkes " + from.version},
        {"html.meta.dataFile", from.dataFile},
        {"html.meta.reportFile", from.reportFile},
        {"html.meta.runTime", from.runTime},
    };
    for (const auto& [key, value] : meta) {
        h_.element("dt", L(key)).element("dd", value);
    }
    for (const ProjectField& f : projectFields()) {
        const std::string& value = run_.project.*(f.member);
        if (!value.empty()) h_.element("dt", L(f.key)).element("dd", value);
    }
    h_.close("dl").close("header");

    summary();
    messages();
    inFileOrder([this](const TestSnapshot& t) { evaluated(t); }, [this](const ScreenedSnapshot& t) { screened(t); });
    if (run_.envelope) envelope(*run_.envelope);
    h_.close("body").close("html");
}

void Page::head() {
    h_.open("head").raw("\n");
    h_.raw("<meta charset=\"utf-8\"/>\n");
    h_.raw("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"/>\n");
    h_.raw("<meta name=\"generator\" content=\"kamkes ").text(run_.provenance.version);
    h_.raw("\"/>\n");
    h_.element("title", L("html.title", {run_.provenance.dataFile}));
    h_.open("style").raw("\n").raw(pageStyle()).close("style");
    h_.close("head");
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

std::string Page::warnings(const TestSnapshot& t) const {
    std::string w;
    if (t.negativeShear > 0) w = L("html.warn.negative", {std::to_string(t.negativeShear)});
    return w;
}

// ---------------------------------------------------------------------------------------------
// Summary: one row per test, two for an evaluated test (peak and end of test).

void Page::summary() {
    h_.open("section", "id=\"summary\"").raw("\n");
    h_.element("h2", L("html.summary"));
    tableStart(L("html.summary.caption"), "summary");
    h_.open("thead").open("tr");
    for (const char* key : {"html.col.test", "html.col.title", "html.col.kind",
                            "html.col.readings", "html.col.which", "html.col.no"}) {
        h_.colHeader(L(key));
    }
    h_.quantityHeader("σ = TNSAVE", "kPa").quantityHeader("τ = SS", "kPa");
    h_.quantityHeader("UBAR", "mm").quantityHeader("VBAR", "mm");
    h_.quantityHeader("DVOVDU", unitLabel("oran", lang_));
    h_.quantityHeader("φ", unitLabel("der", lang_));
    h_.colHeader(L("html.col.warnings"));
    h_.close("tr").close("thead").open("tbody").raw("\n");

    inFileOrder([this](const TestSnapshot& t) { summaryEvaluated(t); },
                [this](const ScreenedSnapshot& t) { summaryScreened(t); });
    if (run_.stopped) {
        std::string w = std::string(L("html.warn.iteration"));
        for (const auto& n : run_.negativeShear) {
            if (n.test == run_.stopped->number) {
                w += "; " + L("html.warn.negative", {std::to_string(n.readings)});
            }
        }
        summaryOther(*run_.stopped, L("html.mode.stopped"), w);
    }
    tableEnd();
    h_.close("section");
}

void Page::summaryScreened(const ScreenedSnapshot& s) {
    summaryOther(s, L("html.mode.checked"),
                 s.flagged.empty() ? std::string()
                                   : L("html.warn.flagged", {std::to_string(s.flagged.size())}));
}

void Page::summaryEvaluated(const TestSnapshot& t) {
    const std::string id = testId(t.number);
    const std::string warn = warnings(t);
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
            h_.open("td", "rowspan=\"2\" class=\"title\"");
            titleLines(t.title, t.sample);
            h_.close("td");
            h_.open("td", "rowspan=\"2\"").text(kind(t.prismatic)).raw("<br/>");
            h_.text(L("html.mode.evaluated")).close("td");
            h_.integer(t.readings, "rowspan=\"2\"");
        }
        h_.cell(L(which));
        h_.integer(i);
        h_.number(t.at("TNSAVE", i), decimalsOf("TNSAVE")).number(t.at("SS", i), decimalsOf("SS"));
        h_.number(t.at("UBAR", i), decimalsOf("UBAR")).number(t.at("VBAR", i), decimalsOf("VBAR"));
        h_.number(t.at("DVOVDU", i), decimalsOf("DVOVDU"));
        h_.number(frictionAngleAt(t, i), collectedDecimals("FI(IMAXP)"));
        if (first) h_.cell(warn, "rowspan=\"2\" class=\"warn\"");
        h_.close("tr");
        first = false;
    }
}

void Page::summaryOther(const TestHeading& t, std::string_view mode, const std::string& warning) {
    h_.open("tr", "class=\"first\"");
    h_.open("th", "scope=\"row\"");
    if (run_.stopped && run_.stopped->number == t.number) {
        h_.text(std::to_string(t.number));
    } else {
        h_.open("a", "href=\"#" + testId(t.number) + "\"").text(std::to_string(t.number)).close("a");
    }
    h_.close("th");
    h_.open("td", "class=\"title\"");
    titleLines(t.title, t.sample);
    h_.close("td");
    h_.open("td").text(kind(t.prismatic)).raw("<br/>").text(mode).close("td");
    h_.integer(t.readings);
    h_.raw("<td colspan=\"8\"></td>");
    h_.cell(warning, "class=\"warn\"");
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
// One evaluated test.

void Page::evaluated(const TestSnapshot& t) {
    const std::string id = testId(t.number);
    h_.open("section", "id=\"" + id + "\" class=\"test\"").raw("\n");
    h_.element("h2", L("html.test.heading", {std::to_string(t.number)}) + " — " +
                         std::string(kind(t.prismatic)));
    titles(t.title, t.sample);
    if (t.negativeShear > 0) {
        h_.element("p", L("html.msg.negative", {std::to_string(t.number),
                                                std::to_string(t.negativeShear)}),
                   "class=\"warn\"");
    }
    h_.open("div", "class=\"params\"").raw("\n");
    parameters(t, ParameterSource::DataFile, L("html.params.read"));
    parameters(t, ParameterSource::SetUp, L("html.params.setup"));
    h_.close("div");
    failureReadings(t);
    h_.open("figure").raw("\n");
    h_.svg(testPlotSvg(t, lang_), id + "-");
    h_.element("figcaption", L("html.test.plot", {std::to_string(t.number)}));
    h_.close("figure");
    readings(t);
    h_.close("section");
}

// Four parameters to a row: quantity, value, unit.
void Page::parameters(const TestSnapshot& t, ParameterSource source, std::string_view caption) {
    std::vector<const ParameterCell*> cells;
    for (const auto& c : t.parameters) {
        if (c.parameter->source == source) cells.push_back(&c);
    }
    if (cells.empty()) return;
    constexpr std::size_t kPerRow = 4;
    tableStart(caption, "params");
    h_.open("thead").open("tr");
    for (std::size_t k = 0; k < kPerRow; ++k) {
        h_.colHeader(L("html.col.quantity")).colHeader(L("html.col.value"));
        h_.colHeader(L("html.col.unit"));
    }
    h_.close("tr").close("thead").open("tbody").raw("\n");
    for (std::size_t k = 0; k < cells.size(); k += kPerRow) {
        h_.open("tr");
        for (std::size_t j = k; j < k + kPerRow; ++j) {
            if (j >= cells.size()) {
                h_.raw("<td colspan=\"3\"></td>");
                continue;
            }
            const ParameterCell& c = *cells[j];
            h_.rowHeader(c.parameter->name);
            h_.element("td", csvNumber(c.value), "class=\"n\"");
            h_.cell(unitLabel(c.parameter->unit, lang_), "class=\"unit\"");
        }
        h_.close("tr");
    }
    tableEnd();
}

// The peak and end-of-test readings on the three models of the shear plane.
void Page::failureReadings(const TestSnapshot& t) {
    constexpr std::string_view kStresses[] = {"TNSAVE", "SS", "TNSAVP", "SSAVP", "TNNB", "SSNB",
                                              "AVPRST"};
    tableStart(L("html.test.results"), "results");
    h_.open("thead").open("tr");
    h_.colHeader(L("html.col.which")).colHeader(L("html.col.no"));
    h_.quantityHeader("T", unitLabel("dak", lang_));
    for (const auto q : kStresses) h_.quantityHeader(q, "kPa");
    h_.quantityHeader("DVOVDU", unitLabel("oran", lang_));
    h_.quantityHeader("φ", unitLabel("der", lang_));
    h_.close("tr").close("thead").open("tbody").raw("\n");
    const std::pair<const char*, int> rows[] = {{"html.peak", t.peak}, {"html.end", t.end}};
    for (const auto& [which, i] : rows) {
        h_.open("tr").rowHeader(L(which)).integer(i);
        h_.number(t.at("T", i), decimalsOf("T"));
        for (const auto q : kStresses) h_.number(t.at(q, i), decimalsOf(q));
        h_.number(t.at("DVOVDU", i), decimalsOf("DVOVDU"));
        h_.number(frictionAngleAt(t, i), collectedDecimals("FI(IMAXP)"));
        h_.close("tr");
    }
    tableEnd();
}

// Every quantity of readings.csv, a few to a table; blank where the report leaves it blank.
void Page::readings(const TestSnapshot& t) {
    const auto& columns = readingColumns();
    const auto tIndex = static_cast<std::size_t>(readingColumnIndex("T"));
    std::vector<std::size_t> rest;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (c != tIndex) rest.push_back(c);
    }
    // As many tables as needed, the quantities shared out evenly among them.
    const std::size_t tables = (rest.size() + kReadingsPerTable - 1) / kReadingsPerTable;
    for (std::size_t k = 0; k < tables; ++k) {
        std::vector<std::size_t> shown{tIndex};
        for (std::size_t j = k * rest.size() / tables; j < (k + 1) * rest.size() / tables; ++j) {
            shown.push_back(rest[j]);
        }
        tableStart(L("html.readings.caption", {std::to_string(t.number), std::to_string(k + 1),
                                               std::to_string(tables)}),
                   "readings");
        h_.open("thead").open("tr").colHeader(L("html.col.readingNo"));
        for (const auto c : shown) h_.quantityHeader(columns[c].name, unitLabel(columns[c].unit, lang_));
        h_.close("tr").close("thead").open("tbody").raw("\n");
        for (int i = 1; i <= t.readings; ++i) {
            const bool marked = i == t.peak || i == t.end;
            h_.open("tr", marked ? "class=\"mark\"" : "").rowHeader(std::to_string(i));
            for (const auto c : shown) {
                const ReadingCell cell = t.cells.at(i, c);
                if (cell.shown) h_.bareNumber(cell.value, readingDecimals_[c]);
                else h_.emptyCell();
            }
            h_.close("tr");
        }
        tableEnd();
    }
}

// ---------------------------------------------------------------------------------------------
// A test that was only screened.

void Page::screened(const ScreenedSnapshot& s) {
    h_.open("section", "id=\"" + testId(s.number) + "\" class=\"test screened\"").raw("\n");
    h_.element("h2", L("html.test.heading", {std::to_string(s.number)}) + " — " +
                         std::string(kind(s.prismatic)));
    titles(s.title, s.sample);
    h_.element("p", L("html.screened.intro", {std::to_string(s.readings)}));
    if (s.flagged.empty()) {
        h_.element("p", L("html.screened.none"), "class=\"ok\"");
        h_.close("section");
        return;
    }
    tableStart(L("html.screened.caption"), "screening");
    h_.open("thead").open("tr");
    for (const ScreenColumn& c : screeningColumns()) h_.colHeader(c.quantity);
    h_.close("tr").close("thead").open("tbody").raw("\n");
    for (const auto& r : s.flagged) {
        h_.open("tr");
        for (const ScreenColumn& c : screeningColumns()) h_.number(r.*c.member, c.format.decimals);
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
    h_.svg(envelopePlotSvg(e, lang_), "envelope-");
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
    for (int j = 1; j <= ENVCOL; ++j) h_.quantityHeader("σ", "kPa").quantityHeader("τ", "kPa");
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
        h_.quantityHeader("DV/DU (" + std::string(which) + ")", unitLabel("oran", lang_));
        h_.quantityHeader("φ (" + std::string(which) + ")", unitLabel("der", lang_));
    }
    h_.close("tr").close("thead").open("tbody").raw("\n");
    for (int i = 1; i <= n; ++i) {
        h_.open("tr").rowHeader(std::to_string(e.testOfRow[static_cast<std::size_t>(i - 1)]));
        h_.number(e.DVDUPK[i], collectedDecimals("DVOVDU(IMAXP)"));
        h_.number(e.FIPEAK[i], collectedDecimals("FI(IMAXP)"));
        h_.number(e.DVDUEN[i], collectedDecimals("DVOVDU(IENDTS)"));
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
    if (e.origin) h_.colHeader(unitted("PHI", "der")).colHeader("COFORG");
    if (e.linear) {
        h_.colHeader(unitted("COHESN", "kPa")).colHeader(unitted("PHILRG", "der"));
        h_.colHeader("COFCOR");
    }
    if (e.power) h_.colHeader("ACONST").colHeader("BEXPNT").colHeader("COFCOR");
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
    h_.raw("<td></td>").close("tr").open("tr").colHeader(L("col.plane")).colHeader("n");
    for (const auto& k : kinds) {
        if (k.first) h_.colHeader("r²").quantityHeader("RMSE", "kPa");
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
        h_.open("td", "class=\"warn\"");
        bool first = true;
        for (const FitWarning w : d.warnings) {
            if (!first) h_.raw("<br/>");
            h_.text(fitWarningText(w, lang_));
            first = false;
        }
        h_.close("td").close("tr");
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
    for (int k = 0; k < (e.origin ? 1 : 0) + (e.linear ? 1 : 0); ++k) {
        h_.quantityHeader(L("html.env.meanStress"), triaxialColumn("SMEANO").unit);
        h_.quantityHeader(L("html.env.confining"), triaxialColumn("CNFPRO").unit);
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
