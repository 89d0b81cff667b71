// The page on paper: what the top and the bottom of every printed page say, read from the page's
// own print rules, and (where Chromium and poppler are installed) from a PDF of the page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>

#include "e2e_support.h"
#include "export/export_text.h"
#include "export/labels.h"
#include "export_support.h"
#include "html/html_page.h"

namespace kamkes::test {
namespace {

// A CSS string's text, its escapes undone: "\22 " and "\"" are both a quote.
std::string cssText(const std::string& quoted) {
    std::string out;
    for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
        if (quoted[i] != '\\') {
            out += quoted[i];
            continue;
        }
        std::size_t j = i + 1;
        while (j < quoted.size() - 1 && j < i + 7 && std::isxdigit(static_cast<unsigned char>(quoted[j]))) ++j;
        if (j == i + 1) {
            out += quoted[++i];
            continue;
        }
        out += static_cast<char>(std::stoi(quoted.substr(i + 1, j - i - 1), nullptr, 16));
        i = quoted[j] == ' ' ? j : j - 1;
    }
    return out;
}

// What the print rules of a page say: the text at the top left of every page, the part at the top
// right of the pages no part holds, and the part of each section that has one.
struct PrintRules {
    std::string topLeft, front;
    std::map<std::string, std::string> partOf; // section id -> its pages' top right
    bool numbered = false;                     // the bottom says "page / pages"
};

struct PageOnScreen {
    std::string style;
    std::vector<std::pair<std::string, std::string>> sections; // id, heading
    std::string dataFile;                                      // as the header names it
};

PageOnScreen readPage(const std::string& html) {
    std::string problem;
    const auto elements = parseXml(html.substr(html.find('\n') + 1), problem);
    EXPECT_EQ(problem, "");
    PageOnScreen p;
    for (std::size_t k = 0; k < elements.size(); ++k) {
        const XmlElement& e = elements[k];
        if (e.name == "style") p.style = e.text;
        if (e.name == "section") p.sections.emplace_back(e.attrs.at("id"), "");
        if (e.name == "h2" && !p.sections.empty() && p.sections.back().second.empty()) p.sections.back().second = e.text;
        const auto cls = e.attrs.find("class");
        if (e.name == "dd" && cls != e.attrs.end() && cls->second == "datafile") p.dataFile = e.text;
    }
    return p;
}

PrintRules readRules(const std::string& style) {
    PrintRules r;
    const std::string quoted = R"(("(?:[^"\\]|\\.)*"))";
    std::smatch m;
    if (std::regex_search(style, m, std::regex("@top-left \\{ content: " + quoted))) r.topLeft = cssText(m[1]);
    if (std::regex_search(style, m, std::regex("@page \\{ @top-right \\{ content: " + quoted))) r.front = cssText(m[1]);
    r.numbered = style.find("content: counter(page) \" / \" counter(pages)") != std::string::npos;
    std::map<std::string, std::string> named;
    const std::regex page("@page ([a-z0-9]+) \\{ @top-right \\{ content: " + quoted);
    for (auto it = std::sregex_iterator(style.begin(), style.end(), page); it != std::sregex_iterator(); ++it) {
        named[(*it)[1]] = cssText((*it)[2]);
    }
    const std::regex holds("\n([^{}\n]+) \\{ page: ([a-z0-9]+); \\}");
    for (auto it = std::sregex_iterator(style.begin(), style.end(), holds); it != std::sregex_iterator(); ++it) {
        std::stringstream ids((*it)[1]);
        for (std::string id; std::getline(ids, id, ',');) {
            id = id.substr(id.find('#') + 1);
            EXPECT_EQ(r.partOf.count(id), 0u) << id << " in two parts";
            EXPECT_EQ(named.count((*it)[2]), 1u) << (*it)[2];
            r.partOf[id] = named[(*it)[2]];
        }
    }
    return r;
}

// Whether the heading of a part names test n: "Test 4 — in situ", or a run "Test 1 – Test 3".
bool namesTest(const std::string& heading, int n, Lang lang) {
    const std::string full = label("html.test.heading", lang, {"#"});
    const std::string word = full.substr(0, full.find('#'));
    const std::regex number(word + "(\\d+)(?: – " + word + "(\\d+))?");
    for (auto it = std::sregex_iterator(heading.begin(), heading.end(), number); it != std::sregex_iterator(); ++it) {
        const int from = std::stoi((*it)[1]);
        const int to = (*it)[2].matched ? std::stoi((*it)[2]) : from;
        if (from <= n && n <= to) return true;
    }
    return false;
}

// Every test, the stopped one, the screened ones (alone between two evaluated tests, in a run, or
// after the summary), the envelopes and the glossary name their printed pages; the data file is on
// every page, numbered.
TEST(HtmlPrint, EveryPrintedPageNamesItsDataFileAndItsTest) {
    const std::string kExample = std::string(KAMKES_SOURCE_DIR) + "/examples/example.dat";
    for (const std::string& data : {kExample, testDataPath("golden/g0016.dat"), testDataPath("golden/g0026.dat"),
                                    testDataPath("cases/screened_between.dat")}) {
        SCOPED_TRACE(data);
        ExportRun r = runWithExport(data);
        r.run.provenance.dataFile = data;
        for (const Lang lang : {Lang::Tr, Lang::En}) {
            const PageOnScreen page = readPage(htmlPage(r.run, lang));
            const PrintRules rules = readRules(page.style);
            // The file's name only, not the folders of the machine the page was made on.
            const std::string name = std::filesystem::path(data).filename().string();
            EXPECT_EQ(rules.topLeft, name);
            EXPECT_EQ(page.dataFile, name);
            EXPECT_TRUE(rules.numbered);
            int tests = 0;
            for (const auto& [id, heading] : page.sections) {
                const auto part = rules.partOf.find(id);
                const std::string top = part == rules.partOf.end() ? rules.front : part->second;
                if (id.rfind("test-", 0) == 0) {
                    ++tests;
                    EXPECT_TRUE(namesTest(top, std::stoi(id.substr(5)), lang)) << id << ": " << top;
                    // A test printed on pages of its own is named as its heading names it.
                    if (part != rules.partOf.end() && part->second.find(',') == std::string::npos &&
                        part->second.find(" – ") == std::string::npos) {
                        EXPECT_EQ(top, heading);
                    }
                } else if (id == "summary" || id == "messages") {
                    EXPECT_EQ(part, rules.partOf.end()) << id;
                    const std::string_view atAGlance = label("html.summary", lang);
                    EXPECT_EQ(top.substr(0, atAGlance.size()), atAGlance) << id;
                } else {
                    EXPECT_EQ(top, heading) << id;
                }
            }
            EXPECT_GT(tests, 0);
        }
    }
}

// A data file's name is text from outside: in the page's style sheet it stays a CSS string that
// neither ends the style element nor breaks the page for an XML parser, and says the name whole.
TEST(HtmlPrint, AnyDataFileNameStaysInItsPlace) {
    ExportRun r = runWithExport(std::string(KAMKES_SOURCE_DIR) + "/examples/example.dat");
    for (const std::string name : {"a\"b.dat", "x</style><script>.dat", "<style>&lt;<b>.dat", "a&amp;b\\22 .dat", "ş ğ ı.dat",
                                   "tab\there; }\n@page { .dat", "ends in a backslash\\", "bell\x07 \xff.dat"}) {
        SCOPED_TRACE(name);
        r.run.provenance.dataFile = name;
        const std::string html = htmlPage(r.run, Lang::En);
        const PageOnScreen page = readPage(html);
        EXPECT_EQ(readRules(page.style).topLeft, shownText(std::filesystem::path(name).filename().string()));
        const std::string style = page.style;
        EXPECT_EQ(style.find('<'), std::string::npos);
        EXPECT_EQ(style.find('&'), std::string::npos);
    }
}

// What pdftotext writes for a PDF with the given option ("" when it cannot be run).
std::string pdfText(const std::string& option, const std::string& pdf) {
    std::string text;
    FILE* f = popen(("pdftotext " + option + " '" + pdf + "' - 2>/dev/null").c_str(), "r");
    if (!f) return text;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
    pclose(f);
    return text;
}

// The text of each page of a PDF.
std::vector<std::string> pdfPages(const std::string& pdf) {
    std::vector<std::string> pages;
    std::stringstream in(pdfText("-layout", pdf));
    for (std::string page; std::getline(in, page, '\f');) pages.push_back(page);
    if (!pages.empty() && pages.back().find_first_not_of(" \n") == std::string::npos) pages.pop_back();
    return pages;
}

// Pages printed by tools/render_page.sh (a headless Chromium): every page says the data file, its
// part and "k / n"; a page of a test's readings names that test at its top; a screened test after
// an evaluated one starts on the last page of that test's readings, which names it too, and the
// next test starts on the page after; no word lies past the right margin of A4, not even where
// stresses run to millions of kPa or a title is one long word.
TEST(HtmlPrintSlow, PagesPrintedOnA4) {
    if (std::system("command -v chromium >/dev/null 2>&1 && command -v pdftotext >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "chromium or pdftotext (poppler-utils) is not installed";
    }
    for (const std::string name : {"example.dat", "huge_stresses.dat", "long_title_word.dat", "screened_between.dat"}) {
        SCOPED_TRACE(name);
        ScratchDir dir;
        ExportRun r = runWithExport(name == "example.dat" ? std::string(KAMKES_SOURCE_DIR) + "/examples/example.dat"
                                                           : testDataPath("cases/" + name));
        r.run.provenance.dataFile = name;
        dir.write("page.html", htmlPage(r.run, Lang::En));
        const std::string base = dir.path().string() + "/page";
        std::string render = "'";
        render.append(KAMKES_SOURCE_DIR).append("/tools/render_page.sh' '").append(base).append(".html' >/dev/null");
        ASSERT_EQ(std::system(render.c_str()), 0);
        const std::vector<std::string> pages = pdfPages(base + ".pdf");
        ASSERT_GT(pages.size(), 2u);
        const std::regex readings("Test (\\d+), readings");
        int readingsPages = 0;
        for (std::size_t k = 0; k < pages.size(); ++k) {
            SCOPED_TRACE("page " + std::to_string(k + 1));
            const std::string& text = pages[k];
            const std::string top = text.substr(0, text.find('\n'));
            EXPECT_EQ(top.find(name), top.find_first_not_of(' ')) << top;
            const std::string number = std::to_string(k + 1) + " / " + std::to_string(pages.size());
            EXPECT_NE(text.find(number), std::string::npos) << text.substr(text.size() > 200 ? text.size() - 200 : 0);
            std::smatch m;
            if (std::regex_search(text, m, readings)) {
                ++readingsPages;
                EXPECT_NE(top.find("Test " + std::string(m[1]) + " — "), std::string::npos) << top;
            }
        }
        EXPECT_GT(readingsPages, 0);
        // The first page whose text under its top holds the pattern, or 0.
        const auto pageWith = [&pages](const std::string& pattern, bool last = false) {
            std::size_t found = 0;
            for (std::size_t k = 0; k < pages.size(); ++k) {
                if (std::regex_search(pages[k].substr(pages[k].find('\n')), std::regex(pattern))) {
                    found = k + 1;
                    if (!last) break;
                }
            }
            return found;
        };
        for (const ScreenedSnapshot& s : r.run.screened) {
            const int n = s.number;
            const auto evaluated = [&r](int number) {
                return std::any_of(r.run.tests.begin(), r.run.tests.end(),
                                   [number](const TestSnapshot& t) { return t.number == number; });
            };
            if (!evaluated(n - 1)) continue;
            SCOPED_TRACE("screened test " + std::to_string(n));
            const std::size_t page = pageWith("\n *Test " + std::to_string(n) + " — ");
            ASSERT_GT(page, 0u);
            EXPECT_EQ(page, pageWith("Test " + std::to_string(n - 1) + ", readings", true));
            EXPECT_TRUE(namesTest(pages[page - 1].substr(0, pages[page - 1].find('\n')), n, Lang::En));
            if (evaluated(n + 1)) {
                EXPECT_EQ(pageWith("\n *Test " + std::to_string(n + 1) + " — "), page + 1);
            }
        }
        // Words and their boxes; A4 is 595 points wide, its right margin 10 mm (28 points).
        const std::string boxes = pdfText("-bbox", base + ".pdf");
        const std::regex word("<word xMin=\"[0-9.]+\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\"[^>]*>([^<]*)<");
        int words = 0;
        for (auto it = std::sregex_iterator(boxes.begin(), boxes.end(), word); it != std::sregex_iterator(); ++it) {
            ++words;
            EXPECT_LE(std::stod((*it)[1]), 595.0 - 28.0 + 1.0) << (*it)[2];
        }
        EXPECT_GT(words, 1000);
    }
}

} // namespace
} // namespace kamkes::test
