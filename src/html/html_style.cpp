#include "html/html_style.h"

namespace kamkes {

std::string_view pageStyle() {
    return R"css(:root { color-scheme: light; }
body { font-family: "DejaVu Sans", Arial, Helvetica, sans-serif; color: #111; background: #fff;
  margin: 0 auto; padding: 0 1rem 2rem; max-width: 84rem; line-height: 1.4; }
h1 { font-size: 1.5rem; margin: 1rem 0 .5rem; }
h2 { font-size: 1.2rem; margin: 2rem 0 .5rem; padding-bottom: .2rem; border-bottom: 2px solid #2c4a6b; }
dl.meta { display: grid; grid-template-columns: max-content 1fr; gap: .1rem 1rem; margin: 0; }
dl.meta dt { font-weight: bold; }
dl.meta dd { margin: 0; overflow-wrap: anywhere; }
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
table.summary tr.first > * { border-top: 2px solid #7a8896; }
div.params { display: flex; flex-wrap: wrap; gap: 0 2rem; align-items: flex-start; }
figure { margin: .5rem 0 1.5rem; }
figure svg { display: block; width: 100%; max-width: 56rem; height: auto; }
figcaption { font-size: .85rem; color: #333; }
a { color: #1f4f8a; }
@media (max-width: 40rem) {
  body { padding: 0 .5rem 1rem; }
  table { font-size: .78rem; }
  td.title { min-width: 10rem; }
}
@media print {
  @page { size: A4 portrait; margin: 12mm 10mm; }
  body { max-width: none; padding: 0; font-size: 9pt; }
  h1 { font-size: 14pt; margin-top: 0; }
  h2 { font-size: 12pt; margin-top: 0; }
  #summary h2, #messages h2 { margin-top: 5mm; }
  figcaption, caption { font-size: 8pt; }
  section.test, section.envelope { break-before: page; }
  table { font-size: 7pt; margin-bottom: 3mm; }
  th, td { padding: .3mm 1mm; }
  td.title { min-width: 0; }
  thead { display: table-header-group; }
  tr, figure, svg, caption { break-inside: avoid; }
  caption, h2 { break-after: avoid; }
  .scroll { overflow: visible; }
  figure svg { width: auto; max-width: 100%; max-height: 165mm; }
  a { color: inherit; text-decoration: none; }
}
)css";
}

} // namespace kamkes
