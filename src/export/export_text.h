// Text in the exports that show it (the plots, the page, the CSV files): every character that such
// a file must not hold as itself is replaced by a sign that shows where it was. Titles, file names
// and the messages of a run come from outside the program and may hold any of them.
#pragma once

#include <string>
#include <string_view>

#include "report/text_encoding.h"

namespace kamkes {

// The sign shown for a character of `text` that an export does not hold as itself, or 0 for one
// it holds: a control character but tab and line feed as its picture (U+2400 to U+241F, U+2421
// for DEL; a carriage return would be read back as a line feed), a C1 control, the noncharacters
// U+FFFE and U+FFFF and a byte that is not UTF-8 as U+FFFD.
char32_t signFor(CodePoint c);

// Appends the UTF-8 of a code point.
void appendCodePoint(std::string& out, char32_t cp);

// Appends a UTF-8 text with each such character replaced by its sign; an ASCII character for
// which `special(out, c)` returns true has been written by it (a markup escape, say).
template <typename Special>
void appendShown(std::string& out, std::string_view text, Special special) {
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b >= 0x20 && b < 0x7F) {
            if (!special(out, text[i])) out += text[i];
            ++i;
            continue;
        }
        const CodePoint c = codePointAt(text, i);
        if (const char32_t sign = signFor(c)) appendCodePoint(out, sign);
        else out.append(text, i, c.length);
        i += c.length;
    }
}

// The text with each such character replaced by its sign.
std::string shownText(std::string_view text);

} // namespace kamkes
