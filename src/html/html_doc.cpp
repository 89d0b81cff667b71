#include "html/html_doc.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "plot/svg.h"
#include "report/field.h"

namespace kamkes {

std::string pageNumber(float v, int d) {
    std::string s;
    appendPageNumber(s, v, d);
    return s;
}

namespace {

// True when a number's text shows no digit but zeros.
bool allZero(const char* begin, const char* end) {
    return std::none_of(begin, end, [](char c) { return c >= '1' && c <= '9'; });
}

// A value that is not zero but rounds to zero with d decimals: with the decimals that show its
// first digit, up to six; below that in scientific form with three digits ("4.20e-07").
void appendSmall(std::string& out, float v, int d) {
    if (const int shows = decimalsShowing(v, d); shows >= 0) {
        appendDecimalText(out, v, shows);
        return;
    }
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 2);
    out.append(buf, res.ptr);
}

bool showsAsZero(float v, const char* begin, const char* end) {
    // A magnitude of 1 or more always shows a digit other than 0.
    return v != 0.0f && std::fabs(v) < 1.0f && allZero(begin, end);
}

} // namespace

void appendPageNumber(std::string& out, float v, int d) {
    // The digits written backwards into a buffer on the stack and appended at once: the page has
    // several numbers for every reading.
    char buf[kDecimalTextRoom];
    char* end = buf + kDecimalTextRoom;
    const char* begin = decimalTextBefore(end, v, d);
    if (showsAsZero(v, begin, end)) {
        appendSmall(out, v, d);
        return;
    }
    if (d == 0 && end[-1] == '.') --end;
    out.append(begin, static_cast<std::size_t>(end - begin));
}

HtmlDoc::HtmlDoc(Sink sink, std::size_t piece) : sink_(std::move(sink)), piece_(piece) {
    // A piece and the largest element that may follow it before the next close: a drawing.
    out_.reserve(piece_ + 256 * 1024);
}

void HtmlDoc::finish() {
    if (!sink_ || out_.empty()) return;
    sink_(out_);
    out_.clear();
}

HtmlDoc& HtmlDoc::raw(std::string_view markup) {
    out_ += markup;
    return *this;
}

HtmlDoc& HtmlDoc::text(std::string_view utf8) {
    // Most texts of a page are numbers and names in plain ASCII with nothing to escape.
    const bool plain = std::all_of(utf8.begin(), utf8.end(), [](char c) {
        return c != '&' && c != '<' && c != '>' && c != '"' && c != '\'' &&
               static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7F;
    });
    if (plain) out_ += utf8;
    else out_ += xmlEscape(utf8);
    return *this;
}

HtmlDoc& HtmlDoc::open(std::string_view tag, std::string_view attrs) {
    out_ += '<';
    out_ += tag;
    if (!attrs.empty()) {
        out_ += ' ';
        out_ += attrs;
    }
    out_ += '>';
    return *this;
}

HtmlDoc& HtmlDoc::close(std::string_view tag) {
    out_ += "</";
    out_ += tag;
    out_ += ">";
    if (tag != "td" && tag != "th" && tag != "span" && tag != "a") out_ += '\n';
    spill();
    return *this;
}

HtmlDoc& HtmlDoc::element(std::string_view tag, std::string_view utf8, std::string_view attrs) {
    return open(tag, attrs).text(utf8).close(tag);
}

HtmlDoc& HtmlDoc::colHeader(std::string_view utf8, std::string_view attrs) {
    return header("col", utf8, attrs);
}

HtmlDoc& HtmlDoc::rowHeader(std::string_view utf8, std::string_view attrs) {
    return header("row", utf8, attrs);
}

HtmlDoc& HtmlDoc::header(std::string_view scope, std::string_view utf8, std::string_view attrs) {
    out_ += "<th scope=\"";
    out_ += scope;
    out_ += '"';
    if (!attrs.empty()) {
        out_ += ' ';
        out_ += attrs;
    }
    out_ += '>';
    text(utf8);
    out_ += "</th>";
    return *this;
}

HtmlDoc& HtmlDoc::number(float v, int d, std::string_view attrs) {
    out_ += "<td class=\"n\"";
    if (!attrs.empty()) {
        out_ += ' ';
        out_ += attrs;
    }
    out_ += '>';
    appendPageNumber(out_, v, d);
    out_ += "</td>";
    return *this;
}

HtmlDoc& HtmlDoc::integer(long long v, std::string_view attrs) {
    std::string a = "class=\"n\"";
    if (!attrs.empty()) {
        a += ' ';
        a += attrs;
    }
    return element("td", std::to_string(v), a);
}

HtmlDoc& HtmlDoc::cell(std::string_view utf8, std::string_view attrs) {
    return element("td", utf8, attrs);
}

HtmlDoc& HtmlDoc::emptyCell() {
    out_ += "<td></td>";
    return *this;
}

HtmlDoc& HtmlDoc::quantityHeader(std::string_view name, std::string_view unit) {
    open("th", "scope=\"col\"").text(name);
    if (!unit.empty()) raw("<br/>").text("(").text(unit).text(")");
    return close("th");
}

HtmlDoc& HtmlDoc::svg(std::string_view document, std::string_view idPrefix) {
    if (document.substr(0, 5) == "<?xml") {
        const auto end = document.find("?>");
        document.remove_prefix(end == std::string_view::npos ? 0 : end + 2);
        while (!document.empty() && document.front() == '\n') document.remove_prefix(1);
    }
    // Inside the tags only: the texts between them are the drawing's words, and a title line
    // may well hold "url(#".
    constexpr std::string_view kId = " id=\"", kUrl = "url(#";
    // Each looked for by a rarer character than its first: a blank stands between every two
    // attributes and numbers of a drawing, an 'i' and a '(' far less often.
    const auto next = [document](std::string_view what, std::size_t offset, std::size_t from) {
        for (std::size_t k = from + offset;; ++k) {
            k = document.find(what[offset], k);
            if (k == std::string_view::npos) return k;
            if (k >= offset && document.substr(k - offset, what.size()) == what) return k - offset;
        }
    };
    // Each of the two is looked for again only once passed: a drawing without any "url(#"
    // is then scanned for it once, not once for every id.
    std::size_t done = 0;
    std::size_t id = next(kId, 1, 0);
    std::size_t url = next(kUrl, 3, 0);
    for (;;) {
        if (id < done) id = next(kId, 1, done);
        if (url < done) url = next(kUrl, 3, done);
        const std::size_t at = std::min(id, url);
        if (at == std::string_view::npos) break;
        const std::size_t end = at + (at == id ? kId.size() : kUrl.size());
        out_.append(document.substr(done, end - done));
        const std::size_t open = document.rfind('<', at);
        const std::size_t close = document.rfind('>', at);
        if (open != std::string_view::npos && (close == std::string_view::npos || close < open)) {
            out_ += idPrefix;
        }
        done = end;
    }
    out_.append(document.substr(done));
    spill();
    return *this;
}

} // namespace kamkes
