/*
 * Draws the failure-envelope plot as an SVG page, either for all of a file's collected tests from
 * an EnvelopeSnapshot, or for one specimen set whose own fits setSnapshot first recasts into that
 * snapshot form. EnvelopePlot::draw runs the steps in a fixed order. It draws the heading and the
 * equal-scale frame, then the envelopes of each family, which also fill the legend. It then draws
 * the stress paths, the legend, the markers and their labels, and finally the notes and the
 * provenance. Because later SVG elements paint over earlier ones, this order sets what shows on
 * top. The members notes_, legend_, markers_ and labels_ are filled by the earlier steps and read
 * by the later ones.
 */
#include "plot/envelope_plot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>
#include <vector>

#include "envelope/fit_diagnostics.h"
#include "export/fit_warning_text.h"
#include "export/set_text.h"
#include "export/specimen_sets.h"
#include "plot/plot_run.h"
#include "plot/svg.h"
#include "report/field.h"

namespace kamkes {
namespace {

// The page is kWidth wide and starts square; draw() resizes its height to the content at the end.
constexpr double kWidth = 1240.0;
constexpr double kArea = 600.0; // the side of the plot area

// column indexes the SIGTST/TAUTST columns and the fits and diagnostics arrays of the snapshot: 1
// for the peak, 4 for the end of the test.
struct Family {
    int column;       // of the collected stresses
    const char* name; // key of its name
    const char* colour;
};

// Lines and legend in this order; the markers in the other, so that the peak comes last, on top.
constexpr Family kFamilies[] = {
    {1, "plot.env.peak", "#c0392b"},
    {4, "plot.env.end", "#1f5fa8"},
};
// Grey shared by the stress paths, their edge arrows and the path entry of the legend.
constexpr const char* kPathColour = "#6e6e6e";

bool finite(float v) { return std::isfinite(v); }

// A box on the page, for keeping labels off markers and one another.
struct Box {
    double x0, y0, x1, y1;
    // Strict comparisons, so boxes that only touch do not meet: {0,0,10,10} and {10,0,20,10} give
    // 10 < 10, false.
    bool meets(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

} // namespace

// If the field is all blanks, find_first_not_of gives npos and the whole string is erased, leaving
// it empty.
std::string reportNumber(float v, int d) {
    std::string s = decimalField(v, 48, d);
    s.erase(0, s.find_first_not_of(' '));
    return s;
}

// Both axes get the smaller of the two pixel-per-unit scales, so the wider range fills the 600 px
// and the other is extended to the same units. For example, σ 0..300 and τ 0..150 give scales 2
// and 4, so both axes span 0..300. Origin (110, 90) leaves room for the y ticks and title; draw()
// may move y lower.
Frame envelopeFrame(Range xr, Range yr) {
    const double scale = std::min(kArea / xr.span(), kArea / yr.span());
    Frame f;
    f.x = 110;
    f.y = 90;
    f.w = kArea;
    f.h = kArea;
    f.xr = {xr.lo, xr.lo + kArea / scale};
    f.yr = {yr.lo, yr.lo + kArea / scale};
    return f;
}

std::vector<PlotPoint> powerLawPoints(const Frame& f, float a, float b, float PI) {
    std::vector<PlotPoint> pts;
    // Only σ ≥ 0 is sampled; if the whole range is negative, hi ≤ lo and no points are returned.
    const double lo = std::max(f.xr.lo, 0.0);
    if (!(f.xr.hi > lo)) return pts;
    // The origin is added separately because k = 0 lands on s = 0, which the loop skips.
    if (b > 0.0f && f.xr.lo <= 0.0) pts.push_back(plotPoint(0.0, 0.0)); // τ → 0 as σ → 0
    constexpr int kSteps = 200;
    // 201 samples from lo to hi inclusive.
    for (int k = 0; k <= kSteps; ++k) {
        // Squared spacing: the first step is 1/40000 of the range.
        const double u = static_cast<double>(k) / kSteps;
        const double s = lo + (f.xr.hi - lo) * u * u;
        // Skips σ = 0, where b ≤ 0 would give an infinite τ.
        if (s <= 0.0) continue;
        double t = envelopeTau({EnvelopeKind::Power, a, b}, static_cast<float>(s), PI);
        // Far outside the area only the direction matters; keep the numbers small.
        t = std::clamp(t, f.yr.lo - 10.0 * f.yr.span(), f.yr.hi + 10.0 * f.yr.span());
        pts.push_back(plotPoint(s, t));
    }
    return pts;
}

namespace {

// The envelopes of one specimen set, fitted by the exports' own least squares: at the peak and
// at the end of the test.
struct SetView {
    // Points to the set given to setEnvelopePlot, which must outlive the plot.
    const SpecimenSet* set = nullptr;
    std::array<SetFits, 2> fits; // peak, end of test
    // Whether the run asked for the power law; it decides whether a missing power fit counts as a
    // gap.
    bool power = false;
};

// The set's points and fits in the form the plot draws (a fit it could not make not finite, so
// that no line is drawn for it).
EnvelopeSnapshot setSnapshot(const SetView& v, float PI) {
    EnvelopeSnapshot e;
    e.PI = PI;
    e.origin = e.linear = true;
    e.power = v.power;
    const float none = std::numeric_limits<float>::quiet_NaN();
    const auto& peak = v.fits[0].points;
    for (std::size_t i = 0; i < peak.size() && i < static_cast<std::size_t>(ENVROW); ++i) {
        e.testOfRow.push_back(peak[i].test);
        e.SIGTST[i + 1][1] = static_cast<float>(peak[i].sigma);
        e.TAUTST[i + 1][1] = static_cast<float>(peak[i].tau);
        e.SIGTST[i + 1][4] = e.TAUTST[i + 1][4] = none;
        for (const SetPoint& p : v.fits[1].points) {
            if (p.test != peak[i].test) continue;
            e.SIGTST[i + 1][4] = static_cast<float>(p.sigma);
            e.TAUTST[i + 1][4] = static_cast<float>(p.tau);
        }
    }
    // k = 0 (peak) fills fits[1], k = 1 (end) fills fits[4]. A fit that was not made becomes NaN,
    // so the line is not drawable and envelopes() notes it as lost.
    for (int k = 0; k < 2; ++k) {
        const SetFits& f = v.fits[static_cast<std::size_t>(k)];
        EnvelopeFits& out = e.fits[k == 0 ? 1 : 4];
        out.PHI = f.origin.fit ? static_cast<float>(f.origin.fit->phi) : none;
        out.COHESN = f.linear.fit ? static_cast<float>(f.linear.fit->c) : none;
        out.PHILRG = f.linear.fit ? static_cast<float>(f.linear.fit->phi) : none;
        out.ACONST = f.power.fit ? static_cast<float>(f.power.fit->A) : none;
        out.BEXPNT = f.power.fit ? static_cast<float>(f.power.fit->B) : none;
    }
    return e;
}

// "n = 5, r² = 0.9876, RMSE = 2.34 kPa" of a set's line ("–" for an r² without meaning).
std::string qualityText(const LineQuality& q, Lang lang) {
    // The r² is optional; without a value "–" is printed in its place.
    return label("plot.env.quality", lang,
                 {std::to_string(q.n), q.r2 ? reportNumber(static_cast<float>(*q.r2), 4) : "–",
                  reportNumber(static_cast<float>(q.rmse), 2)});
}

// Holds the snapshot by reference and the run and set view by pointer, so all must outlive draw().
// draw() moves legend_ out, so it is meant to be called once.
class EnvelopePlot {
public:
    EnvelopePlot(const EnvelopeSnapshot& e, Lang lang, const RunExport* run, const SetView* view = nullptr)
        : e_(e), lang_(lang), run_(run), view_(view), n_(static_cast<int>(e.testOfRow.size())),
          svg_(kWidth, kWidth, label("plot.env.docTitle", lang)) {}

    PlotDrawing draw();

private:
    const TestSnapshot* test(int number) const;
    Frame frame() const;
    void paths(const Frame& f);
    void envelopes(const Frame& f, const Family& fam);
    double legend(const Frame& f, double ly);
    void points(const Frame& f, const Family& fam);
    void pointLabels(const Frame& f);

    const EnvelopeSnapshot& e_;
    Lang lang_;
    const RunExport* run_;
    const SetView* view_; // the envelopes of one specimen set; nullptr for all tests of the file
    // Number of collected rows, rows 1..n_ of SIGTST/TAUTST.
    int n_;
    SvgDoc svg_;
    // Gathered by every step and printed under the plot area by draw().
    std::vector<std::string> notes_;
    std::vector<LegendEntry> legend_;
    // A marker label waiting to be placed; column picks its family's data attribute.
    struct Label {
        double x, y;
        std::string text;
        std::string colour;
        int column;
    };
    std::vector<Label> labels_;
    // 14 × 14 px boxes around the markers, so that labels keep clear of them.
    std::vector<Box> markers_;
};

// Returns the first test of the run with this number that has an envelope row; returns nullptr
// without a run.
const TestSnapshot* EnvelopePlot::test(int number) const {
    if (!run_) return nullptr;
    for (const auto& t : run_->tests)
        if (t.number == number && t.envelopeRow > 0) return &t;
    return nullptr;
}

// Every point, and the bulk of the stress paths, on one scale.
Frame EnvelopePlot::frame() const {
    // Points of both families are always kept in full (dataRange). Path readings pass through
    // bulkRange, which can drop up to a tenth of far outliers on each side, so a few wild readings
    // do not shrink the plot. With include 0, zero stays on both axes. For example, σ from 0 to
    // 200 pads only the high side by 8 %, giving 0..216.
    std::vector<double> sig, tau, pathSig, pathTau;
    for (const auto& fam : kFamilies) {
        for (int i = 1; i <= n_; ++i) {
            sig.push_back(e_.SIGTST[i][fam.column]);
            tau.push_back(e_.TAUTST[i][fam.column]);
        }
    }
    for (int number : e_.testOfRow) {
        if (const TestSnapshot* t = test(number)) {
            for (int i = 1; i <= t->readings; ++i) {
                pathSig.push_back(t->at("TNSAVE", i));
                pathTau.push_back(t->at("SS", i));
            }
        }
    }
    Range xr = dataRange(sig, 0.0, 0.08), yr = dataRange(tau, 0.0, 0.08);
    if (!pathSig.empty()) {
        std::vector<double> allSig = sig, allTau = tau;
        allSig.insert(allSig.end(), pathSig.begin(), pathSig.end());
        allTau.insert(allTau.end(), pathTau.begin(), pathTau.end());
        xr = joined(xr, bulkRange(allSig, 0.0, 0.08));
        yr = joined(yr, bulkRange(allTau, 0.0, 0.08));
    }
    return envelopeFrame(xr, yr);
}

// The stress path of each collected test: τ against σ on the true shear plane at every reading.
void EnvelopePlot::paths(const Frame& f) {
    for (int number : e_.testOfRow) {
        const TestSnapshot* t = test(number);
        if (!t) continue;
        std::vector<PlotPoint> pts;
        int off = 0;
        const std::string data = " data-test=\"" + std::to_string(number) + "\"";
        for (int i = 1; i <= t->readings; ++i) {
            pts.push_back(plotPoint(t->at("TNSAVE", i), t->at("SS", i)));
            const auto& p = pts.back();
            // A reading outside the frame gets an arrow on the nearest edge pointing outward, and
            // off counts such readings for the note.
            if (p && !(f.xr.holds(p->first) && f.yr.holds(p->second))) {
                ++off;
                edgeArrow(svg_, f, p->first, p->second,
                          "class=\"clipped\"" + data + " fill=\"" + kPathColour + "\"");
            }
        }
        svg_.raw("<path class=\"path\"" + data + " d=\"" + curvePath(f, pts) +
                 "\" fill=\"none\" stroke=\"" + kPathColour +
                 "\" stroke-width=\"1\" stroke-linejoin=\"round\" clip-path=\"url(#plot)\"/>\n");
        if (off > 0) {
            notes_.push_back(label("plot.env.clipped", lang_,
                                   {label("plot.env.path", lang_), std::to_string(number),
                                    std::to_string(off)}));
        }
    }
}

// The envelopes of one family, and their legend: parameters, the statistic by name, n, r², RMSE,
// and the warnings of the points.
void EnvelopePlot::envelopes(const Frame& f, const Family& fam) {
    // j selects both the snapshot's fits and diagnostics and, below, the set's peak or end fits.
    const int j = fam.column;
    const EnvelopeFits& fit = e_.fits[j];
    const EnvelopeDiagnostics& d = e_.diagnostics[j];
    const std::string col = fam.colour;
    const std::string data = " data-column=\"" + std::to_string(j) + "\"";
    const std::string_view famName = label(fam.name, lang_);
    // The returned reference is into legend_ and is valid only until the next entry, since
    // emplace_back may reallocate; it is used at once.
    const auto entry = [this](LegendKey key, std::string colour, std::string text, LegendText style,
                              std::string cls, std::string attrs) -> LegendEntry& {
        LegendEntry& e = legend_.emplace_back();
        e.key = key;
        e.colour = std::move(colour);
        e.text = std::move(text);
        e.style = style;
        e.cls = std::move(cls);
        e.attrs = std::move(attrs);
        return e;
    };
    entry(LegendKey::None, col, std::string(famName), LegendText::Heading, "",
          "font-size=\"13\" font-weight=\"bold\" fill=\"" + col + "\"");
    // The peak lines wider and lighter, so that an end-of-test line on top leaves them seen.
    const std::string sample = " stroke=\"" + col + "\"" +
                               (j == 1 ? " stroke-width=\"4\" stroke-opacity=\"0.55\""
                                       : " stroke-width=\"1.6\"");
    entry(j == 1 ? LegendKey::PeakPoint : LegendKey::End, col, std::string(label("plot.env.measured", lang_)),
          LegendText::Plain, "", "font-size=\"12\"");

    struct Env {
        bool fitted;
        bool drawable;
        const char* kind;
        const char* title; // key
        const char* dash;
        EnvelopeLine line;
        std::string text;
        FitQuality quality;
    };
    // Origin is dashed, linear is solid (empty dash), power is dotted. drawable requires finite
    // parameters; otherwise no points are made and the line is reported as lost.
    const Env envs[] = {
        {e_.origin, finite(fit.PHI), "origin", "plot.env.origin", "9 5",
         {EnvelopeKind::Origin, fit.PHI, 0.0f},
         label("plot.env.originLabel", lang_, {reportNumber(fit.PHI, 3), reportNumber(fit.COFORG, 6)}),
         d.origin},
        {e_.linear, finite(fit.PHILRG) && finite(fit.COHESN), "linear", "plot.env.linear", "",
         {EnvelopeKind::Linear, fit.COHESN, fit.PHILRG},
         label("plot.env.linearLabel", lang_,
               {reportNumber(fit.COHESN, 3), reportNumber(fit.PHILRG, 3), reportNumber(fit.COFCOR, 6)}),
         d.linear},
        {e_.power, finite(fit.ACONST) && finite(fit.BEXPNT), "power", "plot.env.power", "3 4",
         {EnvelopeKind::Power, fit.ACONST, fit.BEXPNT},
         label("plot.env.powerLabel", lang_,
               {reportNumber(fit.ACONST, 4), reportNumber(fit.BEXPNT, 4), reportNumber(fit.COFPOW, 6)}),
         d.power},
    };
    // The set's index 0 holds the peak fits and index 1 the end-of-test fits, matching columns 1
    // and 4.
    const SetFits* set = view_ ? &view_->fits[j == 1 ? 0 : 1] : nullptr;
    std::string setTexts[3], setQuality[3];
    bool setFitted[3] = {false, false, false};
    if (set) {
        if (set->origin.fit) {
            setFitted[0] = true;
            setTexts[0] = originText(*set->origin.fit, lang_);
            setQuality[0] = qualityText(set->origin.fit->quality, lang_);
        }
        if (set->linear.fit) {
            setFitted[1] = true;
            setTexts[1] = linearText(*set->linear.fit, lang_);
            setQuality[1] = qualityText(set->linear.fit->quality, lang_);
        }
        if (set->power.fit) {
            setFitted[2] = true;
            setTexts[2] = label("plot.set.powerLabel", lang_,
                                {reportNumber(static_cast<float>(set->power.fit->A), 4),
                                 reportNumber(static_cast<float>(set->power.fit->B), 4)});
            setQuality[2] = qualityText(set->power.fit->quality, lang_);
        }
    }
    for (std::size_t k = 0; k < std::size(envs); ++k) {
        const Env& env = envs[k];
        // In set mode the set's own fits decide which kinds appear; otherwise the run's flags in
        // the snapshot do.
        if (set ? !setFitted[k] : !env.fitted) continue;
        const std::string dash = *env.dash ? std::string(" stroke-dasharray=\"") + env.dash + "\"" : "";
        std::vector<PlotPoint> pts;
        if (env.drawable) {
            if (env.line.kind == EnvelopeKind::Power) {
                pts = powerLawPoints(f, env.line.a, env.line.b, e_.PI);
            } else {
                // Origin and linear envelopes are drawn from τ at the two ends of the σ range
                // only, as one straight segment.
                for (double s : {f.xr.lo, f.xr.hi})
                    pts.push_back(plotPoint(s, envelopeTau(env.line, static_cast<float>(s), e_.PI)));
            }
        }
        const std::string path = curvePath(f, pts);
        // An empty path means no finite point was drawable; the legend entry below is still added,
        // with the line-lost note.
        if (!path.empty()) {
            svg_.raw("<path class=\"envelope\" data-kind=\"" + std::string(env.kind) + "\"" + data +
                     " d=\"" + path + "\" fill=\"none\"" + sample + dash +
                     " clip-path=\"url(#plot)\"/>\n");
        } else {
            notes_.push_back(label("plot.env.lineLost", lang_, {famName, label(env.title, lang_)}));
        }
        const std::string attrs = "data-kind=\"" + std::string(env.kind) + "\"" + data + " font-size=\"12\"";
        // substr(1) drops the leading blank of the sample attributes.
        entry(LegendKey::Line, col, set ? setTexts[k] : env.text, LegendText::Plain, "label", attrs).stroke =
            sample.substr(1) + dash;
        entry(LegendKey::None, "",
              set ? setQuality[k]
                  : label("plot.env.quality", lang_,
                          {std::to_string(env.quality.n), reportNumber(env.quality.r2, 4),
                           reportNumber(env.quality.rmse, 2)}),
              LegendText::Quiet, "quality", attrs + " fill=\"#444444\"");
    }
    std::vector<std::pair<std::string, std::string>> warnings; // code, sentence
    if (set) {
        // The pair to design with (or why there is none), then why a line is missing.
        entry(LegendKey::None, col, label("plot.set.design", lang_, {designOrWhy(set->design, lang_)}),
              LegendText::Plain, "label", "data-kind=\"design\"" + data + " font-size=\"12\" font-weight=\"bold\"");
        const std::pair<const char*, FitGap> gaps[] = {{"plot.env.origin", set->origin.why},
                                                        {"plot.env.linear", set->linear.why},
                                                        {"plot.env.power", view_->power ? set->power.why : FitGap::None}};
        for (const auto& [title, why] : gaps) {
            if (why != FitGap::None) warnings.emplace_back("no-fit", std::string(label(title, lang_)) + ": " + fitGapText(why, lang_));
        }
        if (set->lowerBounds > 0) warnings.emplace_back("lower-bound-peak", lowerBoundNote(*set, lang_));
    } else {
        for (const FoundWarning& w : d.warnings)
            warnings.emplace_back(fitWarningCode(w.warning), fitWarningText(w, e_.testOfRow, lang_));
        if (!d.asterisks.empty()) warnings.emplace_back("asterisks", envelopeAsteriskText(d.asterisks, lang_));
    }
    for (const auto& [code, sentence] : warnings) {
        entry(LegendKey::None, "", label("plot.env.warning", lang_, {sentence}), LegendText::Warning, "warning",
              "data-code=\"" + code + "\"" + data + " font-size=\"12\" fill=\"#a04000\"");
    }
    // Spacing after the family's block. legend_ always holds at least the heading added above, so
    // back() is valid.
    legend_.back().space = 18;
}

// The legend beside the plot area from page y `ly` on; returns the y below it.
double EnvelopePlot::legend(const Frame& f, double ly) {
    // With the frame at x 110 and width 600: lx is 740, tx is 776, and the wrap width is 1240 −
    // 776 − 10 = 454 px. Warnings start at lx, so they get 36 px more.
    const double lx = f.x + f.w + 30, tx = lx + 36, wrapW = kWidth - tx - 10;
    svg_.raw("<g class=\"key\">\n");
    for (const LegendEntry& e : legend_) {
        drawLegendKey(svg_, e, lx, ly);
        // Leaves the class attribute open; the closing quote comes below, so continuation lines
        // get a "-more" class such as label-more.
        const std::string cls = e.cls.empty() ? "" : "class=\"" + e.cls;
        if (e.style == LegendText::Heading) {
            svg_.text(lx, ly, e.text, e.attrs);
            ly += 20;
        } else if (e.style == LegendText::Warning || e.cls == "label") {
            // Fit labels and warnings wrapped, the warnings from the left of the keys.
            const bool warning = e.style == LegendText::Warning;
            bool first = true;
            for (const auto& l : wrapText(e.text, warning ? wrapW + 36 : wrapW, 12)) {
                svg_.text(warning ? lx : tx, ly, l, cls + (first ? "\" " : "-more\" ") + e.attrs);
                first = false;
                ly += 16;
            }
        } else {
            svg_.text(tx, ly, e.text, cls + (cls.empty() ? "" : "\" ") + e.attrs);
            ly += 22;
        }
        ly += e.space;
    }
    svg_.raw("</g>\n");
    return ly;
}

// Open markers, so that a point under another stays seen; the peak family comes last.
void EnvelopePlot::points(const Frame& f, const Family& fam) {
    const int j = fam.column;
    const std::string col = fam.colour;
    const std::string data = " data-column=\"" + std::to_string(j) + "\"";
    std::string lost;
    // Row i belongs to testOfRow[i − 1]. Non-finite points are not drawn; their test numbers are
    // joined into one note per family.
    for (int i = 1; i <= n_; ++i) {
        const auto p = plotPoint(e_.SIGTST[i][j], e_.TAUTST[i][j]);
        const std::string test = std::to_string(e_.testOfRow[static_cast<std::size_t>(i - 1)]);
        if (!p) {
            lost += (lost.empty() ? "" : ", ") + test;
            continue;
        }
        const double px = f.px(p->first), py = f.py(p->second);
        const std::string attrs = "class=\"point\"" + data + " data-test=\"" + test +
                                  "\" stroke=\"" + col + "\" stroke-width=\"2\" fill=\"none\"";
        // Peaks are drawn as circles of radius 5.5, ends as 12 px squares.
        if (j == 1) svg_.circle(px, py, 5.5, attrs);
        else svg_.rect(px - 6, py - 6, 12, 12, attrs);
        markers_.push_back({px - 7, py - 7, px + 7, py + 7});
        labels_.push_back({px, py, test, col, j});
    }
    if (!lost.empty()) notes_.push_back(label("plot.env.pointsLost", lang_, {label(fam.name, lang_), lost}));
}

// Each label at the first of eight places around its point that meets no marker and no label
// placed before it (the first place when every one does).
void EnvelopePlot::pointLabels(const Frame& f) {
    // Labels are placed in the order points() queued them, the end family first, so end labels
    // claim places before peak labels.
    constexpr double kFont = 11.0, kGap = 8.0;
    std::vector<Box> taken = markers_;
    for (const auto& l : labels_) {
        const double w = textWidth(l.text, kFont), h = kFont;
        // Anchor offsets (left edge, baseline) relative to the point.
        const std::pair<double, double> places[] = {
            {kGap, -kGap},          {-kGap - w, -kGap},     {kGap, kGap + h},
            {-kGap - w, kGap + h},  {kGap + 2, h / 2 - 1},  {-kGap - 2 - w, h / 2 - 1},
            {-w / 2, -kGap - 3},    {-w / 2, kGap + h + 3},
        };
        std::size_t pick = 0;
        for (std::size_t k = 0; k < std::size(places); ++k) {
            // The box runs from h above the baseline to 2 px below it, for descenders.
            const Box b{l.x + places[k].first, l.y + places[k].second - h, l.x + places[k].first + w,
                        l.y + places[k].second + 2};
            // A place counts only if the whole label lies within the plot area.
            const bool inside = b.x0 >= f.x && b.x1 <= f.x + f.w && b.y0 >= f.y && b.y1 <= f.y + f.h;
            const bool free = std::none_of(taken.begin(), taken.end(),
                                           [&](const Box& o) { return o.meets(b); });
            if (inside && free) {
                pick = k;
                break;
            }
        }
        const double x = l.x + places[pick].first, y = l.y + places[pick].second;
        // A placed label blocks later labels, even when it was forced onto place 0.
        taken.push_back({x, y - h, x + w, y + 2});
        svg_.text(x, y, l.text,
                  "class=\"point-label\" data-column=\"" + std::to_string(l.column) +
                      "\" font-size=\"11\" fill=\"" + l.colour + "\"");
    }
}

PlotDrawing EnvelopePlot::draw() {
    double y = 34;
    // The set heading gives the set's number and title; the file heading adds the all-of-file
    // text.
    const std::string heading =
        view_ ? label("plot.set.heading", lang_,
                      {std::to_string(view_->set->number), setTitle(*view_->set, lang_), std::to_string(n_)})
              : label("plot.env.heading", lang_, {std::to_string(n_)}) + " – " +
                    std::string(label("env.set.allOfFile", lang_));
    for (const auto& line : wrapText(heading, kWidth - 80, 17)) {
        svg_.text(40, y, line, "class=\"title\" font-size=\"17\" font-weight=\"bold\"");
        y += 22;
    }
    Frame f = frame();
    // One heading line ends at y 56, so 76 < 90 and the frame stays put. Two lines end at 78,
    // which moves the frame down to 98.
    f.y = std::max(f.y, y + 20);
    drawAxes(svg_, f, label("plot.env.axis.sigma", lang_), label("plot.env.axis.tau", lang_),
             "plot", 8, 8);

    // Envelopes are drawn first, so the paths and markers drawn after them lie on top.
    for (const auto& fam : kFamilies) envelopes(f, fam);
    paths(f); // thin, over the envelopes, under the markers
    // The path entry is appended after the families, so it ends the legend.
    if (run_) {
        LegendEntry& e = legend_.emplace_back();
        e.key = LegendKey::Line;
        e.colour = kPathColour;
        e.stroke = "stroke=\"" + std::string(kPathColour) + "\" stroke-width=\"1\"";
        e.text = label("plot.env.path", lang_);
        e.attrs = "font-size=\"12\"";
    }
    // The legend is drawn before the points but needs only the entries, which envelopes() and the
    // path entry have already added.
    const double ly = legend(f, f.y + 20);
    // Reverse family order, so the peak markers come last, on top.
    for (auto fam = std::rbegin(kFamilies); fam != std::rend(kFamilies); ++fam) points(f, *fam);
    pointLabels(f);
    // setSnapshot always sets origin and linear, so this note can appear only for the file's
    // envelope.
    if (!e_.origin && !e_.linear && !e_.power) notes_.emplace_back(label("plot.env.noFit", lang_));
    if (view_) {
        for (const SetMember& m : view_->set->members) {
            if (m.state != MemberState::Enters) {
                notes_.push_back(label("plot.set.member", lang_, {std::to_string(m.test), memberStateText(m, lang_)}));
            }
        }
    } else if (run_) {
        const std::string several = severalSetsWarning(setsInFileEnvelope(*run_), lang_);
        if (!several.empty()) notes_.push_back(several);
    }
    if (run_) {
        const auto runNotes = runNoteTexts(*run_, lang_);
        notes_.insert(notes_.end(), runNotes.begin(), runNotes.end());
    }
    // Notes begin 70 px below the area, leaving room for the x-axis title, or below the legend if
    // that reaches lower.
    y = drawNotes(svg_, notes_, std::max(f.y + f.h + 70, ly + 10), kWidth - 80, lang_);
    // A set names its sample, not the specimen of its first test.
    SampleIdentity sample;
    if (view_) {
        const SampleIdentity& s = view_->set->sample;
        sample.location = s.location;
        sample.sampleRef = s.sampleRef;
        sample.sampleType = s.sampleType;
        sample.sampleId = s.sampleId;
        sample.sampleTop = s.sampleTop;
    }
    if (run_) y = drawProvenance(svg_, *run_, view_ ? &sample : nullptr, y + 8, kWidth - 80, lang_);
    // The height shrinks or grows to the last drawn line.
    svg_.resize(kWidth, y + 4);
    // legend_ is moved out here, which is why draw() runs once.
    return {svg_.str(), {std::move(legend_), noteTexts(notes_, lang_)}};
}

} // namespace

PlotDrawing envelopePlot(const EnvelopeSnapshot& e, Lang lang, const RunExport* run) {
    return EnvelopePlot(e, lang, run).draw();
}

std::string envelopePlotSvg(const EnvelopeSnapshot& e, Lang lang, const RunExport* run) {
    return envelopePlot(e, lang, run).svg;
}

PlotDrawing setEnvelopePlot(const SpecimenSet& set, const RunExport& run, Lang lang) {
    SetView v;
    v.set = &set;
    v.power = powerLawAsked(run);
    v.fits = {fitSet(set, SetReading::Peak, v.power), fitSet(set, SetReading::End, v.power)};
    // Takes PI from the first test; falls back to a constant when the run has no tests.
    const float PI = run.tests.empty() ? 3.141593f : run.tests.front().PI;
    const EnvelopeSnapshot e = setSnapshot(v, PI);
    // v and e live until draw() returns, covering the references the plot keeps.
    return EnvelopePlot(e, lang, &run, &v).draw();
}

std::string setEnvelopePlotSvg(const SpecimenSet& set, const RunExport& run, Lang lang) {
    return setEnvelopePlot(set, run, lang).svg;
}

} // namespace kamkes
