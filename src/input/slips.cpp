#include "input/slips.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "input/number.h"

namespace kamkes {
namespace {

// Columns first..last (1-based, inclusive) of the line; shorter or empty past its end.
std::string_view columns(std::string_view line, int first, int last) {
    const auto from = static_cast<std::size_t>(first - 1);
    if (first > last || from >= line.size()) return {};
    return line.substr(from, static_cast<std::size_t>(last - first + 1));
}

bool blankAt(std::string_view line, int column) {
    return column < 1 || static_cast<std::size_t>(column) > line.size() ||
           line[static_cast<std::size_t>(column - 1)] == ' ';
}

bool hasDigit(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A number with at least one digit: what a reader of the line would take for a value.
std::optional<float> realNumber(std::string_view text) {
    if (!hasDigit(text)) return std::nullopt;
    return parseNumber(text);
}

std::optional<float> joined(std::string_view a, std::string_view b) {
    return realNumber(std::string(a) + std::string(b));
}

// Two adjacent fields whose text touches: is there a reading one column off that makes sense?
std::optional<Slip> runTogether(std::string_view line, const FieldSpec& a, const FieldSpec& b) {
    if (blankAt(line, a.last) || blankAt(line, b.first)) return std::nullopt;
    const auto readA = parseNumber(columns(line, a.first, a.last));
    const auto readB = parseNumber(columns(line, b.first, b.last));
    if (!readA || !readB) return std::nullopt; // not a number at all: an error says so

    int s = a.last;
    while (s > a.first && !blankAt(line, s - 1)) --s;
    int e = b.first;
    while (e < b.last && !blankAt(line, e + 1)) ++e;
    const std::string_view token = columns(line, s, e);
    if (token.find('\t') != std::string_view::npos) return std::nullopt; // a tab: an error says so

    Slip slip(Slip::Kind::RunTogether);
    slip.column = s;
    slip.field = &a;
    slip.next = &b;
    slip.text = std::string(token);
    slip.read = *readA;
    slip.readNext = *readB;
    slip.alone = columns(line, a.first, s - 1).find_first_not_of(' ') == std::string_view::npos &&
                 columns(line, e + 1, b.last).find_first_not_of(' ') == std::string_view::npos;

    // A flag holds one digit, and a digit written right after (or before) a number is the usual
    // way to set it. A digit in the flag after a number may also be the number's last digit,
    // typed one column to the right: only the readings around it can tell (the caller asks
    // them), unless the number ends in its decimal point right before the flag.
    const bool flag = a.width() == 1 || b.width() == 1;
    if (flag) {
        const char c = line[static_cast<std::size_t>((a.width() == 1 ? a.first : b.first) - 1)];
        const bool digit = c >= '0' && c <= '9';
        if (digit && a.width() == 1) return std::nullopt;
        slip.flagDigit = digit;
    }
    // Two clock fields read another way must still make a clock time.
    const bool clock = std::string_view(a.name) == "TIMHRS" && std::string_view(b.name) == "TIMMIN";
    auto sane = [&](std::optional<float> va, std::optional<float> vb) {
        return !clock || (*va >= 0.0f && *va <= kLatestHour && *vb >= 0.0f && *vb < 60.0f);
    };
    // One number with its last character in the next field (or its first in the one before): the
    // number one column to the left (right) reads whole.
    auto meant = [&](int shift, std::optional<float> va, std::optional<float> vb) {
        slip.shift = shift;
        slip.meant = *va;
        slip.meantNext = *vb;
        return slip;
    };
    // Either reading must differ from what is read, or there is nothing to warn about.
    auto differs = [&](std::optional<float> va, std::optional<float> vb) {
        return va && vb && (*va != *readA || *vb != *readB) && sane(va, vb);
    };
    if (e == b.first && s > a.first) {
        const auto va = joined(columns(line, a.first, s - 2), token);
        const auto vb = parseNumber(columns(line, e + 1, b.last));
        if (differs(va, vb)) return meant(-1, va, vb);
    }
    if (s == a.last && e < b.last) {
        const auto va = parseNumber(columns(line, a.first, s - 1));
        const auto vb = joined(token, columns(line, e + 2, b.last));
        if (differs(va, vb)) return meant(+1, va, vb);
    }
    if (flag) return std::nullopt;
    // Two numbers split one column to the left or to the right of the field boundary.
    for (int shift : {-1, +1}) {
        const int split = a.last + shift; // last column of the first number
        if (split < s || split >= e) continue;
        const std::string_view left = columns(line, s, split);
        const std::string_view right = columns(line, split + 1, e);
        if (!realNumber(left) || !realNumber(right)) continue;
        const auto va = joined(columns(line, a.first, s - 1), left);
        const auto vb = joined(right, columns(line, e + 1, b.last));
        if (!differs(va, vb)) continue;
        slip.split = true;
        return meant(shift, va, vb);
    }
    return std::nullopt;
}

std::optional<Slip> blankInside(std::string_view line, const FieldSpec& f) {
    const std::string_view text = columns(line, f.first, f.last);
    const auto begin = text.find_first_not_of(' ');
    if (begin == std::string_view::npos) return std::nullopt;
    const std::string_view number = text.substr(begin, text.find_last_not_of(' ') - begin + 1);
    const auto blank = number.find(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    const auto value = parseNumber(number);
    if (!value) return std::nullopt;
    Slip slip(Slip::Kind::BlankInside);
    slip.column = f.first + static_cast<int>(begin + blank);
    slip.field = &f;
    slip.text = std::string(number);
    slip.read = *value;
    return slip;
}

bool read(std::span<const FieldSpec> fields, int column) {
    return std::any_of(fields.begin(), fields.end(),
                       [&](const FieldSpec& f) { return column >= f.first && column <= f.last; });
}

// Each stretch of columns between the fields (or after the last) that holds text.
void unread(std::string_view line, std::span<const FieldSpec> fields, std::vector<Slip>& out) {
    const int end = static_cast<int>(line.size());
    int c = 1;
    while (c <= end) {
        if (read(fields, c)) {
            ++c;
            continue;
        }
        int stretchEnd = c;
        while (stretchEnd < end && !read(fields, stretchEnd + 1)) ++stretchEnd;
        int first = c;
        while (first <= stretchEnd && blankAt(line, first)) ++first;
        if (first <= stretchEnd) {
            int last = stretchEnd;
            while (blankAt(line, last)) --last;
            Slip slip(Slip::Kind::Unread);
            slip.column = first;
            slip.text = std::string(columns(line, first, last));
            slip.firstColumn = first;
            slip.lastColumn = last;
            out.push_back(std::move(slip));
        }
        c = stretchEnd + 1;
    }
}

} // namespace

std::optional<NumberSlip> numberSlip(std::string_view text) {
    if (text.find('\t') != std::string_view::npos) return NumberSlip{msg::NumberHint::Tab};
    struct Swap {
        msg::NumberHint hint;
        std::string_view from;
        char to;
    };
    for (const Swap& s : {Swap{msg::NumberHint::DecimalComma, ",", '.'},
                          Swap{msg::NumberHint::LetterO, "Oo", '0'},
                          Swap{msg::NumberHint::LetterL, "lI", '1'}}) {
        if (text.find_first_of(s.from) == std::string_view::npos) continue;
        std::string mended(text);
        for (char& c : mended) {
            if (s.from.find(c) != std::string_view::npos) c = s.to;
        }
        if (const auto value = realNumber(mended)) return NumberSlip{s.hint, *value};
    }
    return std::nullopt;
}

std::vector<Slip> findSlips(std::string_view line, std::span<const FieldSpec> fields,
                            std::span<const std::string_view> mustHold) {
    std::vector<Slip> out;
    for (std::size_t k = 0; k < fields.size(); ++k) {
        const FieldSpec& f = fields[k];
        if (auto s = blankInside(line, f)) out.push_back(std::move(*s));
        const auto value = parseNumber(columns(line, f.first, f.last));
        if (value && std::isinf(*value)) {
            Slip slip(Slip::Kind::NotFinite);
            slip.column = f.first;
            slip.field = &f;
            slip.read = *value;
            const std::string_view text = columns(line, f.first, f.last);
            const auto b = text.find_first_not_of(' ');
            slip.text = std::string(text.substr(b, text.find_last_not_of(' ') - b + 1));
            out.push_back(std::move(slip));
        }
        if (k + 1 < fields.size() && fields[k + 1].first == f.last + 1) {
            if (auto s = runTogether(line, f, fields[k + 1])) out.push_back(std::move(*s));
        }
    }
    unread(line, fields, out);

    Slip ended(Slip::Kind::LineEnded);
    ended.column = static_cast<int>(line.size()) + 1;
    for (const FieldSpec& f : fields) {
        if (static_cast<std::size_t>(f.first) > line.size() &&
            std::find(mustHold.begin(), mustHold.end(), f.name) != mustHold.end()) {
            ended.ended.push_back(&f);
        }
    }
    if (!ended.ended.empty()) out.push_back(std::move(ended));
    std::stable_sort(out.begin(), out.end(),
                     [](const Slip& x, const Slip& y) { return x.column < y.column; });
    return out;
}

} // namespace kamkes
