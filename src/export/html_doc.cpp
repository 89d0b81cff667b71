/*
 * Writes HTML markup into one growing string: each call appends a tag, escaped text or a table
 * cell and returns the document, so calls chain in the order the markup needs. Text goes through
 * xmlEscape; raw markup, tag names and attributes go in as given.
 */
#include "export/html_doc.h"

#include "export/envelope_plot.h"
#include "export/svg.h"

namespace kamkes {

std::string pageNumber(float v, int d) {
    std::string s = reportNumber(v, d);
    // With no decimals, a number whose text ends in a point, such as "12.", loses the point.
    if (d == 0 && !s.empty() && s.back() == '.') s.pop_back();
    return s;
}

HtmlDoc& HtmlDoc::raw(std::string_view markup) {
    out_ += markup;
    return *this;
}

HtmlDoc& HtmlDoc::text(std::string_view utf8) {
    out_ += xmlEscape(utf8);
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
    // Cells, spans and links end without a line break, so a row's cells stay on one line until a
    // tag such as tr closes it.
    if (tag != "td" && tag != "th" && tag != "span" && tag != "a") out_ += '\n';
    return *this;
}

HtmlDoc& HtmlDoc::element(std::string_view tag, std::string_view utf8, std::string_view attrs) {
    return open(tag, attrs).text(utf8).close(tag);
}

HtmlDoc& HtmlDoc::colHeader(std::string_view utf8, std::string_view attrs) {
    std::string a = "scope=\"col\"";
    if (!attrs.empty()) a += " " + std::string(attrs);
    return element("th", utf8, a);
}

HtmlDoc& HtmlDoc::rowHeader(std::string_view utf8, std::string_view attrs) {
    std::string a = "scope=\"row\"";
    if (!attrs.empty()) a += " " + std::string(attrs);
    return element("th", utf8, a);
}

HtmlDoc& HtmlDoc::number(float v, int d, std::string_view attrs) {
    std::string a = "class=\"n\"";
    if (!attrs.empty()) a += " " + std::string(attrs);
    return element("td", pageNumber(v, d), a);
}

HtmlDoc& HtmlDoc::integer(long long v, std::string_view attrs) {
    std::string a = "class=\"n\"";
    if (!attrs.empty()) a += " " + std::string(attrs);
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
    // The unit goes on a second line in parentheses; with no unit the header is the name alone.
    if (!unit.empty()) raw("<br/>").text("(").text(unit).text(")");
    return close("th");
}

HtmlDoc& HtmlDoc::svg(std::string_view document, std::string_view idPrefix) {
    if (document.substr(0, 5) == "<?xml") {
        const auto end = document.find("?>");
        // Without "?>" nothing is removed.
        document.remove_prefix(end == std::string_view::npos ? 0 : end + 2);
        while (!document.empty() && document.front() == '\n') document.remove_prefix(1);
    }
    // Inside the tags only: the texts between them are the drawing's words.
    bool inTag = false;
    for (std::size_t i = 0; i < document.size(); ++i) {
        const char c = document[i];
        out_ += c;
        if (c == '<') inTag = true;
        else if (c == '>') inTag = false;
        if (!inTag) continue;
        // Within tags the prefix goes right after id=" and url(#: with prefix p1-, id="a" becomes
        // id="p1-a" and url(#a) becomes url(#p1-a), so each reference still finds its renamed
        // target.
        if (c == '"' && i >= 4 && document.substr(i - 4, 5) == " id=\"") out_ += idPrefix;
        if (c == '#' && i >= 4 && document.substr(i - 4, 5) == "url(#") out_ += idPrefix;
    }
    return *this;
}

} // namespace kamkes
