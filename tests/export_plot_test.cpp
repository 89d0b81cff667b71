// The SVG plots: well-formed and self-contained, one curve per model with one point per reading,
// the peak and end-of-test marks on their readings, the envelopes the run fitted with the report's
// numbers, and what happens to values that cannot be drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "export/fit_warning_text.h"
#include "export/shear_test_doubt_text.h"
#include "export_support.h"
#include "plot/envelope_plot.h"
#include "plot/plot_frame.h"
#include "plot/shear_test_plot.h"
#include "report/cp857.h"
#include "report/table_catalogue.h"

namespace kamkes::test {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

std::vector<XmlElement> wellFormed(const std::string& svg) {
    std::string problem;
    auto elements = parseXml(svg, problem);
    EXPECT_EQ(problem, "");
    EXPECT_FALSE(elements.empty());
    if (!elements.empty()) {
        EXPECT_EQ(elements.front().name, "svg");
    }
    for (const auto& e : elements) {
        EXPECT_NE(e.name, "script");
        EXPECT_NE(e.name, "image");
        EXPECT_NE(e.name, "foreignObject");
        for (const auto& [name, value] : e.attrs) {
            EXPECT_EQ(name.find("href"), std::string::npos) << e.name;
            EXPECT_NE(name.substr(0, 2), "on") << e.name << " " << name;
            const auto url = value.find("url(");
            if (url != std::string::npos) {
                EXPECT_EQ(value.substr(url, 5), "url(#");
            }
            EXPECT_EQ(value.find("nan"), std::string::npos) << name;
            EXPECT_EQ(value.find("inf"), std::string::npos) << name;
        }
    }
    return elements;
}

std::vector<const XmlElement*> withClass(const std::vector<XmlElement>& els, const std::string& cls,
                                         const std::string& attr = "", const std::string& val = "") {
    std::vector<const XmlElement*> out;
    for (const auto& e : els) {
        const auto c = e.attrs.find("class");
        if (c == e.attrs.end() || c->second != cls) continue;
        if (!attr.empty() && (!e.attrs.count(attr) || e.attrs.at(attr) != val)) continue;
        out.push_back(&e);
    }
    return out;
}

double num(const XmlElement& e, const char* a) { return std::stod(e.attrs.at(a)); }

// A test's reading cells: reading by reading, column by column; nothing outside the grid.
TEST(TestPlot, ReadingCellsAreAGridOfReadingsAndColumns) {
    const std::size_t columns = readingColumns().size();
    ReadingCells cells;
    for (int i = 1; i <= 2; ++i) {
        for (std::size_t c = 0; c < columns; ++c) {
            cells.add(static_cast<float>(i * 1000) + static_cast<float>(c), c % 2 == 0);
        }
    }
    EXPECT_EQ(cells.at(1, 0).value, 1000.0f);
    EXPECT_TRUE(cells.at(1, 0).shown);
    EXPECT_EQ(cells.at(2, columns - 1).value, 2000.0f + static_cast<float>(columns - 1));
    EXPECT_FALSE(cells.at(2, 1).shown);
    EXPECT_THROW(cells.at(0, 0), std::out_of_range);
    EXPECT_THROW(cells.at(3, 0), std::out_of_range);
    EXPECT_THROW(cells.at(1, columns), std::out_of_range);
}

TEST(TestPlot, OneCurvePerModelThroughEveryReadingWithPeakAndEndMarked) {
    const ExportRun r = runWithExport(std::string(KAMKES_TEST_DATA) + "/../../examples/example.dat");
    ASSERT_EQ(r.run.tests.size(), 3u); // the first test is only screened
    for (const auto& t : r.run.tests) {
        SCOPED_TRACE("test " + std::to_string(t.number));
        const auto els = wellFormed(testPlotSvg(t));
        bool titled = false;
        for (const auto& e : els) {
            if (e.name == "text" && e.text.find("DENEY NO " + std::to_string(t.number)) == 0 &&
                e.text.find(t.title[0]) != std::string::npos)
                titled = true;
        }
        EXPECT_TRUE(titled);
        for (const char* model : {"SS", "SSAVP", "SSNB", "VBAR"}) {
            const auto curves = withClass(els, "curve", "data-model", model);
            ASSERT_EQ(curves.size(), 1u) << model;
            int strokes = 0;
            const auto pts = pathPoints(curves[0]->attrs.at("d"), strokes);
            ASSERT_EQ(pts.size(), static_cast<std::size_t>(t.readings)) << model;
            EXPECT_EQ(strokes, 1);
            // Readings go left to right as UBAR grows and up as the value grows.
            for (int i = 2; i <= t.readings; ++i) {
                const auto& a = pts[static_cast<std::size_t>(i - 2)];
                const auto& b = pts[static_cast<std::size_t>(i - 1)];
                if (t.at("UBAR", i - 1) < t.at("UBAR", i)) {
                    EXPECT_LE(a.first, b.first);
                }
                if (t.at("UBAR", i - 1) > t.at("UBAR", i)) {
                    EXPECT_GE(a.first, b.first);
                }
                if (t.at(model, i - 1) < t.at(model, i)) {
                    EXPECT_GE(a.second, b.second);
                }
                if (t.at(model, i - 1) > t.at(model, i)) {
                    EXPECT_LE(a.second, b.second);
                }
            }
            const auto peak = withClass(els, "peak", "data-model", model);
            const auto end = withClass(els, "end", "data-model", model);
            ASSERT_EQ(peak.size(), 1u);
            ASSERT_EQ(end.size(), 1u);
            const auto& p = pts[static_cast<std::size_t>(t.peak - 1)];
            const auto& e = pts[static_cast<std::size_t>(t.end - 1)];
            EXPECT_NEAR(num(*peak[0], "cx"), p.first, 0.011);
            EXPECT_NEAR(num(*peak[0], "cy"), p.second, 0.011);
            EXPECT_NEAR(num(*end[0], "x") + num(*end[0], "width") / 2, e.first, 0.011);
            EXPECT_NEAR(num(*end[0], "y") + num(*end[0], "height") / 2, e.second, 0.011);
        }
        // Test 4 peaks at its last reading and ends two readings before it.
        std::vector<std::string> notes;
        for (const auto* n : withClass(els, "note")) notes.push_back(n->text);
        if (t.number == 4) {
            ASSERT_EQ(notes.size(), 2u);
            EXPECT_EQ(notes[0], "Not: En yüksek dayanım son okumada (10): deney dayanım düşmeden "
                                "bitmiş olabilir.");
            EXPECT_EQ(notes[1], "Not: Deney sonu (okuma 8) en yüksek dayanımdan (okuma 10) önce.");
        } else {
            EXPECT_TRUE(notes.empty());
        }
        // Every reading marked on every curve; nothing off the scale.
        EXPECT_EQ(withClass(els, "mark").size(), 5u * static_cast<std::size_t>(t.readings));
        EXPECT_TRUE(withClass(els, "clipped").empty());
    }
}

// A test of n readings with every quantity at `fill`, shear displacement growing by 0.1 mm.
TestSnapshot syntheticTest(int n, float fill) {
    TestSnapshot t;
    t.number = 7;
    t.title = {"BAŞLIK <1> & \"2\"", "", "SON SATIR"};
    t.readings = n;
    t.peak = n / 2;
    t.end = n;
    t.PI = 3.141593f;
    t.cells = ReadingCells(n, fill);
    const auto ubar = static_cast<std::size_t>(readingColumnIndex("UBAR"));
    for (int i = 1; i <= n; ++i) t.cells.value(i, ubar) = 0.1f * static_cast<float>(i - 1);
    return t;
}

void set(TestSnapshot& t, const char* name, int i, float v) {
    t.cells.value(i, static_cast<std::size_t>(readingColumnIndex(name))) = v;
}

TEST(TestPlot, ValuesThatCannotBeDrawnAreLeftOutAndNoted) {
    TestSnapshot t = syntheticTest(6, 20.0f);
    set(t, "SS", 3, kNaN);
    set(t, "SSNB", 6, kInf); // the end-of-test reading
    set(t, "VBAR", 1, -kInf);
    const std::string svg = testPlotSvg(t);
    const auto els = wellFormed(svg);

    int strokes = 0;
    const auto ss = pathPoints(withClass(els, "curve", "data-model", "SS")[0]->attrs.at("d"), strokes);
    EXPECT_EQ(ss.size(), 5u);
    EXPECT_EQ(strokes, 2); // broken at the missing reading
    const auto nb = pathPoints(withClass(els, "curve", "data-model", "SSNB")[0]->attrs.at("d"), strokes);
    EXPECT_EQ(nb.size(), 5u);
    EXPECT_EQ(strokes, 1);
    EXPECT_TRUE(withClass(els, "end", "data-model", "SSNB").empty());
    EXPECT_EQ(withClass(els, "end", "data-model", "SS").size(), 1u);
    // A value that is not a number and an infinite one are called what they are.
    std::vector<std::string> notes;
    for (const auto* n : withClass(els, "note")) notes.push_back(n->text);
    std::sort(notes.begin(), notes.end());
    EXPECT_EQ(notes, (std::vector<std::string>{
                         "Not: SS: 1 okuma çizilemedi (1 sayı değil, NaN)",
                         "Not: SSNB: 1 okuma çizilemedi (1 sonsuz, Inf)",
                         "Not: VBAR: 1 okuma çizilemedi (1 sonsuz, Inf)"}));

    // The title's markup characters arrive as text.
    EXPECT_EQ(els[1].name, "title");
    EXPECT_EQ(els[1].text, "DENEY NO 7: BAŞLIK <1> & \"2\"");
}

TEST(TestPlot, DegenerateTestsStillGiveAPlot) {
    struct Case {
        const char* what;
        TestSnapshot t;
    };
    TestSnapshot allNaN = syntheticTest(3, kNaN);
    TestSnapshot flat = syntheticTest(4, 5.0f);
    for (int i = 1; i <= 4; ++i) set(flat, "UBAR", i, 0.0f); // no displacement at all
    TestSnapshot huge = syntheticTest(4, 3.0e38f);
    set(huge, "SS", 2, -3.0e38f);
    for (const auto& c : {Case{"all not a number", allNaN}, Case{"one point", flat},
                          Case{"extreme values", huge}}) {
        SCOPED_TRACE(c.what);
        const auto els = wellFormed(testPlotSvg(c.t));
        EXPECT_EQ(withClass(els, "curve").size(), 5u);
    }
}

std::string reportField(const std::string& report, const char* label, int column) {
    for (const auto& l : lines(report)) {
        if (l.rfind(toCp857(label), 0) != 0) continue;
        const int end = 45 + 16 * (column - 1);
        const int width = column == 1 ? 8 : 15; // the first field follows the label
        std::string f = l.substr(static_cast<std::size_t>(end - width), static_cast<std::size_t>(width));
        f.erase(0, f.find_first_not_of(' '));
        return f;
    }
    return "";
}

TEST(EnvelopePlot, PointsOfEveryCollectedTestAndTheFittedLinesWithTheReportsNumbers) {
    const ExportRun r = runWithExport(std::string(KAMKES_TEST_DATA) + "/../../examples/example.dat");
    ASSERT_TRUE(r.run.envelope);
    const EnvelopeSnapshot& e = *r.run.envelope;
    const auto els = wellFormed(envelopePlotSvg(e));
    EXPECT_EQ(withClass(els, "point", "data-column", "1").size(), e.testOfRow.size());
    EXPECT_EQ(withClass(els, "point", "data-column", "4").size(), e.testOfRow.size());
    ASSERT_TRUE(e.origin && e.linear && !e.power); // PARREG 3 in the example
    for (const char* col : {"1", "4"}) {
        const int j = std::stoi(col);
        const auto lines = withClass(els, "envelope", "data-column", col);
        ASSERT_EQ(lines.size(), 2u);
        const auto origin = withClass(els, "label", "data-column", col);
        ASSERT_EQ(origin.size(), 2u);
        const std::string& o = origin[0]->text;
        const std::string& l = origin[1]->text;
        EXPECT_NE(o.find("φ = " + reportField(r.report, " ORİJİNDEN GEÇEN KIR.ÇİZ.PHI (deg):", j) + "°"),
                  std::string::npos) << o;
        EXPECT_NE(o.find("COFORG = " + reportField(r.report, " C = 0 İÇİN KORELASYON KATSAYISI  :", j)),
                  std::string::npos) << o;
        EXPECT_NE(l.find("c = " + reportField(r.report, " NORMAL DOĞRUSAL REGR,COHESN (kPa):", j)),
                  std::string::npos) << l;
        EXPECT_NE(l.find("φ = " + reportField(r.report, "                      PHILRG (der):", j)),
                  std::string::npos) << l;
        EXPECT_NE(l.find("COFCOR (r) = " + reportField(r.report, " C, Fİ İÇİN KORELASYON K.S, COFCOR:", j)),
                  std::string::npos) << l;
    }
    // Equal scales: a kPa is as long across as up.
    const auto& clip = *std::find_if(els.begin(), els.end(), [](const XmlElement& x) {
        return x.name == "rect" && x.attrs.count("width") && x.attrs.at("width") == "600";
    });
    EXPECT_EQ(clip.attrs.at("height"), "600");
}

EnvelopeSnapshot syntheticEnvelope(int iparrg) {
    EnvelopeSnapshot e;
    e.IPARRG = iparrg;
    e.origin = iparrg == 1 || iparrg == 3 || iparrg == 4 || iparrg == 5;
    e.linear = iparrg == 2 || iparrg == 3 || iparrg == 5;
    e.power = iparrg == 4 || iparrg == 5;
    e.testOfRow = {1, 2, 3};
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= ENVCOL; ++j) {
            e.SIGTST[i][j] = 50.0f * i;
            e.TAUTST[i][j] = 20.0f + 30.0f * i;
        }
    }
    for (auto& f : e.fits) f = {40.0f, 0.9f, 20.0f, 31.0f, 0.99f, 2.5f, 0.8f, 0.98f};
    return e;
}

TEST(EnvelopePlot, DrawsTheEnvelopesEachOptionFits) {
    struct Case {
        int iparrg;
        std::vector<std::string> kinds;
    };
    const Case cases[] = {{1, {"origin"}},           {2, {"linear"}},
                          {3, {"origin", "linear"}}, {4, {"origin", "power"}},
                          {5, {"origin", "linear", "power"}}, {6, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE("IPARRG " + std::to_string(c.iparrg));
        const auto els = wellFormed(envelopePlotSvg(syntheticEnvelope(c.iparrg)));
        for (const char* col : {"1", "4"}) {
            const auto lines = withClass(els, "envelope", "data-column", col);
            ASSERT_EQ(lines.size(), c.kinds.size());
            for (std::size_t k = 0; k < lines.size(); ++k) {
                EXPECT_EQ(lines[k]->attrs.at("data-kind"), c.kinds[k]);
                int strokes = 0;
                EXPECT_GE(pathPoints(lines[k]->attrs.at("d"), strokes).size(), 2u);
            }
        }
        EXPECT_EQ(withClass(els, "note").size(), c.kinds.empty() ? 1u : 0u);
    }
}

TEST(EnvelopePlot, EnvelopesAndPointsThatCannotBeDrawnAreNoted) {
    EnvelopeSnapshot e = syntheticEnvelope(5);
    e.fits[1].PHILRG = kNaN;   // linear envelope of the peak stresses
    e.fits[4].ACONST = kInf;   // power law of the end-of-test stresses
    e.SIGTST[2][1] = kNaN;     // the peak point of the second test
    const auto els = wellFormed(envelopePlotSvg(e));
    EXPECT_EQ(withClass(els, "envelope", "data-column", "1").size(), 2u);
    EXPECT_EQ(withClass(els, "envelope", "data-column", "4").size(), 2u);
    EXPECT_EQ(withClass(els, "point", "data-column", "1").size(), 2u);
    EXPECT_EQ(withClass(els, "label", "data-column", "1").size(), 3u); // still labelled
    const auto notes = withClass(els, "note");
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_NE(notes[2]->text.find("deney 2"), std::string::npos) << notes[2]->text;
}

// Under a lateral load the stress ratio chooses the peak: test 3 of g0020 has its largest SS one
// reading after its peak; the τ/σ panel puts the peak marker on the curve's maximum and the legend
// names the criterion.
TEST(TestPlot, TheStressRatioPanelShowsThePeakAtItsMaximumWhenItChoseThePeak) {
    const ExportRun r = runWithExport(testDataPath("golden/g0020.dat"));
    const TestSnapshot* t = nullptr;
    for (const auto& x : r.run.tests)
        if (x.number == 3) t = &x;
    ASSERT_NE(t, nullptr);
    const auto els = wellFormed(testPlotSvg(*t));
    const auto curve = withClass(els, "curve", "data-model", "SOVERN");
    ASSERT_EQ(curve.size(), 1u);
    int strokes = 0;
    const auto pts = pathPoints(curve[0]->attrs.at("d"), strokes);
    ASSERT_EQ(pts.size(), static_cast<std::size_t>(t->readings));
    std::size_t top = 0;
    for (std::size_t k = 1; k < pts.size(); ++k)
        if (pts[k].second < pts[top].second) top = k;
    EXPECT_EQ(static_cast<int>(top) + 1, t->peak);
    const auto peak = withClass(els, "peak", "data-model", "SOVERN");
    ASSERT_EQ(peak.size(), 1u);
    EXPECT_NEAR(num(*peak[0], "cx"), pts[top].first, 0.011);
    EXPECT_NEAR(num(*peak[0], "cy"), pts[top].second, 0.011);
    // On the shear stress the peak is not the highest point.
    const auto ss = pathPoints(withClass(els, "curve", "data-model", "SS")[0]->attrs.at("d"), strokes);
    EXPECT_LT(ss[static_cast<std::size_t>(t->peak)].second, ss[static_cast<std::size_t>(t->peak - 1)].second);
    const auto criterion = withClass(els, "criterion");
    ASSERT_EQ(criterion.size(), 1u);
    EXPECT_EQ(criterion[0]->text, "seçen ölçüt: SOVERN = τ/σ (yanal yük var)");

    // The peak values as the report's fields show them.
    std::vector<std::string> values;
    for (const auto* v : withClass(els, "peak-value")) values.push_back(v->text);
    ASSERT_EQ(values.size(), 4u);
    EXPECT_EQ(values[0], "σ = TNSAVE = " + reportNumber(t->at("TNSAVE", t->peak), 1) + " kPa");
    EXPECT_EQ(values[1], "τ = SS = " + reportNumber(t->at("SS", t->peak), 1) + " kPa");

    // Without lateral load the load chose it (the example's tests).
    const ExportRun ex = runWithExport(std::string(KAMKES_TEST_DATA) + "/../../examples/example.dat");
    EXPECT_EQ(withClass(wellFormed(testPlotSvg(ex.run.tests[0])), "criterion")[0]->text,
              "seçen ölçüt: P, yük (yanal yük yok)");
}

// Peak and end of test at one reading: both symbols there, and the legend has the pair.
TEST(TestPlot, PeakAndEndAtOneReadingShowBothSymbols) {
    TestSnapshot t = syntheticTest(5, 20.0f);
    t.peak = t.end = 4;
    const auto els = wellFormed(testPlotSvg(t));
    const auto peak = withClass(els, "peak", "data-model", "SS");
    const auto end = withClass(els, "end", "data-model", "SS");
    ASSERT_EQ(peak.size(), 1u);
    ASSERT_EQ(end.size(), 1u);
    EXPECT_NEAR(num(*end[0], "x") + num(*end[0], "width") / 2, num(*peak[0], "cx"), 0.011);
    EXPECT_GT(num(*end[0], "width") / 2, num(*peak[0], "r") + 2); // the square around the circle
    EXPECT_EQ(withClass(els, "legend-peak")[0]->text, "EN YÜKSEK DAYANIM = DENEY SONU: okuma 4");
}

// One wild reading (-26.5 mm in a 3 mm test) is drawn as an arrow at the edge and named; the
// scale is the other readings'.
TEST(TestPlot, AReadingFarOffTheScaleIsAnArrowAtTheEdgeAndNamed) {
    TestSnapshot t = syntheticTest(11, 20.0f);
    for (int i = 1; i <= 11; ++i) set(t, "UBAR", i, 0.3f * static_cast<float>(i - 1));
    set(t, "UBAR", 6, -26.5f);
    const auto els = wellFormed(testPlotSvg(t));
    for (const char* model : {"SS", "SSAVP", "SSNB", "SOVERN", "VBAR"}) {
        const auto arrows = withClass(els, "clipped", "data-model", model);
        ASSERT_EQ(arrows.size(), 1u) << model;
        EXPECT_EQ(arrows[0]->attrs.at("data-index"), "6");
    }
    const auto notes = withClass(els, "note");
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0]->text, "Not: Okuma 6 ölçek dışında (UBAR = -26.5 mm); kenarda okla gösterildi.");
    // The last reading (3 mm) lies in the right part of the area, not squeezed to its edge.
    int strokes = 0;
    const auto pts = pathPoints(withClass(els, "curve", "data-model", "SS")[0]->attrs.at("d"), strokes);
    EXPECT_GT(pts.back().first - pts.front().first, 500.0);
}

// A long title is wrapped within the page; the plots of a run carry its provenance and the notes
// of what cut it short.
TEST(TestPlot, LongTitlesWrapAndTheRunsProvenanceAndNotesAreInEveryPlot) {
    TestSnapshot t = syntheticTest(4, 20.0f);
    t.title[0] = std::string(80, 'W');
    t.title[1] = "ÇOK UZUN BİR İKİNCİ BAŞLIK SATIRI, YERİNDE KAMA KESME DENEYİ, KATI KİL, ALFA=35 DER.";
    RunExport run;
    run.provenance = {"veri/d.dat", "o.out", "1.0.0", "2007-02-09T05:46:40Z"};
    run.stopped = TestHeading{};
    run.stopped->number = 5;
    run.screened.resize(2);
    run.screened[0].number = 1;
    run.screened[1].number = 3;
    run.notes.inputError = "d.dat: line 9: bad";
    const std::string svg = testPlotSvg(t, Lang::Tr, &run);
    const auto els = wellFormed(svg);
    const double width = num(els[0], "width");
    for (const auto* title : withClass(els, "title")) {
        const double size = std::stod(title->attrs.at("font-size"));
        EXPECT_LE(num(*title, "x") + textWidth(title->text, size), width) << title->text;
    }
    EXPECT_GE(withClass(els, "title").size(), 4u); // 80 wide letters do not fit one line
    std::vector<std::string> notes;
    for (const auto* n : withClass(els, "note")) notes.push_back(n->text);
    EXPECT_EQ(notes, (std::vector<std::string>{
                         "Not: İterasyon sınırı çalışmayı deney 5 sırasında bitirdi: sonraki "
                         "deneyler değerlendirilmedi, zarf uydurulmadı.",
                         "Not: Yalnız denetlenen (değerlendirilmeyen) deneyler: 1, 3.",
                         "Not: Girdi hatası çalışmayı bitirdi: d.dat: line 9: bad"}));
    const auto footer = withClass(els, "footer");
    ASSERT_EQ(footer.size(), 1u);
    EXPECT_EQ(footer[0]->text,
              "kamkes 1.0.0 · veri kütüğü: veri/d.dat · çıktı kütüğü: o.out · 2007-02-09T05:46:40Z");
    bool desc = false, meta = false;
    for (const auto& e : els) {
        if (e.name == "desc") desc = e.text == footer[0]->text;
        if (e.name == "kamkes-run") {
            meta = e.attrs.at("data-file") == "veri/d.dat" && e.attrs.at("report-file") == "o.out" &&
                   e.attrs.at("program-version") == "1.0.0" &&
                   e.attrs.at("run-time") == "2007-02-09T05:46:40Z";
        }
    }
    EXPECT_TRUE(desc);
    EXPECT_TRUE(meta);
    // The envelope plot too.
    EnvelopeSnapshot e;
    e.testOfRow = {1, 2};
    const auto envEls = wellFormed(envelopePlotSvg(e, Lang::Tr, &run));
    EXPECT_EQ(withClass(envEls, "footer").size(), 1u);
    EXPECT_EQ(withClass(envEls, "note").size(), 1u + 3); // no fit, and the three of the run
}

// The envelope plot of a run: the stress path of every collected test through all its readings,
// open markers with the peak drawn last, labels clear of one another and of the markers, each fit
// with n, r² and RMSE, and the warnings.
TEST(EnvelopePlot, StressPathsOpenMarkersLabelsAndDiagnostics) {
    const ExportRun r = runWithExport(std::string(KAMKES_TEST_DATA) + "/../../examples/example.dat");
    ASSERT_TRUE(r.run.envelope);
    const EnvelopeSnapshot& e = *r.run.envelope;
    const std::string svg = envelopePlotSvg(e, Lang::Tr, &r.run);
    const auto els = wellFormed(svg);
    const auto paths = withClass(els, "path");
    ASSERT_EQ(paths.size(), e.testOfRow.size());
    for (const auto* p : paths) {
        const int number = std::stoi(p->attrs.at("data-test"));
        const TestSnapshot* t = nullptr;
        for (const auto& x : r.run.tests)
            if (x.number == number) t = &x;
        ASSERT_NE(t, nullptr);
        int strokes = 0;
        const auto pts = pathPoints(p->attrs.at("d"), strokes);
        EXPECT_EQ(pts.size(), static_cast<std::size_t>(t->readings));
    }
    // Markers: open, the peak family after the end of test in the document.
    std::size_t lastEnd = 0, firstPeak = els.size();
    for (std::size_t k = 0; k < els.size(); ++k) {
        const auto c = els[k].attrs.find("class");
        if (c == els[k].attrs.end() || c->second != "point") continue;
        EXPECT_EQ(els[k].attrs.at("fill"), "none");
        if (els[k].attrs.at("data-column") == "4") lastEnd = k;
        else firstPeak = std::min(firstPeak, k);
    }
    EXPECT_LT(lastEnd, firstPeak);
    // Point labels: no two overlap.
    std::vector<std::pair<double, double>> at;
    for (const auto* l : withClass(els, "point-label")) {
        const double x = num(*l, "x"), y = num(*l, "y"), w = textWidth(l->text, 11);
        for (const auto& [ox, oy] : at) {
            EXPECT_FALSE(x < ox + w && ox < x + w && y - 11 < oy && oy - 11 < y) << l->text;
        }
        at.emplace_back(x, y);
    }
    EXPECT_EQ(at.size(), 2 * e.testOfRow.size());
    // Each fitted line: its own statistic by name, and n, r², RMSE from the diagnostics.
    for (const char* col : {"1", "4"}) {
        const int j = std::stoi(col);
        const auto labels = withClass(els, "label", "data-column", col);
        ASSERT_EQ(labels.size(), 2u);
        EXPECT_NE(labels[0]->text.find("COFORG = "), std::string::npos);
        EXPECT_NE(labels[1]->text.find("COFCOR (r) = "), std::string::npos);
        const auto quality = withClass(els, "quality", "data-column", col);
        ASSERT_EQ(quality.size(), 2u);
        EXPECT_EQ(quality[1]->text, "n = 3, r² = " + reportNumber(e.diagnostics[j].linear.r2, 4) +
                                        ", RMSE = " + reportNumber(e.diagnostics[j].linear.rmse, 2) +
                                        " kPa");
        const auto warnings = withClass(els, "warning", "data-column", col);
        ASSERT_EQ(warnings.size(), 1u); // the example's linear envelopes cut the τ axis below 0
        EXPECT_EQ(warnings[0]->attrs.at("data-code"), "negative-cohesion");
    }
}

TEST(EnvelopePlot, EveryWarningKindIsWrittenUnderItsFamily) {
    EnvelopeSnapshot e = syntheticEnvelope(3);
    e.diagnostics[1].warnings = {{FitWarning::TwoPoints, {}}, {FitWarning::NegativeCohesion, {}},
                                 {FitWarning::NegativeStress, {2}}, {FitWarning::CloseNormalStresses, {}}};
    for (const Lang lang : {Lang::Tr, Lang::En}) {
        const auto els = wellFormed(envelopePlotSvg(e, lang));
        const auto w = withClass(els, "warning", "data-column", "1");
        ASSERT_EQ(w.size(), 4u);
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(w[k]->attrs.at("data-code"), fitWarningCode(e.diagnostics[1].warnings[k].warning));
            EXPECT_NE(w[k]->text.find(std::string(fitWarningText(e.diagnostics[1].warnings[k].warning, lang))
                                          .substr(0, 20)),
                      std::string::npos)
                << w[k]->text;
        }
        EXPECT_TRUE(withClass(els, "warning", "data-column", "4").empty());
    }
}

// The texts of a class as one text each: a wrapped text's lines (class "CLS-more") joined.
std::vector<std::string> wrappedTexts(const std::vector<XmlElement>& els, const std::string& cls) {
    std::vector<std::string> texts;
    for (const auto& e : els) {
        const auto c = e.attrs.find("class");
        if (c == e.attrs.end()) continue;
        if (c->second == cls) texts.push_back(e.text);
        if (c->second == cls + "-more" && !texts.empty()) texts.back() += " " + e.text;
    }
    return texts;
}

// The plot areas by their clip path: the rectangle of "top", "ratio" and "bottom".
struct Area {
    double x, y, w, h;
};
std::map<std::string, Area> areasOf(const std::vector<XmlElement>& els) {
    std::map<std::string, Area> areas;
    for (std::size_t k = 0; k + 1 < els.size(); ++k) {
        if (els[k].name != "clipPath" || els[k + 1].name != "rect") continue;
        const XmlElement& r = els[k + 1];
        areas[els[k].attrs.at("id")] = {num(r, "x"), num(r, "y"), num(r, "width"), num(r, "height")};
    }
    return areas;
}

// A zero line runs across an area where its scale crosses zero, through the tick labelled 0, and
// nowhere else: here the displacement and the shear stress start below zero, VBAR falls below it,
// and the stress ratio stays above.
TEST(TestPlot, ZeroLinesWhereTheScaleCrossesZero) {
    TestSnapshot t = syntheticTest(9, 20.0f);
    for (int i = 1; i <= 9; ++i) {
        set(t, "UBAR", i, 0.1f * static_cast<float>(i - 3));
        for (const char* q : {"SS", "SSAVP", "SSNB"}) set(t, q, i, 10.0f * static_cast<float>(i - 3));
        set(t, "VBAR", i, 0.5f - 0.2f * static_cast<float>(i));
    }
    const auto els = wellFormed(testPlotSvg(t));
    const auto areas = areasOf(els);
    ASSERT_EQ(areas.size(), 3u);
    std::map<std::string, int> across, up; // zero lines by area
    for (const auto& e : els) {
        if (e.name != "line" || e.attrs.at("stroke") != "#888888") continue;
        const double x1 = num(e, "x1"), y1 = num(e, "y1"), x2 = num(e, "x2"), y2 = num(e, "y2");
        for (const auto& [id, a] : areas) {
            if (y1 == y2 && x1 == a.x && x2 == a.x + a.w && y1 > a.y && y1 < a.y + a.h) {
                ++across[id];
                // the y axis's tick label of 0 sits 4 px below the line it labels
                bool labelled = false;
                for (const auto* tick : withClass(els, "tick")) {
                    labelled |= std::stod(tick->text) == 0.0 && tick->attrs.at("text-anchor") == "end" &&
                                std::fabs(num(*tick, "y") - 4 - y1) < 0.011;
                }
                EXPECT_TRUE(labelled) << id;
            }
            if (x1 == x2 && y1 == a.y && y2 == a.y + a.h && x1 > a.x && x1 < a.x + a.w) ++up[id];
        }
    }
    EXPECT_EQ(across, (std::map<std::string, int>{{"top", 1}, {"bottom", 1}}));
    EXPECT_EQ(up, (std::map<std::string, int>{{"top", 1}, {"ratio", 1}, {"bottom", 1}}));
}

// A reading off the scale on any side is an arrow whose tip sits on that edge of the area and
// points out of it.
TEST(TestPlot, AnArrowAtTheEdgePointsTheWayTheReadingLies) {
    struct Case {
        const char* side;
        const char* quantity;
        float value;
    };
    for (const Case c : {Case{"above", "SS", 1.0e4f}, Case{"below", "SS", -1.0e4f},
                         Case{"left", "UBAR", -26.5f}, Case{"right", "UBAR", 100.0f}}) {
        SCOPED_TRACE(c.side);
        TestSnapshot t = syntheticTest(11, 20.0f);
        for (int i = 1; i <= 11; ++i) {
            set(t, "UBAR", i, 0.3f * static_cast<float>(i - 1));
            set(t, "SS", i, 20.0f + static_cast<float>(i));
        }
        set(t, c.quantity, 6, c.value);
        const auto els = wellFormed(testPlotSvg(t));
        const Area a = areasOf(els).at("top");
        const auto arrows = withClass(els, "clipped", "data-model", "SS");
        ASSERT_EQ(arrows.size(), 1u);
        double p[6];
        std::istringstream points(arrows[0]->attrs.at("points"));
        char comma;
        for (int k = 0; k < 6; k += 2) points >> p[k] >> comma >> p[k + 1];
        const double tipX = p[0], tipY = p[1], baseX = (p[2] + p[4]) / 2, baseY = (p[3] + p[5]) / 2;
        const std::string side = c.side;
        if (side == "above") {
            EXPECT_NEAR(tipY, a.y, 0.011);
            EXPECT_LT(tipY, baseY - 10);
        } else if (side == "below") {
            EXPECT_NEAR(tipY, a.y + a.h, 0.011);
            EXPECT_GT(tipY, baseY + 10);
        } else if (side == "left") {
            EXPECT_NEAR(tipX, a.x, 0.011);
            EXPECT_LT(tipX, baseX - 10);
        } else {
            EXPECT_NEAR(tipX, a.x + a.w, 0.011);
            EXPECT_GT(tipX, baseX + 10);
        }
    }
}

// The legend names what chose the peak: the load where no reading after the first has a lateral
// load (the search compares from the second reading on), the stress ratio where every one has,
// and both where they differ.
TEST(TestPlot, TheLegendNamesTheCriterionThatChoseThePeak) {
    struct Case {
        std::vector<char> lateral; // per reading
        const char* key;
    };
    const Case cases[] = {
        {{}, "plot.criterion.load"},
        {{0, 0, 0, 0, 0}, "plot.criterion.load"},
        {{1, 0, 0, 0, 0}, "plot.criterion.load"},
        {{1, 1, 1, 1, 1}, "plot.criterion.ratio"},
        {{0, 1, 1, 1, 1}, "plot.criterion.ratio"},
        {{0, 1, 0, 1, 1}, "plot.criterion.mixed"},
        {{1, 1, 1, 1, 0}, "plot.criterion.mixed"},
    };
    for (const Case& c : cases) {
        TestSnapshot t = syntheticTest(5, 20.0f);
        t.lateral = c.lateral;
        EXPECT_EQ(wrappedTexts(wellFormed(testPlotSvg(t, Lang::En)), "criterion"),
                  std::vector<std::string>{std::string(label(c.key, Lang::En))})
            << ::testing::PrintToString(c.lateral);
    }
}

// The notes on where the peak and the end of test lie: the end before the peak is noted only when
// it is, the peak at the last reading only then.
TEST(TestPlot, NotesThePeakAndTheEndOfTestOnlyWhereTheyLie) {
    struct Case {
        int peak, end;
    };
    for (const Case c : {Case{3, 3}, Case{4, 2}, Case{2, 4}, Case{5, 5}, Case{5, 4}, Case{1, 5}}) {
        SCOPED_TRACE(std::to_string(c.peak) + " " + std::to_string(c.end));
        TestSnapshot t = syntheticTest(5, 20.0f);
        t.peak = c.peak;
        t.end = c.end;
        std::vector<std::string> expected;
        if (c.peak == 5) {
            expected.push_back(label("plot.note", Lang::En, {label("plot.peakAtLast", Lang::En, {"5"})}));
        }
        if (c.end < c.peak) {
            expected.push_back(label("plot.note", Lang::En,
                                     {label("plot.endBeforePeak", Lang::En,
                                            {std::to_string(c.end), std::to_string(c.peak)})}));
        }
        EXPECT_EQ(wrappedTexts(wellFormed(testPlotSvg(t, Lang::En)), "note"), expected);
    }
}

// w0001: test 1's reading 2 lies off the scale of two panels by UBAR and off the third by VBAR too;
// its note names each value once. Test 4's peak was chosen by τ/σ after τ had fallen: its note says
// that, not that the strength may still have been rising.
TEST(TestPlot, NotesEachValueOffTheScaleOnceAndWhyThePeakIsTheLastReading) {
    const ExportRun r = runWithExport(testDataPath("golden/w0001.dat"));
    ASSERT_GE(r.run.tests.size(), 4u);
    const auto notes = [&](int number) {
        for (const auto& t : r.run.tests) {
            if (t.number == number) return std::make_pair(&t, wrappedTexts(wellFormed(testPlotSvg(t, Lang::En)), "note"));
        }
        ADD_FAILURE() << "no test " << number;
        return std::make_pair(&r.run.tests.front(), std::vector<std::string>{});
    };
    const auto [first, notes1] = notes(1);
    const std::string off = label("plot.note", Lang::En,
                                  {label("plot.clipped", Lang::En, {"2", "UBAR = -26.5 mm, VBAR = -7.1 mm"})});
    EXPECT_EQ(std::count(notes1.begin(), notes1.end(), off), 1) << ::testing::PrintToString(notes1);
    const auto [fourth, notes4] = notes(4);
    const auto fell = std::find_if(fourth->doubts.begin(), fourth->doubts.end(),
                                   [](const TestDoubt& d) { return d.what == TestWarning::PeakAfterTauFell; });
    ASSERT_NE(fell, fourth->doubts.end());
    const std::string said = label("plot.note", Lang::En, {testDoubtText(*fell, Lang::En)});
    EXPECT_EQ(std::count(notes4.begin(), notes4.end(), said), 1) << ::testing::PrintToString(notes4);
    for (const auto& n : notes4) EXPECT_EQ(n.find("may have ended"), std::string::npos) << n;
}

} // namespace
} // namespace kamkes::test
