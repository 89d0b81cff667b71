#include "input/readings_checks.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace kamkes {
namespace {

// The dials, each with its reset flag; the load ring and the gauges have none.
struct Column {
    std::string_view name;
    std::string_view flag;   // empty: no reset flag
    bool zeroIsNone = false; // 0 means "not read" (the lateral-load columns, the pressure gauge)
};

constexpr Column kColumns[] = {
    {"DXABS", "IRSTDX"}, {"DY1ABS", "IRSTDY"}, {"DTMLP2", "IRSTTM"}, {"DRPB", "IRSTRP"},
    {"PRDG", ""},        {"QRDG", "", true},   {"DEFSUP", "", true}, {"PGRDG", "", true},
};

std::optional<std::size_t> fieldIndex(const ReadingsTable& t, std::string_view name) {
    for (std::size_t k = 0; k < t.fields.size(); ++k) {
        if (t.fields[k].name == name) return k;
    }
    return std::nullopt;
}

bool zeroIsNone(std::string_view name) {
    for (const Column& c : kColumns) {
        if (c.name == name) return c.zeroIsNone;
    }
    return false;
}

std::optional<float> present(const ReadingsTable& t, int reading, std::size_t field) {
    const std::optional<float> v = t.at(reading, field);
    if (!v || !std::isfinite(*v)) return std::nullopt;
    if (*v == 0.0f && zeroIsNone(t.fields[field].name)) return std::nullopt;
    return v;
}

float median(std::vector<float> v) {
    if (v.empty()) return 0.0f;
    const auto mid = v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2);
    std::nth_element(v.begin(), mid, v.end());
    return *mid;
}

struct Point {
    int reading;
    float x;
};

// One column of one test: its points in reading order, split into runs between dial resets.
struct Trend {
    std::vector<Point> points;
    std::vector<bool> startsRun; // the point begins a run (the first, a reset, a jump back)
    float step = 0.0f;           // the typical change between two readings, with its sign
    float scale = 0.0f;          // the typical size of that change (never below a division)
    float range = 0.0f;          // largest less smallest reading
    int direction = 0;           // +1, -1, or 0 when the column does not move

    bool off(float change) const { return std::fabs(change - step) > kOffTrendSteps * scale; }
    // A change like the column's usual one.
    bool usual(float change) const { return std::fabs(change - step) <= 2.0f * scale; }
    // A jump back against the way the dial goes, over a good part of its range.
    bool back(float change) const {
        return off(change) && std::fabs(change) >= 0.3f * range &&
               (direction == 0 || (change > 0.0f ? 1 : -1) == -direction);
    }
};

Trend trendOf(const ReadingsTable& t, std::size_t field, std::optional<std::size_t> flag) {
    Trend tr;
    for (int i = 0; i < t.count(); ++i) {
        if (const auto v = present(t, i, field)) {
            tr.points.push_back({i, *v});
            const bool reset = flag && i > 0 && t.at(i, *flag).value_or(0.0f) >= 1.0f;
            tr.startsRun.push_back(tr.points.size() == 1 || reset);
        }
    }
    std::vector<float> changes, sizes, magnitudes;
    bool whole = true;
    float lowest = 0.0f, highest = 0.0f;
    for (std::size_t k = 0; k < tr.points.size(); ++k) {
        const float x = tr.points[k].x;
        magnitudes.push_back(std::fabs(x));
        whole = whole && x == std::trunc(x);
        lowest = k == 0 ? x : std::min(lowest, x);
        highest = k == 0 ? x : std::max(highest, x);
        if (tr.startsRun[k]) continue;
        const float d = tr.points[k].x - tr.points[k - 1].x;
        changes.push_back(d);
        sizes.push_back(std::fabs(d));
    }
    tr.step = median(changes);
    // Readings in whole divisions move by one at least.
    tr.scale = std::max({median(sizes), 0.005f * median(magnitudes), whole ? 1.0f : 1e-6f});
    tr.range = highest - lowest;
    tr.direction = tr.step > 0.0f ? 1 : tr.step < 0.0f ? -1 : 0;
    return tr;
}

float rounded(float value, bool whole) {
    if (whole) return std::nearbyint(value);
    return std::nearbyint(value * 100.0f) / 100.0f;
}

} // namespace

bool fitsNeighboursBetter(const ReadingsTable& t, int reading, std::size_t field, float read,
                          float meant) {
    int witnesses = 0;
    for (const int way : {-1, +1}) {
        for (int i = reading + way; i >= 0 && i < t.count(); i += way) {
            const auto v = present(t, i, field);
            if (!v) continue;
            if (3.0f * std::fabs(meant - *v) >= std::fabs(read - *v)) return false;
            ++witnesses;
            break;
        }
    }
    return witnesses == 2;
}

std::vector<ReadingSlip> findReadingsSlips(const ReadingsTable& t) {
    std::vector<ReadingSlip> found;
    for (const Column& c : kColumns) {
        const auto field = fieldIndex(t, c.name);
        if (!field) continue;
        const auto flag = c.flag.empty() ? std::nullopt : fieldIndex(t, c.flag);
        Trend tr = trendOf(t, *field, flag);
        const std::size_t n = tr.points.size();
        bool whole = true;
        for (const Point& p : tr.points) whole = whole && p.x == std::trunc(p.x);

        if (flag) {
            for (std::size_t k = 1; k < n; ++k) {
                const Point& p = tr.points[k];
                const float change = p.x - tr.points[k - 1].x;
                ReadingSlip s{ReadingSlip::Kind::ResetWithoutJump, p.reading, *field, *flag,
                              tr.points[k - 1].x, p.x};
                // Judged only where the reading after goes on as usual: a dial that is read
                // unevenly says nothing either way.
                const bool goesOn = k + 1 < n && !tr.startsRun[k + 1] &&
                                    tr.usual(tr.points[k + 1].x - p.x);
                // A reset where the dial moves on its usual way: the flag on the wrong reading.
                const bool onItsWay = tr.direction != 0 && tr.usual(change) &&
                                      (change > 0.0f ? 1 : -1) == tr.direction;
                if (tr.startsRun[k]) {
                    if (goesOn && onItsWay) found.push_back(s);
                } else if (goesOn && tr.back(change) &&
                           !(k >= 2 && !tr.startsRun[k - 1] &&
                             tr.usual(p.x - tr.points[k - 2].x))) {
                    // (Back where the reading before last was: that one was off, not a jump.)
                    // The dial goes on from where it jumped to: a reset, not one wrong reading.
                    s.kind = ReadingSlip::Kind::JumpWithoutReset;
                    found.push_back(s);
                    tr.startsRun[k] = true;
                }
            }
        }

        // One reading off its trend: judged against the readings of its run on both sides (the
        // first and the last reading of a run, often off the trend of a test that starts or
        // fails, are not judged).
        std::size_t runStart = 0;
        for (std::size_t k = 0; k < n; ++k) {
            if (tr.startsRun[k]) runStart = k;
            std::size_t runEnd = k;
            while (runEnd + 1 < n && !tr.startsRun[runEnd + 1]) ++runEnd;
            if (runEnd - runStart < 2) continue;
            const Point& p = tr.points[k];
            if (k == runStart || k == runEnd) continue;
            const Point& a = tr.points[k - 1];
            const Point& b = tr.points[k + 1];
            const float predicted = a.x + (b.x - a.x) * static_cast<float>(p.reading - a.reading) /
                                              static_cast<float>(b.reading - a.reading);
            const float spread = std::fabs(b.x - a.x);
            const float miss = std::fabs(p.x - predicted);
            if (miss <= kOffTrendSteps * tr.scale || miss <= 2.0f * spread) continue;
            // A lost or an extra digit changes a reading about tenfold.
            const float ratio = predicted == 0.0f ? 0.0f : p.x / predicted;
            if (ratio > 1.0f / 3.0f && ratio < 3.0f) continue;
            found.push_back({ReadingSlip::Kind::OffTrend, p.reading, *field, 0,
                             k > 0 ? tr.points[k - 1].x : p.x, p.x, rounded(predicted, whole)});
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const ReadingSlip& a, const ReadingSlip& b) {
        return a.reading != b.reading ? a.reading < b.reading : a.field < b.field;
    });
    return found;
}

} // namespace kamkes
