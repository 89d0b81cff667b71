// What the console is: a terminal that shows UTF-8, or anything else (a pipe, a file, a terminal
// in another encoding); and what the user's locale can show, wherever the output goes.
#pragma once

#include "report/text_encoding.h"

namespace kamkes {

// True when fd is a terminal and the user's locale (LC_ALL, LC_CTYPE, LANG) uses UTF-8. The
// program's own locale stays "C": character classes never depend on the user's settings.
bool isUtf8Terminal(int fd);

// The encoding of the user's locale for messages, to a terminal, a pipe or a file alike: UTF-8
// for a locale that uses it (also one named so but not installed), ASCII where none is set (or
// "C", "POSIX"), code page 857 for any other.
Encoding localeEncoding();

} // namespace kamkes
