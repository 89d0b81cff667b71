/*
 * Flags single readings whose dial-gauge increment ratio breaks the trend of another gauge.
 * Absolute increments of three gauges are turned into ratios to the increment before them. Four
 * rules then compare these ratio series in pairs, and each hit adds a ScreenRow.
 */
#include "setup/screening.h"

#include <cmath>

namespace kamkes {

std::vector<ScreenRow> screenReadings(const RecordCore& r) {
    const int n = r.NRDG;
    std::vector<ScreenRow> rows;
    if (n < 3) return rows; // no increment ratio can be formed

    // Increments from reading 2 on; ratios of successive increments from reading 3 on. A ratio not
    // formed (a gauge that did not move the reading before) stays 0.
    RArr dxinc{}, dyinc{}, dtinc{}, ratdx{}, ratdy{}, ratdt{};
    for (int i = 2; i <= n; ++i) {
        dxinc[i] = std::fabs(r.DXABS[i] - r.DXABS[i - 1]);
        dyinc[i] = std::fabs(r.DY1ABS[i] - r.DY1ABS[i - 1]);
        // The third gauge's increment is that of DTMLP2 less that of DRPB.
        dtinc[i] = std::fabs(r.DTMLP2[i] - r.DTMLP2[i - 1]) - std::fabs(r.DRPB[i] - r.DRPB[i - 1]);
    }
    for (int i = 3; i <= n; ++i) {
        // All three previous increments must be nonzero, so one gauge standing still leaves all
        // three ratios at 0 for that reading.
        if (dtinc[i - 1] != 0.0f && dxinc[i - 1] != 0.0f && dyinc[i - 1] != 0.0f) {
            ratdx[i] = dxinc[i] / dxinc[i - 1];
            ratdy[i] = dyinc[i] / dyinc[i - 1];
            ratdt[i] = dtinc[i] / dtinc[i - 1];
        }
    }

    struct Rule {
        const RArr& lead;
        const RArr& lag;
        float ScreenRow::*highCol;
        const RArr& highVal;
        float ScreenRow::*lowCol;
        const RArr& lowVal;
    };
    const Rule rules[] = {
        {ratdx, ratdy, &ScreenRow::HIGHDX, r.DXABS, &ScreenRow::TLOWDY, r.DY1ABS},
        {ratdy, ratdx, &ScreenRow::HIGHDY, r.DY1ABS, &ScreenRow::TLOWDX, r.DXABS},
        {ratdt, ratdy, &ScreenRow::HIGHTL, r.DTMLP2, &ScreenRow::TLOWDY, r.DY1ABS},
        {ratdy, ratdt, &ScreenRow::HIGHDY, r.DY1ABS, &ScreenRow::TLOWTL, r.DTMLP2},
    };
    for (const Rule& rule : rules) {
        // One series leads when its ratio beats the other's by more than 0.4; for example, 1.5
        // against 1.0 leads, while 1.3 against 1.0 does not.
        auto aLeads = [&](int j) { return rule.lead[j] - rule.lag[j] > 0.4f; };
        auto bLeads = [&](int j) { return rule.lag[j] - rule.lead[j] > 0.4f; };
        auto flag = [&](int i) {
            ScreenRow row;
            row.TIMACT = r.TIMACT[i];
            row.*rule.highCol = rule.highVal[i];
            row.*rule.lowCol = rule.lowVal[i];
            rows.push_back(row);
        };
        // A hit is a lead, a reversal at the next reading, then a lead again. The last two
        // readings use shortened tests. One reading may be flagged by several rules.
        for (int i = 3; i <= n - 2; ++i) {
            if (aLeads(i) && bLeads(i + 1) && aLeads(i + 2)) flag(i);
        }
        if (aLeads(n - 1) && bLeads(n)) flag(n - 1);
        if (aLeads(n)) flag(n);
    }
    return rows;
}

} // namespace kamkes
