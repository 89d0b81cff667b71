#include "plot/svg.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "export/export_text.h"

namespace kamkes {

void appendXmlEscaped(std::string& out, std::string_view text) {
    appendShown(out, text, [](std::string& o, char c) {
        switch (c) {
        case '&': o += "&amp;"; return true;
        case '<': o += "&lt;"; return true;
        case '>': o += "&gt;"; return true;
        case '"': o += "&quot;"; return true;
        case '\'': o += "&apos;"; return true;
        default: return false;
        }
    });
}

std::string xmlEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    appendXmlEscaped(out, text);
    return out;
}

namespace {

constexpr double kFastLimit = 1.0e12;

// The common case of a coordinate (finite, below 10^12 in size) written backwards from `end`:
// its hundredths, rounded half away from zero as std::round does, as a whole number, then its
// digits. Returns where the text begins.
char* hundredthsBackward(char* end, double v) {
    // Rounded by hand as std::llround does: below 10^14 the fraction is the exact difference
    // of the value and its whole part.
    const double x = v * 100.0;
    long long n = static_cast<long long>(x); // towards zero
    const double fraction = x - static_cast<double>(n);
    if (fraction >= 0.5) ++n;
    else if (fraction <= -0.5) --n;
    char* p = end;
    if (n == 0) {
        *--p = '0';
        return p;
    }
    const unsigned long long a = n < 0 ? 0ULL - static_cast<unsigned long long>(n)
                                       : static_cast<unsigned long long>(n);
    const unsigned cents = static_cast<unsigned>(a % 100);
    if (cents != 0) {
        if (cents % 10 != 0) *--p = static_cast<char>('0' + cents % 10);
        *--p = static_cast<char>('0' + cents / 10);
        *--p = '.';
    }
    unsigned long long whole = a / 100;
    // In 32 bits once they fit, which for a plot's coordinates is from the start.
    while (whole > 0xFFFFFFFFull) {
        *--p = static_cast<char>('0' + whole % 10);
        whole /= 10;
    }
    auto w = static_cast<std::uint32_t>(whole);
    do {
        *--p = static_cast<char>('0' + w % 10);
        w /= 10;
    } while (w != 0);
    if (n < 0) *--p = '-';
    return p;
}

bool fastCoordinate(double v) { return std::isfinite(v) && std::fabs(v) < kFastLimit; }

// A short text copied byte by byte: names of tags and attributes, a few characters each.
char* put(char* p, std::string_view s) {
    for (const char c : s) *p++ = c;
    return p;
}

} // namespace

void appendSvgNum(std::string& out, double v) {
    if (!std::isfinite(v)) {
        out += '0';
        return;
    }
    // The common case by hand: a plot has thousands of coordinates.
    if (std::fabs(v) < kFastLimit) {
        char buf[32];
        const char* p = hundredthsBackward(buf + sizeof buf, v);
        out.append(p, static_cast<std::size_t>(buf + sizeof buf - p));
        return;
    }
    double r = std::round(v * 100.0) / 100.0;
    if (r == 0.0) r = 0.0; // no "-0"
    // The largest double has 309 digits before the point.
    char buf[320];
    const auto res = std::to_chars(buf, buf + sizeof buf, r, std::chars_format::fixed, 2);
    const char* last = res.ptr;
    while (last[-1] == '0') --last;
    if (last[-1] == '.') --last;
    out.append(buf, static_cast<std::size_t>(last - buf));
}

std::string svgNum(double v) {
    std::string s;
    appendSvgNum(s, v);
    return s;
}

SvgDoc::SvgDoc(double width, double height, std::string_view title)
    : width_(width), height_(height), title_(title) {
    // Room for a whole plot (35 to 60 kB): the drawing is not copied as it grows, and the same
    // block serves one plot after the other.
    body_.reserve(64 * 1024);
}

void SvgDoc::resize(double width, double height) {
    width_ = width;
    height_ = height;
}

void SvgDoc::describe(std::string_view desc, std::string_view name,
                      const std::vector<std::pair<std::string, std::string>>& attrs) {
    head_ = "<desc>" + xmlEscape(desc) + "</desc>\n<metadata><" + std::string(name);
    for (const auto& [key, value] : attrs) head_ += " " + key + "=\"" + xmlEscape(value) + "\"";
    head_ += "/></metadata>\n";
}

SvgDoc& SvgDoc::raw(std::string_view markup) {
    body_ += markup;
    return *this;
}

// Appends a name="value" pair of a coordinate, without temporaries: a plot has thousands.
void SvgDoc::coordinate(std::string_view name, double v) {
    body_ += ' ';
    body_ += name;
    body_ += "=\"";
    appendSvgNum(body_, v);
    body_ += '"';
}

void SvgDoc::element(std::string_view tag,
                     std::initializer_list<std::pair<std::string_view, double>> coords,
                     std::string_view attrs) {
    // The tag and its coordinates put together on the stack and appended at once: a plot has
    // thousands of elements, most of them reading marks.
    char buf[256];
    std::size_t room = tag.size() + 2; // "<", tag and the blank before the attributes
    bool fast = true;
    for (const auto& [name, v] : coords) {
        room += name.size() + 4 + 32;
        fast = fast && fastCoordinate(v);
    }
    if (fast && room <= sizeof buf) {
        char* p = buf;
        *p++ = '<';
        p = put(p, tag);
        for (const auto& [name, v] : coords) {
            *p++ = ' ';
            p = put(p, name);
            *p++ = '=';
            *p++ = '"';
            char num[32];
            const char* n = hundredthsBackward(num + sizeof num, v);
            p = put(p, std::string_view(n, static_cast<std::size_t>(num + sizeof num - n)));
            *p++ = '"';
        }
        *p++ = ' ';
        body_.append(buf, static_cast<std::size_t>(p - buf));
    } else {
        body_ += '<';
        body_ += tag;
        for (const auto& [name, v] : coords) coordinate(name, v);
        body_ += ' ';
    }
    body_ += attrs;
    body_ += "/>\n";
}

SvgDoc& SvgDoc::text(double x, double y, std::string_view utf8, std::string_view attrs) {
    body_ += "<text";
    coordinate("x", x);
    coordinate("y", y);
    if (!attrs.empty()) {
        body_ += ' ';
        body_ += attrs;
    }
    body_ += '>';
    appendXmlEscaped(body_, utf8);
    body_ += "</text>\n";
    return *this;
}

SvgDoc& SvgDoc::line(double x1, double y1, double x2, double y2, std::string_view attrs) {
    element("line", {{"x1", x1}, {"y1", y1}, {"x2", x2}, {"y2", y2}}, attrs);
    return *this;
}

SvgDoc& SvgDoc::rect(double x, double y, double w, double h, std::string_view attrs) {
    element("rect", {{"x", x}, {"y", y}, {"width", w}, {"height", h}}, attrs);
    return *this;
}

SvgDoc& SvgDoc::circle(double cx, double cy, double r, std::string_view attrs) {
    element("circle", {{"cx", cx}, {"cy", cy}, {"r", r}}, attrs);
    return *this;
}

std::string SvgDoc::str() const {
    const std::string w = svgNum(width_), h = svgNum(height_);
    std::string doc;
    // The drawing itself and a few lines around it, so that the drawing is copied once.
    doc.reserve(head_.size() + body_.size() + title_.size() + 512);
    doc += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    doc += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h +
           "\" viewBox=\"0 0 " + w + " " + h +
           "\" font-family=\"DejaVu Sans, Arial, Helvetica, sans-serif\" font-size=\"13\">\n";
    doc += "<title>" + xmlEscape(title_) + "</title>\n";
    doc += head_;
    doc += "<rect x=\"0\" y=\"0\" width=\"" + w + "\" height=\"" + h + "\" fill=\"white\"/>\n";
    doc += body_;
    doc += "</svg>\n";
    return doc;
}

} // namespace kamkes
