// The HTML page of a run: well formed and self-contained, every test and every fitted envelope
// there, its numbers the report's fields, the same bytes for the same SOURCE_DATE_EPOCH, and the
// command line that asks for it.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <algorithm>
#include <regex>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "e2e_support.h"
#include "export/echo_parameters.h"
#include "export/fit_warning_text.h"
#include "export/identity_fields.h"
#include "export/labels.h"
#include "export/run_tables.h"
#include "export/shear_test_doubt_text.h"
#include "export_support.h"
#include "html/html_page.h"
#include "plot/svg.h"
#include "report/cp857.h"
#include "report/field.h"
#include "report/table_catalogue.h"

namespace kamkes::test {
namespace {

namespace fs = std::filesystem;

const std::string kExample = std::string(KAMKES_SOURCE_DIR) + "/examples/example.dat";

// Data files with the parts of a page: example.dat (a screened test without findings, the
// envelopes and the triaxial table), g0009 (the power law and its strength line), g0016 (the
// iteration limit), g0026 (readings flagged by the screening), w0002 (negative shear).
std::vector<std::string> pageCases() {
    std::vector<std::string> c{kExample};
    for (const char* n : {"g0009", "g0016", "g0026", "w0002"}) {
        c.push_back(testDataPath(std::string("golden/") + n + ".dat"));
    }
    return c;
}

// A table of the page: its class, the section it is in, the texts of its column headers and its
// rows (a row header, if any, first).
struct PageTable {
    std::string cls;
    std::string section;
    std::vector<std::string> headers;
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> rowClasses; // the class of each row's tr
    std::vector<int> rowWidths;          // the columns each row covers (colspans and rowspans from above counted)
};

struct ParsedPage {
    std::vector<XmlElement> elements;
    std::vector<PageTable> tables;
    std::vector<std::string> sections; // ids in order
};

ParsedPage parsePage(const std::string& html) {
    ParsedPage p;
    const std::string doctype = "<!DOCTYPE html>\n";
    EXPECT_EQ(html.compare(0, doctype.size(), doctype), 0);
    std::string problem;
    p.elements = parseXml(html.substr(doctype.size()), problem);
    EXPECT_EQ(problem, "");
    std::string section, rowClass;
    bool inBody = false, inRow = false;
    int spanningDown = 0; // cells of this row that a rowspan reaches into the next
    for (const auto& e : p.elements) {
        const auto attr = [&](const char* a) {
            const auto it = e.attrs.find(a);
            return it == e.attrs.end() ? std::string() : it->second;
        };
        if (e.name == "section") {
            section = attr("id");
            p.sections.push_back(section);
        } else if (e.name == "table") {
            p.tables.push_back({attr("class"), section, {}, {}, {}, {}});
            inBody = inRow = false;
            spanningDown = 0;
        } else if (e.name == "tbody") {
            inBody = true;
        } else if (e.name == "tr" && !p.tables.empty()) {
            inRow = false;
            rowClass = attr("class");
        } else if ((e.name == "th" || e.name == "td") && !p.tables.empty()) {
            PageTable& t = p.tables.back();
            if (e.name == "th" && attr("scope").empty()) {
                ADD_FAILURE() << "th without scope";
            }
            if (!inBody) {
                if (attr("scope") == "col") t.headers.push_back(e.text);
                continue;
            }
            if (!inRow) {
                t.rows.emplace_back();
                t.rowClasses.push_back(rowClass);
                t.rowWidths.push_back(spanningDown);
                spanningDown = 0;
            }
            inRow = true;
            t.rows.back().push_back(e.text);
            const std::string colspan = attr("colspan"), rowspan = attr("rowspan");
            t.rowWidths.back() += colspan.empty() ? 1 : std::stoi(colspan);
            if (!rowspan.empty() && std::stoi(rowspan) > 1) spanningDown += colspan.empty() ? 1 : std::stoi(colspan);
        } else if (e.name == "a" && inRow) {
            p.tables.back().rows.back().back() += e.text;
        }
    }
    return p;
}

std::vector<const PageTable*> tablesOf(const ParsedPage& p, const std::string& section,
                                       const std::string& cls) {
    std::vector<const PageTable*> out;
    for (const auto& t : p.tables) {
        if (t.section == section && t.cls == cls) out.push_back(&t);
    }
    return out;
}

TEST(HtmlPage, IsWellFormedSelfContainedAndMarkedUpForReaders) {
    for (const auto& data : pageCases()) {
        SCOPED_TRACE(data);
        const ExportRun r = runWithExport(data);
        for (const Lang lang : {Lang::Tr, Lang::En}) {
            const std::string html = htmlPage(r.run, lang);
            const ParsedPage p = parsePage(html);
            ASSERT_FALSE(p.elements.empty());
            EXPECT_EQ(p.elements.front().name, "html");
            EXPECT_EQ(p.elements.front().attrs.at("lang"), langCode(lang));
            std::map<std::string, int> ids;
            for (const auto& e : p.elements) {
                for (const char* banned : {"script", "link", "img", "iframe", "object", "embed",
                                           "image", "foreignObject"}) {
                    EXPECT_NE(e.name, banned);
                }
                for (const auto& [name, value] : e.attrs) {
                    EXPECT_NE(name.substr(0, 2), "on") << e.name;
                    EXPECT_NE(name, "src") << e.name;
                    if (name == "href") {
                        EXPECT_EQ(value.substr(0, 1), "#") << value;
                    }
                    if (name == "id") ++ids[value];
                    const auto url = value.find("url(");
                    if (url != std::string::npos) {
                        EXPECT_EQ(value.substr(url, 5), "url(#");
                    }
                }
                if (e.name == "style") {
                    EXPECT_EQ(e.text.find("@import"), std::string::npos);
                    EXPECT_EQ(e.text.find("url("), std::string::npos);
                }
                if (e.name == "table") {
                    EXPECT_TRUE(e.attrs.count("class"));
                }
            }
            for (const auto& [id, n] : ids) EXPECT_EQ(n, 1) << "id " << id << " used " << n << " times";
            // Every reference inside an inline drawing points at its own drawing.
            for (const auto& e : p.elements) {
                for (const auto& [name, value] : e.attrs) {
                    const auto url = value.find("url(#");
                    if (url == std::string::npos) continue;
                    const std::string id = value.substr(url + 5, value.find(')', url) - url - 5);
                    EXPECT_EQ(ids.count(id), 1u) << id;
                }
            }
            for (const auto& t : p.tables) {
                EXPECT_FALSE(t.rows.empty()) << t.cls;
            }
        }
    }
}

// An XML parser that owes nothing to the program accepts the page.
TEST(HtmlPageSlow, PythonsXmlParserAcceptsIt) {
    if (std::system("python3 -c 'import xml.etree.ElementTree' >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "python3 is not installed";
    }
    ScratchDir dir;
    std::string names;
    int k = 0;
    for (const auto& data : pageCases()) {
        const ExportRun r = runWithExport(data);
        for (const Lang lang : {Lang::Tr, Lang::En}) {
            const std::string name = std::string("p").append(std::to_string(k++)).append(".html");
            dir.write(name, htmlPage(r.run, lang));
            names += " " + name;
        }
    }
    // One interpreter for all pages; a page it rejects is named on standard error.
    const std::string cmd = "cd '" + dir.path().string() +
                            "' && python3 -c 'import sys, xml.etree.ElementTree as E\n"
                            "for f in sys.argv[1:]: E.parse(f)'" + names;
    EXPECT_EQ(std::system(cmd.c_str()), 0);
}

TEST(HtmlPage, HoldsEveryTestAndEveryFittedEnvelopeOfTheRun) {
    for (const auto& data : pageCases()) {
        SCOPED_TRACE(data);
        const ExportRun r = runWithExport(data);
        const ParsedPage p = parsePage(htmlPage(r.run, Lang::En));
        const auto summary = tablesOf(p, "summary", "summary");
        ASSERT_EQ(summary.size(), 1u);
        std::vector<std::string> summaryTests;
        for (const auto& row : summary[0]->rows) {
            // A test's first row begins with its number; an evaluated test's second with a word.
            if (row[0].find_first_not_of("0123456789") == std::string::npos) {
                summaryTests.push_back(row[0]);
            }
        }
        std::vector<std::string> expected;
        std::size_t s = 0;
        const auto screenedUpTo = [&](int number) {
            for (; s < r.run.screened.size() && r.run.screened[s].number < number; ++s) {
                expected.push_back(std::to_string(r.run.screened[s].number));
            }
        };
        for (const auto& t : r.run.tests) {
            screenedUpTo(t.number);
            expected.push_back(std::to_string(t.number));
            const std::string id = "test-" + std::to_string(t.number);
            const auto readings = tablesOf(p, id, "readings");
            ASSERT_FALSE(readings.empty()) << id;
            std::size_t quantities = 0;
            for (const auto* table : readings) {
                EXPECT_EQ(table->rows.size(), static_cast<std::size_t>(t.readings)) << id;
                quantities += table->headers.size() - 2; // the reading number and T
            }
            EXPECT_EQ(quantities + 1, readingColumns().size()) << id; // every quantity, T once
            EXPECT_EQ(tablesOf(p, id, "results").size(), 1u) << id;
        }
        screenedUpTo(1 << 30);
        if (r.run.stopped) expected.push_back(std::to_string(r.run.stopped->number));
        EXPECT_EQ(summaryTests, expected);
        std::vector<std::string> sections;
        for (const auto& id : p.sections) {
            if (id.rfind("test-", 0) == 0) sections.push_back(id.substr(5));
        }
        // The test the iteration limit stopped has a section of its own, with its parameters.
        EXPECT_EQ(sections, expected);
        for (const auto& x : r.run.screened) {
            const auto flagged = tablesOf(p, "test-" + std::to_string(x.number), "screening");
            EXPECT_EQ(flagged.size(), x.flagged.empty() ? 0u : 1u);
            if (!flagged.empty()) {
                EXPECT_EQ(flagged[0]->rows.size(), x.flagged.size());
            }
        }

        // The envelopes: a row per stress definition, a column per fitted parameter.
        const auto fits = tablesOf(p, "envelope", "fits");
        if (!r.run.envelope) {
            EXPECT_TRUE(fits.empty());
            continue;
        }
        const EnvelopeSnapshot& e = *r.run.envelope;
        const std::size_t parameters = (e.origin ? 2 : 0) + (e.linear ? 3 : 0) + (e.power ? 3 : 0);
        if (parameters == 0) {
            EXPECT_TRUE(fits.empty());
        } else {
            ASSERT_EQ(fits.size(), 1u);
            ASSERT_EQ(fits[0]->rows.size(), static_cast<std::size_t>(ENVCOL));
            for (const auto& row : fits[0]->rows) EXPECT_EQ(row.size(), 1 + parameters);
        }
        const auto diagnostics = tablesOf(p, "envelope", "diagnostics");
        ASSERT_EQ(diagnostics.size(), parameters == 0 ? 0u : 1u);
        if (parameters > 0) {
            ASSERT_EQ(diagnostics[0]->rows.size(), static_cast<std::size_t>(ENVCOL));
            for (int j = 1; j <= ENVCOL; ++j) {
                const auto& row = diagnostics[0]->rows[static_cast<std::size_t>(j - 1)];
                EXPECT_EQ(row.at(1), std::to_string(e.testOfRow.size()));
                std::string words;
                const EnvelopeDiagnostics& d = e.diagnostics[static_cast<std::size_t>(j)];
                for (const FoundWarning& w : d.warnings) words += fitWarningText(w, e.testOfRow, Lang::En);
                words += envelopeAsteriskText(d.asterisks, Lang::En);
                EXPECT_EQ(row.back(), words);
            }
        }
        EXPECT_EQ(tablesOf(p, "envelope", "strength").size(), e.power ? 1u : 0u);
        EXPECT_EQ(tablesOf(p, "envelope", "triaxial").size(), e.triaxial ? 1u : 0u);
        const auto points = tablesOf(p, "envelope", "points");
        ASSERT_EQ(points.size(), 2u);
        EXPECT_EQ(points[0]->rows.size(), e.testOfRow.size());
    }
}

// A field of a report line, columns `start` (1-based) to start + width - 1, without its blanks.
std::string reportField(const std::string& line, int start, int width) {
    std::string padded = line;
    padded.resize(std::max<std::size_t>(padded.size(), 160), ' ');
    std::string f = padded.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(width));
    f.erase(0, f.find_first_not_of(' '));
    f.erase(f.find_last_not_of(' ') + 1);
    return f;
}

int decimalsIn(const std::string& number) {
    const auto point = number.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(number.size() - point - 1);
}

// The report's text of a number against the page's: equal, but for the point the report keeps
// after a whole number; a field too narrow for its value (asterisks) is not compared. Where the
// page shows more decimals (those of the table that prints the most, or those that show a small
// value), both are roundings of one value: no further apart than their two half-steps.
void expectSameNumber(const std::string& report, const std::string& page, const std::string& where) {
    if (report.find('*') != std::string::npos) return;
    // A dilatancy ratio that could not be taken: the report prints 0, the page a dash.
    if (page == "—") {
        EXPECT_EQ(std::strtod(report.c_str(), nullptr), 0.0) << where;
        return;
    }
    std::string r = report;
    if (!r.empty() && r.back() == '.') r.pop_back();
    const bool scientific = page.find('e') != std::string::npos;
    if (!scientific && decimalsIn(page) <= decimalsIn(r)) {
        EXPECT_EQ(page, r) << where;
        return;
    }
    const double p = std::strtod(page.c_str(), nullptr), q = std::strtod(r.c_str(), nullptr);
    const double steps = 0.5 * std::pow(10.0, -decimalsIn(r)) +
                         (scientific ? 0.0 : 0.5 * std::pow(10.0, -decimalsIn(page)));
    EXPECT_LE(std::fabs(p - q), steps * (1.0 + 1e-9)) << where << ": page " << page << ", report " << r;
}

std::size_t lineStarting(const std::vector<std::string>& ls, std::size_t from, const char* text) {
    const std::string t = toCp857(text);
    for (std::size_t k = from; k < ls.size(); ++k) {
        if (ls[k].compare(0, t.size(), t) == 0) return k;
    }
    return std::string::npos;
}

struct Field {
    const char* what;
    int start, width;
};

// The envelopes at a glance are the workbook's sheet at a glance: each fit's figures under their
// own headers, with the same decimals; and every row of the summary reaches across every column.
TEST(HtmlPage, AtAGlanceAsTheWorkbookAndSummaryRowsWhole) {
    for (const auto& data : pageCases()) {
        SCOPED_TRACE(data);
        const ExportRun r = runWithExport(data);
        const ParsedPage p = parsePage(htmlPage(r.run, Lang::En));
        const ExportTable book = glanceEnvelopeTable(r.run, Lang::En);
        const auto glance = tablesOf(p, "summary", "glance");
        ASSERT_EQ(glance.size(), book.rowCount() > 0 ? 1u : 0u);
        if (!glance.empty()) {
            ASSERT_EQ(glance[0]->rows.size(), book.rowCount());
            for (std::size_t row = 0; row < book.rowCount(); ++row) {
                const auto& cells = glance[0]->rows[row];
                ASSERT_GE(cells.size(), 10u);
                // page: plane, envelope, c .. RMSE; workbook: column, plane, reading, envelope, c .. RMSE
                for (std::size_t c = 2; c < 10; ++c) {
                    CellText t;
                    book.cell(row, c + 2, t);
                    const std::string at = "row " + std::to_string(row) + " " + book.columns[c + 2].header;
                    EXPECT_EQ(cells[c].empty(), t.kind == ExportCell::Kind::Empty) << at;
                    if (cells[c].empty() || t.kind != ExportCell::Kind::Number) continue;
                    EXPECT_EQ(decimalsIn(cells[c]), t.decimals) << at << ": " << cells[c];
                    const double step = std::pow(10.0, -t.decimals);
                    EXPECT_NEAR(std::stod(cells[c]), std::stod(std::string(t.text())), step / 2 + 1e-9) << at;
                }
            }
        }
        const auto summary = tablesOf(p, "summary", "summary");
        ASSERT_EQ(summary.size(), 1u);
        for (std::size_t row = 0; row < summary[0]->rows.size(); ++row) {
            EXPECT_EQ(summary[0]->rowWidths[row], static_cast<int>(summary[0]->headers.size())) << "row " << row;
        }
    }
}

// The page's header lists the project items a workbook filled in, and no empty ones (a data file
// has none).
TEST(HtmlPage, ProjectItemsOnlyThoseFilledIn) {
    RunExport run = runWithExport(kExample).run;
    // The project items among the terms the page defines.
    const auto items = [](const std::string& html) {
        std::vector<std::string> dt;
        for (std::size_t at = 0; (at = html.find("<dt>", at)) != std::string::npos; ++at) {
            const std::string term = html.substr(at + 4, html.find("</dt>", at) - at - 4);
            for (const ProjectField& f : projectFields()) {
                if (term == label(f.key, Lang::En)) dt.push_back(term);
            }
        }
        return dt;
    };
    EXPECT_EQ(items(htmlPage(run, Lang::En)), std::vector<std::string>{});
    run.project.id = "P-7";
    run.project.client = "Client & Co";
    // The report's head names the project by its id (and its name where given) in one item.
    const std::string page = htmlPage(run, Lang::En);
    EXPECT_EQ(items(page), (std::vector<std::string>{"CLIENT"}));
    EXPECT_NE(page.find("<dd>P-7</dd>"), std::string::npos);
    EXPECT_NE(page.find("<dd>Client &amp; Co</dd>"), std::string::npos);
}

TEST(HtmlPage, ItsNumbersAreTheReportsFields) {
    for (const auto& data : pageCases()) {
        SCOPED_TRACE(data);
        const ExportRun r = runWithExport(data);
        const auto ls = lines(r.report);
        const ParsedPage p = parsePage(htmlPage(r.run, Lang::Tr));

        // "ÇİZELGE 4" against the peak and end-of-test table of every test that has it.
        std::size_t cursor = 0;
        for (const auto& t : r.run.tests) {
            if (t.PAROUT == 7.0f || t.PAROUT == 8.0f) continue;
            const std::string where = "test " + std::to_string(t.number);
            std::size_t at = cursor;
            for (; at < ls.size(); ++at) {
                if (ls[at].find(toCp857("ÇİZELGE 4")) != std::string::npos) break;
            }
            ASSERT_LT(at + 12, ls.size()) << where;
            cursor = at + 13;
            const std::string& row = ls[at + 12];
            const auto results = tablesOf(p, "test-" + std::to_string(t.number), "results");
            ASSERT_EQ(results.size(), 1u);
            const auto& peak = results[0]->rows.at(0);
            const auto& end = results[0]->rows.at(1);
            // Page columns: reading, no, T, TNSAVE, SS, TNSAVP, SSAVP, TNNB, SSNB, AVPRST, DVOVDU.
            const std::vector<std::pair<const std::string*, Field>> fields = {
                {&peak[5], {"TNSAVP(IMAXP)", 1, 6}},  {&peak[6], {"SSAVP(IMAXP)", 7, 8}},
                {&end[5], {"TNSAVP(IENDTS)", 15, 6}}, {&end[6], {"SSAVP(IENDTS)", 21, 8}},
                {&peak[3], {"TNSAVE(IMAXP)", 29, 7}}, {&peak[4], {"SS(IMAXP)", 36, 8}},
                {&end[3], {"TNSAVE(IENDTS)", 44, 8}}, {&end[4], {"SS(IENDTS)", 52, 8}},
                {&peak[7], {"TNNB(IMAXP)", 60, 8}},   {&peak[8], {"SSNB(IMAXP)", 68, 8}},
                {&end[7], {"TNNB(IENDTS)", 76, 7}},   {&end[8], {"SSNB(IENDTS)", 83, 6}},
                {&peak[9], {"AVPRST(IMAXP)", 89, 9}}, {&peak[10], {"DVOVDU(IMAXP)", 98, 7}},
                {&end[9], {"AVPRST(IENDTS)", 105, 7}}, {&end[10], {"DVOVDU(IENDTS)", 112, 7}},
                {&peak[2], {"T(IMAXP)", 119, 10}},
            };
            for (const auto& [cell, f] : fields) {
                expectSameNumber(reportField(row, f.start, f.width), *cell, where + " " + f.what);
            }
        }

        // "ÇİZELGE 1" against the readings tables, reading by reading.
        const Field table1[] = {
            {"T", 1, 8},        {"BETABC", 9, 7},   {"UBAR", 16, 7},    {"U", 23, 6},
            {"VBAR", 29, 6},    {"V", 35, 6},       {"SS", 41, 6},      {"SSNB", 47, 7},
            {"TNSAVE", 54, 7},  {"TNNB", 61, 7},    {"SOVERN", 68, 8},  {"SOVRNB", 76, 8},
            {"TNSMAX", 84, 7},  {"TNSMIN", 91, 8},  {"VPIT", 99, 6},    {"VPITT", 105, 7},
            {"INDEX", 112, 5},  {"IPARFL", 117, 5}, {"P", 122, 8}};
        cursor = 0;
        for (const auto& t : r.run.tests) {
            if (t.PAROUT == 6.0f || t.PAROUT == 7.0f || t.PAROUT == 8.0f) continue;
            const std::string id = "test-" + std::to_string(t.number);
            std::size_t at = cursor;
            for (; at < ls.size(); ++at) {
                if (ls[at].find(toCp857("ÇİZELGE 1")) != std::string::npos) break;
            }
            ASSERT_LT(at + 6 + static_cast<std::size_t>(t.readings), ls.size()) << id;
            cursor = at + 7 + static_cast<std::size_t>(t.readings);
            // Where each quantity is on the page: table and column.
            std::map<std::string, std::pair<const PageTable*, std::size_t>> where;
            for (const auto* table : tablesOf(p, id, "readings")) {
                for (std::size_t c = 1; c < table->headers.size(); ++c) {
                    const std::string& h = table->headers[c];
                    where[h.substr(0, h.find('('))] = {table, c};
                }
            }
            for (int i = 1; i <= t.readings; ++i) {
                const std::string& row = ls[at + 6 + static_cast<std::size_t>(i)];
                for (const Field& f : table1) {
                    ASSERT_TRUE(where.count(f.what)) << f.what;
                    const auto& [table, c] = where.at(f.what);
                    expectSameNumber(reportField(row, f.start, f.width),
                                     table->rows.at(static_cast<std::size_t>(i - 1)).at(c),
                                     id + " reading " + std::to_string(i) + " " + f.what);
                }
            }
        }

        if (!r.run.envelope) continue;
        const EnvelopeSnapshot& e = *r.run.envelope;
        // The collected values, row by row.
        const std::size_t head = lineStarting(ls, 0, "   DV/DU  FI(der)");
        ASSERT_NE(head, std::string::npos);
        const auto points = tablesOf(p, "envelope", "points");
        ASSERT_EQ(points.size(), 2u);
        for (std::size_t i = 0; i < e.testOfRow.size(); ++i) {
            const std::string& row = ls.at(head + 2 + i);
            const auto& stresses = points[0]->rows.at(i);
            const auto& angles = points[1]->rows.at(i);
            const int dilatancy[] = {1, 9, 17, 25};
            for (int k = 0; k < 4; ++k) {
                expectSameNumber(reportField(row, dilatancy[k], 8), angles.at(1 + k), "collected");
            }
            const int sigma[] = {33, 49, 65, 81, 97, 113};
            for (int j = 0; j < ENVCOL; ++j) {
                expectSameNumber(reportField(row, sigma[j], 7), stresses.at(1 + 2 * j), "σ");
                expectSameNumber(reportField(row, sigma[j] + 7, 7), stresses.at(2 + 2 * j), "τ");
            }
        }
        // The fits, stress definition by stress definition.
        const auto fits = tablesOf(p, "envelope", "fits");
        if (fits.empty()) continue;
        struct Line {
            bool fitted;
            const char* label;
            int width;
        };
        const Line fitLines[] = {
            {e.origin, " ORİJİNDEN GEÇEN KIR.ÇİZ.PHI (deg):", 15},
            {e.origin, " C = 0 İÇİN KORELASYON KATSAYISI  :", 16},
            {e.linear, " NORMAL DOĞRUSAL REGR,COHESN (kPa):", 15},
            {e.linear, "                      PHILRG (der):", 15},
            {e.linear, " C, Fİ İÇİN KORELASYON K.S, COFCOR:", 16},
            {e.power, "                            ACONST:", 15},
            {e.power, "                            BEXPNT:", 15},
            {e.power, " ÜSLÜ KIRIL.ÇİZ.: KOREL. KATSAYISI:", 16},
        };
        std::size_t cell = 1;
        for (const auto& l : fitLines) {
            if (!l.fitted) continue;
            const std::size_t at = lineStarting(ls, head, l.label);
            ASSERT_NE(at, std::string::npos) << l.label;
            // The first value ends in column 45, each further one 16 columns on.
            for (int j = 1; j <= ENVCOL; ++j) {
                const int end = 45 + 16 * (j - 1);
                const int width = j == 1 ? 8 : l.width;
                expectSameNumber(reportField(ls[at], end - width + 1, width),
                                 fits[0]->rows.at(static_cast<std::size_t>(j - 1)).at(cell),
                                 std::string(l.label) + " column " + std::to_string(j));
            }
            ++cell;
        }
    }
}

// A number as the report's fields write it, its blanks, a leading 0 the field dropped and the
// point that ends a field of no decimals aside.
std::string plainNumber(std::string n) {
    n.erase(0, n.find_first_not_of(' '));
    n.erase(n.find_last_not_of(' ') + 1);
    if (!n.empty() && n.back() == '.') n.pop_back();
    if (n.rfind(".", 0) == 0) n.insert(0, "0");
    if (n.rfind("-.", 0) == 0) n.insert(1, "0");
    return n;
}

// Every parameter of every test of every reference case, one value under one name: the page's
// parameters table and the workbook's parameters sheet hold the same texts (as read, after
// set-up, as used), their "after set-up" is the float the report's echo prints (the workbook's
// value written as the echo's field writes it), the base correction's block of the echo shows
// what the evaluation used, a value used that is not the echo's names the stage that changed it,
// and the drift the readings table of the report applies (DGR) is the one of the SLRHC used.
TEST(Parameters, PageWorkbookAndReportAgreeOnEveryParameter) {
    std::vector<std::string> files{kExample};
    for (const auto& e : fs::directory_iterator(testDataPath("golden"))) {
        if (e.path().extension() == ".dat") files.push_back(e.path().string());
    }
    std::sort(files.begin(), files.end());
    const std::regex assignment("([A-Z][A-Z0-9]*)(\\((AS|MD)\\))? *= *([-+]?[0-9]*\\.?[0-9]*|\\*+)");
    const std::map<std::string, std::string> stands = {{"X1", "X1C"}, {"ALFA", "ALFN"}};
    std::size_t compared = 0, stagesNamed = 0, cutShort = 0;
    for (const auto& data : files) {
        SCOPED_TRACE(data);
        const ExportRun r = runWithExport(data);
        const std::string html = htmlPage(r.run, Lang::En);
        const ParsedPage page = parsePage(html);
        const ExportTable sheet = parametersTable(r.run, Lang::En);
        struct Shown {
            std::string read, setUp, used, stage;
            float setUpValue = 0.0f, usedValue = 0.0f;
        };
        std::map<std::pair<int, std::string>, Shown> book;
        CellText c;
        const auto text = [&](std::size_t row, std::size_t col) {
            sheet.cell(row, col, c);
            if (!c.numeric()) return std::string(c.text());
            return plainNumber(decimalField(std::strtof(std::string(c.text()).c_str(), nullptr), 40, c.decimals));
        };
        const auto value = [&](std::size_t row, std::size_t col) {
            sheet.cell(row, col, c);
            return std::strtof(std::string(c.text()).c_str(), nullptr);
        };
        for (std::size_t row = 0; row < sheet.rowCount(); ++row) {
            Shown s{text(row, 4), text(row, 5), text(row, 6), text(row, 7), value(row, 5), value(row, 6)};
            const auto key = std::make_pair(std::stoi(text(row, 0)), text(row, 2));
            EXPECT_TRUE(book.emplace(key, s).second) << key.second << " twice in test " << key.first;
            if (!s.used.empty() && s.used != s.setUp) {
                EXPECT_FALSE(s.stage.empty()) << "test " << key.first << " " << key.second;
            }
            if (!s.stage.empty()) ++stagesNamed;
        }
        // The page: every test's parameters, five cells to a parameter.
        std::size_t onPage = 0;
        for (const auto& t : page.tables) {
            if (t.cls != "params") continue;
            const int test = std::stoi(t.section.substr(t.section.find('-') + 1));
            for (const auto& row : t.rows) {
                for (std::size_t k = 0; k + 5 <= row.size(); k += 5) {
                    const auto it = book.find({test, row[k]});
                    ASSERT_NE(it, book.end()) << "test " << test << " " << row[k] << " not in the workbook";
                    EXPECT_EQ(plainNumber(row[k + 2]), it->second.read) << test << " " << row[k];
                    EXPECT_EQ(plainNumber(row[k + 3]), it->second.setUp) << test << " " << row[k];
                    EXPECT_EQ(plainNumber(row[k + 4]), it->second.used) << test << " " << row[k];
                    ++onPage;
                }
            }
        }
        // Every test read has them all: the evaluated, screened and stopped ones in their sections,
        // the test an input error cut short in a section of its own, which names the error.
        EXPECT_EQ(onPage, book.size());
        for (const TestParameters& tp : r.run.parameters) {
            const auto is = [&](const auto& t) { return t.number == tp.number; };
            if (std::any_of(r.run.tests.begin(), r.run.tests.end(), is) ||
                std::any_of(r.run.screened.begin(), r.run.screened.end(), is) ||
                (r.run.stopped && r.run.stopped->number == tp.number)) {
                continue;
            }
            const std::size_t at = html.find("<section id=\"test-" + std::to_string(tp.number) + "\" class=\"test cut\">");
            ASSERT_NE(at, std::string::npos) << "test " << tp.number;
            ASSERT_FALSE(r.run.notes.inputError.empty());
            EXPECT_LT(html.find(xmlEscape(r.run.notes.inputError), at), html.find("</section>", at));
            ++cutShort;
        }

        // The report's echo of each test, in the order of the tests read.
        const std::vector<std::string> ls = lines(convert(r.report, "CP857", "UTF-8"));
        std::size_t at = 0;
        for (const TestParameters& tp : r.run.parameters) {
            if (tp.setUp.empty()) continue;
            while (at < ls.size() && ls[at].find("ALFN=") == std::string::npos) ++at;
            ASSERT_LT(at, ls.size()) << "no echo of test " << tp.number;
            std::set<std::string> seen;
            for (; at < ls.size() && ls[at].find_first_not_of(' ') != std::string::npos; ++at) {
                for (std::sregex_iterator m(ls[at].begin(), ls[at].end(), assignment), end; m != end; ++m) {
                    std::string name = (*m)[1];
                    if (const auto s = stands.find(name); s != stands.end()) name = s->second;
                    const std::string field = (*m)[4];
                    const auto it = book.find({tp.number, name});
                    ASSERT_NE(it, book.end()) << "test " << tp.number << " echoes " << name;
                    if (field.find('*') != std::string::npos) continue;
                    // A name met again in the block is the base correction's: the value used.
                    const bool again = !seen.insert(name).second;
                    if (again && it->second.used.empty()) continue; // a screened test
                    const float v = again ? it->second.usedValue : it->second.setUpValue;
                    const int d = decimalsIn(plainNumber(field));
                    EXPECT_EQ(plainNumber(decimalField(v, 40, d)), plainNumber(field))
                        << "test " << tp.number << " " << name << (again ? " after the base correction" : "");
                    ++compared;
                }
            }
        }
        // The drift of the load ring the readings table applies: DGR(NRDG) = SLRHC·(T(NRDG) − T(1) + TO).
        for (const TestSnapshot& t : r.run.tests) {
            const auto slrhc = book.find({t.number, "SLRHC"}), to = book.find({t.number, "TO"});
            ASSERT_TRUE(slrhc != book.end() && to != book.end()) << t.number;
            const int n = t.readings;
            const float expected = slrhc->second.usedValue * (t.at("T", n) - t.at("T", 1) + to->second.usedValue);
            EXPECT_NEAR(t.at("DGR", n), expected, 1e-4f * std::max(1.0f, std::fabs(expected))) << "test " << t.number;
        }
        // Test 4 of the example: the echo shows the preliminary drift rate, the evaluation the
        // one of the readings.
        if (data == kExample) {
            const Shown& s = book.at({4, "SLRHC"});
            EXPECT_EQ(s.setUp, "-0.125000");
            EXPECT_EQ(s.used, "-0.185185");
            EXPECT_EQ(s.stage, label("col.stage.readings", Lang::En));
        }
    }
    EXPECT_GT(compared, 0u);
    EXPECT_GT(stagesNamed, 0u);
    EXPECT_GE(cutShort, 2u); // nrdg41, nrdg1_pdatch0
}

// The page writes its numbers by a shorter way than the report's field writer; the digits are
// the same for every float and every number of decimals the tables use.
// A drawing placed in the page: its declaration dropped, the ids in its tags and the references
// to them prefixed, the same words in its texts left alone.
TEST(HtmlPage, DrawingPlacedWithItsIdsPrefixed) {
    const struct {
        std::string_view drawing, placed;
    } cases[] = {
        {"<?xml version=\"1.0\"?>\n<svg><clipPath id=\"a\"/></svg>",
         "<svg><clipPath id=\"t-a\"/></svg>"},
        {"<g clip-path=\"url(#a)\" id=\"b\">url(#a) id=\"c\"</g>",
         "<g clip-path=\"url(#t-a)\" id=\"t-b\">url(#a) id=\"c\"</g>"},
        {"<g data-id=\"x\" fill=\"u(#a)\"/>(id)", "<g data-id=\"x\" fill=\"u(#a)\"/>(id)"},
        {"<g id=\"", "<g id=\"t-"},
        {"<a fill=\"url(#", "<a fill=\"url(#t-"},
        {"", ""},
    };
    for (const auto& c : cases) {
        HtmlDoc doc;
        doc.svg(c.drawing, "t-");
        EXPECT_EQ(doc.str(), c.placed) << c.drawing;
    }
}

// The texts of the elements of one class of a drawing's part (between `open` and the next "</g>"),
// a text's wrapped lines ("...-more") joined again.
std::vector<std::string> drawnTexts(const std::string& figure, const std::string& open) {
    std::vector<std::string> texts;
    const std::size_t at = figure.find(open);
    if (at == std::string::npos) return texts;
    std::string problem;
    const auto els = parseXml(figure.substr(at, figure.find("</g>", at) + 4 - at), problem);
    EXPECT_EQ(problem, "");
    for (const XmlElement& e : els) {
        if (e.name != "text") continue;
        const auto cls = e.attrs.find("class");
        const bool more = cls != e.attrs.end() && cls->second.size() > 5 &&
                          cls->second.compare(cls->second.size() - 5, 5, "-more") == 0;
        if (more && !texts.empty()) texts.back() += " " + e.text;
        else texts.push_back(e.text);
    }
    return texts;
}

// The declarations of each selector of a style sheet's rules (not nested), in the order met.
std::map<std::string, std::string> cssRules(const std::string& css) {
    std::map<std::string, std::string> rules;
    const std::regex rule("([^{}]+)\\{([^{}]*)\\}");
    for (auto it = std::sregex_iterator(css.begin(), css.end(), rule); it != std::sregex_iterator(); ++it) {
        std::stringstream selectors((*it)[1]);
        for (std::string sel; std::getline(selectors, sel, ',');) {
            sel.erase(0, sel.find_first_not_of(" \n"));
            sel.erase(sel.find_last_not_of(" \n") + 1);
            rules[sel] += (*it)[2];
        }
    }
    return rules;
}

// A drawing scaled to a phone's width leaves its legend a few pixels high: the page has the legend
// of every plot once more under it, entry for entry and note for note the drawing's texts, which
// the rules for a narrow screen show in place of the drawing's own; elsewhere, and on paper, the
// drawing keeps its legend and the list is hidden.
TEST(HtmlPage, EveryPlotsLegendReadableOnANarrowScreen) {
    std::vector<std::string> cases = pageCases();
    for (const char* c : {"golden/w0001.dat", "cases/width_zero.dat"}) cases.push_back(testDataPath(c));
    for (const auto& data : cases) {
        SCOPED_TRACE(data);
        const ExportRun r = runWithExport(data);
        for (const Lang lang : {Lang::Tr, Lang::En}) {
            const std::string html = htmlPage(r.run, lang);
            std::size_t figures = 0, notes = 0;
            for (std::size_t at = html.find("<figure"); at != std::string::npos; at = html.find("<figure", at + 1)) {
                ++figures;
                const std::string figure = html.substr(at, html.find("</figure>", at) - at);
                std::vector<std::string> drawn = drawnTexts(figure, "<g class=\"key\">");
                EXPECT_GT(drawn.size(), 3u);
                const auto drawnNotes = drawnTexts(figure, "<g class=\"notes\">");
                notes += drawnNotes.size();
                drawn.insert(drawn.end(), drawnNotes.begin(), drawnNotes.end());
                const std::size_t list = figure.find("<ul class=\"key\">");
                ASSERT_NE(list, std::string::npos);
                // The list follows the drawing.
                EXPECT_LT(figure.find("</svg>"), list);
                std::string problem;
                const auto els = parseXml(figure.substr(list, figure.find("</ul>", list) + 5 - list), problem);
                EXPECT_EQ(problem, "");
                std::vector<std::string> listed;
                for (const XmlElement& e : els) {
                    if (e.name == "li") listed.push_back(e.text);
                }
                EXPECT_EQ(listed, drawn);
            }
            EXPECT_EQ(figures, r.run.tests.size() + (r.run.envelope ? 1u : 0u));
            if (data.find("w0001") != std::string::npos) {
                EXPECT_GT(notes, 0u);
            }

            const std::string style = html.substr(html.find("<style>"), html.find("</style>") - html.find("<style>"));
            const std::size_t narrow = style.find("@media (max-width:");
            const std::size_t print = style.find("@media print");
            ASSERT_NE(narrow, std::string::npos);
            ASSERT_NE(print, std::string::npos);
            auto screen = cssRules(style.substr(0, std::min(narrow, print)));
            auto phone = cssRules(style.substr(style.find('{', narrow) + 1, style.find("\n}", narrow) - style.find('{', narrow)));
            auto paper = cssRules(style.substr(style.find('{', print) + 1));
            EXPECT_NE(screen["ul.key"].find("display: none"), std::string::npos);
            EXPECT_NE(phone["ul.key"].find("display: block"), std::string::npos);
            EXPECT_NE(phone["figure svg g.key"].find("display: none"), std::string::npos);
            EXPECT_NE(phone["figure svg g.notes"].find("display: none"), std::string::npos);
            EXPECT_EQ(paper["ul.key"].find("display: block"), std::string::npos);
            EXPECT_EQ(screen["figure svg g.key"] + paper["figure svg g.key"], "");
        }
    }
}

// The page of a file is written in pieces as it is made: together they are the page made whole.
TEST(HtmlPage, WrittenInPiecesItIsTheSamePage) {
    for (const auto& data : pageCases()) {
        SCOPED_TRACE(data);
        const ExportRun r = runWithExport(data);
        for (const Lang lang : {Lang::Tr, Lang::En}) {
            std::vector<std::string> pieces;
            writeHtmlPage(r.run, lang, [&](std::string_view p) { pieces.emplace_back(p); });
            std::string joined;
            for (const auto& p : pieces) {
                EXPECT_FALSE(p.empty());
                joined += p;
            }
            EXPECT_EQ(joined, htmlPage(r.run, lang));
            if (data == kExample) {
                EXPECT_GT(pieces.size(), 1u);
            }
        }
    }
}

TEST(HtmlPage, NumberTextIsTheReportsFieldWithoutItsBlanks) {
    std::mt19937 bits(15);
    std::vector<float> values = {0.0f, -0.0f, 0.05f, -0.05f, 0.25f, 2.5f, -2.5f, 0.125f, 1.0e12f,
                                 -9.9999e11f, 3.4e38f, 1.0e-30f,
                                 std::numeric_limits<float>::quiet_NaN(),
                                 std::numeric_limits<float>::infinity(),
                                 -std::numeric_limits<float>::infinity()};
    for (int k = 0; k < 200000; ++k) {
        const std::uint32_t b = bits();
        // Half of them anywhere, half of them among the sizes of measured values.
        values.push_back(k % 2 ? std::bit_cast<float>(b)
                               : static_cast<float>(static_cast<int>(b % 2000001) - 1000000) /
                                     static_cast<float>(1 << (b % 11)));
    }
    for (const float v : values) {
        for (int d = 0; d <= 7; ++d) {
            std::string field = decimalField(v, 48, d);
            field.erase(0, field.find_first_not_of(' '));
            std::string text;
            appendDecimalText(text, v, d);
            ASSERT_EQ(text, field) << v << " with " << d << " decimals";
        }
    }
}

TEST(HtmlPage, SaysTheWarningsOfTheRunInWords) {
    const ExportRun stopped = runWithExport(testDataPath("golden/g0016.dat"));
    ASSERT_TRUE(stopped.run.stopped);
    const std::string en = htmlPage(stopped.run, Lang::En);
    EXPECT_NE(en.find(label("html.msg.iteration", Lang::En,
                            {std::to_string(stopped.run.stopped->number)})),
              std::string::npos);
    const ExportRun negative = runWithExport(testDataPath("golden/w0002.dat"));
    ASSERT_FALSE(negative.run.negativeShear.empty());
    const std::string tr = htmlPage(negative.run, Lang::Tr);
    for (const auto& n : negative.run.negativeShear) {
        EXPECT_NE(tr.find(xmlEscape(label("html.msg.negative", Lang::Tr,
                                          {std::to_string(n.test), std::to_string(n.readings)}))),
                  std::string::npos);
    }
}

// The tests and counts of the report's negative-shear warning (written at the end of the run):
// test number -> readings.
std::map<int, int> reportedNegativeShear(const std::string& reportCp857) {
    const std::vector<std::string> ls = lines(convert(reportCp857, "CP857", "UTF-8"));
    std::map<int, int> found;
    for (std::size_t k = 0; k + 4 < ls.size(); ++k) {
        if (ls[k].find("******** UYARI ********") == std::string::npos) continue;
        std::istringstream tests(ls[k + 2]), counts(ls[k + 4]);
        for (int t = 0, n = 0; tests >> t && counts >> n;) found[t] = n;
        break;
    }
    return found;
}

// The warnings of a test as its cells say them: one after the other.
std::string warningsOf(const std::vector<TestDoubt>& doubts) {
    std::string text;
    for (const auto& d : doubts) text += testDoubtText(d, Lang::En);
    return text;
}

// The summary's warnings cell of each test: the last cell of its first row.
std::map<std::string, std::string> summaryWarnings(const ParsedPage& p) {
    std::map<std::string, std::string> warn;
    for (const auto& row : tablesOf(p, "summary", "summary").at(0)->rows) {
        if (row[0].find_first_not_of("0123456789") == std::string::npos) warn[row[0]] = row.back();
    }
    return warn;
}

// The cases an engineer tried, each with the warning it must show: once in the test's section (or
// the envelopes' rows), once in the summary, and no other doubt of its kind. A sentence is found
// by its code's words; `absent` must not be anywhere on the page.
TEST(HtmlPage, EachCraftedCaseShowsItsWarningOnce) {
    struct Case {
        const char* file;
        int test;           // 0: the envelopes
        const char* code;   // the test's doubt, or the fit's warning
        const char* absent; // words no sentence of the page may hold; empty for none
    };
    const Case cases[] = {
        {"cases/width_zero.dat", 2, "not-finite", ""},
        {"golden/g0016.dat", 3, "iteration-limit", ""},
        {"golden/w0001.dat", 4, "peak-after-tau-fell", "may have ended before the peak strength"},
        {"golden/w0001.dat", 1, "negative-shear", ""},
        {"golden/g0020.dat", 0, "convex-power-law", ""},
        {"golden/g0033.dat", 0, "origin-scatter", "passes through both"},
        {"cases/long_title_word.dat", 2, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.test) + " " + c.code);
        const ExportRun r = runWithExport(testDataPath(c.file));
        const std::string html = htmlPage(r.run, Lang::En);
        const auto count = [](const std::string& hay, const std::string& needle) {
            std::size_t n = 0;
            for (std::size_t at = hay.find(needle); at != std::string::npos; at = hay.find(needle, at + 1)) ++n;
            return n;
        };
        // A section's text but its plots (a plot carries its own notes, being a file of its own too).
        const auto section = [&](const std::string& id) {
            const std::size_t at = html.find("<section id=\"" + id + "\"");
            EXPECT_NE(at, std::string::npos) << id;
            if (at == std::string::npos) return std::string();
            std::string body = html.substr(at, html.find("</section>", at) - at);
            for (std::size_t f; (f = body.find("<figure")) != std::string::npos;) {
                body.erase(f, body.find("</figure>", f) + 9 - f);
            }
            return body;
        };
        if (*c.absent) {
            EXPECT_EQ(html.find(c.absent), std::string::npos);
        }
        const auto warn = summaryWarnings(parsePage(html));
        if (c.test == 0) {
            ASSERT_TRUE(r.run.envelope);
            const EnvelopeSnapshot& e = *r.run.envelope;
            // Each stress definition that has it says it once in its row of the fits.
            std::size_t rows = 0;
            for (int j = 1; j <= ENVCOL; ++j) {
                for (const auto& w : e.diagnostics[static_cast<std::size_t>(j)].warnings) {
                    if (fitWarningCode(w.warning) != std::string_view(c.code)) continue;
                    ++rows;
                    const std::string text = xmlEscape(fitWarningText(w, e.testOfRow, Lang::En));
                    EXPECT_GE(count(section("envelope"), text), 1u) << "column " << j;
                }
            }
            EXPECT_GT(rows, 0u);
            continue;
        }
        const auto& doubts = r.run.stopped && r.run.stopped->number == c.test ? r.run.stopped->doubts : [&] {
            for (const auto& t : r.run.tests) {
                if (t.number == c.test) return t.doubts;
            }
            ADD_FAILURE() << "no test " << c.test;
            return std::vector<TestDoubt>{};
        }();
        std::vector<std::string> codes;
        for (const auto& d : doubts) codes.push_back(testDoubtCode(d));
        if (!*c.code) {
            EXPECT_TRUE(codes.empty()) << ::testing::PrintToString(codes);
            EXPECT_EQ(warn.at(std::to_string(c.test)), "");
            continue;
        }
        ASSERT_EQ(std::count(codes.begin(), codes.end(), std::string(c.code)), 1) << ::testing::PrintToString(codes);
        for (const auto& d : doubts) {
            if (testDoubtCode(d) != std::string_view(c.code)) continue;
            const std::string text = testDoubtText(d, Lang::En);
            EXPECT_EQ(count(section("test-" + std::to_string(c.test)), xmlEscape(text)), 1u) << text;
            EXPECT_EQ(count(warn.at(std::to_string(c.test)), text), 1u) << text;
        }
    }
}

// Negative shear is noted for the tests the report's warning names, with its count, and for no
// other: in the snapshot of each test, the test's section and the summary.
TEST(HtmlPage, NotesNegativeShearForTheTestsTheReportWarnsOf) {
    std::size_t noted = 0, clear = 0;
    for (const char* name : {"w0001", "w0002", "g0016", "g0026"}) {
        SCOPED_TRACE(name);
        const ExportRun r = runWithExport(testDataPath(std::string("golden/") + name + ".dat"));
        const std::map<int, int> reported = reportedNegativeShear(r.report);
        // Each test once, in file order, as the report lists them.
        std::vector<std::pair<int, int>> listed;
        for (const auto& n : r.run.negativeShear) listed.emplace_back(n.test, n.readings);
        EXPECT_EQ(listed, (std::vector<std::pair<int, int>>(reported.begin(), reported.end())));
        const std::string html = htmlPage(r.run, Lang::En);
        const ParsedPage p = parsePage(html);
        const auto warn = summaryWarnings(p);
        for (const auto& t : r.run.tests) {
            const auto it = reported.find(t.number);
            const int count = it == reported.end() ? 0 : it->second;
            EXPECT_EQ(t.negativeShear, count) << "test " << t.number;
            const std::string note = testDoubtText(TestDoubt::of(TestWarning::NegativeShear, count), Lang::En);
            const std::size_t section = html.find("<section id=\"test-" + std::to_string(t.number) + "\"");
            ASSERT_NE(section, std::string::npos);
            const std::string body = html.substr(section, html.find("</section>", section) - section);
            EXPECT_EQ(body.find(xmlEscape(note)) != std::string::npos, count > 0) << "test " << t.number;
            // The summary's cell holds it among the test's other warnings.
            EXPECT_EQ(warn.at(std::to_string(t.number)).find(note) != std::string::npos, count > 0)
                << "test " << t.number;
            EXPECT_EQ(warn.at(std::to_string(t.number)), warningsOf(t.doubts)) << "test " << t.number;
            ++(count > 0 ? noted : clear);
        }
    }
    EXPECT_GE(noted, 2u);
    EXPECT_GE(clear, 5u);
}

// The test the iteration limit stopped carries the negative shear the run counted for it, and not
// that of a test before it (no reference case stops after negative shear: the run's record is
// made by hand).
TEST(HtmlPage, TheStoppedTestHasItsOwnNegativeShear) {
    const std::string note = testDoubtText(TestDoubt::of(TestWarning::NegativeShear, 4), Lang::En);
    for (const int negative : {3, 2}) {
        SCOPED_TRACE(negative);
        auto r = std::make_unique<TestRecord>();
        r->ITEST = 3;
        r->NRDG = 5;
        r->NNEGT = 1;
        r->NEGTST[1] = negative;
        r->NEGCNT[1] = 4;
        ExportCollector collector;
        collector.testRead(*r);
        collector.iterationLimit(*r);
        const RunExport& run = collector.result();
        ASSERT_TRUE(run.stopped);
        EXPECT_EQ(warningsOf(run.stopped->doubts).find(note) != std::string::npos, negative == 3);
        const auto warn = summaryWarnings(parsePage(htmlPage(run, Lang::En)));
        EXPECT_EQ(warn.at("3").find(note) != std::string::npos, negative == 3) << warn.at("3");
    }
}

// The rows of the peak and the end of test are marked in every readings table of a test, and no
// other row.
TEST(HtmlPage, MarksThePeakAndEndOfTestRowsOfTheReadings) {
    std::size_t apart = 0;
    for (const auto& data : pageCases()) {
        SCOPED_TRACE(data);
        const ExportRun r = runWithExport(data);
        const ParsedPage p = parsePage(htmlPage(r.run, Lang::En));
        for (const auto& t : r.run.tests) {
            apart += t.peak != t.end ? 1 : 0;
            for (const PageTable* table : tablesOf(p, "test-" + std::to_string(t.number), "readings")) {
                std::set<std::string> marked;
                for (std::size_t k = 0; k < table->rows.size(); ++k) {
                    // "mark peak", "mark end" or both; the row's number after its marks ▲ ■.
                    if (table->rowClasses[k].rfind("mark", 0) != 0) continue;
                    const std::string& no = table->rows[k][0];
                    marked.insert(no.substr(no.find_last_of(' ') + 1));
                    EXPECT_EQ(no.find("▲") != std::string::npos, table->rowClasses[k].find("peak") != std::string::npos);
                    EXPECT_EQ(no.find("■") != std::string::npos, table->rowClasses[k].find("end") != std::string::npos);
                }
                EXPECT_EQ(marked, (std::set<std::string>{std::to_string(t.peak), std::to_string(t.end)}))
                    << "test " << t.number;
            }
        }
    }
    EXPECT_GT(apart, 3u); // peak and end of test on readings of their own
}

// The printed form of a readings table: one line of text per reading, in columns.
struct PrintedTable {
    std::vector<std::string> lines;      // tags removed, entities undone, a character a byte
    std::vector<std::string> lineClass;  // the class of the span a line is in, else ""
};

std::vector<PrintedTable> printedTables(const std::string& html) {
    std::vector<PrintedTable> out;
    const std::string open = "<pre class=\"printed\"";
    for (std::size_t at = html.find(open); at != std::string::npos; at = html.find(open, at + 1)) {
        const std::size_t from = html.find('>', at) + 1, to = html.find("</pre>", at);
        PrintedTable& t = out.emplace_back();
        std::string line, cls, lineClass; // the span open now, and the one a line began or opened
        for (std::size_t i = from; i < to; ++i) {
            const char c = html[i];
            if (c == '<') {
                const std::size_t end = html.find('>', i);
                const std::string tag = html.substr(i, end - i + 1);
                if (tag.rfind("<span class=\"", 0) == 0) cls = lineClass = tag.substr(13, tag.size() - 15);
                if (tag == "</span>") cls.clear();
                i = end;
            } else if (c == '&') {
                const std::size_t end = html.find(';', i);
                const std::string entity = html.substr(i, end - i + 1);
                line += entity == "&amp;" ? '&' : entity == "&lt;" ? '<' : entity == "&gt;" ? '>' : '"';
                i = end;
            } else if (c == '\n') {
                t.lines.push_back(line);
                t.lineClass.push_back(lineClass);
                line.clear();
                lineClass = cls;
            } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
                line += static_cast<unsigned char>(c) < 0x80 ? c : '#'; // ▲, ■, ², · take one column
            }
        }
        if (!line.empty()) {
            t.lines.push_back(line);
            t.lineClass.push_back(lineClass);
        }
    }
    return out;
}

std::string asColumns(std::string_view utf8) {
    std::string out;
    for (const char c : utf8) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) out += static_cast<unsigned char>(c) < 0x80 ? c : '#';
    }
    return out;
}

// Each readings table is followed by its printed form, which holds its caption, its quantities
// with their units and every value of every reading right-aligned under its quantity, blank where
// the table is, with the peak and end-of-test lines marked as the table's rows are.
TEST(HtmlPage, PrintedReadingsAreTheTablesInColumns) {
    std::vector<std::string> cases = pageCases();
    cases.push_back(testDataPath("cases/huge_stresses.dat")); // values of millions of kPa
    for (const auto& data : cases) {
        SCOPED_TRACE(data);
        const ExportRun r = runWithExport(data);
        for (const Lang lang : {Lang::Tr, Lang::En}) {
            const std::string html = htmlPage(r.run, lang);
            const ParsedPage p = parsePage(html);
            const std::vector<PrintedTable> printed = printedTables(html);
            std::vector<const PageTable*> tables;
            std::vector<std::string> captions;
            for (const auto& t : r.run.tests) {
                const auto ofTest = tablesOf(p, "test-" + std::to_string(t.number), "readings");
                for (std::size_t k = 0; k < ofTest.size(); ++k) {
                    tables.push_back(ofTest[k]);
                    captions.push_back(label("html.readings.caption", lang,
                                             {std::to_string(t.number), std::to_string(k + 1),
                                              std::to_string(ofTest.size())}));
                }
            }
            ASSERT_EQ(printed.size(), tables.size());
            for (std::size_t k = 0; k < tables.size(); ++k) {
                SCOPED_TRACE(captions[k]);
                const PageTable& table = *tables[k];
                const PrintedTable& text = printed[k];
                ASSERT_EQ(text.lines.size(), 3 + table.rows.size());
                EXPECT_EQ(text.lines[0], asColumns(captions[k]));
                // Where each quantity's column ends: where its name ends on the names line.
                const std::string& names = text.lines[1];
                std::vector<std::size_t> ends;
                const std::string readingNo = asColumns(label("html.col.readingNo", lang));
                EXPECT_EQ(names.rfind(readingNo, 0), 0u);
                std::size_t cursor = readingNo.size();
                for (std::size_t c = 1; c < table.headers.size(); ++c) {
                    // A header's text is its name followed by "(unit)".
                    const std::string header = asColumns(table.headers[c]);
                    const std::string name = header.substr(0, header.find('('));
                    const std::size_t at = names.find(" " + name, cursor);
                    ASSERT_NE(at, std::string::npos) << name;
                    cursor = at + 1 + name.size();
                    ends.push_back(cursor);
                    const std::string unit = header.substr(name.size());
                    if (!unit.empty()) {
                        EXPECT_EQ(text.lines[2].substr(cursor - unit.size(), unit.size()), unit);
                    }
                }
                for (std::size_t i = 0; i < table.rows.size(); ++i) {
                    const std::vector<std::string>& cells = table.rows[i];
                    const std::string& line = text.lines[3 + i];
                    ASSERT_EQ(cells.size(), ends.size() + 1);
                    EXPECT_EQ(line.rfind(asColumns(cells[0]) + " ", 0), 0u) << line;
                    EXPECT_EQ(text.lineClass[3 + i], table.rowClasses[i]) << line;
                    std::size_t start = asColumns(cells[0]).size();
                    for (std::size_t c = 0; c < ends.size(); ++c) {
                        const std::string field = line.substr(start, ends[c] - start);
                        const std::string value = cells[c + 1];
                        // The value at the right of its column, a blank at least before it.
                        EXPECT_EQ(field.substr(field.size() - std::min(field.size(), value.size())), value) << line;
                        EXPECT_EQ(field.find_first_not_of(' '), value.empty() ? std::string::npos
                                                                             : field.size() - value.size())
                            << line;
                        start = ends[c];
                    }
                    EXPECT_EQ(line.size(), ends.back()) << line;
                }
            }
        }
    }
}

// What the summary and the warnings section say of a run: a screened test with the count of the
// readings its screening flagged (and nothing when none was), the test the iteration limit stopped
// with its negative shear, and an input error that ended the run.
TEST(HtmlPage, SaysEachWarningWhereItBelongs) {
    // Screened tests: the count is the screening table's rows.
    for (const std::string& data : {pageCases()[0], testDataPath("golden/g0026.dat")}) {
        SCOPED_TRACE(data);
        const ExportRun r = runWithExport(data);
        ASSERT_FALSE(r.run.screened.empty());
        const ParsedPage p = parsePage(htmlPage(r.run, Lang::En));
        const auto warn = summaryWarnings(p);
        for (const auto& x : r.run.screened) {
            const auto table = tablesOf(p, "test-" + std::to_string(x.number), "screening");
            const std::size_t rows = table.empty() ? 0 : table[0]->rows.size();
            EXPECT_EQ(rows, x.flagged.size());
            EXPECT_EQ(warn.at(std::to_string(x.number)),
                      rows == 0 ? ""
                                : testDoubtText(TestDoubt::of(TestWarning::Flagged, static_cast<int>(rows)), Lang::En));
        }
    }

    // The stopped test's negative shear, in its summary row and not in another's (the runs of the
    // reference cases that stop show none: it is added to one).
    ExportRun stopped = runWithExport(testDataPath("golden/g0016.dat"));
    ASSERT_TRUE(stopped.run.stopped);
    const int halted = stopped.run.stopped->number;
    stopped.run.negativeShear = {{halted - 1, 2}, {halted, 3}};
    stopped.run.stopped->doubts.push_back(TestDoubt::of(TestWarning::NegativeShear, 3));
    const auto warn = summaryWarnings(parsePage(htmlPage(stopped.run, Lang::En)));
    ASSERT_GE(warn.size(), 2u);
    for (const auto& [test, text] : warn) {
        std::string expected;
        if (test == std::to_string(halted)) {
            expected = warningsOf(stopped.run.stopped->doubts);
            EXPECT_NE(text.find(testDoubtText(TestDoubt::of(TestWarning::NegativeShear, 3), Lang::En)), std::string::npos);
            EXPECT_NE(text.find("Iteration limit"), std::string::npos);
        } else {
            for (const auto& t : stopped.run.tests) {
                if (std::to_string(t.number) == test) expected = warningsOf(t.doubts);
            }
        }
        EXPECT_EQ(text, expected) << "test " << test;
    }

    // An input error in test 3 of the example: the tests before it, and the error said in the
    // warnings section in the run's words.
    ScratchDir dir;
    std::string data = readFile(kExample);
    std::size_t line42 = 0; // test 3, record 4: ALFN in columns 1-8
    for (int k = 1; k < 42; ++k) line42 = data.find('\n', line42) + 1;
    data.replace(line42, 8, "     3x.");
    dir.write("d.dat", data);
    const RunResult run = runWithArgs(dir, {"--lang", "en", "--html", "p.html", "d.dat", "o.out"}, "o.out");
    ASSERT_EQ(run.status, 1) << run.errors;
    std::string error = run.errors.substr(0, run.errors.find('\n'));
    ASSERT_NE(error.find(": error: "), std::string::npos) << run.errors;
    const ParsedPage p = parsePage(readFile(dir.path() / "p.html"));
    EXPECT_NE(std::find(p.sections.begin(), p.sections.end(), "messages"), p.sections.end());
    std::vector<std::string> items;
    bool inMessages = false;
    for (const auto& e : p.elements) {
        if (e.name == "section") inMessages = e.attrs.count("id") && e.attrs.at("id") == "messages";
        if (inMessages && e.name == "li") items.push_back(e.text);
    }
    EXPECT_EQ(items, std::vector<std::string>{label("html.msg.inputError", Lang::En, {error})});
    EXPECT_NE(std::find(p.sections.begin(), p.sections.end(), "test-2"), p.sections.end());
    EXPECT_EQ(std::find(p.sections.begin(), p.sections.end(), "test-3"), p.sections.end());
}

// With --html on the command line: the report is the same bytes, the page is created and never
// replaces a file, and SOURCE_DATE_EPOCH makes it reproducible.
TEST(HtmlPage, CommandLineCreatesThePageReproduciblyAndNeverOverwrites) {
    ScratchDir dir;
    dir.write("d.dat", readFile(kExample));
    const RunResult plain = runWithArgs(dir, {"d.dat", "plain.out"}, "plain.out");
    ::setenv("SOURCE_DATE_EPOCH", "1767225600", 1); // 2026-01-01T00:00:00Z
    const RunResult one = runWithArgs(dir, {"--html", "one.html", "d.dat", "o.out"}, "o.out");
    fs::create_directory(dir.path() / "b");
    dir.write("b/d.dat", readFile(kExample));
    const RunResult two = runWithArgs(dir, {"--html=b/one.html", "b/d.dat", "b/o.out"}, "b/o.out");
    ::unsetenv("SOURCE_DATE_EPOCH");
    ASSERT_EQ(one.status, 0) << one.errors;
    ASSERT_EQ(two.status, 0) << two.errors;
    EXPECT_EQ(one.report.substr(one.report.find('\n')), plain.report.substr(plain.report.find('\n')));
    EXPECT_EQ(one.console, plain.console);
    const std::string page = readFile(dir.path() / "one.html");
    EXPECT_NE(page.find("01.01.2026 00:00 UTC"), std::string::npos);
    std::string other = readFile(dir.path() / "b/one.html");
    // The same run on the same file names but for the folder: the same bytes but for the names.
    for (const std::string from : {"b/d.dat", "b/o.out"}) {
        for (auto at = other.find(from); at != std::string::npos; at = other.find(from, at)) {
            other.replace(at, from.size(), from.substr(2));
        }
    }
    EXPECT_EQ(other, page);

    // A page that exists stops the run before the report is made and is left as it is.
    dir.write("taken.html", "mine");
    const RunResult taken = runWithArgs(dir, {"--html", "taken.html", "d.dat", "t.out"}, "t.out");
    EXPECT_EQ(taken.status, 1);
    EXPECT_NE(taken.errors.find("taken.html"), std::string::npos) << taken.errors;
    EXPECT_FALSE(taken.reportWritten);
    EXPECT_EQ(readFile(dir.path() / "taken.html"), "mine");
    // So does a folder that is not there.
    const RunResult nowhere =
        runWithArgs(dir, {"--lang", "en", "--html", "no/such/p.html", "d.dat", "n.out"}, "n.out");
    EXPECT_EQ(nowhere.status, 1);
    EXPECT_EQ(nowhere.errors, "kamkes: cannot create 'no/such/p.html': No such file or directory\n");
    EXPECT_FALSE(nowhere.reportWritten);
    // Nor can the page be the report or the data file.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--html", "d.dat", "d.dat", "u.out"},
          std::vector<std::string>{"--html", "v.out", "d.dat", "v.out"}}) {
        const RunResult r = runWithArgs(dir, args, "none");
        EXPECT_EQ(r.status, 1) << args[1];
    }
    EXPECT_EQ(readFile(dir.path() / "d.dat"), readFile(kExample));

    const RunResult usage = runWithArgs(dir, {"--html", "x.html"}, "none");
    EXPECT_EQ(usage.status, 2);
    const RunResult empty = runWithArgs(dir, {"--html=", "d.dat", "w.out", "--lang=en"}, "w.out");
    EXPECT_EQ(empty.status, 2);
    EXPECT_NE(empty.errors.find("'--html' needs a file name"), std::string::npos) << empty.errors;
}

} // namespace
} // namespace kamkes::test
