// The style sheet of the HTML page: screens from a phone to a wide monitor, and A4 upright on
// paper with every test on a page of its own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kamkes {

std::string_view pageStyle();

// A part of the printed page: the sections it holds (their ids) and the name the top of each of
// its pages gives it.
struct PrintedPart {
    std::vector<std::string> sections;
    std::string heading;
};

// The rules of the printed pages' margins: the data file at the top left of every page, at the
// top right the part the page belongs to, and the page's number out of all at the bottom
// ("3 / 17"). Each part is a page group of its own, so a page that continues a test still names
// it; a part without sections names the pages of every section no part holds.
std::string printHeads(std::string_view dataFile, const std::vector<PrintedPart>& parts);

// `text` as a quoted CSS string that is safe inside a <style> element of a page an XML parser
// also reads: shown as the page shows text from outside (a sign for a control character), then
// quotes, backslashes, markup characters, tabs and line feeds escaped.
std::string cssString(std::string_view text);

} // namespace kamkes
