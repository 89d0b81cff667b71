/*
 * Decides which characters an export must not hold as themselves and writes texts with each
 * replaced by a visible sign: signFor classifies one decoded code point, appendCodePoint encodes
 * the sign, and shownText runs appendShown with no special characters.
 */
#include "export/export_text.h"

namespace kamkes {

char32_t signFor(CodePoint c) {
    const char32_t v = c.value;
    if (v == U'\t' || v == U'\n') return 0;
    // C0 controls map onto their pictures: a carriage return, 0x0D, becomes U+240D.
    if (v < 0x20) return 0x2400 + v;
    if (v == 0x7F) return 0x2421;
    if ((v >= 0x80 && v <= 0x9F) || v == 0xFFFE || v == 0xFFFF) return 0xFFFD;
    // An encoded U+FFFD takes three bytes, so a length of 1 marks a stray byte, while a real
    // U+FFFD is kept.
    if (v == 0xFFFD && c.length == 1) return 0xFFFD; // a byte that is not UTF-8
    return 0;
}

void appendCodePoint(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string shownText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    appendShown(out, text, [](std::string&, char) { return false; });
    return out;
}

} // namespace kamkes
