/*
 * Reads a test's readings records and turns the raw values into times and displacements, using
 * indexes 1 to NRDG. readReadings must run first, because preprocessReadings converts the values
 * it fills in place. finalDriftRate uses the times T that preprocessing sets.
 */
#include "input/readings.h"

#include "input/fields.h"

namespace kamkes {
namespace {

// One dial gauge: its raw readings become displacements in place. The sign says whether the
// displacement is the zero minus the reading (-1) or the reading minus the zero (+1).
struct Gauge {
    RArr& value;
    const IArr& reset;
    float sign;
    float constant;
    float zero = 0.0f;
    int count = 0;

    // Each change is added to the converted value just before the last reset, so totals carry
    // across a reset. A reset at reading 5 sets count to 1 and adds value[4], and reading 6 (count
    // 2) adds value[4] again.
    void convert(int i) {
        const float raw = value[i];
        if (reset[i] >= 1) {
            zero = raw;
            count = 0;
        }
        count += 1;
        const float change = sign < 0.0f ? (zero - raw) : (raw - zero);
        value[i] = change * constant + value[i - count];
    }
};

} // namespace

void readReadings(RecordCore& r, RecordSource& source) {
    const RecordSpec& readings = recordSpec(RecordId::Readings);
    for (int i = 1; i <= r.NRDG; ++i) readRecord(source, readings, r, RecordPlace{r.ITEST, i});
}

void preprocessReadings(RecordCore& r) {
    const int n = r.NRDG;
    // Hours never go backwards: an hour lower than the reading before takes that reading's hour.
    for (int i = 2; i <= n; ++i) {
        if (r.TIMHRS[i] < r.TIMHRS[i - 1]) r.TIMHRS[i] = r.TIMHRS[i - 1];
    }

    Gauge gauges[] = {
        {r.DXABS, r.IRSTDX, -1.0f, r.CONDX},
        {r.DY1ABS, r.IRSTDY, 1.0f, r.CONDY},
        {r.DTMLP2, r.IRSTTM, -1.0f, r.CONYMP},
        {r.DRPB, r.IRSTRP, 1.0f, r.CONRPB},
    };
    for (int i = 1; i <= n; ++i) {
        r.INDEX[i] = 0;
        r.ITGRDQ[i] = 0;
        // For 9 h 30 min, TIMACT is 9.30 and TIMCLK is 570 minutes.
        r.TIMACT[i] = r.TIMMIN[i] / 100.0f + r.TIMHRS[i];
        r.TIMCLK[i] = r.TIMHRS[i] * 60.0f + r.TIMMIN[i];
        r.RMVTYP[i] = 2.0f;
        if (i == 1) {
            for (auto& g : gauges) {
                // The zeros come from the raw first readings, before the lines below overwrite
                // them with the starting displacements.
                g.zero = g.value[1];
                g.count = 0;
            }
            r.T[1] = r.TO;
            r.DXABS[1] = 0.0f;
            r.DY1ABS[1] = 0.0f;
            r.DTMLP2[1] = -r.DELYP;
            r.DRPB[1] = 0.0f;
        } else {
            r.T[i] = r.TIMCLK[i] - r.TIMCLK[1] + r.TO;
            for (auto& g : gauges) g.convert(i);
        }
        if (r.IRMVOF[i] >= 1) r.RMVTYP[i] = 0.0f;
    }
}

void finalDriftRate(RecordCore& r) {
    const float span = r.T[r.NRDG] - r.T[1] + r.TO;
    // A zero span gives a rate of 0 instead of a division by zero.
    r.SLRHC = (span == 0.0f) ? 0.0f : (r.A - r.ZEROF) / span;
}

} // namespace kamkes
