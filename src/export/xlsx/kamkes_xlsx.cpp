// kamkes-xlsx: the workbook writer of kamkes. Reads a workbook description (export/workbook.h) on
// standard input and writes it with libxlsxwriter as the Office Open XML file named by its one
// argument, which the caller has created empty; kamkes runs it for --xlsx. A separate program so
// that kamkes itself stays statically linked and a run without a workbook never loads the library.
// Exit status 0 when the file is written, 1 with one line on standard error otherwise.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <string>
#include <unistd.h>

#include <xlsxwriter.h>

#include "export/workbook.h"

namespace {

using kamkes::Workbook;
using kamkes::ExportCell;

int fail(const std::string& message) {
    std::cerr << "kamkes-xlsx: " << message << '\n';
    return 1;
}

// The formats of a workbook: the header row, and numbers of each count of decimals.
class Formats {
public:
    explicit Formats(lxw_workbook* wb) : wb_(wb) {
        header_ = workbook_add_format(wb);
        format_set_bold(header_);
        format_set_bottom(header_, LXW_BORDER_THIN);
        format_set_align(header_, LXW_ALIGN_CENTER);
        format_set_text_wrap(header_);
        notFinite_ = workbook_add_format(wb);
        format_set_align(notFinite_, LXW_ALIGN_RIGHT);
    }
    lxw_format* header() const { return header_; }
    lxw_format* notFinite() const { return notFinite_; }
    lxw_format* number(int decimals) {
        if (decimals < 0) return nullptr;
        auto& f = numbers_[decimals];
        if (!f) {
            f = workbook_add_format(wb_);
            std::string pattern = "0";
            if (decimals > 0) pattern += '.' + std::string(static_cast<std::size_t>(decimals), '0');
            format_set_num_format(f, pattern.c_str());
        }
        return f;
    }

private:
    lxw_workbook* wb_;
    lxw_format* header_;
    lxw_format* notFinite_;
    std::map<int, lxw_format*> numbers_;
};

lxw_error writeSheet(lxw_workbook* wb, Formats& formats, const kamkes::ExportTable& s) {
    lxw_worksheet* ws = workbook_add_worksheet(wb, s.name.c_str());
    if (!ws) return LXW_ERROR_PARAMETER_VALIDATION;
    worksheet_freeze_panes(ws, 1, 0);
    // Printed on A4 across, the header row on every page; a sheet that fits at half size or
    // more is printed one page wide.
    worksheet_set_landscape(ws);
    worksheet_set_paper(ws, 9);
    worksheet_repeat_rows(ws, 0, 0);
    double width = 0.0;
    for (const auto& column : s.columns) width += column.width;
    if (width <= 260.0) worksheet_fit_to_pages(ws, 1, 0);
    for (std::size_t c = 0; c < s.columns.size(); ++c) {
        const auto col = static_cast<lxw_col_t>(c);
        const auto& column = s.columns[c];
        worksheet_set_column(ws, col, col, column.width, nullptr);
        if (lxw_error e = worksheet_write_string(ws, 0, col, column.header.c_str(), formats.header())) return e;
    }
    for (std::size_t r = 0; r < s.rows.size(); ++r) {
        const auto row = static_cast<lxw_row_t>(r + 1);
        for (std::size_t c = 0; c < s.rows[r].size(); ++c) {
            const ExportCell& cell = s.rows[r][c];
            const auto col = static_cast<lxw_col_t>(c);
            lxw_error e = LXW_NO_ERROR;
            if (cell.kind == ExportCell::Kind::Number) {
                e = worksheet_write_number(ws, row, col, std::strtod(cell.text.c_str(), nullptr),
                                           formats.number(cell.decimals));
            } else if (cell.kind == ExportCell::Kind::Text) {
                // NaN, Inf, -Inf in place of a number: aligned like the numbers around them
                e = worksheet_write_string(ws, row, col, cell.text.c_str(),
                                           cell.decimals >= 0 ? formats.notFinite() : nullptr);
            }
            if (e) return e;
        }
    }
    return LXW_NO_ERROR;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) return fail("usage: kamkes-xlsx FILE < description");
    std::string text;
    char buf[65536];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, stdin)) > 0;) text.append(buf, n);
    if (std::ferror(stdin)) return fail("cannot read the workbook description");
    Workbook book;
    try {
        book = kamkes::parseWorkbookWire(text);
    } catch (const kamkes::WorkbookWireError& e) {
        return fail(std::string("bad workbook description: ") + e.what());
    }

    // Rows go to the file as they are written (the sheets are written row by row anyway): much
    // less memory and time for the readings of a large run; texts are stored in their cells.
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    lxw_workbook* wb = workbook_new_opt(argv[1], &options);
    if (!wb) return fail(std::string("cannot create '") + argv[1] + "': " + std::strerror(errno));
    lxw_doc_properties props{};
    props.created = static_cast<time_t>(book.created);
    workbook_set_properties(wb, &props);
    Formats formats(wb);
    lxw_error err = LXW_NO_ERROR;
    for (const auto& sheet : book.sheets) {
        err = writeSheet(wb, formats, sheet);
        if (err) break;
    }
    errno = 0;
    const lxw_error closed = workbook_close(wb); // writes the file; frees the workbook either way
    if (err) return fail(std::string("cannot lay out the workbook: ") + lxw_strerror(err));
    if (closed) {
        std::string why = lxw_strerror(closed);
        if (errno != 0) why += std::string(": ") + std::strerror(errno);
        return fail(why);
    }
    return 0;
}
