/*
 * Holds the fixed-column layout of every data-file record as constant tables: each field names its
 * columns and the RecordCore member it fills through a pointer-to-member variant. The record list
 * kRecords is kept in the order a test brings the records, and recordSpec indexes it by a
 * RecordId's numeric value, so the two orders must stay the same. fieldColumn searches one
 * record's fields by name, which lets messages and listings turn a field name into its column.
 */
#include "record/record_catalogue.h"

namespace kamkes {
namespace {

using R = RecordCore;

// Parameter records: nine fields of 8 columns; columns of a field left out here are not read.
constexpr FieldSpec kRecord1[] = {
    {"PDATCH", 1, 8, &R::PDATCH},   {"PAROUT", 9, 16, &R::PAROUT}, {"PARREG", 17, 24, &R::PARREG},
    {"WQ", 25, 32, &R::WQ},         {"TYPQDV", 33, 40, &R::TYPQDV}, {"PPRISM", 41, 48, &R::PPRISM},
    {"POISNR", 49, 56, &R::POISNR},
};
// Record 1 stops at column 56, so its columns 57 to 72 are never read, while records 2 and 3 fill
// all nine 8-column fields up to column 72.
constexpr FieldSpec kRecord2[] = {
    {"TKNESS", 1, 8, &R::TKNESS}, {"TLP1MN", 9, 16, &R::TLP1MN}, {"WLP", 17, 24, &R::WLP},
    {"WBC", 25, 32, &R::WBC},     {"FRCOEF", 33, 40, &R::FRCOEF}, {"DBPI", 41, 48, &R::DBPI},
    {"DENSOL", 49, 56, &R::DENSOL}, {"APG", 57, 64, &R::APG},     {"DPG", 65, 72, &R::DPG},
};
constexpr FieldSpec kRecord3[] = {
    {"WHJ", 1, 8, &R::WHJ},           {"DSB", 9, 16, &R::DSB},       {"CONDX", 17, 24, &R::CONDX},
    {"CONDY", 25, 32, &R::CONDY},     {"CONYMP", 33, 40, &R::CONYMP}, {"CONRPB", 41, 48, &R::CONRPB},
    {"HTQPRP", 49, 56, &R::HTQPRP},   {"PRCONQ", 57, 64, &R::PRCONQ}, {"DIVPRQ", 65, 72, &R::DIVPRQ},
};
// A title line: free text, its first 80 characters kept.
constexpr FieldSpec kTitle[] = {
    {"TITLE", 1, 80, &R::TITLE},
};
constexpr FieldSpec kRecord4[] = {
    {"ALFN", 1, 8, &R::ALFN}, {"THETA", 9, 16, &R::THETA}, {"L", 17, 24, &R::L},
    {"B", 25, 32, &R::B},     {"A", 33, 40, &R::A},         {"D", 41, 48, &R::D},
    {"HTLC", 49, 56, &R::HTLC}, {"WLC", 57, 64, &R::WLC},   {"WEXTRA", 65, 72, &R::WEXTRA},
};
constexpr FieldSpec kRecord5[] = {
    {"DETMDM", 1, 8, &R::DETMDM}, {"DELYPI", 9, 16, &R::DELYPI}, {"VPTI", 17, 24, &R::VPTI},
    {"D1", 25, 32, &R::D1},       {"D2", 33, 40, &R::D2},         {"D3", 41, 48, &R::D3},
    {"TO", 49, 56, &R::TO},       {"ZEROF", 57, 64, &R::ZEROF},   {"DH", 65, 72, &R::DH},
};
// NRDG is read as a real and truncated by the set-up.
constexpr FieldSpec kRecord6[] = {
    {"PARFPL", 1, 8, &R::PARFPL}, {"NRDG", 9, 16, &R::RNRDG},     {"PFIXDR", 17, 24, &R::PFIXDR},
    {"XSBTPQ", 25, 32, &R::XSBTPQ}, {"YSBTPQ", 33, 40, &R::YSBTPQ}, {"ANPQIN", 41, 48, &R::ANPQIN},
    {"RODNUM", 49, 56, &R::RODNUM}, {"SPRCON", 57, 64, &R::SPRCON}, {"CONDES", 65, 72, &R::CONDES},
};
// Record 7 has eight fields ending at column 64, and its DIAROD, HTROD and CGDISR are the same
// members lookupRod writes from its rod table.
constexpr FieldSpec kRecord7[] = {
    {"WBOX", 1, 8, &R::WBOX},       {"X1C", 9, 16, &R::X1C},       {"Y1C", 17, 24, &R::Y1C},
    {"XBARQT", 25, 32, &R::XBARQT}, {"YBARQT", 33, 40, &R::YBARQT}, {"DIAROD", 41, 48, &R::DIAROD},
    {"HTROD", 49, 56, &R::HTROD},   {"CGDISR", 57, 64, &R::CGDISR},
};
constexpr FieldSpec kRecord8[] = {
    {"HTIPWM", 1, 8, &R::HTIPWM}, {"AMLP1L", 9, 16, &R::AMLP1L}, {"WTSPEC", 17, 24, &R::WTSPEC},
    {"WATCON", 25, 32, &R::WATCON}, {"GS", 33, 40, &R::GS},       {"CLRNCE", 41, 48, &R::CLRNCE},
    {"EXTASC", 49, 56, &R::EXTASC}, {"WTFLOW", 57, 64, &R::WTFLOW}, {"PGT45D", 65, 72, &R::PGT45D},
};
// A readings record: clock time, four dial readings each with its reset flag, the load-ring
// reading with its lateral-load flag, and the lateral ring, support and gauge readings.
constexpr FieldSpec kReadings[] = {
    {"TIMHRS", 1, 3, &R::TIMHRS},  {"TIMMIN", 4, 7, &R::TIMMIN},  {"IRMVOF", 8, 8, &R::IRMVOF},
    {"DXABS", 9, 15, &R::DXABS},   {"IRSTDX", 16, 16, &R::IRSTDX}, {"DY1ABS", 17, 23, &R::DY1ABS},
    {"IRSTDY", 24, 24, &R::IRSTDY}, {"DTMLP2", 25, 31, &R::DTMLP2}, {"IRSTTM", 32, 32, &R::IRSTTM},
    {"DRPB", 33, 39, &R::DRPB},    {"IRSTRP", 40, 40, &R::IRSTRP}, {"PRDG", 41, 47, &R::PRDG},
    {"IPARFL", 48, 48, &R::IPARFL}, {"QRDG", 49, 54, &R::QRDG},    {"DEFSUP", 55, 60, &R::DEFSUP},
    {"PGRDG", 61, 66, &R::PGRDG},  {"GRADQ", 67, 72, &R::GRADQ},
};

// Position i must hold the record whose RecordId converts to i (General1 is 0, Readings is 9),
// because recordSpec indexes this array directly. The "when" texts only describe when a record
// comes; nothing here decides which records a test brings.
constexpr RecordSpec kRecords[] = {
    {RecordId::General1, "record 1", "first test, and after a test whose PFIXDR is 1 or 3", kRecord1},
    {RecordId::General2, "record 2", "with record 1", kRecord2},
    {RecordId::General3, "record 3", "with record 1", kRecord3},
    {RecordId::Title, "title line", "three lines, every test", kTitle},
    {RecordId::Test4, "record 4", "every test", kRecord4},
    {RecordId::Test5, "record 5", "every test", kRecord5},
    {RecordId::Test6, "record 6", "every test", kRecord6},
    {RecordId::Test7, "record 7", "PFIXDR 2 or 3", kRecord7},
    {RecordId::Test8, "record 8", "prismatic specimen (PPRISM 1)", kRecord8},
    {RecordId::Readings, "readings record", "NRDG lines, every test", kReadings},
};

} // namespace

// The span views a static constant array, so it stays valid for the whole run.
std::span<const RecordSpec> recordCatalogue() { return kRecords; }

// The enum's value is the index, so RecordId::Title, value 3, gives kRecords[3], the title line.
const RecordSpec& recordSpec(RecordId id) { return kRecords[static_cast<int>(id)]; }

// A linear, case-sensitive match by exact name within one record, so (Test6, "NRDG") gives 9,
// although that field fills RNRDG.
int fieldColumn(RecordId id, std::string_view name) {
    for (const FieldSpec& f : recordSpec(id).fields) {
        // The first match is returned, and within each record every name occurs once.
        if (name == f.name) return f.first;
    }
    // Columns count from 1, so 0 can only mean that no field of that name exists in the record.
    return 0;
}

} // namespace kamkes
