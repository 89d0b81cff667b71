// The two encodings the program can write, and the handling of text that comes from outside the
// program (title lines of the data file, file names) in each of them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kamkes {

enum class Encoding {
    Cp857, // the report and the console in code page 857; outside text kept byte for byte
    Utf8,  // both in UTF-8; outside text kept when it is valid UTF-8, else read as code page 857
    Ascii, // messages only, where the user's locale has no letters beyond ASCII (none is set):
           // letters without their marks (programText)
};

// The encodings of a run's two text outputs. The console follows the terminal, the report file
// never does: it changes only on the user's word (--utf8).
struct OutputEncodings {
    Encoding report = Encoding::Cp857;
    Encoding console = Encoding::Cp857;
};

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates, at most U+10FFFF).
bool isValidUtf8(std::string_view bytes);

// The character of a UTF-8 text that begins at byte i (i < size) and its length in bytes; a byte
// that begins no well-formed sequence is one character of its own, U+FFFD.
struct CodePoint {
    char32_t value;
    std::size_t length;
};
CodePoint codePointAt(std::string_view text, std::size_t i);

// A text with every control character (below 0x20, and 0x7F) written as \xNN, so that it shows
// as what it is on a terminal or in the report: a file name or a field may hold a line end or an
// escape sequence. Every other byte is kept.
std::string visibleControls(std::string_view text);

// Number of bytes that make up the first n characters of an outside text: n bytes in code page
// 857; in UTF-8 the first n characters when these are valid UTF-8, else n bytes (the text is
// then taken as code page 857). Never more than the text holds.
std::size_t leadingCharsBytes(std::string_view raw, std::size_t n, Encoding enc);

// An outside text in the output encoding: unchanged in code page 857; in UTF-8 unchanged when it
// is valid UTF-8, else converted from code page 857.
std::string outsideText(std::string_view raw, Encoding enc);

// The first n characters of an outside text, in the output encoding.
std::string leadingChars(std::string_view raw, std::size_t n, Encoding enc);

// A text of the program's own (UTF-8, Turkish letters included) in the output encoding: a
// character code page 857 cannot show becomes '?'; in ASCII, letters lose their marks (ş -> s).
std::string programText(std::string_view utf8, Encoding enc);

// Length in characters of a text already in the given encoding.
std::size_t charCount(std::string_view text, Encoding enc);

} // namespace kamkes
