/*
 * Describes each per-reading quantity of a record as a column: its name, its unit, the RecordCore
 * array it reads and when a reading's value is shown. makeColumns builds the table and
 * readingColumns keeps one copy of it. readingColumnIndex finds a column's position by name, and
 * readingValue and readingShown read reading i of a record through a column.
 */
#include "export/reading_columns.h"

namespace kamkes {
namespace {

using S = ShownWhen;
using C = RecordCore;

// The order of this table is the column order that readingColumnIndex reports. Count columns such
// as INDEX have a null real-valued member and give their own member in the fourth place; a column
// with no fifth entry takes the struct's default.
std::vector<ReadingColumn> makeColumns() {
    return {
        // "ÇİZELGE 1"
        {"T", "dak", &C::T}, {"BETABC", "der", &C::BETABC}, {"UBAR", "mm", &C::UBAR},
        {"U", "mm", &C::U}, {"VBAR", "mm", &C::VBAR}, {"V", "mm", &C::V},
        {"SS", "kPa", &C::SS}, {"SSNB", "kPa", &C::SSNB}, {"TNSAVE", "kPa", &C::TNSAVE},
        {"TNNB", "kPa", &C::TNNB}, {"SOVERN", "oran", &C::SOVERN},
        {"SOVRNB", "oran", &C::SOVRNB}, {"TNSMAX", "kPa", &C::TNSMAX},
        {"TNSMIN", "kPa", &C::TNSMIN}, {"VPIT", "mm", &C::VPIT}, {"VPITT", "mm", &C::VPITT},
        {"INDEX", "sayı", nullptr, &C::INDEX}, {"IPARFL", "sayı", nullptr, &C::IPARFL},
        {"P", "N", &C::P},
        // "ÇİZELGE 2"
        {"USTRN", "%", &C::USTRN}, {"VSTRN", "%", &C::VSTRN}, {"AC", "cm²", &C::AC},
        {"ACNB", "cm²", &C::ACNB}, {"PGRDG", "", &C::PGRDG, nullptr, S::GaugeReading},
        {"DP", "%", &C::DP, nullptr, S::GaugeReading}, {"TMOMA", "kN·cm", &C::TMOMA},
        {"TMOM", "kN·cm", &C::TMOM}, {"DIFMOM", "kN·cm", &C::DIFMOM},
        {"DEVIBA", "%", &C::DEVIBA}, {"DEVIB", "%", &C::DEVIB}, {"DEVIBT", "%", &C::DEVIBT},
        {"DEVRPT", "%", &C::DEVRPT}, {"DEVJNR", "%", &C::DEVJNR}, {"DEVVPI", "%", &C::DEVVPI},
        {"DEVNB", "%", &C::DEVNB}, {"ERUABS", "mm", &C::ERUABS}, {"RMV", "N", &C::RMV},
        // "ÇİZELGE 3"
        {"DXABS", "mm", &C::DXABS}, {"DY1ABS", "mm", &C::DY1ABS},
        {"DTMLP2", "mm", &C::DTMLP2}, {"DRPB", "mm", &C::DRPB}, {"SLATLD", "N", &C::SLATLD},
        {"DEFSUP", "mm", &C::DEFSUP, nullptr, S::LateralLoad},
        {"GRADQ", "der", &C::GRADQ, nullptr, S::LateralAndAngle},
        {"GRDQC", "der", &C::GRDQC, nullptr, S::AnyLateralLoad},
        {"ANGLQ", "der", &C::ANGLQ, nullptr, S::LateralLoad},
        {"WQNC", "N", &C::WQNC, nullptr, S::LateralLoad},
        {"PWQRTI", "%", &C::PWQRTI, nullptr, S::LateralLoad},
        {"TNSAVP", "kPa", &C::TNSAVP}, {"SSAVP", "kPa", &C::SSAVP},
        {"AVPRST", "kPa", &C::AVPRST}, {"DVOVDU", "oran", &C::DVOVDU},
        {"ALPHA", "der", &C::ALPHA}, {"ALPHAR", "der", &C::ALPHAR}, {"DGR", "bölüm", &C::DGR},
        // the summary table
        {"XFORCE", "N", &C::XFORCE}, {"YFORCE", "N", &C::YFORCE},
    };
}

} // namespace

const std::vector<ReadingColumn>& readingColumns() {
    // The table is built on the first call, and later calls return the same table.
    static const std::vector<ReadingColumn> columns = makeColumns();
    return columns;
}

int readingColumnIndex(std::string_view name) {
    const auto& cs = readingColumns();
    // A linear search for an exact name match; it returns -1 when no column has the name.
    for (std::size_t k = 0; k < cs.size(); ++k) {
        if (cs[k].name == name) return static_cast<int>(k);
    }
    return -1;
}

float readingValue(const ReadingColumn& c, const RecordCore& r, int i) {
    // A column with a count member is read through it and converted to float; otherwise its real
    // member is read.
    if (c.count) return static_cast<float>((r.*c.count)[i]);
    return (r.*c.real)[i];
}

bool readingShown(const ReadingColumn& c, const RecordCore& r, int i) {
    switch (c.shown) {
    case S::Always: return true;
    case S::GaugeReading: return r.PGRDG[i] != 0.0f;
    // LateralLoad needs a positive QRDG, while AnyLateralLoad takes any non-zero one: with a QRDG
    // of -3, GRDQC is shown but ANGLQ is not.
    case S::LateralLoad: return r.QRDG[i] > 0.0f;
    case S::LateralAndAngle: return r.QRDG[i] > 0.0f && r.GRADQ[i] != 0.0f;
    case S::AnyLateralLoad: return r.QRDG[i] != 0.0f;
    }
    return true;
}

} // namespace kamkes
