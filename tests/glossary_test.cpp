// The glossary: every quantity of every table of the outputs has its meaning in both languages,
// from one place, and the labels hold no meaning of a name no table has.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "export/echo_parameters.h"
#include "export/glossary.h"
#include "export/run_tables.h"
#include "report/table_catalogue.h"

namespace kamkes {
namespace {

std::set<std::string> tableNames() {
    std::set<std::string> n;
    for (const auto& c : readingColumns()) n.insert(std::string(c.name));
    for (const auto& c : table4Columns()) n.insert(c.quantity);
    for (const auto& c : collectedColumns()) {
        const std::string q = c.quantity;
        n.insert(q.substr(0, q.find('(')));
    }
    for (const auto& f : fitLines()) n.insert(f.quantity);
    for (const auto& c : triaxialColumns()) n.insert(c.quantity);
    for (const auto& v : valueFields()) n.insert(v.quantity);
    for (const auto& c : screeningColumns()) n.insert(c.quantity);
    for (const auto& p : echoParameters()) n.insert(std::string(p.name));
    return n;
}

TEST(Glossary, EveryQuantityOfEveryTableOnceWithItsMeaningInBothLanguages) {
    const std::set<std::string> names = tableNames();
    for (const Lang lang : {Lang::Tr, Lang::En}) {
        std::set<std::string> seen;
        for (const GlossaryEntry& g : glossary(lang)) {
            SCOPED_TRACE(std::string(g.name));
            EXPECT_TRUE(seen.insert(std::string(g.name)).second) << "twice";
            EXPECT_FALSE(g.meaning.empty());
            EXPECT_EQ(g.meaning.find("q."), std::string_view::npos);
        }
        for (const auto& n : names) EXPECT_TRUE(seen.count(n)) << n << " has no entry";
        for (const char* fit : {"n", "r²", "RMSE"}) EXPECT_TRUE(seen.count(fit)) << fit;
    }
    // The two languages differ where the words do.
    const auto tr = glossary(Lang::Tr), en = glossary(Lang::En);
    ASSERT_EQ(tr.size(), en.size());
    for (std::size_t k = 0; k < tr.size(); ++k) {
        if (tr[k].name != "DIFMOM") {
            EXPECT_NE(tr[k].meaning, en[k].meaning) << tr[k].name;
        }
        EXPECT_EQ(tr[k].sign.empty(), en[k].sign.empty()) << tr[k].name;
    }
}

TEST(Glossary, EveryMeaningInTheLabelsBelongsToAName) {
    std::set<std::string> names;
    for (const GlossaryEntry& g : glossary(Lang::En)) names.insert(std::string(g.name));
    std::size_t count = 0;
    const LabelEntry* t = labelTable(count);
    for (std::size_t k = 0; k < count; ++k) {
        std::string key(t[k].key);
        if (key.rfind("q.", 0) != 0) continue;
        key = key.substr(2);
        if (key.size() > 5 && key.compare(key.size() - 5, 5, ".sign") == 0) key.resize(key.size() - 5);
        EXPECT_TRUE(names.count(key)) << t[k].key << " belongs to no quantity of the tables";
    }
}

TEST(Glossary, SignConventionsAndTheRulesOfReading) {
    // Which sign is contraction, and compression positive.
    const std::string vbar = quantityTitle("VBAR", Lang::En);
    EXPECT_NE(vbar.find("contraction"), std::string::npos) << vbar;
    EXPECT_NE(quantityTitle("TNSAVE", Lang::Tr).find("basınç"), std::string::npos);
    EXPECT_EQ(quantityTitle("NO SUCH NAME", Lang::En), "");
    // How the peak and the end of test are chosen, and the marked rows.
    std::set<std::string> keys;
    for (const Lang lang : {Lang::Tr, Lang::En}) {
        for (const GlossaryNote& n : glossaryNotes(lang)) {
            keys.insert(std::string(n.key));
            EXPECT_FALSE(n.title.empty());
            EXPECT_GT(n.text.size(), 40u) << n.key;
        }
    }
    for (const char* k : {"peak", "end", "marked", "signs"}) EXPECT_TRUE(keys.count(k)) << k;
    // The workbook's sheet: every entry, then the rules.
    const ExportTable sheet = glossaryTable(Lang::Tr);
    EXPECT_EQ(sheet.rowCount(), glossary(Lang::Tr).size() + glossaryNotes(Lang::Tr).size());
    EXPECT_EQ(sheet.columns.size(), 4u);
}

} // namespace
} // namespace kamkes
