// The records of the data file: for every record, in the order a test brings them, the ordered
// fields with their names, columns and the member of the test record each fills. The reader reads
// through this table, messages name a field by its name, and a listing of a data file walks it.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "record/record.h"

namespace kamkes {

// The member a field fills: a value of the test (parameter records), one element per reading of
// a real or a whole-number array (readings record; a whole number is the real truncated toward
// zero), or a title line kept as text.
using TitleLines = std::array<std::string, 3>;
using FieldMember = std::variant<float RecordCore::*, RArr RecordCore::*, IArr RecordCore::*,
                                 TitleLines RecordCore::*>;

struct FieldSpec {
    const char* name; // the field's own name, as messages and listings show it
    int first;        // first column (from 1)
    int last;         // last column
    FieldMember member;
    int width() const { return last - first + 1; }
};

enum class RecordId { General1, General2, General3, Title, Test4, Test5, Test6, Test7, Test8, Readings };
inline constexpr std::size_t kRecordCount = 10;

struct RecordSpec {
    RecordId id;
    const char* name;   // "record 4", "title line", "readings record"
    const char* when;   // when a test brings this record
    std::span<const FieldSpec> fields;
};

// Every record in the order a test brings them (records 1-3, title line, records 4-8, readings).
std::span<const RecordSpec> recordCatalogue();
const RecordSpec& recordSpec(RecordId id);

// The first column of a field of a record (0 when the record has no field of that name).
int fieldColumn(RecordId id, std::string_view name);

} // namespace kamkes
