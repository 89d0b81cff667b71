/*
 * Runs the report the way the program does and offers small strict readers for what it writes:
 * text split into lines, CSV records, a flat list of XML elements and the points of a path. The
 * readers report format faults as gtest failures or as a returned problem string instead of
 * throwing, and hand back whatever they parsed before the fault. None of them keeps state between
 * calls.
 */
#include "export_support.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "driver/check_run.h"
#include "driver/report_run.h"
#include "driver/input_source.h"
#include "input/data_file.h"
#include "input/input_error.h"

namespace kamkes::test {

// The report is written to `file` and console output is discarded. An InputError is caught and
// passed to the collector, so the result still carries a run and whatever report text was written
// before the error.
ExportRun runWithExport(const std::string& dataPath) {
    ExportRun result;
    auto r = std::make_unique<TestRecord>();
    r->DATFIL = "d.dat       ";
    r->OUTFIL = "o.out       ";
    std::ostringstream file, console;
    Report out(file, console);
    ExportCollector collector;
    try {
        // A data file or an input workbook, as the program opens them.
        const std::unique_ptr<RecordSource> data = openInput(dataPath);
        runReport(*r, *data, out, &collector);
    } catch (const InputError& e) {
        // As the program notes it for the page and the workbook.
        result.inputError = true;
        collector.inputError(inputErrorNote(e));
    }
    result.report = file.str();
    result.run = collector.result();
    return result;
}

// getline drops each '\n' but keeps a '\r'; a last line without a newline is kept, and empty text
// gives no lines.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string l;
    while (std::getline(in, l)) out.push_back(l);
    return out;
}

// Every record must end with CR LF, the last one included; a lone CR or LF fails the test. Inside
// quotes a doubled quote is one quote, so `"a""b",c` followed by CR LF gives the record {a"b, c}.
// Empty text gives no records.
std::vector<std::vector<std::string>> parseCsv(const std::string& text) {
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> rec;
    std::string field;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '"') {
            ++i;
            for (;;) {
                if (i >= text.size()) {
                    ADD_FAILURE() << "unterminated quoted field";
                    return records;
                }
                if (text[i] == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += text[i++];
            }
        } else {
            // An unquoted field ends at a comma, CR or LF; a stray quote fails the test but is
            // still kept in the field.
            while (i < text.size() && text[i] != ',' && text[i] != '\r' && text[i] != '\n') {
                if (text[i] == '"') ADD_FAILURE() << "quote inside an unquoted field";
                field += text[i++];
            }
        }
        if (i < text.size() && text[i] == ',') {
            rec.push_back(field);
            field.clear();
            ++i;
        } else if (text.compare(i, 2, "\r\n") == 0) {
            rec.push_back(field);
            field.clear();
            records.push_back(rec);
            rec.clear();
            i += 2;
        } else {
            ADD_FAILURE() << "record not ended by CR LF at byte " << i;
            return records;
        }
    }
    // Only text that ends right after a comma gets here with a pending record, since a field at
    // the very end fails at the CR LF check above.
    if (!rec.empty() || !field.empty()) ADD_FAILURE() << "last record has no CR LF";
    return records;
}

namespace {

// Recursive descent over one document: each element is appended to the output when its start tag
// is read, so a parent comes before its children. Only the leading declaration is skipped; a
// comment, CDATA section or DOCTYPE is read as an element without a name.
class XmlReader {
public:
    XmlReader(const std::string& doc, std::vector<XmlElement>& out) : s_(doc), out_(out) {}

    std::string read() {
        if (s_.compare(0, 5, "<?xml") == 0) {
            const auto e = s_.find("?>");
            if (e == std::string::npos) return "unterminated declaration";
            i_ = e + 2;
        }
        skipSpace();
        if (i_ >= s_.size() || s_[i_] != '<') return "no root element";
        if (auto p = element(); !p.empty()) return p;
        skipSpace();
        if (i_ != s_.size()) return "content after the root element";
        return "";
    }

private:
    void skipSpace() {
        while (i_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[i_]))) ++i_;
    }
    // Names may hold letters, digits, '-', ':' and '_'; the result is empty when the first
    // character is none of these.
    std::string name() {
        const std::size_t b = i_;
        while (i_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[i_])) ||
                                  s_[i_] == '-' || s_[i_] == ':' || s_[i_] == '_'))
            ++i_;
        return s_.substr(b, i_ - b);
    }
    // Resolves entities of s; false on an unknown one or a bare '&' or '<'.
    static bool resolve(const std::string& raw, std::string& out) {
        for (std::size_t k = 0; k < raw.size(); ++k) {
            if (raw[k] == '<') return false;
            if (raw[k] != '&') {
                out += raw[k];
                continue;
            }
            const auto semi = raw.find(';', k);
            if (semi == std::string::npos) return false;
            const std::string ent = raw.substr(k + 1, semi - k - 1);
            static const std::map<std::string, char> known{
                {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
            if (auto it = known.find(ent); it != known.end()) out += it->second;
            else if (ent.size() > 1 && ent[0] == '#') out += '?';
            else return false;
            k = semi;
        }
        return true;
    }
    // Called with i_ on '<'; returns an empty string on success or the first problem found. A
    // self-closing element is stored with empty text, and a repeated attribute name fails.
    std::string element() {
        ++i_; // '<'
        XmlElement el;
        el.name = name();
        if (el.name.empty()) return "element without a name";
        for (;;) {
            skipSpace();
            if (i_ >= s_.size()) return "unterminated start tag <" + el.name;
            if (s_.compare(i_, 2, "/>") == 0) {
                i_ += 2;
                out_.push_back(el);
                return "";
            }
            if (s_[i_] == '>') {
                ++i_;
                break;
            }
            const std::string an = name();
            if (an.empty()) return "bad attribute in <" + el.name;
            skipSpace();
            if (i_ >= s_.size() || s_[i_] != '=') return "attribute " + an + " without value";
            ++i_;
            skipSpace();
            if (i_ >= s_.size() || (s_[i_] != '"' && s_[i_] != '\'')) return "unquoted " + an;
            const char q = s_[i_++];
            const auto e = s_.find(q, i_);
            if (e == std::string::npos) return "unterminated attribute " + an;
            std::string v;
            if (!resolve(s_.substr(i_, e - i_), v)) return "bad entity in attribute " + an;
            if (el.attrs.count(an)) return "duplicate attribute " + an;
            el.attrs[an] = v;
            i_ = e + 1;
        }
        // The text is later written through this index because `el` is only a local copy, and the
        // children pushed in between may reallocate the vector.
        const std::size_t index = out_.size();
        out_.push_back(el);
        std::string text;
        for (;;) {
            const auto lt = s_.find('<', i_);
            if (lt == std::string::npos) return "unterminated element <" + el.name;
            // Only the element's own character data is kept, joined across the gaps between its
            // children.
            if (!resolve(s_.substr(i_, lt - i_), text)) return "bad character data in " + el.name;
            i_ = lt;
            if (s_.compare(i_, 2, "</") == 0) {
                i_ += 2;
                // The end tag must repeat the element's name; spaces are allowed before its '>'.
                if (name() != el.name) return "mismatched end tag of <" + el.name + ">";
                skipSpace();
                if (i_ >= s_.size() || s_[i_] != '>') return "bad end tag of " + el.name;
                ++i_;
                out_[index].text = text;
                return "";
            }
            if (auto p = element(); !p.empty()) return p;
        }
    }

    const std::string& s_;
    std::vector<XmlElement>& out_;
    std::size_t i_ = 0;
};

} // namespace

// `problem` is empty on success; on failure the list holds the elements read up to that point.
std::vector<XmlElement> parseXml(const std::string& doc, std::string& problem) {
    std::vector<XmlElement> out;
    problem = XmlReader(doc, out).read();
    return out;
}

// Expects tokens such as "M10 20 L30 40", with the command letter joined to x and y as the next
// token. "M1 2 L3 4 M5 6" gives three points and two strokes; any other command fails the test and
// ends the reading.
std::vector<std::pair<double, double>> pathPoints(const std::string& d, int& strokes) {
    std::vector<std::pair<double, double>> pts;
    strokes = 0;
    std::istringstream in(d);
    std::string cmd;
    while (in >> cmd) {
        if (cmd.empty() || (cmd[0] != 'M' && cmd[0] != 'L')) {
            ADD_FAILURE() << "unexpected path command " << cmd;
            break;
        }
        if (cmd[0] == 'M') ++strokes;
        double x = std::stod(cmd.substr(1));
        double y = 0;
        in >> y;
        pts.emplace_back(x, y);
    }
    return pts;
}

} // namespace kamkes::test
