// The record catalogue: every field of the data file once, in columns that do not overlap, and
// the walk over a line that a listing of a data file uses.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "input/fields.h"
#include "record/record_catalogue.h"

namespace kamkes {
namespace {

TEST(RecordCatalogue, FieldsAreInColumnOrderWithoutOverlapAndNamedOnce) {
    std::set<std::string> names;
    for (const RecordSpec& rec : recordCatalogue()) {
        SCOPED_TRACE(rec.name);
        ASSERT_FALSE(rec.fields.empty());
        const int lastColumn = rec.id == RecordId::Title ? 80 : 72;
        int next = 1;
        for (const FieldSpec& f : rec.fields) {
            SCOPED_TRACE(f.name);
            EXPECT_GE(f.first, next);
            EXPECT_GE(f.last, f.first);
            EXPECT_LE(f.last, lastColumn);
            EXPECT_TRUE(names.insert(f.name).second) << "named twice";
            next = f.last + 1;
        }
    }
    EXPECT_EQ(&recordSpec(RecordId::Readings), &recordCatalogue().back());
    EXPECT_EQ(fieldColumn(RecordId::Test4, "THETA"), 9);
    EXPECT_EQ(fieldColumn(RecordId::Test4, "NRDG"), 0);
}

// A readings record walked field by field: name, columns, text and number as read; a field
// beyond the end of the line is blank (0), a field that is not a number has no value.
TEST(RecordCatalogue, WalkingALineGivesEachFieldWithItsColumnsTextAndValue) {
    const std::string line = " 15  221    719x    126     4,4";
    std::vector<std::string> seen;
    forEachField(recordSpec(RecordId::Readings), line, [&](const FieldRead& f) {
        std::string entry = std::string(f.field.name) + " " + std::to_string(f.field.first) + "-" +
                            std::to_string(f.field.last) + " '" + std::string(f.text) + "' ";
        entry += f.value ? std::to_string(*f.value) : "-";
        seen.push_back(entry);
    });
    ASSERT_EQ(seen.size(), 17u);
    EXPECT_EQ(seen[0], "TIMHRS 1-3 ' 15' 15.000000");
    EXPECT_EQ(seen[2], "IRMVOF 8-8 '1' 1.000000");
    EXPECT_EQ(seen[3], "DXABS 9-15 '    719' 719.000000");
    EXPECT_EQ(seen[4], "IRSTDX 16-16 'x' -");
    EXPECT_EQ(seen[7], "DTMLP2 25-31 '    4,4' -");
    EXPECT_EQ(seen[16], "GRADQ 67-72 '' 0.000000");
}

} // namespace
} // namespace kamkes
