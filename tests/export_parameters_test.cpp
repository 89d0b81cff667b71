// The parameters sheet of the workbook against the report's echo of every test: the parameters of a
// test are those its echo shows (the lateral-load device, the base correction and the prismatic
// specimen only where the report prints them) and the values of the data file it does not show,
// and a value "as read" only where the data file gave it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "driver/check_run.h"
#include "e2e_support.h"
#include "export/echo_parameters.h"
#include "export/run_tables.h"
#include "export_support.h"
#include "report/messages.h"

namespace kamkes::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> dataFiles() {
    std::vector<std::string> files{std::string(KAMKES_SOURCE_DIR) + "/examples/example.dat"};
    for (const auto& e : fs::directory_iterator(testDataPath("golden"))) {
        if (e.path().extension() == ".dat") files.push_back(e.path().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The names each test's echo shows, in file order: the labels of the lines from the test's
// "ALFN=" line to the next blank line (the wedge, the device, the base correction, the specimen),
// the report's short labels taken for the names they stand for. The general values are echoed
// apart (and not for every test): they are left out, and so are the values of the general records
// the test block repeats.
std::vector<std::set<std::string>> echoedNames(const std::string& reportCp857) {
    const std::vector<std::string> ls = lines(convert(reportCp857, "CP857", "UTF-8"));
    const std::regex label("([A-Z][A-Z0-9]*)(\\((AS|MD)\\))? *=");
    const std::map<std::string, std::string> stands = {{"X1", "X1C"}, {"ALFA", "ALFN"}};
    const std::set<std::string> general = {"WBC", "WLP", "DENSOL"};
    std::vector<std::set<std::string>> tests;
    for (std::size_t k = 0; k < ls.size(); ++k) {
        if (ls[k].find("ALFN=") == std::string::npos) continue;
        std::set<std::string> names;
        for (; k < ls.size() && ls[k].find_first_not_of(' ') != std::string::npos; ++k) {
            for (std::sregex_iterator m(ls[k].begin(), ls[k].end(), label), end; m != end; ++m) {
                const std::string name = (*m)[1];
                const auto s = stands.find(name);
                if (general.count(name) == 0) names.insert(s == stands.end() ? name : s->second);
            }
        }
        tests.push_back(std::move(names));
    }
    return tests;
}

// The tests whose record 7 the data file holds, as --fields lists the records read.
std::set<int> testsWithRecord7(const std::string& dataPath) {
    const msg::LanguageScope english(Lang::En);
    std::ostringstream out, err;
    runFields(dataPath, out, err, {});
    std::set<int> tests;
    const std::regex record7(": test ([0-9]+), record 7:");
    const std::string listed = out.str();
    for (std::sregex_iterator m(listed.begin(), listed.end(), record7), end; m != end; ++m) {
        tests.insert(std::stoi((*m)[1]));
    }
    return tests;
}

TEST(ParametersSheet, EachTestHasTheParametersItsEchoShowsAndWhatTheFileGave) {
    std::map<EchoGroup, std::size_t> groupsSeen;
    std::size_t record7Read = 0, record7NotRead = 0;
    for (const auto& path : dataFiles()) {
        SCOPED_TRACE(path);
        const ExportRun r = runWithExport(path);
        const ExportTable sheet = parametersTable(r.run, Lang::En);
        const std::vector<std::set<std::string>> echoed = echoedNames(r.report);
        const std::set<int> record7 = testsWithRecord7(path);

        // The sheet's rows, test by test in file order.
        std::vector<int> order;
        std::map<int, std::set<std::string>> names;
        CellText number, name, asRead;
        for (std::size_t row = 0; row < sheet.rowCount(); ++row) {
            sheet.cell(row, 0, number);
            sheet.cell(row, 2, name);
            sheet.cell(row, 4, asRead);
            const int test = std::stoi(std::string(number.text()));
            if (order.empty() || order.back() != test) order.push_back(test);
            const EchoParameter* p = nullptr;
            for (const auto& e : echoParameters()) {
                if (e.name == name.text()) p = &e;
            }
            ASSERT_NE(p, nullptr) << name.text();
            ++groupsSeen[p->group];
            // The values of the data file the echo does not show (WEXTRA, WTSPEC, ...) are listed
            // besides, in their groups.
            if (p->group != EchoGroup::General && p->group != EchoGroup::Options && p->echoed) {
                names[test].insert(std::string(name.text()));
            }
            // "as read" where the data file gave the value: always for the records every test
            // reads, for record 7 only where the test has it, never for what the set-up derives.
            bool given = p->source == EchoSource::Record;
            if (p->source == EchoSource::Record7) {
                given = record7.count(test) != 0;
                ++(given ? record7Read : record7NotRead);
            }
            EXPECT_EQ(asRead.kind != ExportCell::Kind::Empty, given)
                << "test " << test << " " << name.text() << " as read";
        }
        ASSERT_EQ(order.size(), echoed.size()) << "tests in the sheet against echoes in the report";
        for (std::size_t k = 0; k < order.size(); ++k) {
            EXPECT_EQ(names[order[k]], echoed[k]) << "test " << order[k];
        }
    }
    // Every kind of parameter was met, record 7 read and not read.
    for (const EchoGroup g : {EchoGroup::General, EchoGroup::Options, EchoGroup::Test, EchoGroup::Device,
                              EchoGroup::Base, EchoGroup::Specimen}) {
        EXPECT_GT(groupsSeen[g], 0u) << static_cast<int>(g);
    }
    EXPECT_GT(record7Read, 0u);
    EXPECT_GT(record7NotRead, 0u);
}

} // namespace
} // namespace kamkes::test
