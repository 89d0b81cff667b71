/*
 * Catalogues the parameters of a test that the outputs list: name, unit, where the value sits in
 * RecordCore, where it comes from, and when it applies. testParameters builds the list once and
 * returns the same vector on every call. parameterValue reads a value through the entry's member
 * pointer, taking the integer member when it is set. parameterShown decides from the record's own
 * values (WQ, PPRISM, DH) whether an entry applies to that test.
 */
#include "export/shear_test_parameters.h"

namespace kamkes {
namespace {

using C = RecordCore;
using Src = ParameterSource;
using S = ParameterShown;

// Each entry gives the name, unit, real member, integer member, source and shown condition; an
// entry that stops early keeps the struct's defaults for the rest.
std::vector<TestParameter> makeParameters() {
    // F marks values read from the data file and U marks values derived by the set-up.
    constexpr Src F = Src::DataFile;
    constexpr Src U = Src::SetUp;
    // JTM is the one entry read through its integer member; every other entry points to a real
    // member.
    return {
        // Records 1 to 3: the general values.
        {"PDATCH", "", &C::PDATCH}, {"PAROUT", "", &C::PAROUT}, {"PARREG", "", &C::PARREG},
        {"WQ", "kg", &C::WQ}, {"TYPQDV", "", &C::TYPQDV}, {"PPRISM", "", &C::PPRISM},
        {"POISNR", "", &C::POISNR},
        {"TKNESS", "cm", &C::TKNESS}, {"TLP1MN", "cm", &C::TLP1MN}, {"WLP", "kg", &C::WLP},
        {"WBC", "kg", &C::WBC}, {"FRCOEF", "", &C::FRCOEF}, {"DBPI", "cm", &C::DBPI},
        {"APG", "", &C::APG}, {"DPG", "", &C::DPG},
        {"WHJ", "kg", &C::WHJ}, {"DSB", "cm", &C::DSB}, {"CONDX", "cm/bölüm", &C::CONDX},
        {"CONDY", "cm/bölüm", &C::CONDY}, {"CONYMP", "cm/bölüm", &C::CONYMP},
        {"CONRPB", "cm/bölüm", &C::CONRPB}, {"HTQPRP", "cm", &C::HTQPRP},
        {"PRCONQ", "kg/bölüm", &C::PRCONQ}, {"DIVPRQ", "cm/bölüm", &C::DIVPRQ},
        // Records 4 to 6: the wedge, the loads and the dial constants of the test.
        {"ALFN", "der", &C::ALFN}, {"THETA", "der", &C::THETA}, {"L", "cm", &C::L},
        {"B", "cm", &C::B}, {"A", "bölüm", &C::A}, {"D", "kg/bölüm", &C::D},
        {"HTLC", "cm", &C::HTLC}, {"WLC", "kg", &C::WLC}, {"WEXTRA", "kg", &C::WEXTRA},
        {"DELYPI", "cm", &C::DELYPI}, {"VPTI", "cm", &C::VPTI}, {"D1", "cm", &C::D1},
        {"D2", "cm", &C::D2}, {"D3", "cm", &C::D3}, {"TO", "dak", &C::TO},
        {"ZEROF", "bölüm", &C::ZEROF}, {"DH", "cm", &C::DH, nullptr, F, S::BaseCut},
        {"PARFPL", "", &C::PARFPL}, {"PFIXDR", "", &C::PFIXDR},
        {"XSBTPQ", "cm", &C::XSBTPQ, nullptr, F, S::LateralDevice},
        {"YSBTPQ", "cm", &C::YSBTPQ, nullptr, F, S::LateralDevice},
        {"ANPQIN", "der", &C::ANPQIN, nullptr, F, S::LateralDevice},
        {"RODNUM", "", &C::RODNUM, nullptr, F, S::LateralDevice},
        {"SPRCON", "kg/cm", &C::SPRCON, nullptr, F, S::LateralDevice},
        {"CONDES", "cm/bölüm", &C::CONDES, nullptr, F, S::LateralDevice},
        // Record 8: the prismatic specimen.
        {"HTIPWM", "cm", &C::HTIPWM, nullptr, F, S::Prism},
        {"WTSPEC", "kg", &C::WTSPEC, nullptr, F, S::Prism},
        {"WATCON", "", &C::WATCON, nullptr, F, S::Prism},
        {"CLRNCE", "cm", &C::CLRNCE, nullptr, F, S::Prism},
        {"EXTASC", "cm", &C::EXTASC, nullptr, F, S::Prism},
        {"WTFLOW", "kg", &C::WTFLOW, nullptr, F, S::Prism},
        {"PGT45D", "", &C::PGT45D, nullptr, F, S::Prism},
        // Derived by the set-up: the moving part, the rod, the specimen.
        {"W", "kg", &C::W, nullptr, U}, {"X1C", "cm", &C::X1C, nullptr, U},
        {"Y1C", "cm", &C::Y1C, nullptr, U}, {"DELYP", "cm", &C::DELYP, nullptr, U},
        {"SLRHC", "", &C::SLRHC, nullptr, U}, {"JTM", "", nullptr, &C::JTM, U},
        {"XBARQT", "cm", &C::XBARQT, nullptr, U, S::LateralDevice},
        {"YBARQT", "cm", &C::YBARQT, nullptr, U, S::LateralDevice},
        {"DIAROD", "cm", &C::DIAROD, nullptr, U, S::LateralDevice},
        {"HTROD", "cm", &C::HTROD, nullptr, U, S::LateralDevice},
        {"CGDISR", "cm", &C::CGDISR, nullptr, U, S::LateralDevice},
        {"WROD", "kg", &C::WROD, nullptr, U, S::LateralDevice},
        {"DENSOL", "g/cc", &C::DENSOL, nullptr, U},
        {"DDENSL", "g/cc", &C::DDENSL, nullptr, U, S::Prism},
        {"SATINL", "", &C::SATINL, nullptr, U, S::Prism},
        {"PORINL", "", &C::PORINL, nullptr, U, S::Prism},
        {"VOIDRI", "", &C::VOIDRI, nullptr, U, S::Prism},
        {"GS", "", &C::GS, nullptr, U, S::Prism},
        {"HTSPCR", "cm", &C::HTSPCR, nullptr, U, S::Prism},
        {"AMLP1L", "cm", &C::AMLP1L, nullptr, U, S::Prism},
    };
}

} // namespace

const std::vector<TestParameter>& testParameters() {
    // A function-local static is built on the first call, once even with several threads, and then
    // reused.
    static const std::vector<TestParameter> parameters = makeParameters();
    return parameters;
}

float parameterValue(const TestParameter& p, const RecordCore& r) {
    // An integer member, when present, wins over the real one and is converted to float.
    if (p.count) return static_cast<float>(r.*p.count);
    return r.*p.real;
}

bool parameterShown(const TestParameter& p, const RecordCore& r) {
    switch (p.shown) {
    case S::Always: return true;
    // The lateral-device values apply only when WQ is not zero.
    case S::LateralDevice: return r.WQ != 0.0f;
    // The base-cut depth applies only to a test without a prism (PPRISM = 0) that has a positive
    // DH.
    case S::BaseCut: return r.PPRISM == 0.0f && r.DH > 0.0f;
    case S::Prism: return r.PPRISM > 0.0f;
    }
    // Reached only for a value outside the listed enumerators, which is then shown.
    return true;
}

} // namespace kamkes
