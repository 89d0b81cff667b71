/*
 * Decodes and measures UTF-8, and converts text between the program, outside sources and the
 * output encodings. sequenceLength is the one validity check, and codePointAt, isValidUtf8 and
 * leadingCharsBytes all rely on it, so the same bytes count as valid everywhere. Outside text is
 * passed through or read as code page 857. The program's own UTF-8 text goes through toCp857 or
 * asciiText.
 */
#include "report/text_encoding.h"

#include <algorithm>
#include <cstdint>

#include "report/ascii_text.h"
#include "report/cp857.h"

namespace kamkes {
namespace {

// Length of the well-formed UTF-8 sequence at s[i], or 0 when there is none.
std::size_t sequenceLength(std::string_view s, std::size_t i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) return 1;
    std::size_t len = 0;
    std::uint32_t cp = 0;
    // Lead bytes C0 and C1 could only start overlong two-byte forms, and F5 and above would go
    // past U+10FFFF, so the else branch rejects them.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2;
        cp = b0 & 0x1Fu;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3;
        cp = b0 & 0x0Fu;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4;
        cp = b0 & 0x07u;
    } else {
        return 0;
    }
    // A sequence cut short by the end of the text is invalid, and no byte past the end is read.
    if (i + len > s.size()) return 0;
    for (std::size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0u) != 0x80u) return 0;
        cp = (cp << 6) | (b & 0x3Fu);
    }
    // Overlong three- and four-byte forms and UTF-16 surrogates are rejected; for example, E0 80
    // 80 decodes to 0, which is below 0x800, and fails.
    if (len == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) return 0;
    if (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) return 0;
    return len;
}

} // namespace

CodePoint codePointAt(std::string_view text, std::size_t i) {
    const std::size_t len = sequenceLength(text, i);
    // An invalid byte moves on by one, so decoding picks up again at the next byte.
    if (len == 0) return {U'\uFFFD', 1};
    const auto b0 = static_cast<unsigned char>(text[i]);
    if (len == 1) return {b0, 1};
    char32_t cp = b0 & (len == 2 ? 0x1Fu : len == 3 ? 0x0Fu : 0x07u);
    for (std::size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
    return {cp, len};
}

std::string visibleControls(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) {
            static constexpr char kHex[] = "0123456789ABCDEF";
            shown += "\\x";
            // ESC (0x1B) comes out as the four characters \x1B.
            shown += kHex[u >> 4];
            shown += kHex[u & 0xF];
        } else {
            shown += c;
        }
    }
    return shown;
}

bool isValidUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t len = sequenceLength(bytes, i);
        if (len == 0) return false;
        i += len;
    }
    return true;
}

std::size_t leadingCharsBytes(std::string_view raw, std::size_t n, Encoding enc) {
    const std::size_t asBytes = n < raw.size() ? n : raw.size();
    if (enc == Encoding::Cp857) return asBytes;
    std::size_t i = 0;
    for (std::size_t chars = 0; chars < n && i < raw.size(); ++chars) {
        const std::size_t len = sequenceLength(raw, i);
        // Invalid UTF-8 is counted in bytes, as code page 857, which matches outsideText, which
        // converts such text from code page 857.
        if (len == 0) return asBytes;
        i += len;
    }
    return i;
}

std::string outsideText(std::string_view raw, Encoding enc) {
    if (enc == Encoding::Cp857 || isValidUtf8(raw)) return std::string(raw);
    return cp857ToUtf8(raw);
}

std::string leadingChars(std::string_view raw, std::size_t n, Encoding enc) {
    return outsideText(raw.substr(0, leadingCharsBytes(raw, n, enc)), enc);
}

std::string programText(std::string_view utf8, Encoding enc) {
    if (enc == Encoding::Utf8) return std::string(utf8);
    if (enc == Encoding::Cp857) return toCp857(utf8);
    std::string out; // line by line: the line ends stay
    // The loop also runs with start equal to size, so empty input and a final line end each give
    // one empty pass to asciiText and no extra '\n'.
    for (std::size_t start = 0; start <= utf8.size();) {
        const std::size_t end = std::min(utf8.find('\n', start), utf8.size());
        out += asciiText(utf8.substr(start, end - start));
        if (end < utf8.size()) out += '\n';
        start = end + 1;
    }
    return out;
}

std::size_t charCount(std::string_view text, Encoding enc) {
    if (enc == Encoding::Cp857) return text.size();
    std::size_t count = 0;
    for (char c : text) {
        // Counts every byte that is not a continuation byte (10xxxxxx), so each ASCII or lead byte
        // is one character.
        if ((static_cast<unsigned char>(c) & 0xC0u) != 0x80u) ++count;
    }
    return count;
}

} // namespace kamkes
