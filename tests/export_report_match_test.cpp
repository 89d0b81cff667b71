// The spreadsheet files against the report of the same run: every number of the CSV files, written
// with the report's field writer, is the text of the report's field; every blank field of the
// report is an empty cell. Run over the example data file, every reference case and the small
// cases of tests/data/cases.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sys/wait.h>
#include <string>
#include <vector>

#include "csv/csv_export.h"
#include "e2e_support.h"
#include "export_support.h"
#include "report/cp857.h"
#include "report/field.h"
#include "report/table_catalogue.h"
#include "workbook/run_workbook.h"
#include "workbook/workbook.h"
#include "workbook/xlsx_file.h"

namespace kamkes::test {
namespace {

struct Field {
    std::string name; // CSV header without its unit
    int start;        // first column in the report line
    int width;
    int decimals; // -1: integer field
    Shown shown = Shown::Always; // where the report's table leaves the cell blank
};

// The fields of a row of a reading table, from the table catalogue; `lateral`: a reading with a
// lateral load.
std::vector<Field> rowFields(TableId id, bool lateral) {
    std::vector<Field> fields;
    int column = 1;
    for (const TableColumn& c : readingTable(id).columns) {
        const CellFormat f = !lateral && c.withoutLateral.width > 0 ? c.withoutLateral : c.format;
        column += f.lead;
        const bool whole = std::holds_alternative<IArr RecordCore::*>(c.member);
        fields.push_back({c.quantity, column, f.width, whole ? -1 : f.decimals, c.shown});
        column += f.width;
    }
    return fields;
}

// "ÇİZELGE 4" against tests.csv.
std::vector<Field> table4Fields() {
    std::vector<Field> fields;
    int column = 1;
    for (const TestColumn& c : table4Columns()) {
        column += c.format.lead;
        const char* at = c.at == AtReading::Peak ? "(IMAXP)" : "(IENDTS)";
        fields.push_back({std::string(c.quantity) + at, column, c.format.width, c.format.decimals});
        column += c.format.width;
    }
    return fields;
}

// A row of the collected-values table of the envelope analysis against tests.csv.
std::vector<Field> collectedFields() {
    std::vector<Field> fields;
    int column = 1;
    for (const CollectedColumn& c : collectedColumns()) {
        column += c.format.lead;
        fields.push_back({c.quantity, column, c.format.width, c.format.decimals});
        column += c.format.width;
    }
    return fields;
}

// A CSV file read into records addressed by header name (without the unit).
struct Csv {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
    std::map<std::string, std::size_t> index;

    explicit Csv(const std::string& text) {
        auto all = parseCsv(text);
        if (all.empty()) return;
        header = all.front();
        rows.assign(all.begin() + 1, all.end());
        for (std::size_t k = 0; k < header.size(); ++k) {
            std::string name = header[k].substr(0, header[k].find(" ("));
            index[name] = k;
        }
    }
    const std::string& cell(std::size_t row, const std::string& name) const {
        const auto it = index.find(name);
        if (it == index.end()) ADD_FAILURE() << "no column " << name;
        return rows.at(row).at(it == index.end() ? 0 : it->second);
    }
};

std::string padded(const std::string& line, std::size_t n) {
    std::string s = line;
    if (s.size() < n) s.resize(n, ' ');
    return s;
}

std::string expectedField(const std::string& cell, const Field& f) {
    const float v = std::strtof(cell.c_str(), nullptr);
    if (f.decimals < 0) return integerField(std::atoll(cell.c_str()), f.width);
    return decimalField(v, f.width, f.decimals);
}

// Whether a table of the report shows a cell with this rule at a reading, read off the readings
// file: the cells of PGRDG, DEFSUP, GRADQ and GRDQC are empty exactly where no table shows them.
bool shownInTable(Shown rule, const Csv& csv, std::size_t row) {
    switch (rule) {
    case Shown::Always: return true;
    case Shown::GaugeReading: return !csv.cell(row, "PGRDG").empty();
    case Shown::LateralLoad: return !csv.cell(row, "DEFSUP").empty();
    case Shown::LateralAndAngle: return !csv.cell(row, "GRADQ").empty();
    case Shown::AnyLateralLoad: return !csv.cell(row, "GRDQC").empty();
    }
    return true;
}

// The most decimals the report prints each quantity with, by CSV file and column ("tests.csv"
// and "DVOVDU(IMAXP)"), counted off the report's own fields; "collected" for the envelope's table of
// the collected values, whose columns are in tests.csv too.
using DecimalsSeen = std::map<std::pair<std::string, std::string>, int>;

// Checks every field of a report line against a CSV record (of the file `csvName`), and notes in
// `seen` the decimals of every field printed with a point.
void expectRow(const std::string& reportLine, const Csv& csv, std::size_t row,
               const std::vector<Field>& fields, const std::string& where, DecimalsSeen* seen,
               const char* csvName) {
    const std::string line = padded(reportLine, 140);
    for (const auto& f : fields) {
        const std::string& cell = csv.cell(row, f.name);
        const std::string shown = line.substr(static_cast<std::size_t>(f.start - 1),
                                              static_cast<std::size_t>(f.width));
        if (!shownInTable(f.shown, csv, row)) {
            EXPECT_EQ(shown, std::string(static_cast<std::size_t>(f.width), ' '))
                << where << " " << f.name << ": the table leaves this cell blank";
        } else if (cell.empty()) {
            EXPECT_EQ(shown, std::string(static_cast<std::size_t>(f.width), ' '))
                << where << " " << f.name << ": empty cell but the report shows a value";
        } else {
            EXPECT_EQ(shown, expectedField(cell, f)) << where << " " << f.name << " = " << cell;
            const std::size_t point = shown.find('.');
            if (seen && f.decimals >= 0 && point != std::string::npos && shown.find('*') == std::string::npos) {
                const int d = static_cast<int>(shown.find_last_not_of(' ') - point);
                int& most = (*seen)[{csvName, f.name}];
                most = std::max(most, d);
            }
        }
    }
}

// Index of the next line at or after `from` that holds only the given title (code page 857).
std::size_t findTitle(const std::vector<std::string>& ls, std::size_t from, const char* title) {
    const std::string t = toCp857(title);
    for (std::size_t k = from; k < ls.size(); ++k) {
        const auto b = ls[k].find_first_not_of(' ');
        if (b != std::string::npos && ls[k].compare(b, t.size(), t) == 0 &&
            ls[k].find_last_not_of(' ') == b + t.size() - 1)
            return k;
    }
    return std::string::npos;
}

// Every number of the CSV files of a run against the report's fields; `seen` (when given) gets the
// decimals of the report's fields.
void compareWithReport(const ExportRun& r, DecimalsSeen* seen) {
    const RunExport& run = r.run;
    const auto ls = lines(r.report);
    const Csv readings(readingsCsv(run));
    const Csv tests(testsCsv(run));

    // Structure: one column per table quantity, one record per reading and per test.
    ASSERT_EQ(readings.header.size(), readingColumns().size() + 2);
    std::size_t expectedRows = 0;
    for (const auto& t : run.tests) expectedRows += static_cast<std::size_t>(t.readings);
    ASSERT_EQ(readings.rows.size(), expectedRows);
    ASSERT_EQ(tests.rows.size(), run.tests.size());
    for (const auto& rec : readings.rows) ASSERT_EQ(rec.size(), readings.header.size());
    for (const auto& rec : tests.rows) ASSERT_EQ(rec.size(), tests.header.size());

    std::size_t cursor = 0, first = 0;
    for (std::size_t k = 0; k < run.tests.size(); ++k) {
        const TestSnapshot& t = run.tests[k];
        const std::string where = "test " + std::to_string(t.number);
        EXPECT_EQ(readings.cell(first, "DENEY NO"), std::to_string(t.number));
        EXPECT_EQ(tests.cell(k, "IMAXP"), std::to_string(t.peak));
        EXPECT_EQ(tests.cell(k, "IENDTS"), std::to_string(t.end));
        const auto table = [&](TableId id, int headerLines) {
            const char* title = readingTable(id).title;
            const std::size_t at = findTitle(ls, cursor, title);
            ASSERT_NE(at, std::string::npos) << where << ": no " << title;
            const std::size_t rows = at + static_cast<std::size_t>(headerLines) - 3;
            for (int i = 1; i <= t.readings; ++i) {
                const std::size_t rec = first + static_cast<std::size_t>(i - 1);
                const bool lateral = shownInTable(Shown::LateralLoad, readings, rec);
                EXPECT_EQ(readings.cell(rec, "OKUMA NO"), std::to_string(i));
                expectRow(ls.at(rows + static_cast<std::size_t>(i)), readings, rec,
                          rowFields(id, lateral),
                          where + " " + title + " reading " + std::to_string(i), seen, "readings.csv");
            }
            cursor = rows + static_cast<std::size_t>(t.readings) + 1;
        };
        const bool summary = t.PAROUT == 6.0f || t.PAROUT == 7.0f;
        if (summary) table(TableId::Summary, 9);
        else if (t.PAROUT != 8.0f) {
            table(TableId::Table1, 9);
            table(TableId::Table2, 9);
            table(TableId::Table3, 11);
        }
        if (t.PAROUT != 7.0f && t.PAROUT != 8.0f) {
            const std::size_t at = findTitle(ls, cursor, "ÇİZELGE 4");
            ASSERT_NE(at, std::string::npos) << where;
            expectRow(ls.at(at + 12), tests, k, table4Fields(), where + " ÇİZELGE 4", seen, "tests.csv");
            cursor = at + 13;
        }
        first += static_cast<std::size_t>(t.readings);
    }

    // The tests collected for the envelopes are numbered in test order, whether or not the
    // analysis runs at the end; a test that was not collected has no row.
    int collected = 0;
    for (std::size_t k = 0; k < run.tests.size(); ++k) {
        const int row = run.tests[k].envelopeRow;
        const std::string& cell = tests.cell(k, "ZARF SATIRI");
        if (row == 0) {
            EXPECT_EQ(cell, "") << "test " << run.tests[k].number << " was not collected";
            continue;
        }
        EXPECT_EQ(row, ++collected);
        EXPECT_EQ(cell, std::to_string(row));
    }

    // The envelope analysis: the collected values of every collected test, then the fits.
    const Csv envelope(envelopeCsv(run));
    ASSERT_EQ(envelope.header.size(), 21u);
    const std::string dvdu = toCp857("DV/DU  FI(der)");
    if (!run.envelope) {
        EXPECT_TRUE(envelope.rows.empty());
        EXPECT_EQ(r.report.find(toCp857("KORELASYON")), std::string::npos);
        EXPECT_EQ(r.report.find(dvdu), std::string::npos);
        return;
    }
    ASSERT_EQ(envelope.rows.size(), 6u);
    std::size_t head = 0;
    while (head < ls.size() && ls[head].find(dvdu) == std::string::npos) ++head;
    ASSERT_LT(head, ls.size());
    for (std::size_t k = 0; k < run.tests.size(); ++k) {
        const int row = run.tests[k].envelopeRow;
        if (row == 0) continue;
        expectRow(ls.at(head + 1 + static_cast<std::size_t>(row)), tests, k, collectedFields(),
                  "collected row " + std::to_string(row), seen, "collected");
    }
    EXPECT_EQ(static_cast<std::size_t>(collected), run.envelope->testOfRow.size());

    // The result lines by their label in the report, the fit line and the envelope.csv column.
    struct ResultLine {
        const char* label;
        const char* fit;
        const char* column;
    };
    const ResultLine results[] = {
        {" C = 0 İÇİN KORELASYON KATSAYISI  :", "origin.COFORG", "COFORG"},
        {" ORİJİNDEN GEÇEN KIR.ÇİZ.PHI (deg):", "origin.PHI", "PHI"},
        {" C, Fİ İÇİN KORELASYON K.S, COFCOR:", "linear.COFCOR", "COFCOR"},
        {" NORMAL DOĞRUSAL REGR,COHESN (kPa):", "linear.COHESN", "COHESN"},
        {"                      PHILRG (der):", "linear.PHILRG", "PHILRG"},
        {" ÜSLÜ KIRIL.ÇİZ.: KOREL. KATSAYISI:", "power.COFCOR", "COFCOR ÜSLÜ"},
        {"                            ACONST:", "power.ACONST", "ACONST"},
        {"                            BEXPNT:", "power.BEXPNT", "BEXPNT"},
    };
    for (const auto& res : results) {
        const std::string label = toCp857(res.label);
        std::size_t at = head;
        while (at < ls.size() && ls[at].compare(0, label.size(), label) != 0) ++at;
        const bool printed = at < ls.size();
        for (std::size_t j = 0; j < 6; ++j) {
            const std::string& cell = envelope.cell(j, res.column);
            EXPECT_EQ(cell.empty(), !printed) << res.column << " column " << j + 1;
            if (!printed || cell.empty()) continue;
            const FitLine& fit = fitLine(res.fit);
            ASSERT_STREQ(fit.key, res.fit);
            int start = static_cast<int>(toCp857(res.label).size()) + 1 + fit.first.lead;
            int width = fit.first.width;
            for (std::size_t k = 1; k <= j; ++k) {
                start += width + fit.next.lead;
                width = fit.next.width;
            }
            expectRow(ls[at], envelope, j, {Field{res.column, start, width, fit.next.decimals}},
                      std::string(res.column) + " column " + std::to_string(j + 1), seen, "envelope.csv");
        }
    }
}

class ExportMatchesReport : public ::testing::TestWithParam<std::string> {};

TEST_P(ExportMatchesReport, EveryCsvNumberIsTheReportsField) { compareWithReport(runWithExport(GetParam()), nullptr); }

std::vector<std::string> dataFiles() {
    std::vector<std::string> files{std::string(KAMKES_TEST_DATA) + "/../../examples/example.dat"};
    for (const char* folder : {"golden", "cases"}) {
        for (const auto& e : std::filesystem::directory_iterator(testDataPath(folder))) {
            if (e.path().extension() == ".dat") files.push_back(e.path().string());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

INSTANTIATE_TEST_SUITE_P(DataFiles, ExportMatchesReport, ::testing::ValuesIn(dataFiles()),
                         [](const auto& info) {
                             return std::filesystem::path(info.param).stem().string();
                         });

// The workbook shows every number of a quantity with the most decimals the result tables of the
// report print it with, and a quantity that only the table of collected values prints (the friction
// angle) with that table's (counted off the report's fields of every case); NaN and infinities are
// aligned like numbers. Its cells read back with openpyxl.
TEST(WorkbookFormats, EveryQuantityWithTheMostDecimalsTheReportPrintsItWith) {
    if (std::string(KAMKES_PYTHON).empty()) GTEST_SKIP() << "python3 is not installed";
    DecimalsSeen seen;
    for (const auto& path : dataFiles()) compareWithReport(runWithExport(path), &seen);
    // the columns of single quantities that no other test reads back
    for (const auto& [file, name] : {std::pair{"collected", "FI(IMAXP)"}, {"collected", "FI(IENDTS)"},
                                     {"readings.csv", "SLATLD"}, {"envelope.csv", "PHI"}}) {
        EXPECT_EQ(seen.count({file, name}), 1u) << file << " " << name;
    }

    ScratchDir dir;
    std::string books;
    for (const char* name : {"example", "g0009", "g0020"}) {
        const std::string data = std::string(name) == "example" ? std::string(KAMKES_SOURCE_DIR) + "/examples/example.dat"
                                                                : testDataPath(std::string("golden/") + name + ".dat");
        dir.write(std::string(name) + ".xlsx", xlsxPackage(runWorkbook(runWithExport(data).run, Lang::Tr)));
        books += std::string(" ") + name + ".xlsx";
    }
    const std::string cmd = "cd " + quoted(dir.path().string()) + " && " + quoted(KAMKES_PYTHON) + " " +
                            quoted(std::string(KAMKES_SOURCE_DIR) + "/tests/xlsx_cell_formats.py") + books + " >formats.txt";
    const int status = std::system(cmd.c_str());
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77) GTEST_SKIP() << "python3-openpyxl is not installed";
    ASSERT_EQ(status, 0);
    // The sheets at a glance first: the tests' sheet holds their values at the peak.
    const char* csvOfSheet[] = {nullptr, "tests.csv", "tests.csv", "readings.csv", "envelope.csv"};
    const std::size_t glanceTests = 1;
    std::size_t compared = 0;
    for (const std::string& line : lines(readFile(dir.path() / "formats.txt"))) {
        std::vector<std::string> f;
        std::size_t from = 0;
        for (std::size_t at; (at = line.find('\t', from)) != std::string::npos; from = at + 1) f.push_back(line.substr(from, at - from));
        f.push_back(line.substr(from));
        ASSERT_EQ(f.size(), 6u) << line;
        const std::string& kind = f[3];
        const std::string& format = f[4];
        if (kind == "notfinite") {
            EXPECT_EQ(f[5], "right") << line;
            continue;
        }
        const std::size_t sheet = std::stoul(f[1]);
        if (sheet >= std::size(csvOfSheet) || csvOfSheet[sheet] == nullptr) continue;
        std::string name = f[2].substr(0, f[2].find(" ("));
        if (sheet == glanceTests) name += "(IMAXP)";
        auto it = seen.find({csvOfSheet[sheet], name});
        if (it == seen.end() && csvOfSheet[sheet] == std::string("tests.csv")) it = seen.find({"collected", name});
        if (it == seen.end()) continue; // not a number the report prints with a point
        EXPECT_EQ(format, it->second == 0 ? "0" : "0." + std::string(static_cast<std::size_t>(it->second), '0')) << line;
        ++compared;
    }
    EXPECT_GT(compared, 40u);
}

} // namespace
} // namespace kamkes::test
