/*
 * Maps language names to Lang and back, and fills numbered placeholders in message texts with one
 * left-to-right scan.
 */
#include "report/lang.h"

namespace kamkes {

std::optional<Lang> parseLang(std::string_view name) {
    if (name == "tr") return Lang::Tr;
    if (name == "en") return Lang::En;
    return std::nullopt;
}

const char* langCode(Lang lang) { return lang == Lang::En ? "en" : "tr"; }

std::string fillPlaceholders(std::string_view text, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(text.size() + 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{' && i + 2 < text.size() && text[i + 2] == '}' && text[i + 1] >= '1' &&
            text[i + 1] <= '9') {
            // With two arguments, "{3}" gives k = 2, which is not below 2, so nothing is written,
            // but i still skips all three characters. "{0}" and "{12}" fail the test above and are
            // copied character by character.
            const auto k = static_cast<std::size_t>(text[i + 1] - '1');
            if (k < args.size()) out += *(args.begin() + k);
            i += 2;
            continue;
        }
        out += text[i];
    }
    return out;
}

} // namespace kamkes
