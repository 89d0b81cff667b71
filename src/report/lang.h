// The two languages the program speaks outside its report: Turkish, the program's own, and
// English. Messages, help and exports all follow the one language chosen for a run.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace kamkes {

enum class Lang { Tr, En };

// "tr" or "en"; nullopt for anything else.
std::optional<Lang> parseLang(std::string_view name);

// The language code: "tr" or "en" (the HTML `lang` attribute, the manual's folder).
const char* langCode(Lang lang);

// A text with its placeholders {1} to {9} replaced by the arguments in order; each language puts
// them where its word order needs them. A placeholder without an argument is dropped.
std::string fillPlaceholders(std::string_view text, std::initializer_list<std::string_view> args);

} // namespace kamkes
