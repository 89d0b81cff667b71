// The texts of the exports in two languages: one table holds every key the program uses, in both
// languages, and an export in one language carries no label of the other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <limits>
#include <regex>
#include <set>
#include <sstream>

#include "csv/csv_export.h"
#include "e2e_support.h"
#include "export/export_names.h"
#include "export/fit_warning_text.h"
#include "export/labels.h"
#include "export_support.h"
#include "html/html_page.h"
#include "plot/envelope_plot.h"
#include "plot/shear_test_plot.h"
#include "plot/svg.h"
#include "report/table_catalogue.h"
#include "workbook/run_workbook.h"

namespace kamkes::test {
namespace {

namespace fs = std::filesystem;

const std::string kExample = std::string(KAMKES_SOURCE_DIR) + "/examples/example.dat";

std::vector<LabelEntry> table() {
    std::size_t n = 0;
    const LabelEntry* t = labelTable(n);
    return {t, t + n};
}

// Every string literal of the program's sources that looks like a key of the table.
std::set<std::string> keysInSources() {
    static const std::regex key(R"re("((unit|col|env|plot|html|xlsx|ags|doubt|gloss)\.[^"\s]+)")re");
    std::set<std::string> keys;
    for (const auto& f : fs::recursive_directory_iterator(fs::path(KAMKES_SOURCE_DIR) / "src")) {
        if (f.path().extension() != ".cpp" || f.path().filename() == "labels.cpp") continue;
        const std::string text = readFile(f.path());
        for (std::sregex_iterator m(text.begin(), text.end(), key), end; m != end; ++m) {
            keys.insert((*m)[1]);
        }
    }
    return keys;
}

std::set<std::string> placeholders(std::string_view text) {
    std::set<std::string> p;
    for (std::size_t i = text.find('{'); i != std::string_view::npos; i = text.find('{', i + 1)) {
        p.insert(std::string(text.substr(i, 3)));
    }
    return p;
}

TEST(Labels, TheTableHoldsEveryKeyInUseOnceWithBothLanguages) {
    std::set<std::string> inTable;
    for (const auto& e : table()) {
        SCOPED_TRACE(std::string(e.key));
        EXPECT_TRUE(inTable.insert(std::string(e.key)).second) << "twice in the table";
        EXPECT_FALSE(e.tr.empty());
        EXPECT_FALSE(e.en.empty());
        EXPECT_EQ(placeholders(e.tr), placeholders(e.en));
    }
    const std::set<std::string> used = keysInSources();
    for (const auto& k : used) EXPECT_TRUE(inTable.count(k)) << k << " is used but not in the table";
    for (const auto& k : inTable) {
        if (k.rfind("unit.", 0) == 0) continue; // looked up through the units of the columns
        if (k.rfind("q.", 0) == 0) continue;    // looked up by the glossary's names (glossary_test)
        EXPECT_TRUE(used.count(k)) << k << " is in the table but used nowhere";
    }
}

TEST(Labels, PlaceholdersTakeTheirArgumentsWhereTheLanguagePutsThem) {
    EXPECT_EQ(label("plot.readingsLost", Lang::Tr, {"SS", "2", "x"}), "SS: 2 okuma çizilemedi (x)");
    EXPECT_EQ(label("plot.readingsLost", Lang::En, {"SS", "2", "x"}), "SS: 2 readings not drawn (x)");
    EXPECT_EQ(label("plot.readings", Lang::En, {}), " readings"); // a missing argument is empty
    EXPECT_EQ(label("no.such.key", Lang::En), "no.such.key");
    EXPECT_EQ(withUnit("T", "dak", Lang::En), "T (min)");
    EXPECT_EQ(withUnit("T", "dak", Lang::Tr), "T (dak)");
    EXPECT_EQ(withUnit("TNSAVE", "kPa", Lang::En), "TNSAVE (kPa)");
    EXPECT_EQ(withUnit("PGRDG", "", Lang::En), "PGRDG");
}

// The texts of `other` that differ from the language in hand; units are looked for in their
// parentheses, other texts in their pieces between placeholders. The texts of the input
// workbook (its sheet names are plain words: "tests", "readings") are in no output of a run.
std::vector<std::string> foreignPieces(Lang other) {
    std::vector<std::string> pieces;
    for (const auto& e : table()) {
        if (e.tr == e.en || std::string_view(e.key).rfind("xlsx.input.", 0) == 0) continue;
        const std::string_view text = other == Lang::En ? e.en : e.tr;
        const std::string_view own = other == Lang::En ? e.tr : e.en;
        if (std::string_view(e.key).rfind("unit.", 0) == 0) {
            std::string unit = "(";
            unit += text;
            unit += ')';
            pieces.push_back(unit);
            continue;
        }
        std::string piece;
        for (std::size_t i = 0; i <= text.size(); ++i) {
            if (i == text.size() || text[i] == '{') {
                // Joints such as ": " or "·σ^", and pieces both languages share (", RMSE = "),
                // say nothing of a language.
                const bool words = std::count_if(piece.begin(), piece.end(), [](char c) {
                                       return std::isalpha(static_cast<unsigned char>(c));
                                   }) >= 3 &&
                                   own.find(piece) == std::string_view::npos;
                if (words) pieces.push_back(piece);
                piece.clear();
                i += 2;
                continue;
            }
            piece += text[i];
        }
    }
    return pieces;
}

// Checks one output of a language: no text of the other language, and in English no Turkish
// letter. The title lines of the data file are taken out first: they are the user's words.
void expectOnlyLanguage(std::string text, Lang lang, std::vector<std::string> titles,
                        const std::string& what) {
    // The longest first: a title line may hold a shorter one.
    std::sort(titles.begin(), titles.end(),
              [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    for (const auto& t : titles) {
        for (const std::string& form : {xmlEscape(t), t}) {
            if (form.empty()) continue;
            for (auto p = text.find(form); p != std::string::npos; p = text.find(form, p)) {
                text.erase(p, form.size());
            }
        }
    }
    const Lang other = lang == Lang::En ? Lang::Tr : Lang::En;
    for (const auto& piece : foreignPieces(other)) {
        EXPECT_EQ(text.find(piece), std::string::npos) << what << " holds '" << piece << "'";
    }
    if (lang == Lang::En) {
        for (const char* letter : {"ç", "ğ", "ı", "İ", "ö", "ş", "ü", "Ç", "Ğ", "Ö", "Ş", "Ü"}) {
            const auto at = text.find(letter);
            EXPECT_EQ(at, std::string::npos)
                << what << ": Turkish letter in '"
                << text.substr(at < 40 ? 0 : at - 40, 80) << "'";
        }
    }
}

// Snapshots whose plots carry every note: values and fits that are not numbers.
TestSnapshot unplottableTest() {
    TestSnapshot t;
    t.number = 1;
    t.readings = 2;
    t.peak = 1;
    t.end = 2;
    t.PI = 3.141593f;
    t.cells = ReadingCells(2, std::numeric_limits<float>::quiet_NaN());
    return t;
}

EnvelopeSnapshot unplottableEnvelope(bool fitted) {
    EnvelopeSnapshot e;
    e.origin = e.linear = e.power = fitted;
    e.testOfRow = {1, 2};
    for (auto& f : e.fits) f.PHI = f.PHILRG = f.ACONST = std::numeric_limits<float>::infinity();
    e.SIGTST[1][1] = e.SIGTST[2][4] = std::numeric_limits<float>::quiet_NaN();
    return e;
}

TEST(Labels, EachLanguageLeavesNoLabelOfTheOtherInPlotsAndCsvHeaders) {
    const ExportRun r = runWithExport(kExample);
    ASSERT_TRUE(r.run.envelope);
    std::vector<std::string> titles;
    for (const auto& t : r.run.tests) titles.insert(titles.end(), t.title.begin(), t.title.end());
    for (const auto& t : r.run.screened) titles.insert(titles.end(), t.title.begin(), t.title.end());
    for (const Lang lang : {Lang::Tr, Lang::En}) {
        SCOPED_TRACE(langCode(lang));
        for (const auto& t : r.run.tests) {
            expectOnlyLanguage(testPlotSvg(t, lang), lang, titles, testPlotName(t.number));
        }
        expectOnlyLanguage(envelopePlotSvg(*r.run.envelope, lang), lang, titles, "envelope.svg");
        expectOnlyLanguage(readingsCsv(r.run, lang), lang, titles, "readings.csv");
        expectOnlyLanguage(testsCsv(r.run, lang), lang, titles, "tests.csv");
        expectOnlyLanguage(envelopeCsv(r.run, lang), lang, titles, "envelope.csv");
        expectOnlyLanguage(runCsv(r.run, lang), lang, titles, "run.csv");
        expectOnlyLanguage(testPlotSvg(unplottableTest(), lang), lang, {}, "notes of a test");
        for (const bool fitted : {true, false}) {
            expectOnlyLanguage(envelopePlotSvg(unplottableEnvelope(fitted), lang), lang, {},
                               "notes of the envelopes");
        }
    }
}

// Every text of a workbook: the sheets' names, headers and texts, the charts' titles, notes, axes
// and series, the pages' header and footer.
std::string workbookTexts(const Workbook& wb) {
    std::string text;
    CellText cell;
    for (const auto& sheet : wb.sheets) {
        const ExportTable& t = sheet.table;
        text += t.name + '\n' + sheet.layout.header + '\n' + sheet.layout.footer + '\n';
        for (const auto& c : t.columns) text += c.header + '\n';
        for (std::size_t r = 0; r < t.rowCount(); ++r) {
            for (std::size_t c = 0; c < t.rowSize(r); ++c) {
                t.cell(r, c, cell);
                if (cell.kind == ExportCell::Kind::Text) text += std::string(cell.text()) + '\n';
            }
        }
        for (const auto& chart : sheet.charts) {
            text += chart.title + '\n' + chart.subtitle + '\n' + chart.xTitle + '\n' + chart.yTitle + '\n';
            for (const auto& note : chart.notes) text += note + '\n';
            for (const auto& s : chart.series) text += s.name + '\n';
        }
    }
    return text;
}

// The workbook's sheets, headers, charts and the warnings of the fits, which the CSV file gives by
// their codes for programs, are in the language; so are the notes of what a chart cannot draw.
TEST(Labels, EachLanguageLeavesNoLabelOrCodeOfTheOtherInTheWorkbook) {
    const ExportRun r = runWithExport(kExample);
    ASSERT_TRUE(r.run.envelope);
    std::vector<std::string> titles;
    for (const auto& t : r.run.tests) titles.insert(titles.end(), t.title.begin(), t.title.end());
    for (const auto& t : r.run.screened) titles.insert(titles.end(), t.title.begin(), t.title.end());
    RunExport unplottable;
    unplottable.tests.push_back(unplottableTest());
    unplottable.envelope = unplottableEnvelope(true);
    unplottable.envelope->fits[1].PHI = 30.0f; // a line whose points are not numbers
    for (const Lang lang : {Lang::Tr, Lang::En}) {
        SCOPED_TRACE(langCode(lang));
        const std::string text = workbookTexts(runWorkbook(r.run, lang));
        expectOnlyLanguage(text, lang, titles, "workbook");
        EXPECT_NE(text.find(fitWarningText(FitWarning::NegativeCohesion, lang)), std::string::npos);
        for (const FitWarning w : {FitWarning::TwoPoints, FitWarning::NegativeCohesion, FitWarning::NegativeStress,
                                   FitWarning::CloseNormalStresses}) {
            EXPECT_EQ(text.find(fitWarningCode(w)), std::string::npos) << fitWarningCode(w);
        }
        const std::string notes = workbookTexts(runWorkbook(unplottable, lang));
        EXPECT_NE(notes.find(label("xlsx.seriesLost", lang, {"UBAR", "2", label("plot.notANumber", lang, {"2"})})),
                  std::string::npos)
            << notes;
        expectOnlyLanguage(notes, lang, {}, "notes of the charts");
    }
}

// The page, also with the messages of the iteration limit (g0016), negative shear (w0002) and the
// screening (g0026).
TEST(Labels, EachLanguageLeavesNoLabelOfTheOtherInThePage) {
    for (const std::string& data : {kExample, testDataPath("golden/g0016.dat"),
                                    testDataPath("golden/w0002.dat"),
                                    testDataPath("golden/g0026.dat")}) {
        SCOPED_TRACE(data);
        const ExportRun r = runWithExport(data);
        std::vector<std::string> titles;
        for (const auto& t : r.run.tests) titles.insert(titles.end(), t.title.begin(), t.title.end());
        for (const auto& t : r.run.screened) {
            titles.insert(titles.end(), t.title.begin(), t.title.end());
        }
        if (r.run.stopped) {
            titles.insert(titles.end(), r.run.stopped->title.begin(), r.run.stopped->title.end());
        }
        for (const Lang lang : {Lang::Tr, Lang::En}) {
            expectOnlyLanguage(htmlPage(r.run, lang), lang, titles,
                               std::string("the page in ") + langCode(lang));
        }
    }
}

TEST(Labels, LangOnTheCommandLineReachesTheFilesAndLeavesTheReportAlone) {
    ScratchDir dir;
    dir.write("d.dat", readFile(kExample));
    const RunResult tr = runWithArgs(dir, {"--csv", "ct", "d.dat", "o.out"}, "o.out");
    const RunResult en =
        runWithArgs(dir, {"--lang", "en", "--csv", "ce", "--plots=pe", "d.dat", "x.out"}, "x.out");
    ASSERT_EQ(en.status, 0) << en.errors;
    EXPECT_EQ(en.console, tr.console);
    EXPECT_EQ(en.report.substr(en.report.find('\n')), tr.report.substr(tr.report.find('\n')));
    EXPECT_EQ(readFile(dir.path() / "ct/readings.csv").rfind("DENEY NO,OKUMA NO,T (dak),", 0), 0u);
    EXPECT_EQ(readFile(dir.path() / "ce/readings.csv").rfind("TEST NO,READING NO,T (min),", 0), 0u);
    EXPECT_NE(readFile(dir.path() / "pe/envelope.svg").find("PEAK SHEAR STRENGTH"),
              std::string::npos);
}

} // namespace
} // namespace kamkes::test
