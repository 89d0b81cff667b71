// Writing the markup of the HTML page: elements with escaped text, numbers as the report prints
// them, and the parts of a table. The page is written so that an XML parser accepts it too:
// every element closed, every attribute quoted, only the five XML entities.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace kamkes {

// A value as the report prints it with d decimals, without the blanks of its field and without
// the decimal point the report's fields keep after a whole number. A value that is not zero but
// would show as zero ("0.0", "-0.00") is shown with the decimals that show its first digit (up to
// six), or below that in scientific form.
std::string pageNumber(float v, int d);
void appendPageNumber(std::string& out, float v, int d);

class HtmlDoc {
public:
    // Receives a written document piece by piece.
    using Sink = std::function<void(std::string_view)>;

    // A document kept whole in memory (str(), take()).
    HtmlDoc() = default;
    // A document handed to `sink` in pieces of about `piece` bytes as it is written, each at the
    // end of an element, the rest by finish(): a page of megabytes then never sits in memory
    // whole, and the same small buffer is filled again and again instead of fresh memory.
    explicit HtmlDoc(Sink sink, std::size_t piece = 64 * 1024);
    // Hands what is left to the sink.
    void finish();

    // Markup built by the caller (already escaped).
    HtmlDoc& raw(std::string_view markup);
    // Text, escaped.
    HtmlDoc& text(std::string_view utf8);
    // Room for a document of about this many bytes.
    void reserve(std::size_t bytes) { out_.reserve(bytes); }
    // <tag attrs>
    HtmlDoc& open(std::string_view tag, std::string_view attrs = "");
    // </tag>
    HtmlDoc& close(std::string_view tag);
    // <tag attrs>text</tag>
    HtmlDoc& element(std::string_view tag, std::string_view utf8, std::string_view attrs = "");

    // Table cells: a header of a column or of a row, a number (right-aligned, tabular figures),
    // text, and an empty cell.
    HtmlDoc& colHeader(std::string_view utf8, std::string_view attrs = "");
    HtmlDoc& rowHeader(std::string_view utf8, std::string_view attrs = "");
    HtmlDoc& number(float v, int d, std::string_view attrs = "");
    HtmlDoc& integer(long long v, std::string_view attrs = "");
    HtmlDoc& cell(std::string_view utf8, std::string_view attrs = "");
    HtmlDoc& emptyCell();

    // A column header of a quantity with its unit on a second line: "UBAR<br/>(mm)".
    HtmlDoc& quantityHeader(std::string_view name, std::string_view unit);

    // An SVG document placed in the page: without its XML declaration, its ids (and the
    // references to them) prefixed so that several drawings on one page keep theirs apart.
    HtmlDoc& svg(std::string_view document, std::string_view idPrefix);

    const std::string& str() const { return out_; }
    // The page handed over whole, without a copy of its megabytes; the document is left empty.
    std::string take() { return std::move(out_); }

private:
    std::string out_;
    Sink sink_;
    std::size_t piece_ = 0;

    // Hands the buffer to the sink once it holds a piece.
    void spill() {
        if (sink_ && out_.size() >= piece_) finish();
    }

    HtmlDoc& header(std::string_view scope, std::string_view utf8, std::string_view attrs);
};

} // namespace kamkes
