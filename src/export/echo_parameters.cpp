#include "export/echo_parameters.h"

namespace kamkes {
namespace {

using G = EchoGroup;
using S = EchoShown;
using F = EchoSource;
using C = RecordCore;

std::vector<EchoParameter> makeParameters() {
    return {
        // GENEL DEĞERLER (records 1 to 3 as read)
        {G::General, "WLP", "kg", 2, &C::WLP}, {G::General, "WBC", "kg", 2, &C::WBC},
        {G::General, "WQ", "kg", 2, &C::WQ}, {G::General, "DENSTL", "g/cc", 2, &C::DENSTL, nullptr, S::Always, F::SetUp},
        {G::General, "FRCOEF", "", 5, &C::FRCOEF}, {G::General, "APG", "", 2, &C::APG},
        {G::General, "PRCONQ", "kg/bölüm", 4, &C::PRCONQ},
        {G::General, "DENSOL", "g/cc", 3, &C::DENSOL}, {G::General, "TLP1MN", "cm", 2, &C::TLP1MN},
        {G::General, "DPG", "", 0, &C::DPG}, {G::General, "HTQPRP", "cm", 2, &C::HTQPRP},
        {G::General, "DBPI", "cm", 1, &C::DBPI}, {G::General, "PDATCH", "", 0, &C::PDATCH},
        // options and dial constants, defaults applied
        {G::Options, "PARREG", "", 0, &C::PARREG}, {G::Options, "PAROUT", "", 0, &C::PAROUT},
        {G::Options, "TYPQDV", "", 0, &C::TYPQDV}, {G::Options, "WHJ", "kg", 2, &C::WHJ},
        {G::Options, "TKNESS", "cm", 2, &C::TKNESS}, {G::Options, "DSB", "cm", 2, &C::DSB},
        {G::Options, "DIVPRQ", "cm", 6, &C::DIVPRQ}, {G::Options, "CONDX", "cm", 5, &C::CONDX},
        {G::Options, "POISNR", "", 2, &C::POISNR}, {G::Options, "CONDY", "cm", 5, &C::CONDY},
        {G::Options, "CONYMP", "cm", 5, &C::CONYMP}, {G::Options, "CONRPB", "cm", 5, &C::CONRPB},
        // the test
        {G::Test, "ALFN", "der", 2, &C::ALFN}, {G::Test, "THETA", "der", 0, &C::THETA},
        {G::Test, "DELYP", "cm", 2, &C::DELYP, nullptr, S::Always, F::SetUp},
        {G::Test, "W", "kg", 3, &C::W, nullptr, S::Always, F::SetUp},
        {G::Test, "X1C", "cm", 2, &C::X1C, nullptr, S::Always, F::Record7},
        {G::Test, "L", "cm", 1, &C::L}, {G::Test, "B", "cm", 1, &C::B}, {G::Test, "A", "", 1, &C::A},
        {G::Test, "D", "", 3, &C::D}, {G::Test, "D1", "cm", 1, &C::D1}, {G::Test, "D2", "cm", 1, &C::D2},
        {G::Test, "Y1C", "cm", 2, &C::Y1C, nullptr, S::Always, F::Record7},
        {G::Test, "D3", "cm", 1, &C::D3},
        {G::Test, "DIAROD", "cm", 2, &C::DIAROD, nullptr, S::Device, F::Record7},
        {G::Test, "HTROD", "cm", 2, &C::HTROD, nullptr, S::Device, F::Record7},
        {G::Test, "CGDISR", "cm", 2, &C::CGDISR, nullptr, S::Device, F::Record7},
        {G::Test, "TO", "dak", 1, &C::TO},
        {G::Test, "SLRHC", "", 6, &C::SLRHC, nullptr, S::Always, F::SetUp},
        {G::Test, "HTLC", "cm", 1, &C::HTLC}, {G::Test, "WLC", "kg", 2, &C::WLC},
        {G::Test, "PARFPL", "", 0, &C::PARFPL}, {G::Test, "VPTI", "cm", 1, &C::VPTI},
        {G::Test, "ZEROF", "", 2, &C::ZEROF},
        {G::Test, "JTM", "", 0, nullptr, &C::JTM, S::Always, F::SetUp},
        {G::Test, "XBARQT", "cm", 2, &C::XBARQT, nullptr, S::Always, F::Record7},
        {G::Test, "YBARQT", "cm", 2, &C::YBARQT, nullptr, S::Always, F::Record7},
        // the lateral-load device
        {G::Device, "XSBTPQ", "cm", 1, &C::XSBTPQ, nullptr, S::Device},
        {G::Device, "YSBTPQ", "cm", 1, &C::YSBTPQ, nullptr, S::Device},
        {G::Device, "ANPQIN", "der", 1, &C::ANPQIN, nullptr, S::Device},
        {G::Device, "RODNUM", "", 0, &C::RODNUM, nullptr, S::Device},
        {G::Device, "CONDES", "", 5, &C::CONDES, nullptr, S::Device},
        {G::Device, "SPRCON", "kg/cm", 2, &C::SPRCON, nullptr, S::Device},
        // the base correction of an in-situ wedge
        {G::Base, "DH", "cm", 1, &C::DH, nullptr, S::Base},
        // the prismatic specimen
        {G::Specimen, "CLRNCE", "cm", 2, &C::CLRNCE, nullptr, S::Prism},
        {G::Specimen, "DDENSL", "g/cc", 3, &C::DDENSL, nullptr, S::Prism, F::SetUp},
        {G::Specimen, "WATCON", "", 3, &C::WATCON, nullptr, S::Prism},
        {G::Specimen, "DETMDM", "cm", 1, &C::DETMDM, nullptr, S::Prism},
        {G::Specimen, "WTFLOW", "kg", 3, &C::WTFLOW, nullptr, S::Prism},
        {G::Specimen, "HTSPCR", "cm", 2, &C::HTSPCR, nullptr, S::Prism, F::SetUp},
        {G::Specimen, "EXTASC", "cm", 2, &C::EXTASC, nullptr, S::Prism},
        {G::Specimen, "HTIPWM", "cm", 1, &C::HTIPWM, nullptr, S::Prism},
        {G::Specimen, "SATINL", "", 3, &C::SATINL, nullptr, S::Prism, F::SetUp},
        {G::Specimen, "PORINL", "", 3, &C::PORINL, nullptr, S::Prism, F::SetUp},
        {G::Specimen, "VOIDRI", "", 3, &C::VOIDRI, nullptr, S::Prism, F::SetUp},
        {G::Specimen, "GS", "", 2, &C::GS, nullptr, S::Prism},
        {G::Specimen, "AMLP1L", "cm", 2, &C::AMLP1L, nullptr, S::Prism},
        {G::Specimen, "PGT45D", "", 0, &C::PGT45D, nullptr, S::Prism},
        {G::Specimen, "PFIXDR", "", 0, &C::PFIXDR, nullptr, S::Prism},
    };
}

} // namespace

const std::vector<EchoParameter>& echoParameters() {
    static const std::vector<EchoParameter> parameters = makeParameters();
    return parameters;
}

float echoValue(const EchoParameter& p, const RecordCore& r) {
    return p.count ? static_cast<float>(r.*p.count) : r.*p.real;
}

bool echoShown(const EchoParameter& p, const RecordCore& r) {
    switch (p.shown) {
    case S::Always: return true;
    case S::Device: return r.WQ != 0.0f;
    case S::Base: return r.DH > 0.0f;
    case S::Prism: return r.PPRISM > 0.0f;
    }
    return true;
}

bool echoRead(const EchoParameter& p, const RecordCore& r) {
    switch (p.source) {
    case F::Record: return true;
    case F::Record7: return r.PFIXDR > 1.0f;
    case F::SetUp: return false;
    }
    return false;
}

} // namespace kamkes
