#include "driver/terminal.h"

#include <cctype>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <string>
#include <unistd.h>

namespace kamkes {
namespace {

// The locale's name as the C library takes it: the first of LC_ALL, LC_CTYPE, LANG that is set
// and not empty.
std::string localeName() {
    for (const char* var : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* v = std::getenv(var);
        if (v != nullptr && *v != '\0') return v;
    }
    return {};
}

bool namesUtf8(std::string name) {
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name.find("utf-8") != std::string::npos || name.find("utf8") != std::string::npos;
}

// The code set of the user's locale; empty when the C library does not have it.
std::string codeset() {
    const char* current = std::setlocale(LC_CTYPE, nullptr);
    const std::string saved = current != nullptr ? current : "C";
    std::string set;
    if (std::setlocale(LC_CTYPE, "") != nullptr) {
        const char* c = nl_langinfo(CODESET);
        if (c != nullptr) set = c;
    }
    std::setlocale(LC_CTYPE, saved.c_str());
    return set;
}

} // namespace

bool isUtf8Terminal(int fd) {
    return isatty(fd) == 1 && codeset() == "UTF-8";
}

Encoding localeEncoding() {
    const std::string name = localeName();
    if (name.empty() || name == "C" || name == "POSIX") return Encoding::Ascii;
    const std::string set = codeset();
    if (set == "UTF-8" || (set.empty() && namesUtf8(name))) return Encoding::Utf8;
    if (set.empty() || set == "ANSI_X3.4-1968") return Encoding::Ascii;
    return Encoding::Cp857;
}

} // namespace kamkes
