#include "report/ascii_text.h"

#include <cstdint>
#include <iterator>

namespace kamkes {
namespace {

// U+00C0 to U+017F: Latin-1 letters and Latin Extended-A, each as its letters without marks.
constexpr const char* kLatin[] = {
    "A", "A", "A",  "A",  "A", "A", "AE", "C",  "E",  "E", "E", "E", "I",  "I",  "I", "I", "D", "N",
    "O", "O", "O",  "O",  "O", "x", "O",  "U",  "U",  "U", "U", "Y", "Th", "ss", "a", "a", "a", "a",
    "a", "a", "ae", "c",  "e", "e", "e",  "e",  "i",  "i", "i", "i", "d",  "n",  "o", "o", "o", "o",
    "o", "/", "o",  "u",  "u", "u", "u",  "y",  "th", "y", "A", "a", "A",  "a",  "A", "a", "C", "c",
    "C", "c", "C",  "c",  "C", "c", "D",  "d",  "D",  "d", "E", "e", "E",  "e",  "E", "e", "E", "e",
    "E", "e", "G",  "g",  "G", "g", "G",  "g",  "G",  "g", "H", "h", "H",  "h",  "I", "i", "I", "i",
    "I", "i", "I",  "i",  "I", "i", "IJ", "ij", "J",  "j", "K", "k", "k",  "L",  "l", "L", "l", "L",
    "l", "L", "l",  "L",  "l", "N", "n",  "N",  "n",  "N", "n", "n", "N",  "n",  "O", "o", "O", "o",
    "O", "o", "OE", "oe", "R", "r", "R",  "r",  "R",  "r", "S", "s", "S",  "s",  "S", "s", "S", "s",
    "T", "t", "T",  "t",  "T", "t", "U",  "u",  "U",  "u", "U", "u", "U",  "u",  "U", "u", "U", "u",
    "W", "w", "Y",  "y",  "Y", "Z", "z",  "Z",  "z",  "Z", "z", "s",
};
static_assert(std::size(kLatin) == 0x180 - 0xC0);

struct Spelling {
    char32_t c;
    const char* ascii;
};

// Signs of the Latin-1 block and of typesetting, and the Greek letters of soil mechanics.
constexpr Spelling kSigns[] = {
    {0xA0, " "},       {0xA7, "S"},      {0xA9, "(c)"},    {0xAB, "<<"},       {0xAD, "-"},
    {0xAE, "(R)"},     {0xB0, "deg"},    {0xB1, "+/-"},    {0xB2, "2"},        {0xB3, "3"},
    {0xB4, "'"},       {0xB5, "u"},      {0xB6, "P"},      {0xB7, "."},        {0xB9, "1"},
    {0xBB, ">>"},      {0xBC, "1/4"},    {0xBD, "1/2"},    {0xBE, "3/4"},      {0x2010, "-"},
    {0x2011, "-"},     {0x2012, "-"},    {0x2013, "-"},    {0x2014, "-"},      {0x2015, "-"},
    {0x2018, "'"},     {0x2019, "'"},    {0x201A, "'"},    {0x201B, "'"},      {0x201C, "\""},
    {0x201D, "\""},    {0x201E, "\""},   {0x2022, "*"},    {0x2026, "..."},    {0x2032, "'"},
    {0x2033, "\""},    {0x2212, "-"},    {0x2248, "~"},    {0x2260, "!="},     {0x2264, "<="},
    {0x2265, ">="},    {0x394, "Delta"}, {0x3A3, "Sigma"}, {0x3A6, "Phi"},     {0x3B1, "alpha"},
    {0x3B2, "beta"},   {0x3B3, "gamma"}, {0x3B4, "delta"}, {0x3B5, "epsilon"}, {0x3B8, "theta"},
    {0x3BB, "lambda"}, {0x3BC, "mu"},    {0x3BD, "nu"},    {0x3C0, "pi"},      {0x3C1, "rho"},
    {0x3C3, "sigma"},  {0x3C4, "tau"},   {0x3C6, "phi"},   {0x3C9, "omega"},   {0x3D5, "phi"},
};

// The next character of a UTF-8 text at `i` (moved past it); U+FFFD for a byte that does not
// begin a well-formed sequence (one byte is then skipped).
char32_t nextChar(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i++]);
    if (b0 < 0x80) return b0;
    // The lead byte: how many bytes follow, its bits of the character, the least character that
    // needs that many (a longer form is not UTF-8).
    int more = 0;
    char32_t c = 0, least = 0;
    if ((b0 & 0xE0) == 0xC0) {
        more = 1, c = b0 & 0x1F, least = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        more = 2, c = b0 & 0x0F, least = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        more = 3, c = b0 & 0x07, least = 0x10000;
    } else {
        return 0xFFFD;
    }
    const std::size_t start = i;
    for (int k = 0; k < more; ++k) {
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            i = start;
            return 0xFFFD;
        }
        c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        i = start;
        return 0xFFFD;
    }
    return c;
}

} // namespace

std::string asciiText(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = nextChar(utf8, i);
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0)) {
            out += ' ';
        } else if (c >= 0xC0 && c < 0x180) {
            out += kLatin[c - 0xC0];
        } else {
            const char* spelt = "?";
            for (const auto& s : kSigns) {
                if (s.c == c) spelt = s.ascii;
            }
            out += spelt;
        }
    }
    return out;
}

} // namespace kamkes
