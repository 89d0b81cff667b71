/*
 * Reads the engineer's in-envelope text as yes, no or neither by lowering its case and matching it
 * against two fixed word lists.
 */
#include "record/identity.h"

#include <array>

namespace kamkes {

std::optional<bool> envelopeChoice(std::string_view text) {
    std::string lower;
    // Only ASCII A-Z are lowered and other bytes pass unchanged, so "HAYIR" becomes "hayir" and
    // "Hayır" becomes "hayır", and both give false.
    for (char ch : text) lower += ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
    static constexpr std::array<std::string_view, 6> kYes = {"", "evet", "e", "yes", "y", "1"};
    static constexpr std::array<std::string_view, 6> kNo = {"hayır", "hayir", "h", "no", "n", "0"};
    for (std::string_view y : kYes) {
        if (lower == y) return true;
    }
    for (std::string_view n : kNo) {
        if (lower == n) return false;
    }
    return std::nullopt;
}

} // namespace kamkes
