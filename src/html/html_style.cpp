/*
 * Holds the page's fixed style sheet and builds the print page boxes for a run. On narrow screens
 * pageStyle's sheet hides the drawings' own keys and shows the ul.key lists instead. On A4 print
 * it starts sections on new pages and swaps the readings tables for pre.printed blocks. printHeads
 * adds the rules that depend on the run, quoting every text through cssString.
 */
#include "html/html_style.h"

#include <cstdio>

#include "export/export_text.h"

namespace kamkes {

// The view refers to a string literal, which lives for the whole program, so callers may keep it.
std::string_view pageStyle() {
    return R"css(:root { color-scheme: light; }
body { font-family: "DejaVu Sans", Arial, Helvetica, sans-serif; color: #111; background: #fff;
  margin: 0 auto; padding: 0 1rem 2rem; max-width: 84rem; line-height: 1.4; }
h1 { font-size: 1.5rem; margin: 1rem 0 .5rem; }
h2 { font-size: 1.2rem; margin: 2rem 0 .5rem; padding-bottom: .2rem; border-bottom: 2px solid #2c4a6b; }
h1, h2, p, li, dd, caption, figcaption, td.title, td.warn { overflow-wrap: anywhere; }
header.report div.lab { display: flex; gap: 1rem; align-items: center; margin: 1rem 0 .5rem; }
header.report img.logo { max-height: 4.5rem; max-width: 12rem; }
header.report div.lab p { margin: 0; overflow-wrap: anywhere; }
header.report p.labname { font-weight: bold; font-size: 1.1rem; }
div.setfigure { display: flex; flex-wrap: wrap; gap: .5rem 1rem; }
div.setfigure svg { display: block; flex: 1 1 18rem; width: 100%; max-width: 26rem; height: auto; }
td[data-lower-bound] { font-style: italic; }
table.design { min-width: min(100%, 40rem); }
div.signs { display: flex; flex-wrap: wrap; gap: 1rem 2rem; }
div.sign { flex: 1 1 12rem; }
div.sign p { margin: .2rem 0; overflow-wrap: anywhere; }
div.sign p.role { font-weight: bold; }
div.sign p.name { min-height: 1.4em; }
div.sign p.line { border-bottom: 1px solid #555; padding-top: 1.6rem; color: #555; font-size: .85em; }
dl.meta { display: grid; grid-template-columns: max-content 1fr; gap: .1rem 1rem; margin: 0; }
dl.meta dt { font-weight: bold; }
dl.meta dd { margin: 0; }
p.titles { font-weight: bold; margin: .25rem 0 .75rem; }
p.sample, span.sample { color: #555; font-size: .9em; }
.scroll { overflow-x: auto; max-width: 100%; padding-right: 1px; }
table { border-collapse: collapse; margin: .5rem 0 1.25rem; font-size: .85rem; }
caption { caption-side: top; text-align: left; font-weight: bold; padding: .2rem 0; }
th, td { border: 1px solid #b8c0c8; padding: .15rem .4rem; vertical-align: top; }
thead th, thead td { background: #e8eef4; font-weight: bold; text-align: center; vertical-align: bottom; }
tbody th { background: #f4f6f8; text-align: left; font-weight: normal; white-space: nowrap; }
td.n, table.readings td { text-align: right; font-variant-numeric: tabular-nums; white-space: nowrap; }
td.unit { color: #444; }
td.title { min-width: 14rem; }
td.warn, p.warn, .messages li { color: #8a3000; }
p.ok { color: #1e6b30; }
tr.mark td, tr.mark th { background: #fff6d6; }
pre.printed { display: none; }
tr.whose th { text-align: left; }
table.summary tr.first > * { border-top: 2px solid #7a8896; }
div.params { display: flex; flex-wrap: wrap; gap: 0 2rem; align-items: flex-start; }
figure { margin: .5rem 0 1.5rem; }
figure svg { display: block; width: 100%; max-width: 56rem; height: auto; }
figcaption { font-size: .85rem; color: #333; }
ul.key { display: none; }
a { color: #1f4f8a; }
@media (max-width: 40rem) {
  body { padding: 0 .5rem 1rem; }
  table { font-size: .78rem; }
  th, td { padding: .1rem .25rem; }
  td.title { min-width: 10rem; }
  tbody th { white-space: normal; }
  table.glance tbody th { min-width: 9rem; }
  table.summary > tbody > tr > th { position: sticky; left: 0; z-index: 1; }
  figure svg g.key, figure svg g.notes { display: none; }
  ul.key { display: block; list-style: none; margin: .25rem 0 .5rem; padding: 0; font-size: .9rem; }
  ul.key li { position: relative; padding-left: 2.25rem; margin: .15rem 0; overflow-wrap: anywhere; }
  ul.key li.heading, ul.key li.warn { padding-left: 0; }
  ul.key li.heading, ul.key li.bold { font-weight: bold; }
  ul.key li.heading { margin-top: .5rem; }
  ul.key li.quiet { color: #444; }
  ul.key li.warn { color: #8a3000; }
  ul.key svg.swatch { position: absolute; left: 0; top: .1em; width: 28px; height: 18px; }
}
@media print {
  @page { size: A4 portrait; margin: 14mm 10mm 12mm;
    @top-left { font-family: "DejaVu Sans", sans-serif; font-size: 7.5pt; color: #333; vertical-align: bottom; }
    @top-right { font-family: "DejaVu Sans", sans-serif; font-size: 7.5pt; font-weight: bold; color: #333; vertical-align: bottom; }
    @bottom-right { font-family: "DejaVu Sans", sans-serif; font-size: 7.5pt; color: #333; vertical-align: top; }
  }
  body { max-width: none; padding: 0; font-size: 9pt; }
  h1 { font-size: 14pt; margin-top: 0; }
  h2 { font-size: 12pt; margin-top: 0; }
  #summary h2, #messages h2 { margin-top: 5mm; }
  figcaption, caption { font-size: 8pt; }
  section.test, section.envelope, section.glossary, section.set, div.appendix { break-before: page; }
  div.setfigure { flex-wrap: nowrap; }
  div.setfigure svg { flex: 1 1 0; max-width: 33%; }
  div.signatures { break-inside: avoid; }
  section.screened { break-before: auto; margin-bottom: 6mm; }
  section.screened h2 { margin-top: 3mm; }
  table { font-size: 7pt; margin-bottom: 3mm; max-width: 100%; }
  table.readings { display: none; }
  pre.printed { display: block; font: 7pt/1.15 "DejaVu Sans Mono", monospace; margin: 0 0 4mm;
    white-space: pre; break-inside: avoid; }
  pre.printed span.head { font-weight: bold; }
  pre.printed span.mark { background: #fff6d6; }
  th, td { padding: .3mm 1mm; }
  td.title { min-width: 45mm; width: 45mm; }
  td.warn { min-width: 24mm; width: 24mm; }
  thead { display: table-header-group; }
  tr, figure, svg, caption { break-inside: avoid; }
  caption, h2, p.titles { break-after: avoid; }
  .scroll { overflow: visible; }
  figure svg { width: auto; max-width: 100%; max-height: 165mm; }
  a { color: inherit; text-decoration: none; }
}
)css";
}

// Quotes text as a CSS string after passing it through shownText. Control bytes, DEL, the quote,
// backslash and < > & become hex escapes, so the text can neither end the string nor hold the
// closing tag of a style element; bytes from 0x80 up stay as they are. Example: a"b becomes "a\22
// b".
std::string cssString(std::string_view text) {
    std::string out = "\"";
    for (const char c : shownText(text)) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f || c == '"' || c == '\\' || c == '<' || c == '>' || c == '&') {
            // A hexadecimal escape ends at the blank that follows it.
            char hex[8];
            // The blank ends the escape so that a following hex digit is not read into it: "1
            // gives \22 1, not \221. The longest escape, \7F with its blank and terminator, fits
            // in hex.
            std::snprintf(hex, sizeof hex, "\\%X ", u);
            out += hex;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string printHeads(std::string_view dataFile, const std::vector<PrintedPart>& parts) {
    // Every printed page shows the data file at its top left and, at its bottom right, its page
    // number against the total number of pages.
    std::string out = "@media print {\n@page { @top-left { content: " + cssString(dataFile) + "; }\n";
    out += "  @bottom-right { content: counter(page) \" / \" counter(pages); } }\n";
    for (std::size_t k = 0; k < parts.size(); ++k) {
        const std::string heading = "@top-right { content: " + cssString(parts[k].heading) + "; }";
        // A part without sections sets the top-right heading of the default page; when several
        // parts have no sections, the last one written wins.
        if (parts[k].sections.empty()) {
            out += "@page { " + heading + " }\n";
            continue;
        }
        // Pages are named by index, so the names stay unique even where two parts share a heading.
        const std::string name = "part" + std::to_string(k);
        out += "@page " + name + " { " + heading + " }\n";
        std::string selectors;
        // Example: part 2 with the sections summary and messages writes @page part2 with its
        // heading, then "#summary, #messages { page: part2; }". The ids go in unescaped, so each
        // must work as a CSS id selector as it stands.
        for (const std::string& id : parts[k].sections) {
            if (!selectors.empty()) selectors += ", ";
            selectors += "#" + id;
        }
        out += selectors + " { page: " + name + "; }\n";
    }
    // Closes the @media print block opened at the start.
    return out + "}\n";
}

} // namespace kamkes
