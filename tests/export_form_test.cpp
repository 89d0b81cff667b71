// The fuzz target's checks of the exports' form: they pass every export of real runs and catch
// each kind of fault a writer could make.
#include <gtest/gtest.h>

#include <string>

#include "export_form.h"
#include "export_support.h"
#include "zip/zip_archive.h"

namespace kamkes::test {
namespace {

using form::Markup;

TEST(ExportForm, EveryExportOfRealRunsIsWellFormed) {
    for (const char* data : {"/examples/example.dat", "/tests/data/golden/g0009.dat"}) {
        SCOPED_TRACE(data);
        const ExportRun r = runWithExport(std::string(KAMKES_SOURCE_DIR) + data);
        for (const Lang lang : {Lang::Tr, Lang::En}) EXPECT_EQ(form::exportsFault(r.run, lang, true, true), "");
    }
}

TEST(ExportForm, XmlFaultsAreFound) {
    struct Case {
        const char* doc;
        Markup kind;
        bool sound;
    };
    const Case cases[] = {
        {"<?xml version=\"1.0\"?>\n<!DOCTYPE svg><a x='1' y=\"&lt;&#233;&#x20AC;\"><b/>t&amp;</a>\n", Markup::Shown, true},
        {"<!-- c --><a><![CDATA[<&>]]></a>", Markup::Xml, true},
        {"<a><b></a></b>", Markup::Xml, false},         // crossed elements
        {"<a>", Markup::Xml, false},                    // not closed
        {"<a/><b/>", Markup::Xml, false},               // two roots
        {"text<a/>", Markup::Xml, false},               // text outside
        {"<a>x & y</a>", Markup::Xml, false},           // bare ampersand
        {"<a>&nbsp;</a>", Markup::Xml, false},          // unknown entity
        {"<a>&#1;</a>", Markup::Xml, false},            // reference to a control character
        {"<a x=1/>", Markup::Xml, false},               // unquoted attribute
        {"<a x='1' x='2'/>", Markup::Xml, false},       // attribute twice
        {"<a x='<'/>", Markup::Xml, false},             // '<' in a value
        {"<a>\x01</a>", Markup::Xml, false},            // control character
        {"<a>\x98</a>", Markup::Xml, false},            // not UTF-8
        {"<a>\xEF\xBF\xBE</a>", Markup::Xml, false},    // U+FFFE
        {"<a>\x7F\xC2\x85\r</a>", Markup::Xml, true},   // XML admits them
        {"<a>\x7F</a>", Markup::Shown, false},          // a page does not
        {"<a>\xC2\x85</a>", Markup::Shown, false},
        {"<a>\r</a>", Markup::Shown, false},
        {"<a>]]></a>", Markup::Xml, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(form::xmlFault(c.doc, c.kind).empty(), c.sound) << c.doc << ": " << form::xmlFault(c.doc, c.kind);
    }
}

TEST(ExportForm, CsvFaultsAreFound) {
    struct Case {
        const char* text;
        bool sound;
    };
    const Case cases[] = {
        {"a,b\r\n1,\"x,\"\"y\"\"\r\nz\"\r\n", true},
        {"a,b\r\n1\r\n", false},          // a field short
        {"a,b\r\n1,2,3\r\n", false},      // a field over
        {"a,b\r\n1,\"2\r\n", false},      // quote not closed
        {"a,b\r\n1,2\n", false},          // line feed alone
        {"a,b\r\n1,2", false},            // last record not ended
        {"a,b\r\n1,x\"y\r\n", false},     // quote inside a plain field
        {"a,b\r\n1,\"x\"y\r\n", false},   // text after a closing quote
        {"a,b\r\n1,\x98\r\n", false},     // not UTF-8
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(form::csvFault(c.text).empty(), c.sound) << c.text;
}

TEST(ExportForm, AgsFaultsAreFound) {
    const std::string proj = "\"GROUP\",\"PROJ\"\r\n\"HEADING\",\"PROJ_ID\",\"PROJ_NAME\"\r\n"
                             "\"UNIT\",\"\",\"\"\r\n\"TYPE\",\"ID\",\"X\"\r\n";
    const std::string tran = "\r\n\"GROUP\",\"TRAN\"\r\n\"HEADING\",\"TRAN_AGS\"\r\n\"UNIT\",\"\"\r\n\"TYPE\",\"X\"\r\n";
    struct Case {
        std::string text;
        bool sound;
    };
    const Case cases[] = {
        {proj + "\"DATA\",\"P1\",\"say \"\"A\"\", B\"\r\n" + tran + "\"DATA\",\"4.1.1\"\r\n", true},
        {proj + tran, true},                                        // groups without rows
        {proj + "\"DATA\",\"P1\"\r\n", false},                      // a field short
        {proj + "\"DATA\",\"P1\",\"x\",\"y\"\r\n", false},          // a field over
        {proj + "\"DATA\",P1,\"x\"\r\n", false},                    // a field not quoted
        {proj + "\"DATA\",\"P1\",\"G\x99LBA\x9EI\"\r\n", false},    // not ASCII
        {proj + "\"DATA\",\"P1\",\"a\tb\"\r\n", false},             // a control character
        {proj + "\"DATA\",\"P1\",\"x\"\n", false},                  // line feed alone
        {proj + "\"DATA\",\"P1\",\"x\r\n", false},                  // quote not closed
        {proj.substr(proj.find("\"HEADING")), false},               // no GROUP line
        {proj.substr(0, proj.find("\"TYPE")), false},               // no TYPE line
        {proj + tran.substr(2), false},                             // no blank line between groups
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(form::agsFault(c.text).empty(), c.sound) << c.text;
}

TEST(ExportForm, ZipFaultsAreFound) {
    ZipArchive zip(0);
    zip.add("a.xml", "<a>" + std::string(300, 'x') + "</a>");
    zip.add("b.txt", "plain");
    const std::string good(zip.finish());
    ASSERT_EQ(form::zipFault(good), "");
    struct Case {
        const char* what;
        std::size_t at; // byte changed (xor 0x55); npos: the archive cut short by 10 bytes
    };
    const std::size_t end = good.size() - 22;
    const Case cases[] = {
        {"compressed data", 40},
        {"local signature", 0},
        {"central directory signature", good.find("PK\x01\x02")},
        {"directory offset in the end record", end + 16},
        {"entry count", end + 10},
        {"name in the directory", good.find("PK\x01\x02") + 46},
        {"cut short", std::string::npos},
    };
    for (const Case& c : cases) {
        std::string bad = good;
        if (c.at == std::string::npos) bad.resize(bad.size() - 10);
        else bad[c.at] = static_cast<char>(bad[c.at] ^ 0x55);
        EXPECT_NE(form::zipFault(bad), "") << c.what;
    }
    ZipArchive broken(0);
    broken.add("x.xml", "<a><b></a>");
    EXPECT_NE(form::zipFault(std::string(broken.finish())).find("x.xml"), std::string::npos);
}

} // namespace
} // namespace kamkes::test
