// One language throughout: every message exists in Turkish and in English, a run speaks Turkish
// by default and English with --lang en with no word of the other language (the data file's own
// text aside), in the console's encoding; and the diagnostics stay what editors jump to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "report/messages.h"
#include "report/text_encoding.h"

namespace kamkes::test {
namespace {

namespace fs = std::filesystem;

const char* const kTurkishLetters[] = {"ç", "ğ", "ı", "İ", "ö", "ş", "ü", "Ç", "Ğ", "Ö", "Ş", "Ü"};

// Words of English that no Turkish message uses.
const std::set<std::string> kEnglishWords = {
    "the",    "is",      "not",     "and",   "of",      "to",     "a",       "an",
    "cannot", "file",    "error",   "errors", "warning", "warnings", "line", "column",
    "columns", "test",   "record",  "read",  "reads",   "which",  "expected", "with",
    "for",    "option",  "invalid", "usage", "or",      "missing", "extra",  "where",
    "check",  "stopped", "blank",   "number", "probably", "meant", "holds",   "hold",
    "title",  "readings", "goes",   "back",  "clock",   "too",    "large",   "end",
    "write",  "create",  "folder",  "directory", "such",  "no",    "exists",  "denied",
};

// The placeholders {1} to {9} of a text.
std::set<std::string> placeholders(std::string_view text) {
    std::set<std::string> found;
    static const std::regex p("\\{[1-9]\\}");
    const std::string s(text);
    for (auto it = std::sregex_iterator(s.begin(), s.end(), p); it != std::sregex_iterator(); ++it) {
        found.insert(it->str());
    }
    return found;
}

// The lower-case words of a text that could be English: letters only, outside quotes, without
// the option names (--lang), names of the program's quantities (NRDG) and file names.
std::vector<std::string> plainWords(const std::string& text) {
    std::string unquoted;
    bool inQuote = false;
    for (char c : text) {
        if (c == '\'') inQuote = !inQuote;
        else if (!inQuote) unquoted += c;
    }
    std::vector<std::string> words;
    static const std::regex token("[^ \n\t,;:()\\[\\]|=]+");
    for (auto it = std::sregex_iterator(unquoted.begin(), unquoted.end(), token);
         it != std::sregex_iterator(); ++it) {
        const std::string w = it->str();
        if (w.rfind("-", 0) == 0 || w.find('.') != std::string::npos) continue;
        bool lower = true;
        for (char c : w) lower = lower && c >= 'a' && c <= 'z';
        if (lower) words.push_back(w);
    }
    return words;
}

TEST(Messages, EveryMessageHasBothLanguagesWithTheSamePlaceholders) {
    std::set<std::string_view> keys;
    for (const msg::MessageEntry& e : msg::messageCatalogue()) {
        SCOPED_TRACE(std::string(e.key));
        EXPECT_TRUE(keys.insert(e.key).second) << "twice";
        EXPECT_FALSE(e.tr.empty());
        EXPECT_FALSE(e.en.empty());
        EXPECT_EQ(placeholders(e.tr), placeholders(e.en));
        for (const char* letter : kTurkishLetters) {
            EXPECT_EQ(std::string(e.en).find(letter), std::string::npos) << letter << ": " << e.en;
        }
        for (const std::string& w : plainWords(std::string(e.tr))) {
            EXPECT_EQ(kEnglishWords.count(w), 0u) << w << ": " << e.tr;
        }
    }
}

// Every key the messages ask for is in the catalogue: a missing one would show as its key.
TEST(Messages, EveryKeyUsedIsInTheCatalogue) {
    const std::string source =
        readFile(fs::path(KAMKES_SOURCE_DIR) / "src/report/messages.cpp");
    const std::string code = source.substr(source.find("} // namespace"));
    std::set<std::string> used;
    static const std::regex call("(?:text|textOf)\\(\\s*\"([^\"]+)\"");
    static const std::regex choice("\\?\\s*\"([A-Za-z.]+)\"\\s*:\\s*\"([A-Za-z.]+)\"");
    static const std::regex sided("sideKey\\(\"([^\"]+)\"");
    static const std::regex errnoKey("\"(errno\\.[A-Za-z]+)\"");
    for (auto it = std::sregex_iterator(code.begin(), code.end(), call); it != std::sregex_iterator(); ++it) {
        used.insert((*it)[1]);
    }
    for (auto it = std::sregex_iterator(code.begin(), code.end(), choice); it != std::sregex_iterator(); ++it) {
        used.insert((*it)[1]);
        used.insert((*it)[2]);
    }
    for (auto it = std::sregex_iterator(code.begin(), code.end(), sided); it != std::sregex_iterator(); ++it) {
        used.insert(std::string((*it)[1]) + ".left");
        used.insert(std::string((*it)[1]) + ".right");
    }
    for (auto it = std::sregex_iterator(code.begin(), code.end(), errnoKey); it != std::sregex_iterator(); ++it) {
        used.insert((*it)[1]);
    }
    EXPECT_GT(used.size(), 60u);
    std::set<std::string> inCatalogue;
    for (const msg::MessageEntry& e : msg::messageCatalogue()) inCatalogue.insert(std::string(e.key));
    for (const std::string& key : used) EXPECT_EQ(inCatalogue.count(key), 1u) << key;
}

TEST(Messages, TheLanguageIsTheRunsAndOutOfMemorySpeaksItWithoutMemory) {
    EXPECT_EQ(msg::language(), Lang::Tr);
    EXPECT_EQ(msg::outOfMemory(), "kamkes: bellek yetmedi\n");
    {
        const msg::LanguageScope english(Lang::En);
        EXPECT_EQ(msg::outOfMemory(), "kamkes: out of memory\n");
        EXPECT_EQ(msg::systemError(ENOENT), "No such file or directory");
    }
    EXPECT_EQ(msg::systemError(ENOENT), "böyle bir dosya ya da dizin yok");
    EXPECT_EQ(msg::checkSummary(1, 2), "1 hata, 2 uyarı");
}

std::string exampleData() {
    return readFile(fs::path(KAMKES_SOURCE_DIR) / "examples/example.dat");
}

// The example with a letter in a field, a slip, a Turkish letter typed into a number and a B of 0.
std::string faultyData() {
    std::string data = exampleData();
    auto replaceLine = [&](int number, const std::string& text) {
        std::size_t from = 0;
        for (int k = 1; k < number; ++k) from = data.find('\n', from) + 1;
        data.replace(from, data.find('\n', from) - from, text);
    };
    replaceLine(2, "     0.6     l.9    4.34    6.14            23.4    1.73");
    replaceLine(11, "      3    7 00     138     410     750     221");
    replaceLine(13, "      9     625     154     390     750  \x9E" "301"); // Ş in code page 857
    return data;
}

struct Scenario {
    const char* name;
    std::vector<std::string> args;
    std::string data;
};

std::vector<Scenario> scenarios() {
    return {
        {"usage error", {"--bogus"}, ""},
        {"help", {"--help"}, ""},
        {"missing data file", {"none.dat", "o.out"}, ""},
        {"run with an error", {"d.dat", "o.out"}, faultyData()},
        {"check", {"--check", "d.dat"}, faultyData()},
        {"fields", {"--fields", "d.dat"}, faultyData()},
        {"output exists", {"d.dat", "d.dat"}, exampleData()},
        {"export folder is a file", {"--csv", "d.dat", "d.dat", "o.out"}, exampleData()},
    };
}

RunResult runIn(const Scenario& s, const std::vector<std::string>& options) {
    ScratchDir dir;
    if (!s.data.empty()) dir.write("d.dat", s.data);
    std::vector<std::string> args = options;
    args.insert(args.end(), s.args.begin(), s.args.end());
    return runWithArgs(dir, args, "o.out");
}

// Lines of console output without the data file's own text: the titles --fields lists.
std::string withoutTitles(const std::string& text) {
    static const std::regex title(" TITLE='[^\n]*");
    return std::regex_replace(text, title, "");
}

TEST(Messages, EnglishRunsSayNoTurkishAndTurkishRunsNoEnglish) {
    for (const Scenario& s : scenarios()) {
        SCOPED_TRACE(s.name);
        const RunResult en = runIn(s, {"--cp857", "--lang", "en"});
        const std::string enText = withoutTitles(en.console + en.errors);
        EXPECT_FALSE(enText.empty());
        for (unsigned char c : enText) {
            // The Turkish letter typed into a number is the data file's own, quoted as it is.
            if (c >= 0x80 && c != 0x9E) ADD_FAILURE() << "byte " << int(c) << " in\n" << enText;
        }

        const RunResult tr = runIn(s, {"--cp857"});
        EXPECT_EQ(tr.status, en.status);
        const std::string trText = convert(withoutTitles(tr.console + tr.errors), "CP857", "UTF-8");
        for (const std::string& w : plainWords(trText)) {
            EXPECT_EQ(kEnglishWords.count(w), 0u) << w << " in\n" << trText;
        }
        // The same words in UTF-8 with --utf8.
        const RunResult utf8 = runIn(s, {"--utf8"});
        EXPECT_EQ(withoutTitles(utf8.console + utf8.errors), trText);
    }
}

TEST(Messages, TextOfTheDataFileIsShownInTheConsolesEncoding) {
    ScratchDir dir;
    dir.write("d.dat", faultyData());
    const std::string cp857 = runWithArgs(dir, {"--cp857", "--check", "d.dat"}, "none").errors;
    const std::string utf8 = runWithArgs(dir, {"--utf8", "--check", "d.dat"}, "none").errors;
    EXPECT_NE(cp857.find("'\x9E" "301' bir say\x8D de\xA7il"), std::string::npos) << cp857;
    EXPECT_NE(utf8.find("'Ş301' bir sayı değil"), std::string::npos) << utf8;
    EXPECT_EQ(convert(cp857, "CP857", "UTF-8"), utf8);
}

// Messages follow the user's locale wherever they go: piped, saved to a file or paged, the help,
// --check and --fields are UTF-8 in a UTF-8 locale (also one named but not installed), letters
// without their marks where no locale is set, code page 857 with --cp857. The run's console keeps
// its rule (console_encoding_test.cpp).
TEST(Messages, FollowTheLocaleThroughPipesAndFiles) {
    ScratchDir dir;
    dir.write("d.dat", faultyData());
    const std::string kamkes = quoted(KAMKES_BINARY);
    auto shell = [&](const std::string& env, const std::string& command) {
        const std::string cmd = "cd " + quoted(dir.path().string()) + " && env -u LC_ALL -u LC_CTYPE -u LANG " +
                                env + " sh -c " + quoted(command) + " > out.txt 2>&1";
        EXPECT_EQ(std::system(cmd.c_str()) == 0, true) << command;
        return readFile(dir.path() / "out.txt");
    };
    const std::string check = kamkes + " --check d.dat 2>&1 | cat; " + kamkes + " --check d.dat 2>saved.txt; cat saved.txt";
    for (const char* locale : {"LC_ALL=C.UTF-8", "LANG=C.UTF-8", "LANG=tr_TR.UTF-8"}) {
        SCOPED_TRACE(locale);
        const std::string help = shell(locale, kamkes + " --help | cat");
        EXPECT_EQ(help.rfind("Kullanım: kamkes [SEÇENEK]", 0), 0u) << help;
        const std::string said = shell(locale, check);
        EXPECT_NE(said.find("'Ş301' bir sayı değil"), std::string::npos) << said;
        const std::string fields = shell(locale, kamkes + " --fields d.dat | cat");
        EXPECT_NE(fields.find("deney 1, kayıt 4"), std::string::npos) << fields;
        EXPECT_TRUE(isValidUtf8(help + said + fields));
    }
    for (const char* none : {"", "LANG=C", "LC_ALL=POSIX"}) {
        SCOPED_TRACE(none);
        const std::string said = shell(none, kamkes + " --help | cat; " + check);
        EXPECT_EQ(said.rfind("Kullanim: kamkes [SECENEK]", 0), 0u) << said;
        // The data file's own letter is outside text, folded as well.
        EXPECT_NE(said.find("'S301' bir sayi degil"), std::string::npos) << said;
        EXPECT_TRUE(std::all_of(said.begin(), said.end(), [](char c) { return (c & 0x80) == 0; }));
    }
    const std::string forced = shell("LC_ALL=C.UTF-8", kamkes + " --cp857 --check d.dat 2>&1 | cat");
    EXPECT_NE(forced.find("'\x9E" "301' bir say\x8D de\xA7il"), std::string::npos) << forced;
}

TEST(Messages, CheckAndFieldsTakeTheLanguage) {
    ScratchDir dir;
    dir.write("d.dat", exampleData());
    const RunResult check = runWithArgs(dir, {"--utf8", "--lang", "tr", "--check", "d.dat"}, "none");
    EXPECT_EQ(check.status, 0) << check.errors;
    EXPECT_NE(check.errors.find("0 hata, "), std::string::npos) << check.errors;
    const RunResult fields = runWithArgs(dir, {"--fields", "d.dat", "--lang=en"}, "none");
    EXPECT_EQ(fields.status, 0) << fields.errors;
    EXPECT_NE(fields.console.find("d.dat:7: test 1, record 4: ALFN=35"), std::string::npos);
    const RunResult turkish = runWithArgs(dir, {"--utf8", "--fields", "d.dat"}, "none");
    EXPECT_NE(turkish.console.find("d.dat:7: deney 1, kayıt 4: ALFN=35"), std::string::npos);
    EXPECT_NE(turkish.console.find("d.dat:10: deney 1, okuma kaydı 1: TIMHRS=10"),
              std::string::npos);
}

// Vim's default 'errorformat' reads FILE:LINE:COLUMN:MESSAGE whatever the word after the column:
// :cfile on the output of --check jumps to the first problem's line and column.
TEST(Messages, VimJumpsToTheTurkishDiagnostics) {
    if (std::system("command -v vim >/dev/null 2>&1") != 0) GTEST_SKIP() << "vim is not installed";
    ScratchDir dir;
    dir.write("d.dat", faultyData());
    const std::string cmd = "cd " + quoted(dir.path().string()) +
                            " && '" + KAMKES_BINARY + "' --utf8 --check d.dat 2>errors.txt;"
                            " vim -es -u DEFAULTS -i NONE -c 'set encoding=utf-8' -c 'cfile errors.txt'"
                            " -c 'redir! > at.txt' -c 'echo expand(\"%\") line(\".\") col(\".\")'"
                            " -c 'silent cnext' -c 'echo expand(\"%\") line(\".\") col(\".\")'"
                            " -c 'redir END' -c 'qa!' </dev/null >/dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const std::string errors = readFile(dir.path() / "errors.txt");
    EXPECT_EQ(errors.rfind("d.dat:2:9: hata: ", 0), 0u) << errors;
    EXPECT_NE(errors.find("\nd.dat:11:13: uyarı: "), std::string::npos) << errors;
    // Where the cursor stood after :cfile and after :cnext (Vim shows the entry between them).
    const std::string at = readFile(dir.path() / "at.txt");
    EXPECT_EQ(at.rfind("\nd.dat 2 9\n", 0), 0u) << at;
    EXPECT_EQ(at.substr(at.rfind('\n')), "\nd.dat 11 13") << at;
}

} // namespace
} // namespace kamkes::test
