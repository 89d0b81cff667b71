#include "report/messages.h"

namespace kamkes::msg {
namespace {

std::string testPrefix(int test) { return "test " + std::to_string(test); }

// The text of a field as a message shows it: trimmed of blanks, control characters as \xNN.
std::string shownField(std::string_view text) {
    const std::size_t begin = text.find_first_not_of(' ');
    if (begin == std::string_view::npos) return "";
    text = text.substr(begin, text.find_last_not_of(' ') - begin + 1);
    std::string shown;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) {
            static const char hex[] = "0123456789ABCDEF";
            shown += "\\x";
            shown += hex[u >> 4];
            shown += hex[u & 0xF];
        } else {
            shown += c;
        }
    }
    return shown;
}

} // namespace

std::string notANumber(int test, const std::string& record, std::string_view field, int first,
                       int last, std::string_view text) {
    return testPrefix(test) + ", " + record + ", " + std::string(field) + " (columns " +
           std::to_string(first) + "-" + std::to_string(last) + "): '" + shownField(text) +
           "' is not a number";
}

std::string endOfFileAt(int test, const std::string& record) {
    return testPrefix(test) + ": end of file where " + record + " was expected";
}

std::string pprismOutOfRange(int test) {
    return testPrefix(test) + ": PPRISM must be 0 (in-situ wedge) or 1 (prismatic specimen)";
}

std::string pfixdrOutOfRange(int test) { return testPrefix(test) + ": PFIXDR must be 0, 1, 2 or 3"; }

std::string tooManyTests(int test, int most) {
    return testPrefix(test) + ": a data file holds at most " + std::to_string(most) + " tests";
}

std::string readingsOutOfRange(int test, int nrdg, bool screened, int most) {
    const int least = screened ? 1 : 2;
    return testPrefix(test) + ": NRDG is " + std::to_string(nrdg) + "; " +
           (screened ? "a screened" : "an evaluated") + " test needs " + std::to_string(least) + " to " +
           std::to_string(most) + " readings";
}

std::string lineTooLong(std::size_t limit) {
    return "longer than " + std::to_string(limit) + " bytes; no line of a data file is that long";
}

std::string cannotWrite(const std::string& path, const std::string& why) {
    return "cannot write '" + path + "': " + why;
}

std::string cannotCreate(const std::string& path, const std::string& why) {
    return "cannot create '" + path + "': " + why;
}

std::string cannotRemove(const std::string& path, const std::string& why) {
    return "cannot remove '" + path + "': " + why;
}

std::string cannotCreateFolder(const std::string& path, const std::string& why) {
    return "cannot create folder '" + path + "': " + why;
}

std::string folderIsAFile(const std::string& path) {
    return "cannot use '" + path + "' as a folder: it is a file";
}

std::string notAFileName(const std::string& path) {
    return "cannot write '" + path + "': not a file name";
}

std::string exportIsKeptFile(const std::string& path, const std::string& role,
                             const std::string& keptName) {
    return "cannot write '" + path + "': it is the " + role + " '" + keptName +
           "' of this run, which is left as it was";
}

} // namespace kamkes::msg
