/*
 * Describes each parameter the report's echo can print and answers, per test record, whether and
 * how it is shown. kFields lists the echo's fields by block, with their printed labels and
 * decimals. makeParameters joins these fields with a table of RecordCore members, units,
 * visibility and source to build the EchoParameter list, taking each parameter's decimals from the
 * fields. echoParameters builds that list once, and echoParameterIndex maps a name to its position
 * in it. shownDecimals, echoValue, echoShown and echoRead each read one entry against a
 * RecordCore, so callers look a parameter up first and then pass the entry along.
 */
#include "export/echo_parameters.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <unordered_map>

namespace kamkes {
namespace {

using G = EchoGroup;
using S = EchoShown;
using F = EchoSource;
using B = EchoBlock;
using C = RecordCore;

// The echo's fields as the report's lines hold them (src/report/echo.cpp); the test of the
// parameters against the reference reports reads every one of them back.
constexpr EchoField kFields[] = {
    {B::General, "WLP", "WLP=", 6, 2},      {B::General, "WBC", "WBC =", 5, 2},
    {B::General, "WQ", "WQ  =", 5, 2},      {B::General, "DENSTL", "DENSTL=", 5, 2},
    {B::General, "FRCOEF", "FRCOEF=", 9, 5}, {B::General, "APG", "APG =", 5, 2},
    {B::General, "PRCONQ", "PRCONQ=", 6, 4}, {B::General, "DENSOL", "DENSOL=", 5, 2},
    {B::General, "TLP1MN", "TLP1MN=", 5, 2}, {B::General, "DPG", "DPG =", 5, 0},
    {B::General, "HTQPRP", "HTQPRP=", 6, 2}, {B::General, "DBPI", "DBPI =", 5, 1},
    {B::General, "PDATCH", "PDATCH=", 3, 0},
    {B::Options, "PARREG", "PARREG=", 4, 0}, {B::Options, "PAROUT", "PAROUT=", 4, 0},
    {B::Options, "TYPQDV", "TYPQDV=", 3, 0}, {B::Options, "WHJ", "WHJ=", 5, 2},
    {B::Options, "TKNESS", "TKNESS=", 5, 2}, {B::Options, "DSB", "DSB =", 4, 2},
    {B::Options, "DIVPRQ", "DIVPRQ=", 8, 6}, {B::Options, "CONDX", "CONDX=", 7, 5},
    {B::Options, "POISNR", "POISNR=", 5, 2}, {B::Options, "CONDY", "CONDY=", 7, 5},
    {B::Options, "CONYMP", "CONYMP=", 7, 5}, {B::Options, "CONRPB", "CONRPB=", 7, 5},
    {B::Test, "ALFN", "ALFN=", 5, 2},   {B::Test, "THETA", "THETA=", 5, 0},
    {B::Test, "DELYP", "DELYP=", 5, 2}, {B::Test, "WBC", "WBC=", 5, 2},
    {B::Test, "W", "W=", 6, 3},         {B::Test, "WLP", "WLP=", 5, 2},
    {B::Test, "X1C", "X1C=", 5, 2, " X1="},
    {B::Test, "L", "L=", 5, 1},         {B::Test, "B", "B=", 5, 1},
    {B::Test, "A", "A=", 7, 1},         {B::Test, "D", "D=", 9, 3},
    {B::Test, "D1", "D1=", 5, 1},       {B::Test, "D2", "D2=", 4, 1},
    {B::Test, "Y1C", "Y1C=", 5, 2},     {B::Test, "D3", "D3=", 4, 1},
    {B::TestRod, "DIAROD", "DIAROD=", 5, 2}, {B::TestRod, "HTROD", "HTROD=", 6, 2},
    {B::TestRod, "CGDISR", "CGDISR=", 5, 2},
    {B::Test, "TO", "TO=", 5, 1},       {B::Test, "SLRHC", "SLRHC=", 9, 6},
    {B::Test, "HTLC", "HTLC=", 5, 1},   {B::Test, "WLC", "WLC=", 5, 2},
    {B::Test, "PARFPL", "PARFPL=", 4, 0}, {B::Test, "VPTI", "VPTI=", 4, 1},
    {B::Test, "ZEROF", "ZEROF=", 7, 2}, {B::Test, "JTM", "JTM=", 3, 0, {}, true},
    {B::Test, "XBARQT", "XBARQT=", 6, 2}, {B::Test, "YBARQT", "YBARQT=", 6, 2},
    {B::Device, "XSBTPQ", "XSBTPQ=", 5, 1}, {B::Device, "YSBTPQ", "YSBTPQ=", 5, 1},
    {B::Device, "ANPQIN", "ANPQIN=", 4, 1}, {B::Device, "RODNUM", "RODNUM=", 3, 0},
    {B::Device, "CONDES", "CONDES=", 7, 5}, {B::Device, "SPRCON", "SPRCON=", 6, 2},
    {B::Base, "ALFN", "ALFA=", 5, 1},   {B::Base, "DH", "DH=", 4, 1},
    {B::Base, "W", "W=", 6, 3},         {B::Base, "X1C", "X1C=", 5, 2},
    {B::Base, "Y1C", "Y1C=", 5, 2},
    {B::Specimen, "CLRNCE", "CLRNCE=", 5, 2}, {B::Specimen, "DENSOL", "DENSOL=", 5, 3},
    {B::Specimen, "DDENSL", "DDENSL=", 5, 3}, {B::Specimen, "WATCON", "WATCON=", 6, 3},
    {B::Specimen, "PARFPL", "PARFPL=", 3, 0}, {B::Specimen, "DETMDM", "DETMDM=", 4, 1},
    {B::Specimen, "WTFLOW", "WTFLOW=", 6, 3}, {B::Specimen, "HTSPCR", "HTSPCR=", 5, 2},
    {B::Specimen, "EXTASC", "EXTASC=", 5, 2}, {B::Specimen, "HTIPWM", "HTIPWM=", 4, 1},
    {B::Specimen, "SATINL", "SATINL=", 6, 3}, {B::Specimen, "PORINL", "PORINL=", 6, 3},
    {B::Specimen, "VOIDRI", "VOIDRI=", 6, 3}, {B::Specimen, "GS", "GS(MD)=", 5, 2, "GS(AS)="},
    {B::Specimen, "AMLP1L", "AMLP1L=", 4, 2}, {B::Specimen, "PGT45D", "PGT45D=", 3, 0},
    {B::Specimen, "PFIXDR", "PFIXDR=", 4, 0},
};

// The decimals of a parameter: the most of its echo fields, or `own` when the echo shows none.
int decimals(std::string_view name, int own) {
    // Starting at -1 lets a name that no field carries fall back to own. A name echoed in several
    // blocks takes its largest decimals: DENSOL has 2 in General and 3 in Specimen, so it gets 3,
    // while WROD appears in no field and keeps its own 3.
    int d = -1;
    for (const EchoField& f : kFields) {
        if (f.name == name) d = std::max(d, f.decimals);
    }
    return d < 0 ? own : d;
}

// Builds the list from the rows table in that order, so the positions returned by
// echoParameterIndex follow the row order. Each row becomes one EchoParameter whose decimals come
// from the echo fields and whose echoed flag says whether any field carries its name.
std::vector<EchoParameter> makeParameters() {
    // In each row exactly one of real and count points to a RecordCore member and the other is
    // null. JTM is the only row that uses count.
    struct Row {
        G group;
        std::string_view name, unit;
        float C::*real;
        int C::*count;
        S shown;
        F source;
        // Every row passes 0 here except WROD, which passes 3; decimals() ignores this value
        // whenever the name appears in kFields.
        int own; // decimals when the echo does not show it
    };
    // In the order of the echo; a value the echo does not show after those of its group.
    const Row rows[] = {
        // GENEL DEĞERLER (records 1 to 3 as read)
        {G::General, "WLP", "kg", &C::WLP, nullptr, S::Always, F::Record, 0},
        {G::General, "WBC", "kg", &C::WBC, nullptr, S::Always, F::Record, 0},
        {G::General, "WQ", "kg", &C::WQ, nullptr, S::Always, F::Record, 0},
        {G::General, "DENSTL", "g/cc", &C::DENSTL, nullptr, S::Always, F::SetUp, 0},
        {G::General, "FRCOEF", "", &C::FRCOEF, nullptr, S::Always, F::Record, 0},
        {G::General, "APG", "", &C::APG, nullptr, S::Always, F::Record, 0},
        {G::General, "PRCONQ", "kg/bölüm", &C::PRCONQ, nullptr, S::Always, F::Record, 0},
        {G::General, "DENSOL", "g/cc", &C::DENSOL, nullptr, S::Always, F::Record, 0},
        {G::General, "TLP1MN", "cm", &C::TLP1MN, nullptr, S::Always, F::Record, 0},
        {G::General, "DPG", "", &C::DPG, nullptr, S::Always, F::Record, 0},
        {G::General, "HTQPRP", "cm", &C::HTQPRP, nullptr, S::Always, F::Record, 0},
        {G::General, "DBPI", "cm", &C::DBPI, nullptr, S::Always, F::Record, 0},
        {G::General, "PDATCH", "", &C::PDATCH, nullptr, S::Always, F::Record, 0},
        {G::General, "PPRISM", "", &C::PPRISM, nullptr, S::Always, F::Record, 0},
        // options and dial constants, defaults applied
        {G::Options, "PARREG", "", &C::PARREG, nullptr, S::Always, F::Record, 0},
        {G::Options, "PAROUT", "", &C::PAROUT, nullptr, S::Always, F::Record, 0},
        {G::Options, "TYPQDV", "", &C::TYPQDV, nullptr, S::Always, F::Record, 0},
        {G::Options, "WHJ", "kg", &C::WHJ, nullptr, S::Always, F::Record, 0},
        {G::Options, "TKNESS", "cm", &C::TKNESS, nullptr, S::Always, F::Record, 0},
        {G::Options, "DSB", "cm", &C::DSB, nullptr, S::Always, F::Record, 0},
        {G::Options, "DIVPRQ", "cm/bölüm", &C::DIVPRQ, nullptr, S::Always, F::Record, 0},
        {G::Options, "CONDX", "cm/bölüm", &C::CONDX, nullptr, S::Always, F::Record, 0},
        {G::Options, "POISNR", "", &C::POISNR, nullptr, S::Always, F::Record, 0},
        {G::Options, "CONDY", "cm/bölüm", &C::CONDY, nullptr, S::Always, F::Record, 0},
        {G::Options, "CONYMP", "cm/bölüm", &C::CONYMP, nullptr, S::Always, F::Record, 0},
        {G::Options, "CONRPB", "cm/bölüm", &C::CONRPB, nullptr, S::Always, F::Record, 0},
        // the test
        {G::Test, "ALFN", "der", &C::ALFN, nullptr, S::Always, F::Record, 0},
        {G::Test, "THETA", "der", &C::THETA, nullptr, S::Always, F::Record, 0},
        {G::Test, "DELYP", "cm", &C::DELYP, nullptr, S::Always, F::SetUp, 0},
        {G::Test, "W", "kg", &C::W, nullptr, S::Always, F::SetUp, 0},
        {G::Test, "X1C", "cm", &C::X1C, nullptr, S::Always, F::Record7, 0},
        {G::Test, "L", "cm", &C::L, nullptr, S::Always, F::Record, 0},
        {G::Test, "B", "cm", &C::B, nullptr, S::Always, F::Record, 0},
        {G::Test, "A", "bölüm", &C::A, nullptr, S::Always, F::Record, 0},
        {G::Test, "D", "kg/bölüm", &C::D, nullptr, S::Always, F::Record, 0},
        {G::Test, "D1", "cm", &C::D1, nullptr, S::Always, F::Record, 0},
        {G::Test, "D2", "cm", &C::D2, nullptr, S::Always, F::Record, 0},
        {G::Test, "Y1C", "cm", &C::Y1C, nullptr, S::Always, F::Record7, 0},
        {G::Test, "D3", "cm", &C::D3, nullptr, S::Always, F::Record, 0},
        {G::Test, "DIAROD", "cm", &C::DIAROD, nullptr, S::Device, F::Record7, 0},
        {G::Test, "HTROD", "cm", &C::HTROD, nullptr, S::Device, F::Record7, 0},
        {G::Test, "CGDISR", "cm", &C::CGDISR, nullptr, S::Device, F::Record7, 0},
        {G::Test, "TO", "dak", &C::TO, nullptr, S::Always, F::Record, 0},
        {G::Test, "SLRHC", "bölüm/dak", &C::SLRHC, nullptr, S::Always, F::SetUp, 0},
        {G::Test, "HTLC", "cm", &C::HTLC, nullptr, S::Always, F::Record, 0},
        {G::Test, "WLC", "kg", &C::WLC, nullptr, S::Always, F::Record, 0},
        {G::Test, "PARFPL", "", &C::PARFPL, nullptr, S::Always, F::Record, 0},
        {G::Test, "VPTI", "cm", &C::VPTI, nullptr, S::Always, F::Record, 0},
        {G::Test, "ZEROF", "bölüm", &C::ZEROF, nullptr, S::Always, F::Record, 0},
        {G::Test, "JTM", "", nullptr, &C::JTM, S::Always, F::SetUp, 0},
        {G::Test, "XBARQT", "cm", &C::XBARQT, nullptr, S::Always, F::Record7, 0},
        {G::Test, "YBARQT", "cm", &C::YBARQT, nullptr, S::Always, F::Record7, 0},
        {G::Test, "WEXTRA", "kg", &C::WEXTRA, nullptr, S::Always, F::Record, 0},
        {G::Test, "DELYPI", "cm", &C::DELYPI, nullptr, S::Always, F::Record, 0},
        {G::Test, "WBOX", "kg", &C::WBOX, nullptr, S::Always, F::Record7, 0},
        // the lateral-load device
        {G::Device, "XSBTPQ", "cm", &C::XSBTPQ, nullptr, S::Device, F::Record, 0},
        {G::Device, "YSBTPQ", "cm", &C::YSBTPQ, nullptr, S::Device, F::Record, 0},
        {G::Device, "ANPQIN", "der", &C::ANPQIN, nullptr, S::Device, F::Record, 0},
        {G::Device, "RODNUM", "", &C::RODNUM, nullptr, S::Device, F::Record, 0},
        {G::Device, "CONDES", "cm/bölüm", &C::CONDES, nullptr, S::Device, F::Record, 0},
        {G::Device, "SPRCON", "kg/cm", &C::SPRCON, nullptr, S::Device, F::Record, 0},
        {G::Device, "WROD", "kg", &C::WROD, nullptr, S::Device, F::SetUp, 3},
        // the base correction of an in-situ wedge
        {G::Base, "DH", "cm", &C::DH, nullptr, S::Base, F::Record, 0},
        // the prismatic specimen
        {G::Specimen, "CLRNCE", "cm", &C::CLRNCE, nullptr, S::Prism, F::Record, 0},
        {G::Specimen, "DDENSL", "g/cc", &C::DDENSL, nullptr, S::Prism, F::SetUp, 0},
        {G::Specimen, "WATCON", "", &C::WATCON, nullptr, S::Prism, F::Record, 0},
        {G::Specimen, "DETMDM", "cm", &C::DETMDM, nullptr, S::Prism, F::Record, 0},
        {G::Specimen, "WTFLOW", "kg", &C::WTFLOW, nullptr, S::Prism, F::Record, 0},
        {G::Specimen, "HTSPCR", "cm", &C::HTSPCR, nullptr, S::Prism, F::SetUp, 0},
        {G::Specimen, "EXTASC", "cm", &C::EXTASC, nullptr, S::Prism, F::Record, 0},
        {G::Specimen, "HTIPWM", "cm", &C::HTIPWM, nullptr, S::Prism, F::Record, 0},
        {G::Specimen, "SATINL", "", &C::SATINL, nullptr, S::Prism, F::SetUp, 0},
        {G::Specimen, "PORINL", "", &C::PORINL, nullptr, S::Prism, F::SetUp, 0},
        {G::Specimen, "VOIDRI", "", &C::VOIDRI, nullptr, S::Prism, F::SetUp, 0},
        {G::Specimen, "GS", "", &C::GS, nullptr, S::Prism, F::Record, 0},
        {G::Specimen, "AMLP1L", "cm", &C::AMLP1L, nullptr, S::Prism, F::Record, 0},
        {G::Specimen, "PGT45D", "", &C::PGT45D, nullptr, S::Prism, F::Record, 0},
        {G::Specimen, "PFIXDR", "", &C::PFIXDR, nullptr, S::Prism, F::Record, 0},
        {G::Specimen, "WTSPEC", "kg", &C::WTSPEC, nullptr, S::Prism, F::Record, 0},
    };
    // echoed is false for the names no field carries: PPRISM, WEXTRA, DELYPI, WBOX, WROD and
    // WTSPEC.
    std::vector<EchoParameter> out;
    for (const Row& r : rows) {
        const bool echoed = std::any_of(std::begin(kFields), std::end(kFields),
                                        [&r](const EchoField& f) { return f.name == r.name; });
        out.push_back({r.group, r.name, r.unit, decimals(r.name, r.own), r.real, r.count, r.shown,
                       r.source, echoed});
    }
    return out;
}

} // namespace

// A view over the static table; it stays valid for the whole run.
std::span<const EchoField> echoFields() { return kFields; }

const std::vector<EchoParameter>& echoParameters() {
    // The list is built on the first call and kept afterwards. C++ initializes a function-local
    // static once, even when several threads call at the same time, and the returned reference
    // stays valid.
    static const std::vector<EchoParameter> parameters = makeParameters();
    return parameters;
}

int echoParameterIndex(std::string_view name) {
    // The map's string_view keys refer to names held in the static parameter list, which lives as
    // long as the map. emplace would keep the first position if a name repeated, but the rows name
    // each parameter only once.
    static const std::unordered_map<std::string_view, int> index = [] {
        std::unordered_map<std::string_view, int> m;
        const auto& ps = echoParameters();
        for (std::size_t k = 0; k < ps.size(); ++k) m.emplace(ps[k].name, static_cast<int>(k));
        return m;
    }();
    const auto it = index.find(name);
    // An unknown name gives -1, so callers must check before indexing echoParameters().
    return it == index.end() ? -1 : it->second;
}

namespace {

// The decimals of the shortest decimal text that reads back to the value (a field of the data file
// holds at most 8 characters, so a value as read needs few).
int shortestDecimals(float v) {
    // Zero, infinities and NaN take no decimals, so they never widen a printed value.
    if (!std::isfinite(v) || v == 0.0f) return 0;
    char buf[64];
    // Fixed format without a precision writes the shortest text that reads back to the same float:
    // 0.25f gives 0.25 and 2 decimals, while 3.0f gives 3 and none.
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    const std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
    const auto point = text.find('.');
    return point == std::string_view::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

} // namespace

int shownDecimals(const EchoParameter& p, float value, bool asRead) {
    constexpr int kMost = 8;
    // A value counts as taken from the file when asRead is set, or when no echo field prints it
    // and its source is not SetUp. Such a value shows at least the echo's decimals and as many as
    // it needs to read back, up to eight. For example, DENSOL (3 decimals) read as 1.2345 gives 4.
    // WROD, which is not echoed and comes from SetUp, gives 3 unless asRead is set.
    const bool fromFile = asRead || (!p.echoed && p.source != EchoSource::SetUp);
    if (!fromFile) return p.decimals;
    return std::min(kMost, std::max(p.decimals, shortestDecimals(value)));
}

float echoValue(const EchoParameter& p, const RecordCore& r) {
    // JTM is an integer member and is widened to float here; every other parameter reads its float
    // member.
    return p.count ? static_cast<float>(r.*p.count) : r.*p.real;
}

bool echoShown(const EchoParameter& p, const RecordCore& r) {
    // Device parameters appear only when WQ is nonzero, base ones only when DH is positive, and
    // specimen ones only when PPRISM is positive; Always ones appear in every test.
    switch (p.shown) {
    case S::Always: return true;
    case S::Device: return r.WQ != 0.0f;
    case S::Base: return r.DH > 0.0f;
    case S::Prism: return r.PPRISM > 0.0f;
    }
    // Reached only by a value outside the enumerators, which is then shown.
    return true;
}

bool echoRead(const EchoParameter& p, const RecordCore& r) {
    // Record parameters always count as read and SetUp ones never do; Record7 ones count as read
    // only when PFIXDR exceeds 1.
    switch (p.source) {
    case F::Record: return true;
    case F::Record7: return r.PFIXDR > 1.0f;
    case F::SetUp: return false;
    }
    // A source outside the enumerators counts as not read.
    return false;
}

} // namespace kamkes
