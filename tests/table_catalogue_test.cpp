// The table catalogue: a quantity means the same in every table that shows it, and the
// readings file holds each quantity of the reading tables once.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "report/table_catalogue.h"

namespace kamkes {
namespace {

TEST(TableCatalogue, AQuantityHasOneMemberAndOneUnitInEveryTable) {
    std::map<std::string, const TableColumn*> first;
    std::size_t columns = 0;
    for (const ReadingTable& t : readingTables()) {
        EXPECT_EQ(&readingTable(t.id), &t);
        std::map<std::string, int> inTable;
        for (const TableColumn& c : t.columns) {
            SCOPED_TRACE(std::string(t.key) + "." + c.quantity);
            EXPECT_EQ(++inTable[c.quantity], 1) << "twice in one table";
            EXPECT_GT(c.format.width, 0);
            const auto [at, added] = first.emplace(c.quantity, &c);
            if (added) continue;
            EXPECT_TRUE(at->second->member == c.member);
            EXPECT_STREQ(at->second->unit, c.unit);
        }
        columns += t.columns.size();
    }
    // The readings file: every quantity once, in the order of first appearance.
    ASSERT_EQ(readingColumns().size(), first.size());
    EXPECT_EQ(readingColumns().front().name, "T");
    EXPECT_EQ(readingColumns().back().name, "YFORCE");
    EXPECT_EQ(quantityUnit("DVOVDU"), "oran");
    for (const TestColumn& c : table4Columns()) EXPECT_EQ(quantityUnit(c.quantity), c.unit);
    EXPECT_GT(columns, first.size());
}

// The envelope block: the collected table pairs each shear stress with its normal stress, and
// every fit line the report writes is found under its own key.
TEST(TableCatalogue, EnvelopeColumnsAndFitLines) {
    int pairs = 0;
    for (const CollectedColumn& c : collectedColumns()) {
        if (c.stress == &EnvelopeData::TAUTST) {
            ++pairs;
            EXPECT_EQ(collectedColumns()[static_cast<std::size_t>(&c - collectedColumns().data()) - 1].stressColumn,
                      c.stressColumn);
        }
    }
    EXPECT_EQ(pairs, ENVCOL);
    for (const char* key : {"origin.COFORG", "origin.PHI", "linear.COFCOR", "linear.COHESN",
                            "linear.PHILRG", "power.COFCOR", "power.ACONST", "power.BEXPNT"}) {
        EXPECT_STREQ(fitLine(key).key, key);
    }
    EXPECT_EQ(quantityUnit("FI"), "der");
    EXPECT_EQ(quantityUnit("COHESN"), "kPa");
}

// Every key and quantity the report and the exports look up is found; the cohesion pair of the
// triaxial-equivalence table starts in the same column whether the origin pair is there or not.
TEST(TableCatalogue, ValueFieldsAndTriaxialColumns) {
    for (const char* key : {"iteration.ITGRDQ", "iteration.T", "strength.SIGVAL", "strength.TAUFVL",
                            "strength.ACONST", "strength.BEXPNT"}) {
        EXPECT_STREQ(valueField(key).key, key);
    }
    int originSpan = 0;
    for (const char* q : {"SMEANO", "CNFPRO", "SMEANC", "CNFPRC"}) {
        const TriaxialColumn& c = triaxialColumn(q);
        EXPECT_STREQ(c.quantity, q);
        if (!c.cohesion) originSpan += c.format.span();
    }
    EXPECT_EQ(originSpan + triaxialColumn("SMEANC").format.lead, 51);
}

} // namespace
} // namespace kamkes
