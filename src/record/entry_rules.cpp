/*
 * Holds the workbook's entry rules as one constant table, with one CodeValue array per code field
 * that a Codes rule points to through its codes span. Rules run in the workbook's order: identity
 * columns, records 1 to 8, then the readings sheet. A Number rule gives its impossible bounds
 * first, then its usual bounds, and a trailing string is the default for a blank cell. entryRule
 * finds one rule by name and entryRules hands out the whole table; both point into static storage,
 * so what they return stays valid for the program's life and no call changes it.
 */
#include "record/entry_rules.h"

namespace kamkes {
namespace {

using K = EntryRule::Kind;

// The code fields' values. A value the program reads otherwise than these (a PAROUT of 3 prints
// tables 1 to 4 as 1 does) still runs; the list offers one value per choice.
constexpr CodeValue kNoYes[] = {
    {"0", "hayır", "no"},
    {"1", "evet", "yes"},
};
// Each code list is in order of its typed value, and a Codes rule gets the array's length as its
// codes span size, so a row added here lengthens that rule's span without any edit to the rule.
constexpr CodeValue kPdatch[] = {
    {"0", "değerlendir", "evaluate"},
    {"1", "yalnız okumaları denetle (değerlendirme yok)", "only screen the readings (no evaluation)"},
};
// Only five values are offered here: 2 to 5 are absent, so the offered choices skip from 1
// straight to 6.
constexpr CodeValue kParout[] = {
    {"0", "bütün çizelgeler ve moment denetimleri", "every table and the moment checks"},
    {"1", "çizelge 1-4", "tables 1 to 4"},
    {"6", "özet çizelge ve çizelge 4", "summary table and table 4"},
    {"7", "yalnız özet çizelge", "summary table only"},
    {"8", "çizelge yok", "no tables"},
};
// Values 4 and 5 carry identical meanings in both languages, so the two choices read alike; 3 is
// not offered.
constexpr CodeValue kParreg[] = {
    {"0", "zarflara katılmaz", "not in the envelopes"},
    {"1", "zarflara katılır", "in the envelopes"},
    {"2", "zarflara katılır; GS verilmezse 2.70 kabul edilir", "in the envelopes; GS taken as 2.70 when not given"},
    {"4", "zarflara katılır, üslü zarf da", "in the envelopes, the power law too"},
    {"5", "zarflara katılır, üslü zarf da", "in the envelopes, the power law too"},
};
// Both choices name the proving ring; 1 adds the spring, whose stiffness is the SPRCON field of
// record 6.
constexpr CodeValue kTypqdv[] = {
    {"0", "yanal yük halkası", "lateral-load proving ring"},
    {"1", "yanal yük halkası ve yay", "lateral-load proving ring with a spring"},
};
// Choice 1 brings in record 8, whose fields HTIPWM to PGT45D follow in the rules below.
constexpr CodeValue kPprism[] = {
    {"0", "yerinde kama", "in-situ wedge"},
    {"1", "kutuda prizmatik örnek (kayıt 8)", "prismatic specimen in a box (record 8)"},
};
// -1 leads because the list is in numeric order; -1 and 1 both add the real shear plane and
// differ, by their meanings, only in the sign of the gap correction.
constexpr CodeValue kParfpl[] = {
    {"-1", "gerçek kesme düzlemi de (açıklık düzeltmesi eksi yönde)", "the real shear plane too (gap correction, negative form)"},
    {"0", "yalnız anma kesme düzlemi", "the nominal shear plane only"},
    {"1", "gerçek kesme düzlemi de", "the real shear plane too"},
};
// The four values combine two choices: 1 means the next test brings records 1 to 3, 2 means this
// test has a record 7, and 3 means both, as 1 + 2.
constexpr CodeValue kPfixdr[] = {
    {"0", "sonraki deney bu genel değerlerle sürer", "the next test keeps these general values"},
    {"1", "sonraki deney kendi kayıt 1-3'ünü getirir", "the next test brings its own records 1 to 3"},
    {"2", "bu deneyin kayıt 7'si var", "this test has a record 7"},
    {"3", "kayıt 7 var ve sonraki deney kayıt 1-3'ü getirir", "record 7, and the next test brings records 1 to 3"},
};
// 0 means no rod and so no lateral load; 1 to 4 pick one of four rods.
constexpr CodeValue kRodnum[] = {
    {"0", "çubuk yok (yanal yük yok)", "no rod (no lateral load)"},
    {"1", "çubuk 1", "rod 1"},
    {"2", "çubuk 2", "rod 2"},
    {"3", "çubuk 3", "rod 3"},
    {"4", "çubuk 4", "rod 4"},
};
// The meanings run against the values: 0 selects the second geometry and 1 the first.
constexpr CodeValue kPgt45d[] = {
    {"0", "ikinci kutu geometrisi", "the second box geometry"},
    {"1", "birinci kutu geometrisi", "the first box geometry"},
};
// Shared by the four reset columns of the readings sheet (IRSTDX, IRSTDY, IRSTTM, IRSTRP), each
// placed right after the dial column it resets.
constexpr CodeValue kReset[] = {
    {"0", "saat sürüyor", "the dial runs on"},
    {"1", "saat bu okumada sıfırlandı", "the dial was reset at this reading"},
};
// Used by IRMVOF alone; 1 marks a reading taken without the loading assembly's reaction.
constexpr CodeValue kRmvOff[] = {
    {"0", "yükleme düzeneğinin tepkisi var", "with the loading assembly's reaction"},
    {"1", "bu okumada yükleme düzeneğinin tepkisi yok", "no reaction of the loading assembly at this reading"},
};

// Ranges from the physics of the test and its apparatus: a length, a weight or a mass cannot be
// negative, an angle of the wedge lies between 0 and 90°, a water content is a fraction (25.7
// for 25.7 % is impossible), a density of soil lies below 3 g/cm³. The usual ranges are those of
// the laboratory's apparatus; outside them a value is shaded as worth a second look, not refused.
// Dial and ring readings may be anything their columns hold.
constexpr EntryRule kRules[] = {
    // Identity (label keys of export/labels.cpp)
    {"col.id.location", K::Text},
    {"col.id.sampleRef", K::Text},
    {"col.id.sampleType", K::List},
    {"col.id.sampleId", K::Text},
    {"col.id.sampleTop", K::Number, 0, 2000, 0, 100},
    {"col.id.specimenRef", K::Text},
    {"col.id.specimenDepth", K::Number, 0, 2000, 0, 100},
    {"col.id.testDate", K::Date},
    {"col.id.operator", K::Text},
    {"col.id.set", K::Text},
    {"col.id.inEnvelope", K::List},
    {"col.id.leftOutReason", K::Text},
    {"TITLE", K::Text, 0, 80},
    // Record 1
    {"PDATCH", K::Codes, 0, 0, 0, 0, "", kPdatch},
    {"PAROUT", K::Codes, 0, 0, 0, 0, "", kParout},
    {"PARREG", K::Codes, 0, 0, 0, 0, "", kParreg},
    {"WQ", K::Number, 0, 1000, 0, 100},
    {"TYPQDV", K::Codes, 0, 0, 0, 0, "", kTypqdv},
    {"PPRISM", K::Codes, 0, 0, 0, 0, "", kPprism},
    {"POISNR", K::Number, 0, 0.5, 0.1, 0.49, "0.3"},
    // Record 2
    {"TKNESS", K::Number, 0, 50, 0.1, 10, "1"},
    {"TLP1MN", K::Number, -200, 200, 0, 50},
    {"WLP", K::Number, 0, 1000, 0, 100},
    {"WBC", K::Number, 0, 1000, 0, 100},
    {"FRCOEF", K::Number, 0, 1, 0, 0.5},
    {"DBPI", K::Number, -200, 200, 0, 50},
    {"DENSOL", K::Number, 0, 3, 1.2, 2.4},
    {"APG", K::Number, -1e6, 1e6},
    {"DPG", K::Number, 0, 1e5},
    // Record 3
    {"WHJ", K::Number, 0, 1000, 1, 100, "10.44"},
    {"DSB", K::Number, 0, 200, 0.1, 50, "1.2"},
    {"CONDX", K::Number, -1, 1, 0.0001, 0.01, "0.001"},
    {"CONDY", K::Number, -1, 1, 0.0001, 0.01, "0.001"},
    {"CONYMP", K::Number, -1, 1, 0.0001, 0.01, "0.001"},
    {"CONRPB", K::Number, -1, 1, 0.0001, 0.01, "0.001"},
    {"HTQPRP", K::Number, 0, 200, 0, 50},
    {"PRCONQ", K::Number, 0, 1000, 0, 50},
    {"DIVPRQ", K::Number, -1, 1, 0.00001, 0.01, "0.000254"},
    // Record 4
    {"ALFN", K::Number, 0, 90, 15, 60},
    {"THETA", K::Number, -90, 90, -30, 30},
    {"L", K::Number, 0, 500, 5, 100},
    {"B", K::Number, 0, 500, 5, 100},
    {"A", K::Number, -1e6, 1e7},
    {"D", K::Number, 0, 1000, 0.01, 50},
    {"HTLC", K::Number, 0, 200, 0, 50},
    {"WLC", K::Number, 0, 1000, 0, 100},
    {"WEXTRA", K::Number, 0, 1000, 0, 100},
    // Record 5
    {"DETMDM", K::Number, -200, 200, -50, 50},
    {"DELYPI", K::Number, -200, 200, -50, 50},
    {"VPTI", K::Number, -200, 200, -50, 50},
    {"D1", K::Number, -200, 200, -50, 50},
    {"D2", K::Number, -200, 200, -50, 50},
    {"D3", K::Number, -200, 200, -50, 50},
    {"TO", K::Number, 0, 1440, 0, 10},
    {"ZEROF", K::Number, -1e6, 1e7},
    {"DH", K::Number, 0, 200, 0, 20},
    // Record 6
    {"PARFPL", K::Codes, 0, 0, 0, 0, "", kParfpl},
    {"NRDG", K::Whole, 1, 40},
    {"PFIXDR", K::Codes, 0, 0, 0, 0, "", kPfixdr},
    {"XSBTPQ", K::Number, -500, 500, -200, 200},
    {"YSBTPQ", K::Number, -500, 500, -200, 200},
    {"ANPQIN", K::Number, -180, 180, -90, 90},
    {"RODNUM", K::Codes, 0, 0, 0, 0, "", kRodnum},
    {"SPRCON", K::Number, 0, 1e5, 0, 1e4},
    {"CONDES", K::Number, -1, 1, 0, 0.01},
    // Record 7
    {"WBOX", K::Number, 0, 1000, 0, 200},
    {"X1C", K::Number, -500, 500, -200, 200},
    {"Y1C", K::Number, -500, 500, -200, 200},
    {"XBARQT", K::Number, -500, 500, -200, 200},
    {"YBARQT", K::Number, -500, 500, -200, 200},
    {"DIAROD", K::Number, 0, 20, 0, 5},
    {"HTROD", K::Number, 0, 500, 0, 200},
    {"CGDISR", K::Number, -500, 500, -200, 200},
    // Record 8
    {"HTIPWM", K::Number, 0, 100, 1, 20, "5"},
    {"AMLP1L", K::Number, -100, 100, -20, 20},
    {"WTSPEC", K::Number, 0, 1000, 0.1, 100},
    {"WATCON", K::Number, 0, 5, 0.01, 1},
    {"GS", K::Number, 0, 5, 2.5, 2.9},
    {"CLRNCE", K::Number, 0, 10, 0, 1},
    {"EXTASC", K::Number, -1000, 1000},
    {"WTFLOW", K::Number, -1000, 1000},
    {"PGT45D", K::Codes, 0, 0, 0, 0, "", kPgt45d},
    // Readings sheet: the test's number, then the readings record
    {"col.test", K::Whole, 1, 40},
    {"TIMHRS", K::Number, 0, 48, 0, 24},
    {"TIMMIN", K::Number, 0, 1440, 0, 60},
    {"IRMVOF", K::Codes, 0, 0, 0, 0, "", kRmvOff},
    {"DXABS", K::Number, -999999, 9999999},
    {"IRSTDX", K::Codes, 0, 0, 0, 0, "", kReset},
    {"DY1ABS", K::Number, -999999, 9999999},
    {"IRSTDY", K::Codes, 0, 0, 0, 0, "", kReset},
    {"DTMLP2", K::Number, -999999, 9999999},
    {"IRSTTM", K::Codes, 0, 0, 0, 0, "", kReset},
    {"DRPB", K::Number, -999999, 9999999},
    {"IRSTRP", K::Codes, 0, 0, 0, 0, "", kReset},
    {"PRDG", K::Number, -999999, 9999999},
    {"IPARFL", K::Codes, 0, 0, 0, 0, "", kNoYes},
    {"QRDG", K::Number, -99999, 999999},
    {"DEFSUP", K::Number, -99999, 999999},
    {"PGRDG", K::Number, -99999, 999999},
    {"GRADQ", K::Number, -180, 180, -90, 90},
};

} // namespace

// Walks the table front to back and returns the first rule whose column equals the name exactly,
// byte for byte and case-sensitive: "D1" does not match the rule "D" because the lengths differ,
// and "alfn" matches nothing. Label keys such as "col.id.testDate" are looked up the same way as
// field names.
const EntryRule* entryRule(std::string_view column) {
    for (const EntryRule& r : kRules) {
        // r.column is a C string turned into a string_view for the comparison, so it must end in a
        // null byte, which each string literal in the table provides.
        if (column == r.column) return &r;
    }
    // An unknown or empty name reaches here only after being compared against every rule; a caller
    // must check for nullptr before reading the rule.
    return nullptr;
}

// The span covers the whole array in declaration order, identity columns first and readings
// columns last, and its size follows the array as rules are added.
std::span<const EntryRule> entryRules() { return kRules; }

} // namespace kamkes
