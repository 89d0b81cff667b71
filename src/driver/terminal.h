// What the console is: a terminal that shows UTF-8, or anything else (a pipe, a file, a terminal
// in another encoding).
#pragma once

namespace kamkes {

// True when fd is a terminal and the user's locale (LC_ALL, LC_CTYPE, LANG) uses UTF-8. The
// program's own locale stays "C": character classes never depend on the user's settings.
bool isUtf8Terminal(int fd);

} // namespace kamkes
