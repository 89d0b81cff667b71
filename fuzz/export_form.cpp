/*
 * Checks the form of export files in memory and reports the first fault as text, with "" meaning
 * none. XML is checked in two passes. characterFault first decodes UTF-8 and rejects characters
 * according to the Markup kind. XmlReader then walks the tags with a cursor and a stack of open
 * element names, which are views into the document, so the document must outlive the reader.
 * csvFault and agsFault scan record by record in one pass, while zipFault goes from the end record
 * to each central directory entry, its local header and its data, inflating members and sending
 * *.xml and *.rels parts back through xmlFault. exportsFault builds each export of a run and stops
 * at the first file with a fault, naming it.
 */
#include "export_form.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <libdeflate.h>
#include <memory>
#include <set>
#include <vector>

#include "ags/ags_export.h"
#include "csv/csv_export.h"
#include "html/html_page.h"
#include "plot/plot_files.h"
#include "report/text_encoding.h"
#include "workbook/run_workbook.h"
#include "workbook/xlsx_file.h"

namespace kamkes::form {
namespace {

// Prefixes a fault with its zero-based byte offset: at(7, "x") gives "at byte 7: x".
std::string at(std::size_t i, const std::string& what) { return "at byte " + std::to_string(i) + ": " + what; }

// The first character the kind of markup may not hold, or "" when there is none.
std::string characterFault(std::string_view doc, Markup kind) {
    // Printable ASCII bytes, LF and TAB take the fast path one at a time; any other byte starts a
    // code point that is decoded and checked.
    for (std::size_t i = 0; i < doc.size();) {
        const auto b = static_cast<unsigned char>(doc[i]);
        if ((b >= 0x20 && b < 0x7F) || b == '\n' || b == '\t') {
            ++i;
            continue;
        }
        const CodePoint c = codePointAt(doc, i);
        const char32_t v = c.value;
        // A real U+FFFD takes three bytes in UTF-8, so a replacement of length 1 means the decoder
        // met a byte sequence it could not read.
        if (v == 0xFFFD && c.length == 1) return at(i, "not UTF-8");
        // Both kinds reject C0 controls other than TAB, LF and CR, and also the noncharacters
        // U+FFFE and U+FFFF.
        bool bad = (v < 0x20 && v != 0x09 && v != 0x0A && v != 0x0D) || v == 0xFFFE || v == 0xFFFF;
        // Shown text also rejects CR and everything from DEL through the C1 range; for example
        // "a\rb" passes as Xml but as Shown gives "at byte 1: character 13".
        if (kind == Markup::Shown) bad = bad || v == 0x0D || (v >= 0x7F && v <= 0x9F);
        if (bad) return at(i, "character " + std::to_string(static_cast<unsigned long>(v)));
        i += c.length;
    }
    return "";
}

bool isNameStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' ||
           static_cast<unsigned char>(c) >= 0x80;
}
bool isNameChar(char c) { return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Makes a single forward pass with cursor i_. Each handler leaves i_ just past what it consumed,
// and the first fault ends the pass.
class XmlReader {
public:
    explicit XmlReader(std::string_view doc) : s_(doc) {}

    std::string run() {
        // rootSeen rejects a second top-level element; doctypeAllowed turns false at the first
        // start tag, so a document type can only come before the root.
        bool rootSeen = false, doctypeAllowed = true;
        while (i_ < s_.size()) {
            // Between top-level constructs only blanks are skipped; any other byte that is not '<'
            // is text outside the root.
            if (stack_.empty()) {
                if (isSpace(s_[i_])) {
                    ++i_;
                    continue;
                }
                if (s_[i_] != '<') return at(i_, "text outside the root element");
            }
            if (s_[i_] != '<') {
                // Inside an element, character data runs to the next '<' and may hold references;
                // an empty result means it was sound.
                if (std::string f = text('<'); !f.empty()) return f;
                continue;
            }
            if (starts("<?")) {
                if (!skipTo("?>")) return at(i_, "processing instruction not closed");
            } else if (starts("<!--")) {
                if (!skipTo("-->")) return at(i_, "comment not closed");
            } else if (starts("<![CDATA[")) {
                // CDATA is accepted only inside an element, and its content is skipped unchecked
                // up to "]]>".
                if (stack_.empty()) return at(i_, "CDATA outside the root element");
                if (!skipTo("]]>")) return at(i_, "CDATA not closed");
            } else if (starts("<!DOCTYPE")) {
                if (!doctypeAllowed || !stack_.empty()) return at(i_, "misplaced document type");
                if (!skipTo(">")) return at(i_, "document type not closed");
            } else if (starts("</")) {
                // Skips "</" and reads the name; the end tag must match the innermost open element
                // exactly, byte for byte.
                i_ += 2;
                const std::string_view n = name();
                if (n.empty()) return at(i_, "end tag without a name");
                while (i_ < s_.size() && isSpace(s_[i_])) ++i_;
                if (i_ >= s_.size() || s_[i_] != '>') return at(i_, "end tag not closed");
                ++i_;
                // The reported position is after the '>': "<a></b>" yields "at byte 7: end tag of
                // b inside a".
                if (stack_.empty() || stack_.back() != n) {
                    std::string what = "end tag of ";
                    what.append(n).append(stack_.empty() ? " outside every element" : " inside ");
                    if (!stack_.empty()) what.append(stack_.back());
                    return at(i_, what);
                }
                stack_.pop_back();
            } else {
                // Any other '<' opens an element; a second one at top level, after the root has
                // closed, is refused.
                if (stack_.empty() && rootSeen) return at(i_, "a second root element");
                if (std::string f = startTag(); !f.empty()) return f;
                rootSeen = true;
                doctypeAllowed = false;
            }
        }
        // Reaching the end with elements still open names the innermost one.
        if (!stack_.empty()) return std::string("element ").append(stack_.back()).append(" not closed at the end");
        if (!rootSeen) return "no root element";
        return "";
    }

private:
    std::string_view s_;
    std::size_t i_ = 0;
    // Names of the open elements, innermost last, held as views into s_.
    std::vector<std::string_view> stack_;

    // substr clamps at the end of the view, so a prefix longer than what remains never matches.
    bool starts(std::string_view p) const { return s_.substr(i_, p.size()) == p; }

    bool skipTo(std::string_view end) {
        // The search starts one past i_, which is the '<' of the construct; on success i_ lands
        // just after the terminator.
        const std::size_t k = s_.find(end, i_ + 1);
        if (k == std::string_view::npos) return false;
        i_ = k + end.size();
        return true;
    }

    std::string_view name() {
        const std::size_t b = i_;
        // Returns an empty view and leaves i_ unchanged when no name starts here. Bytes from 0x80
        // up count as name characters, so UTF-8 names pass without decoding.
        if (i_ >= s_.size() || !isNameStart(s_[i_])) return {};
        while (i_ < s_.size() && isNameChar(s_[i_])) ++i_;
        return s_.substr(b, i_ - b);
    }

    // A reference after '&': a predefined entity, or a character reference to a character XML
    // admits.
    std::string reference() {
        const std::size_t semi = s_.find(';', i_);
        // i_ is at '&', and the ';' must come within 12 bytes; this caps the reference at 11
        // characters and keeps the digit loop short.
        if (semi == std::string_view::npos || semi - i_ > 12) return at(i_, "'&' without a reference");
        const std::string_view r = s_.substr(i_ + 1, semi - i_ - 1);
        if (r == "amp" || r == "lt" || r == "gt" || r == "quot" || r == "apos") {
            i_ = semi + 1;
            return "";
        }
        // Anything else must be '#' followed by digits. Only a lowercase 'x' selects hex, so
        // "&#X41;" fails at the 'X' as a bad character reference.
        if (r.size() < 2 || r[0] != '#') return at(i_, "unknown entity &" + std::string(r) + ";");
        const bool hex = r[1] == 'x';
        const std::string_view digits = r.substr(hex ? 2 : 1);
        if (digits.empty()) return at(i_, "empty character reference");
        unsigned long v = 0;
        for (char d : digits) {
            int x = -1;
            if (d >= '0' && d <= '9') x = d - '0';
            else if (hex && d >= 'a' && d <= 'f') x = d - 'a' + 10;
            else if (hex && d >= 'A' && d <= 'F') x = d - 'A' + 10;
            if (x < 0) return at(i_, "bad character reference");
            // For example, "&#x41;" gives digits "41" and v = 4*16 + 1 = 65, a printable character
            // that passes the range check below.
            v = v * (hex ? 16 : 10) + static_cast<unsigned long>(x);
        }
        // These are the ranges of the XML 1.0 Char production: no NUL or other C0 controls, no
        // surrogates, and no U+FFFE or U+FFFF.
        const bool ok = v == 0x9 || v == 0xA || v == 0xD || (v >= 0x20 && v <= 0xD7FF) ||
                        (v >= 0xE000 && v <= 0xFFFD) || (v >= 0x10000 && v <= 0x10FFFF);
        if (!ok) return at(i_, "reference to a character XML does not admit");
        i_ = semi + 1;
        return "";
    }

    // Character data up to `end` ('<' in content, the quote in an attribute value).
    std::string text(char end) {
        // The array is null-terminated so find_first_of reads it as a C string. ']' is a stop only
        // so that "]]>" can be caught in content.
        const char stops[] = {end, '&', '<', ']', '\0'};
        while (i_ < s_.size() && s_[i_] != end) {
            // Jumps to the next stop byte or to the end; at the end, or at `end`, the caller
            // decides what follows.
            i_ = std::min(s_.find_first_of(stops, i_), s_.size());
            if (i_ == s_.size() || s_[i_] == end) break;
            if (s_[i_] == '&') {
                if (std::string f = reference(); !f.empty()) return f;
                continue;
            }
            // A raw '<' is a fault inside an attribute value; in content it ends the text instead.
            if (end != '<' && s_[i_] == '<') return at(i_, "'<' in an attribute value");
            if (end == '<' && starts("]]>")) return at(i_, "']]>' in text");
            // A ']' that does not start "]]>", or any ']' inside a value, is plain text: step over
            // it and resume the search.
            ++i_;
        }
        return "";
    }

    // Entered at '<'. A self-closing tag returns without touching the stack; an open tag pushes
    // its name for the matching end tag.
    std::string startTag() {
        ++i_;
        const std::string_view n = name();
        if (n.empty()) return at(i_, "'<' without a name");
        // Attribute names already seen in this tag, kept as views so a repeated name is refused.
        std::set<std::string_view> attrs;
        for (;;) {
            // If no blank is skipped before another attribute, i_ still equals before; in <a
            // b="1"c="2"> the reader stops here at c.
            const std::size_t before = i_;
            while (i_ < s_.size() && isSpace(s_[i_])) ++i_;
            if (i_ >= s_.size()) return at(i_, "start tag not closed");
            if (starts("/>")) {
                i_ += 2;
                return "";
            }
            if (s_[i_] == '>') {
                ++i_;
                stack_.push_back(n);
                return "";
            }
            if (i_ == before) return at(i_, "attributes not separated by a blank");
            const std::string_view a = name();
            if (a.empty()) return at(i_, "bad attribute in <" + std::string(n) + ">");
            if (!attrs.insert(a).second) return at(i_, "attribute " + std::string(a) + " twice");
            while (i_ < s_.size() && isSpace(s_[i_])) ++i_;
            if (i_ >= s_.size() || s_[i_] != '=') return at(i_, "attribute without a value");
            ++i_;
            while (i_ < s_.size() && isSpace(s_[i_])) ++i_;
            if (i_ >= s_.size() || (s_[i_] != '"' && s_[i_] != '\'')) return at(i_, "attribute value not quoted");
            const char quote = s_[i_++];
            // Scans the value up to the matching quote; if the quote is missing, i_ is left at the
            // end of the document.
            if (std::string f = text(quote); !f.empty()) return f;
            if (i_ >= s_.size()) return at(i_, "attribute value not closed");
            // Steps past the closing quote.
            ++i_;
        }
    }
};

// Little-endian reads, the byte order ZIP uses for its fields; the caller must keep i+1 (i+3 for
// le32) inside s.
std::uint32_t le16(std::string_view s, std::size_t i) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(s[i])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(s[i + 1])) << 8;
}
std::uint32_t le32(std::string_view s, std::size_t i) { return le16(s, i) | le16(s, i + 2) << 16; }

// Deleter that releases the shared decompressor through libdeflate when the unique_ptr is
// destroyed.
struct DecompressorFree {
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

} // namespace

// The character check runs first, so the structural pass never sees invalid UTF-8 or forbidden
// characters; a fault from either pass carries its byte offset.
std::string xmlFault(std::string_view doc, Markup kind) {
    if (std::string f = characterFault(doc, kind); !f.empty()) return f;
    return XmlReader(doc).run();
}

std::string csvFault(std::string_view text) {
    // The whole text is validated first, so the field scan below can work on raw bytes.
    if (!isValidUtf8(text)) return "not UTF-8";
    std::size_t i = 0, record = 0, header = 0;
    while (i < text.size()) {
        std::size_t fields = 0;
        for (;;) {
            // Each pass of this loop reads one field, so a trailing comma starts one more, empty
            // field.
            ++fields;
            if (i < text.size() && text[i] == '"') {
                // In a quoted field a doubled quote is an escaped quote and the scan goes on; a
                // single quote closes the field.
                for (++i;; ++i) {
                    if (i >= text.size()) return "record " + std::to_string(record + 1) + ": quote not closed";
                    if (text[i] != '"') continue;
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
            } else {
                // An unquoted field runs to a comma, CR or LF, and a quote inside it is a fault.
                while (i < text.size() && text[i] != ',' && text[i] != '\r' && text[i] != '\n') {
                    if (text[i] == '"') return "record " + std::to_string(record + 1) + ": quote inside a field";
                    ++i;
                }
            }
            if (i < text.size() && text[i] == ',') {
                ++i;
                continue;
            }
            // After a field only a comma or CR LF may follow. A bare LF, a lone CR or bytes after
            // a closing quote fail here, and the last record needs its CR LF too.
            if (text.substr(i, 2) != "\r\n") return at(i, "record " + std::to_string(record + 1) + " not ended by CR LF");
            i += 2;
            break;
        }
        // The first record fixes the width, and record is now counted from 1: "a,b\r\n1\r\n" gives
        // "record 2 has 1 fields, the header 2".
        if (record++ == 0) header = fields;
        else if (fields != header) {
            return "record " + std::to_string(record) + " has " + std::to_string(fields) + " fields, the header " +
                   std::to_string(header);
        }
    }
    // Empty text has no record and so no header.
    if (record == 0) return "no header";
    return "";
}

std::string agsFault(std::string_view text) {
    // Each line's fields, read as quoted fields with doubled quotes; a blank line between groups.
    std::size_t i = 0, line = 0, headings = 0;
    std::string_view expect = "GROUP"; // the descriptor the next line must have (DATA: or GROUP)
    // Set by a blank line and cleared by the next line of fields; two blank lines in a row fail
    // because the flag is still set.
    bool blankSeen = true;
    while (i < text.size()) {
        ++line;
        const std::string where = "line " + std::to_string(line);
        // A bare CR LF is a blank line. It is allowed only once the current group has reached its
        // TYPE line (expect is DATA), and not straight after another blank.
        if (text.substr(i, 2) == "\r\n") {
            if (expect != "DATA" || blankSeen) return where + ": a blank line out of place";
            blankSeen = true;
            i += 2;
            continue;
        }
        std::vector<std::string> fields;
        for (;;) {
            // Every field, the first included, must open with a double quote.
            if (i >= text.size() || text[i] != '"') return at(i, where + ": a field not in double quotes");
            std::string field;
            for (++i;; ++i) {
                if (i >= text.size()) return where + ": quote not closed";
                const auto b = static_cast<unsigned char>(text[i]);
                // Only bytes 0x20 to 0x7E are allowed inside quotes, so CR, LF and any UTF-8 byte
                // inside a field are faults.
                if (b < 0x20 || b > 0x7E) return at(i, where + ": not a printable ASCII character");
                // A doubled quote adds one quote to the field's text; a single quote closes the
                // field.
                if (text[i] == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        field += '"';
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += text[i];
            }
            fields.push_back(field);
            if (i < text.size() && text[i] == ',') {
                ++i;
                continue;
            }
            // A comma starts the next field; anything other than CR LF, including the end of the
            // text, fails.
            if (text.substr(i, 2) != "\r\n") return at(i, where + " not ended by CR LF");
            i += 2;
            break;
        }
        // The loop above pushes at least one field before it breaks, so front() is always the
        // line's descriptor.
        const std::string& d = fields.front();
        // While a group is in its DATA lines, a GROUP line starts the next group instead, and it
        // must follow a blank line.
        const bool groupNext = expect == "DATA" && d == "GROUP";
        if (groupNext && !blankSeen) return where + ": a group not set off by a blank line";
        if (d != expect && !groupNext) return where + ": " + d + " where " + std::string(expect) + " belongs";
        blankSeen = false;
        if (d == "GROUP") {
            // A GROUP line holds only its descriptor and the group name.
            if (fields.size() != 2) return where + ": a GROUP line of " + std::to_string(fields.size()) + " fields";
            expect = "HEADING";
            continue;
        }
        // HEADING fixes the width for the UNIT, TYPE and DATA lines that follow, and the next
        // group's HEADING replaces it.
        if (d == "HEADING") headings = fields.size();
        else if (fields.size() != headings) {
            return where + ": " + std::to_string(fields.size()) + " fields, the HEADING line " + std::to_string(headings);
        }
        // The expected descriptor advances from HEADING to UNIT, TYPE and then DATA, where it
        // stays; a group with no DATA lines is accepted.
        expect = d == "HEADING" ? "UNIT" : d == "UNIT" ? "TYPE" : "DATA";
    }
    // Empty text counts no line.
    if (line == 0) return "no group";
    // A file that ends while expect is HEADING, UNIT or TYPE has cut its last group short.
    if (expect != "DATA") return "the last group ends before its TYPE line";
    return "";
}

std::string zipFault(std::string_view z) {
    // Fixed sizes of the end-of-central-directory record, a central directory entry and a local
    // file header, without their variable-length tails.
    constexpr std::size_t kEnd = 22, kCentral = 46, kLocal = 30;
    if (z.size() < kEnd) return "shorter than an end record";
    // The search starts at the last place an end record could begin; with no archive comment it is
    // found at once, at size - 22.
    std::size_t end = z.size() - kEnd;
    // The archive comment is at most 65,535 bytes: the end record is among the last bytes.
    while (le32(z, end) != 0x06054b50) {
        // Stops once the record would need a comment longer than its 16-bit comment length allows.
        if (end == 0 || z.size() - end > kEnd + 0xFFFF) return "no end record";
        --end;
    }
    // The stored comment length must account for every byte after the record: size 100 with the
    // record at 78 needs length 0.
    if (end + kEnd + le16(z, end + 20) != z.size()) return "end record's comment does not end the archive";
    const std::uint32_t entries = le16(z, end + 10);
    // The disk number, the start disk and the per-disk count must show a single-disk archive, so
    // split archives are refused here.
    if (le16(z, end + 8) != entries || le16(z, end + 4) != 0 || le16(z, end + 6) != 0) return "more than one disk";
    const std::size_t cdSize = le32(z, end + 12), cdOffset = le32(z, end + 16);
    // The directory must sit directly before the end record, with no gap between them.
    if (cdOffset + cdSize != end) return "central directory does not end at the end record";
    // One decompressor, created on the first call and kept for the rest of the program, serves
    // every member of every archive.
    static const std::unique_ptr<libdeflate_decompressor, DecompressorFree> inflater(libdeflate_alloc_decompressor());
    // Member names kept as views into z, so a name given twice is refused.
    std::set<std::string_view> names;
    // Buffer for each member's bytes, resized and reused from entry to entry.
    std::string member;
    std::size_t p = cdOffset;
    for (std::uint32_t k = 0; k < entries; ++k) {
        // Each entry must fit before the end record and open with the central directory signature.
        if (p + kCentral > end || le32(z, p) != 0x02014b50) return "entry " + std::to_string(k) + " is no directory entry";
        // Offsets follow the central directory header: method at 10, CRC at 16, compressed and
        // uncompressed sizes at 20 and 24, name, extra and comment lengths at 28, 30 and 32, and
        // the local header offset at 42.
        const std::uint32_t method = le16(z, p + 10), crc = le32(z, p + 16);
        const std::size_t packed = le32(z, p + 20), size = le32(z, p + 24);
        const std::size_t nameLen = le16(z, p + 28), extra = le16(z, p + 30), comment = le16(z, p + 32);
        const std::size_t local = le32(z, p + 42);
        if (p + kCentral + nameLen + extra + comment > end) return "entry " + std::to_string(k) + " runs past the directory";
        const std::string_view name = z.substr(p + kCentral, nameLen);
        if (!names.insert(name).second) return "member " + std::string(name) + " twice";
        // The local header must lie wholly before the directory and carry its own signature.
        if (local + kLocal > cdOffset || le32(z, local) != 0x04034b50) return std::string(name) + ": no local header";
        if (z.substr(local + kLocal, le16(z, local + 26)) != name) return std::string(name) + ": local name differs";
        if (le16(z, local + 8) != method) return std::string(name) + ": local method differs";
        // General-purpose bit 3 means the CRC and sizes follow the data in a descriptor, so the
        // local copies are compared only when the bit is clear.
        const bool described = (le16(z, local + 6) & 0x8) != 0;
        if (!described && (le32(z, local + 14) != crc || le32(z, local + 18) != packed || le32(z, local + 22) != size)) {
            return std::string(name) + ": local sizes or CRC differ";
        }
        // The data starts after the local header's own name and extra field, whose length may
        // differ from the central one.
        const std::size_t data = local + kLocal + le16(z, local + 26) + le16(z, local + 28);
        // The compressed data must end before the directory, so the inflate below reads only
        // archive bytes.
        if (data + packed > cdOffset) return std::string(name) + ": data runs past the directory";
        member.resize(size);
        // Method 0 is stored and 8 is deflate; any other method is refused.
        if (method == 0) {
            if (packed != size) return std::string(name) + ": stored size differs";
            std::memcpy(member.data(), z.data() + data, size);
        } else if (method == 8) {
            std::size_t got = 0;
            // Inflates into a buffer of exactly the declared size, so a stream that needs more or
            // yields less fails.
            if (libdeflate_deflate_decompress(inflater.get(), z.data() + data, packed, member.data(), size, &got) !=
                    LIBDEFLATE_SUCCESS || got != size) {
                return std::string(name) + ": does not inflate to its size";
            }
        } else {
            return std::string(name) + ": unknown method " + std::to_string(method);
        }
        // The CRC-32 of the whole member, seeded with 0, must match the directory entry.
        if (libdeflate_crc32(0, member.data(), member.size()) != crc) return std::string(name) + ": CRC differs";
        // Parts named *.xml or *.rels go through the XML check under Xml rules, and a fault is
        // prefixed with the member name.
        if (name.ends_with(".xml") || name.ends_with(".rels")) {
            if (std::string f = xmlFault(member, Markup::Xml); !f.empty()) return std::string(name) + ": " + f;
        }
        p += kCentral + nameLen + extra + comment;
    }
    // The entries must fill the directory exactly.
    if (p != end) return "directory longer than its entries";
    return "";
}

// Files are checked in a fixed order (plots, CSV files, the AGS file, the page, the workbook), and
// the first fault returns, so later files are not built. Plots and the page use Shown rules; the
// workbook is built, packed as XLSX and then checked as a ZIP.
std::string exportsFault(const RunExport& run, Lang lang, bool page, bool workbook) {
    for (const auto& [name, text] : plotFiles(run, lang)) {
        if (std::string f = xmlFault(text, Markup::Shown); !f.empty()) return name + ": " + f;
    }
    for (const auto& [name, text] : csvFiles(run, lang)) {
        if (std::string f = csvFault(text); !f.empty()) return name + ": " + f;
    }
    if (std::string f = agsFault(agsText(run, lang)); !f.empty()) return "the AGS file: " + f;
    if (page) {
        if (std::string f = xmlFault(htmlPage(run, lang), Markup::Shown); !f.empty()) return "the page: " + f;
    }
    if (workbook) {
        if (std::string f = zipFault(xlsxPackage(runWorkbook(run, lang))); !f.empty()) return "the workbook: " + f;
    }
    return "";
}

} // namespace kamkes::form
