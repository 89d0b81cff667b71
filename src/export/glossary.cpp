/*
 * Builds the glossary from the table catalogue and the parameter list: names() walks them in a
 * fixed order keeping each name once, allNames() caches that list, and each entry's meaning and
 * sign are looked up as the labels q.<name> and q.<name>.sign, an absent label giving an empty
 * text.
 */
#include "export/glossary.h"

#include <algorithm>

#include "export/echo_parameters.h"
#include "report/table_catalogue.h"

namespace kamkes {
namespace {

struct Name {
    std::string_view name, unit;
};

// The name of a quantity without the reading it was taken at: "FI(IMAXP)" -> "FI".
std::string_view bare(std::string_view quantity) { return quantity.substr(0, quantity.find('(')); }

// Every name once, in the order of the tables.
std::vector<Name> names() {
    std::vector<Name> out;
    const auto add = [&out](std::string_view name, std::string_view unit) {
        // A linear search; a name seen before is dropped, so it keeps the unit of its first table.
        for (const Name& n : out) {
            if (n.name == name) return;
        }
        out.push_back({name, unit});
    };
    for (const ReadingColumn& c : readingColumns()) add(c.name, c.unit);
    for (const TestColumn& c : table4Columns()) add(c.quantity, c.unit);
    // Stripping the reading makes a quantity taken at several readings appear once.
    for (const CollectedColumn& c : collectedColumns()) add(bare(c.quantity), c.unit);
    for (const FitLine& f : fitLines()) add(f.quantity, f.unit);
    // The fits' quality measures are added by hand, between the fit lines and the value fields.
    add("n", "");
    add("r²", "");
    add("RMSE", "kPa");
    for (const ValueField& v : valueFields()) add(v.quantity, v.unit);
    for (const TriaxialColumn& c : triaxialColumns()) add(c.quantity, c.unit);
    for (const ScreenColumn& c : screeningColumns()) add(c.quantity, c.unit);
    for (const EchoParameter& p : echoParameters()) add(p.name, p.unit);
    return out;
}

const std::vector<Name>& allNames() {
    // Built on the first call and kept for the program's life.
    static const std::vector<Name> n = names();
    return n;
}

std::string meaningKey(std::string_view name) { return "q." + std::string(name); }
std::string signKey(std::string_view name) { return "q." + std::string(name) + ".sign"; }

// A label that is there, or nothing (a missing key comes back as the key itself).
std::string_view present(const std::string& key, Lang lang) {
    const std::string_view text = label(key, lang);
    // Returning an empty view rather than the key also keeps the result from pointing into the
    // temporary key string.
    return text == key ? std::string_view() : text;
}

} // namespace

std::vector<GlossaryEntry> glossary(Lang lang) {
    std::vector<GlossaryEntry> out;
    for (const Name& n : allNames()) {
        out.push_back({n.name, n.unit, present(meaningKey(n.name), lang), present(signKey(n.name), lang)});
    }
    return out;
}

std::string quantityTitle(std::string_view name, Lang lang) {
    std::string title(present(meaningKey(name), lang));
    const std::string_view sign = present(signKey(name), lang);
    // The sign follows the meaning after ". " only when both exist; a sign without a meaning gives
    // an empty title.
    if (!title.empty() && !sign.empty()) title += ". " + std::string(sign);
    return title;
}

std::vector<GlossaryNote> glossaryNotes(Lang lang) {
    struct Note {
        const char *key, *title, *text;
    };
    constexpr Note kNotes[] = {
        {"planes", "gloss.planes.title", "gloss.planes"}, {"peak", "gloss.peak.title", "gloss.peak"},
        {"end", "gloss.end.title", "gloss.end"},          {"marked", "gloss.marked.title", "gloss.marked"},
        {"signs", "gloss.signs.title", "gloss.signs"},    {"stages", "gloss.stages.title", "gloss.stages"},
    };
    std::vector<GlossaryNote> out;
    for (const Note& n : kNotes) out.push_back({n.key, label(n.title, lang), label(n.text, lang)});
    return out;
}

} // namespace kamkes
