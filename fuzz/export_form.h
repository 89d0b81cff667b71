// Cheap checks that an export file is well-formed, fast enough to run on every input of the fuzz
// target: the XML of a plot, the page or a part of the workbook; the records of a CSV file; the
// ZIP container of the workbook with every member inflated and its CRC checked. Each returns ""
// when the file is sound, else what is wrong and where.
#pragma once

#include <string>
#include <string_view>

#include "export/labels.h"
#include "export/run_export.h"

namespace kamkes::form {

enum class Markup {
    Xml,  // XML 1.0: a part of the workbook
    Shown // a plot or the page: also no DEL, C1 control or raw carriage return (HTML forbids them,
          // and XML would read a carriage return back as a line feed)
};

// Well-formed XML in UTF-8: one root element, every element closed in order, attributes quoted,
// every '&' a known entity or a character reference to a character XML admits, nothing but
// comments, processing instructions and one document type around the root.
std::string xmlFault(std::string_view doc, Markup kind);

// CSV in UTF-8 (RFC 4180): records ended by CR LF, quoted fields closed, and every record with as
// many fields as the header.
std::string csvFault(std::string_view text);

// An AGS4 file: printable ASCII, every line ended by CR LF, every field in double quotes (a quote
// inside doubled) and separated by commas; groups set off by a blank line, each a GROUP line of its
// name, then HEADING, UNIT and TYPE, then its DATA lines, every line of the group as wide as its
// HEADING line.
std::string agsFault(std::string_view text);

// A ZIP archive as the workbook is written: the end record, a central directory whose every entry
// matches its local header and lies inside the archive, members stored or deflated that inflate to
// their size and CRC; every member named *.xml or *.rels checked as XML.
std::string zipFault(std::string_view archive);

// Builds the exports of a run in memory and checks each for its form: the plots, the CSV files
// and the AGS file always, the page and the workbook when asked (each costs as much as the rest of a run). ""
// when all are sound, else the file and what is wrong with it.
std::string exportsFault(const RunExport& run, Lang lang, bool page, bool workbook);

} // namespace kamkes::form
