#include "driver/terminal.h"

#include <clocale>
#include <cstring>
#include <langinfo.h>
#include <string>
#include <unistd.h>

namespace kamkes {

bool isUtf8Terminal(int fd) {
    if (isatty(fd) != 1) return false;
    const char* current = std::setlocale(LC_CTYPE, nullptr);
    const std::string saved = current != nullptr ? current : "C";
    bool utf8 = false;
    if (std::setlocale(LC_CTYPE, "") != nullptr) {
        const char* codeset = nl_langinfo(CODESET);
        utf8 = codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
    }
    std::setlocale(LC_CTYPE, saved.c_str());
    return utf8;
}

} // namespace kamkes
