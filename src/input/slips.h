// Likely typing slips in the text of one fixed-column record: what a run reads without a word but
// an engineer almost never means. Only the text and the columns of the record's fields are looked
// at; the values are read the way the run reads them.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "record/record_catalogue.h"
#include "report/messages.h"

namespace kamkes {

struct Slip {
    enum class Kind {
        RunTogether,  // two adjacent fields without a blank between them
        BlankInside,  // a blank between the characters of one number
        Unread,       // non-blank text in columns no field of the record reads
        LineEnded,    // fields that read as 0 only because the line ended before them
        NotFinite,    // a number too large for single precision: it reads as Inf
    };
    explicit Slip(Kind k) : kind(k) {}
    Kind kind;
    int column = 1;        // where the editor should jump
    const FieldSpec* field = nullptr; // the field (the left one of two run together)
    const FieldSpec* next = nullptr;  // RunTogether: the right one
    std::string text;      // the text concerned (token, number, unread text)
    int firstColumn = 0, lastColumn = 0; // Unread: the columns of `text`
    float read = 0.0f, readNext = 0.0f;  // the values as read
    // RunTogether: what the two fields would read with the text one column to the left (shift -1)
    // or right (+1): the number whole in one field, or (split) two numbers split there.
    int shift = 0;
    float meant = 0.0f, meantNext = 0.0f;
    bool split = false;
    // RunTogether of a number and the flag after it: the flag holds a digit (set, or the number's
    // last digit).
    bool flagDigit = false;
    // RunTogether: the token is all the two fields hold (fields written full width read as
    // written, as often as not; only their neighbours can tell).
    bool alone = false;
    std::vector<const FieldSpec*> ended; // LineEnded: the fields past the line end
};

// What a field that is not a number probably holds: a decimal comma, a letter O or l typed for a
// digit (with the number then meant), or a tab; nothing when none of these explains it.
struct NumberSlip {
    msg::NumberHint hint;
    float meant = 0.0f;
};
std::optional<NumberSlip> numberSlip(std::string_view text);

// The latest hour a clock time of a readings record may sensibly have (a test may run past
// midnight into the next day).
inline constexpr float kLatestHour = 48.0f;

// The slips of one record line. `fields` are the fields the record reads, in column order;
// `mustHold` are those whose absence at the end of a short line is a slip (none for most records).
std::vector<Slip> findSlips(std::string_view line, std::span<const FieldSpec> fields,
                            std::span<const std::string_view> mustHold = {});

} // namespace kamkes
