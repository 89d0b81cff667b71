// Writing SVG text: escaped texts, coordinates with two decimals, and the few elements the plots
// use. Everything goes into one self-contained document (no script, no external resource).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kamkes {

// Text for an XML element or attribute (UTF-8): &, <, >, " and ' escaped, and a character that
// the plot or the page must not hold (a control character, a byte that is not UTF-8) shown by
// its sign (export/export_text.h).
std::string xmlEscape(std::string_view text);
void appendXmlEscaped(std::string& out, std::string_view text);

// A coordinate or length: fixed-point with at most two decimals ("12.5", "-3", "0.25").
std::string svgNum(double v);
void appendSvgNum(std::string& out, double v);

class SvgDoc {
public:
    SvgDoc(double width, double height, std::string_view title);

    // Changes the size of the page (when the content decides it).
    void resize(double width, double height);

    // A <desc> of the document and, in its <metadata>, one element `name` with the attributes
    // (pairs of name and text) for programs that read the file.
    void describe(std::string_view desc, std::string_view name,
                  const std::vector<std::pair<std::string, std::string>>& attrs);

    // Appends raw markup built by the caller (already escaped).
    SvgDoc& raw(std::string_view markup);
    SvgDoc& text(double x, double y, std::string_view utf8, std::string_view attrs = "");
    SvgDoc& line(double x1, double y1, double x2, double y2, std::string_view attrs);
    SvgDoc& rect(double x, double y, double w, double h, std::string_view attrs);
    SvgDoc& circle(double cx, double cy, double r, std::string_view attrs);

    // The finished document.
    std::string str() const;
    // The elements drawn so far, for a drawing inside another document.
    const std::string& body() const { return body_; }

private:
    void coordinate(std::string_view name, double v);
    void element(std::string_view tag,
                 std::initializer_list<std::pair<std::string_view, double>> coords,
                 std::string_view attrs);

    double width_, height_;
    std::string title_;
    std::string head_; // desc and metadata
    std::string body_;
};

} // namespace kamkes
