#include "report/table_catalogue.h"

#include <algorithm>
#include <unordered_map>

namespace kamkes {
namespace {

using R = RecordCore;
using S = Shown;

// "ÇİZELGE 1": displacements, stresses and stress ratios.
constexpr TableColumn kTable1[] = {
    {"T", "dak", &R::T, {0, 8, 1}},
    {"BETABC", "der", &R::BETABC, {0, 7, 2}},
    {"UBAR", "mm", &R::UBAR, {0, 7, 1}},
    {"U", "mm", &R::U, {0, 6, 1}},
    {"VBAR", "mm", &R::VBAR, {0, 6, 1}},
    {"V", "mm", &R::V, {0, 6, 1}},
    {"SS", "kPa", &R::SS, {0, 6, 1}},
    {"SSNB", "kPa", &R::SSNB, {0, 7, 1}},
    {"TNSAVE", "kPa", &R::TNSAVE, {0, 7, 1}},
    {"TNNB", "kPa", &R::TNNB, {0, 7, 1}},
    {"SOVERN", "oran", &R::SOVERN, {0, 8, 3}},
    {"SOVRNB", "oran", &R::SOVRNB, {0, 8, 3}},
    {"TNSMAX", "kPa", &R::TNSMAX, {0, 7, 1}},
    {"TNSMIN", "kPa", &R::TNSMIN, {0, 8, 1}},
    {"VPIT", "mm", &R::VPIT, {0, 6, 1}},
    {"VPITT", "mm", &R::VPITT, {0, 7, 1}},
    {"INDEX", "sayı", &R::INDEX, {0, 5, 0}},
    {"IPARFL", "sayı", &R::IPARFL, {0, 5, 0}},
    {"P", "N", &R::P, {0, 8, 0}},
};

// "ÇİZELGE 2": strains, contact areas, moments and the moment checks. The gauge columns stay
// blank at a reading without a pressure-gauge reading.
constexpr TableColumn kTable2[] = {
    {"T", "dak", &R::T, {0, 6, 1}},
    {"USTRN", "%", &R::USTRN, {0, 6, 2}},
    {"VSTRN", "%", &R::VSTRN, {0, 6, 2}},
    {"AC", "cm²", &R::AC, {0, 8, 2}},
    {"ACNB", "cm²", &R::ACNB, {0, 7, 2}},
    {"PGRDG", "", &R::PGRDG, {0, 6, 1}, S::GaugeReading},
    {"DP", "%", &R::DP, {0, 7, 1}, S::GaugeReading},
    {"TMOMA", "kN·cm", &R::TMOMA, {0, 7, 2}},
    {"TMOM", "kN·cm", &R::TMOM, {0, 7, 2}},
    {"DIFMOM", "kN·cm", &R::DIFMOM, {0, 6, 2}},
    {"DEVIBA", "%", &R::DEVIBA, {0, 6, 1}},
    {"DEVIB", "%", &R::DEVIB, {0, 7, 1}},
    {"DEVIBT", "%", &R::DEVIBT, {0, 6, 1}},
    {"DEVRPT", "%", &R::DEVRPT, {0, 7, 1}},
    {"DEVJNR", "%", &R::DEVJNR, {0, 7, 1}},
    {"DEVVPI", "%", &R::DEVVPI, {0, 7, 1}},
    {"DEVNB", "%", &R::DEVNB, {0, 7, 1}},
    {"ERUABS", "mm", &R::ERUABS, {0, 6, 1}},
    {"RMV", "N", &R::RMV, {0, 6, 1}},
};

// "ÇİZELGE 3": measured dial values and the lateral-load values. Without a lateral-load reading
// the lateral-load columns stay blank, the time is one place narrower and the (small) lateral
// load shows a decimal.
constexpr TableColumn kTable3[] = {
    {"T", "dak", &R::T, {0, 6, 1}, S::Always, {1, 5, 1}},
    {"DXABS", "mm", &R::DXABS, {0, 6, 1}},
    {"DY1ABS", "mm", &R::DY1ABS, {0, 6, 1}},
    {"DTMLP2", "mm", &R::DTMLP2, {0, 7, 1}},
    {"DRPB", "mm", &R::DRPB, {0, 6, 1}},
    {"SLATLD", "N", &R::SLATLD, {0, 6, 0}, S::Always, {0, 6, 1}},
    {"DEFSUP", "mm", &R::DEFSUP, {0, 7, 1}, S::LateralLoad},
    {"GRADQ", "der", &R::GRADQ, {0, 6, 1}, S::LateralAndAngle},
    {"GRDQC", "der", &R::GRDQC, {0, 6, 1}, S::LateralLoad},
    {"ANGLQ", "der", &R::ANGLQ, {0, 6, 1}, S::LateralLoad},
    {"WQNC", "N", &R::WQNC, {0, 8, 1}, S::LateralLoad},
    {"PWQRTI", "%", &R::PWQRTI, {0, 7, 1}, S::LateralLoad},
    {"TNSAVP", "kPa", &R::TNSAVP, {0, 6, 1}},
    {"SSAVP", "kPa", &R::SSAVP, {0, 7, 1}},
    {"AVPRST", "kPa", &R::AVPRST, {0, 7, 1}},
    {"DVOVDU", "oran", &R::DVOVDU, {0, 6, 2}},
    {"ALPHA", "der", &R::ALPHA, {0, 7, 1}},
    {"ALPHAR", "der", &R::ALPHAR, {0, 6, 1}},
    {"DGR", "bölüm", &R::DGR, {0, 7, 3}},
};

// "ÖZET ÇİZELGE": the summary of the other three. The angle of the lateral-load line means
// nothing at a reading without a lateral load.
constexpr TableColumn kSummary[] = {
    {"T", "dak", &R::T, {0, 6, 1}},
    {"UBAR", "mm", &R::UBAR, {0, 5, 1}},
    {"VBAR", "mm", &R::VBAR, {0, 7, 2}},
    {"BETABC", "der", &R::BETABC, {0, 7, 2}},
    {"TNSAVE", "kPa", &R::TNSAVE, {0, 8, 1}},
    {"SS", "kPa", &R::SS, {0, 8, 1}},
    {"SOVERN", "oran", &R::SOVERN, {0, 8, 3}},
    {"P", "N", &R::P, {0, 8, 0}},
    {"SLATLD", "N", &R::SLATLD, {0, 7, 0}},
    {"XFORCE", "N", &R::XFORCE, {0, 8, 0}},
    {"YFORCE", "N", &R::YFORCE, {0, 8, 0}},
    {"AC", "cm²", &R::AC, {0, 8, 1}},
    {"TMOM", "kN·cm", &R::TMOM, {0, 7, 2}},
    {"DEVIB", "%", &R::DEVIB, {0, 7, 1}},
    {"ALPHAR", "der", &R::ALPHAR, {0, 8, 1}},
    {"GRDQC", "der", &R::GRDQC, {0, 7, 2}, S::AnyLateralLoad},
    {"AVPRST", "kPa", &R::AVPRST, {0, 7, 1}},
    {"DVOVDU", "oran", &R::DVOVDU, {0, 6, 2}},
};

constexpr ReadingTable kReadingTables[] = {
    {TableId::Table1, "table1", "ÇİZELGE 1", kTable1},
    {TableId::Table2, "table2", "ÇİZELGE 2", kTable2},
    {TableId::Table3, "table3", "ÇİZELGE 3", kTable3},
    {TableId::Summary, "summary", "ÖZET ÇİZELGE", kSummary},
};

using A = AtReading;

// "ÇİZELGE 4": by stress model, peak then end of test; last the time of the peak.
constexpr TestColumn kTable4[] = {
    {"TNSAVP", "kPa", &R::TNSAVP, A::Peak, {0, 6, 1}},
    {"SSAVP", "kPa", &R::SSAVP, A::Peak, {0, 8, 1}},
    {"TNSAVP", "kPa", &R::TNSAVP, A::End, {0, 6, 1}},
    {"SSAVP", "kPa", &R::SSAVP, A::End, {0, 8, 1}},
    {"TNSAVE", "kPa", &R::TNSAVE, A::Peak, {0, 7, 1}},
    {"SS", "kPa", &R::SS, A::Peak, {0, 8, 1}},
    {"TNSAVE", "kPa", &R::TNSAVE, A::End, {0, 8, 1}},
    {"SS", "kPa", &R::SS, A::End, {0, 8, 1}},
    {"TNNB", "kPa", &R::TNNB, A::Peak, {0, 8, 1}},
    {"SSNB", "kPa", &R::SSNB, A::Peak, {0, 8, 1}},
    {"TNNB", "kPa", &R::TNNB, A::End, {0, 7, 1}},
    {"SSNB", "kPa", &R::SSNB, A::End, {0, 6, 1}},
    {"AVPRST", "kPa", &R::AVPRST, A::Peak, {0, 9, 1}},
    {"DVOVDU", "oran", &R::DVOVDU, A::Peak, {0, 7, 2}},
    {"AVPRST", "kPa", &R::AVPRST, A::End, {0, 7, 1}},
    {"DVOVDU", "oran", &R::DVOVDU, A::End, {0, 7, 2}},
    {"T", "dak", &R::T, A::Peak, {0, 10, 1}},
};

using E = EnvelopeData;

// The collected values: DV/DU and friction angle at the peak and at the end of the test, then the
// (normal, shear) stress pairs of the six stress definitions, two blanks between pairs.
constexpr CollectedColumn kCollected[] = {
    {"DVOVDU(IMAXP)", "oran", &E::DVDUPK, nullptr, 0, {0, 8, 3}},
    {"FI(IMAXP)", "der", &E::FIPEAK, nullptr, 0, {0, 8, 3}},
    {"DVOVDU(IENDTS)", "oran", &E::DVDUEN, nullptr, 0, {0, 8, 3}},
    {"FI(IENDTS)", "der", &E::FIEND, nullptr, 0, {0, 8, 3}},
    {"TNSAVE(IMAXP)", "kPa", nullptr, &E::SIGTST, 1, {0, 7, 1}},
    {"SS(IMAXP)", "kPa", nullptr, &E::TAUTST, 1, {0, 7, 1}},
    {"TNSAVP(IMAXP)", "kPa", nullptr, &E::SIGTST, 2, {2, 7, 1}},
    {"SSAVP(IMAXP)", "kPa", nullptr, &E::TAUTST, 2, {0, 7, 1}},
    {"TNNB(IMAXP)", "kPa", nullptr, &E::SIGTST, 3, {2, 7, 1}},
    {"SSNB(IMAXP)", "kPa", nullptr, &E::TAUTST, 3, {0, 7, 1}},
    {"TNSAVE(IENDTS)", "kPa", nullptr, &E::SIGTST, 4, {2, 7, 1}},
    {"SS(IENDTS)", "kPa", nullptr, &E::TAUTST, 4, {0, 7, 1}},
    {"TNSAVP(IENDTS)", "kPa", nullptr, &E::SIGTST, 5, {2, 7, 1}},
    {"SSAVP(IENDTS)", "kPa", nullptr, &E::TAUTST, 5, {0, 7, 1}},
    {"TNNB(IENDTS)", "kPa", nullptr, &E::SIGTST, 6, {2, 7, 1}},
    {"SSNB(IENDTS)", "kPa", nullptr, &E::TAUTST, 6, {0, 7, 1}},
};

// The result lines of the fits: correlation coefficients with 6 decimals in fields of 8 and 16
// after two blanks; the other values in a field of 7 after three blanks, then a blank before each
// field of 15.
constexpr CellFormat kCoefficient{2, 8, 6}, kNextCoefficient{0, 16, 6};
constexpr FitLine kFitLines[] = {
    {"origin.COFORG", "COFORG", "", &E::COFORG, kCoefficient, kNextCoefficient},
    {"origin.PHI", "PHI", "der", &E::PHI, {3, 7, 3}, {1, 15, 3}},
    {"linear.COFCOR", "COFCOR", "", &E::COFCOR, kCoefficient, kNextCoefficient},
    {"linear.COHESN", "COHESN", "kPa", &E::COHESN, {3, 7, 3}, {1, 15, 3}},
    {"linear.PHILRG", "PHILRG", "der", &E::PHILRG, {3, 7, 3}, {1, 15, 3}},
    {"power.COFCOR", "COFCOR", "", &E::COFCOR, kCoefficient, kNextCoefficient},
    {"power.ACONST", "ACONST", "", &E::ACONST, {3, 7, 4}, {1, 15, 4}},
    {"power.BEXPNT", "BEXPNT", "", &E::BEXPNT, {3, 7, 4}, {1, 15, 4}},
};

// The triaxial-equivalence table: two (mean stress, confining pressure) pairs, 14 blanks between.
constexpr TriaxialColumn kTriaxial[] = {
    {"SMEANO", "kPa", &E::SMEANO, false, {16, 6, 1}},
    {"CNFPRO", "kPa", &E::CNFPRO, false, {9, 6, 1}},
    {"SMEANC", "kPa", &E::SMEANC, true, {14, 6, 1}},
    {"CNFPRC", "kPa", &E::CNFPRC, true, {8, 6, 1}},
};

// The iteration line: the most iterations for GRDQ and the time they were needed at; the
// strength line: ten stresses and the power law's shear strength at each, four blanks apart,
// after the law itself.
constexpr ValueField kValueFields[] = {
    {"iteration.ITGRDQ", "ITGRDQ", "sayı", {0, 2, 0}},
    {"iteration.T", "T", "dak", {0, 5, 1}},
    {"strength.SIGVAL", "SIGVAL", "kPa", {2, 6, 1}, 4},
    {"strength.TAUFVL", "TAUFVL", "kPa", {0, 6, 1}, 4},
    {"strength.ACONST", "ACONST", "", {0, 6, 4}},
    {"strength.BEXPNT", "BEXPNT", "", {0, 6, 4}},
};

using SR = ScreenRow;

// The flagged readings: clock time (hours.minutes) and the dial values its rule names.
constexpr ScreenColumn kScreening[] = {
    {"TIMACT", "saat", &SR::TIMACT, {0, 8, 2}},
    {"HIGHDX", "cm", &SR::HIGHDX, {0, 9, 2}},
    {"TLOWDX", "cm", &SR::TLOWDX, {0, 9, 2}},
    {"HIGHDY", "cm", &SR::HIGHDY, {0, 9, 2}},
    {"TLOWDY", "cm", &SR::TLOWDY, {0, 9, 2}},
    {"HIGHTL", "cm", &SR::HIGHTL, {0, 9, 2}},
    {"TLOWTL", "cm", &SR::TLOWTL, {0, 9, 2}},
};

std::vector<ReadingColumn> makeReadingColumns() {
    std::vector<ReadingColumn> columns;
    for (const ReadingTable& t : kReadingTables) {
        for (const TableColumn& c : t.columns) {
            ReadingColumn* found = nullptr;
            for (ReadingColumn& q : columns) {
                if (q.name == c.quantity) found = &q;
            }
            if (!found) {
                columns.push_back({c.quantity, c.unit, c.member, {}});
                found = &columns.back();
            }
            found->shownIn.push_back(c.shown);
            found->decimals = std::max({found->decimals, c.format.decimals,
                                        c.withoutLateral.width > 0 ? c.withoutLateral.decimals : 0});
        }
    }
    return columns;
}

} // namespace

std::span<const ReadingTable> readingTables() { return kReadingTables; }

const ReadingTable& readingTable(TableId id) { return kReadingTables[static_cast<int>(id)]; }

CellFormat formatAt(const TableColumn& c, const RecordCore& r, int i) {
    if (c.withoutLateral.width > 0 && !(r.QRDG[i] > 0.0f)) return c.withoutLateral;
    return c.format;
}

float valueAt(const ReadingMember& m, const RecordCore& r, int i) {
    if (const auto* real = std::get_if<RArr RecordCore::*>(&m)) return (r.**real)[i];
    return static_cast<float>((r.*std::get<IArr RecordCore::*>(m))[i]);
}

std::span<const TestColumn> table4Columns() { return kTable4; }

int readingIndex(AtReading at, const RecordCore& r) { return at == A::Peak ? r.IMAXP : r.IENDTS; }

const std::vector<ReadingColumn>& readingColumns() {
    static const std::vector<ReadingColumn> columns = makeReadingColumns();
    return columns;
}

int readingColumnIndex(std::string_view name) {
    // An index made once: the exports look quantities up at every reading.
    static const std::unordered_map<std::string_view, int> index = [] {
        std::unordered_map<std::string_view, int> m;
        const auto& cs = readingColumns();
        for (std::size_t k = 0; k < cs.size(); ++k) m.emplace(cs[k].name, static_cast<int>(k));
        return m;
    }();
    const auto it = index.find(name);
    return it == index.end() ? -1 : it->second;
}

float readingValue(const ReadingColumn& c, const RecordCore& r, int i) { return valueAt(c.member, r, i); }

bool readingShown(const ReadingColumn& c, const RecordCore& r, int i) {
    for (Shown rule : c.shownIn) {
        if (shownAt(rule, r, i)) return true;
    }
    return false;
}

std::string columnKey(const ReadingTable& t, const TableColumn& c) {
    return std::string(t.key) + "." + c.quantity;
}

std::string columnKey(const TestColumn& c) {
    return std::string("table4.") + c.quantity + (c.at == A::Peak ? ".peak" : ".end");
}

std::span<const CollectedColumn> collectedColumns() { return kCollected; }

float collectedValue(const CollectedColumn& c, const EnvelopeData& e, int row) {
    if (c.value) return (e.*c.value)[row];
    return (e.*c.stress)[row][c.stressColumn];
}

const FitLine& fitLine(std::string_view key) {
    for (const FitLine& f : kFitLines) {
        if (key == f.key) return f;
    }
    return kFitLines[0]; // every key used is in the table (tests/table_catalogue_test.cpp)
}

std::span<const FitLine> fitLines() { return kFitLines; }

std::span<const TriaxialColumn> triaxialColumns() { return kTriaxial; }

const TriaxialColumn& triaxialColumn(std::string_view quantity) {
    for (const TriaxialColumn& c : kTriaxial) {
        if (quantity == c.quantity) return c;
    }
    return kTriaxial[0]; // every quantity used is in the table (tests/table_catalogue_test.cpp)
}

const ValueField& valueField(std::string_view key) {
    for (const ValueField& f : kValueFields) {
        if (key == f.key) return f;
    }
    return kValueFields[0]; // every key used is in the table (tests/table_catalogue_test.cpp)
}

std::span<const ValueField> valueFields() { return kValueFields; }

std::span<const ScreenColumn> screeningColumns() { return kScreening; }

std::string_view quantityUnit(std::string_view quantity) {
    const int k = readingColumnIndex(quantity);
    if (k >= 0) return readingColumns()[static_cast<std::size_t>(k)].unit;
    for (const FitLine& f : kFitLines) {
        if (quantity == f.quantity) return f.unit;
    }
    for (const CollectedColumn& c : kCollected) {
        const std::string_view name = c.quantity;
        if (name.substr(0, name.find('(')) == quantity) return c.unit;
    }
    return {};
}

int quantityDecimals(std::string_view quantity) {
    const int k = readingColumnIndex(quantity);
    if (k >= 0) return readingColumns()[static_cast<std::size_t>(k)].decimals;
    for (const FitLine& f : kFitLines) {
        if (quantity == f.quantity) return f.first.decimals;
    }
    for (const CollectedColumn& c : kCollected) {
        const std::string_view name = c.quantity;
        if (name.substr(0, name.find('(')) == quantity) return c.format.decimals;
    }
    return 0;
}

} // namespace kamkes
