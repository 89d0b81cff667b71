/*
 * Builds what every run plot ends with: notes on what cut the run short, and a provenance footer.
 * runNoteTexts collects the bare note texts, noteTexts prefixes each one with the note label, and
 * drawNotes wraps and draws those prefixed forms. drawProvenance writes the run's origin into the
 * document description with metadata attributes and also draws it as wrapped footer lines. Both
 * drawing functions take a page y and return the y below what they drew, so callers can stack them
 * one after the other.
 */
#include "plot/plot_run.h"

#include "export/identity_fields.h"
#include "plot/plot_frame.h"

namespace kamkes {

std::vector<std::string> runNoteTexts(const RunExport& run, Lang lang) {
    std::vector<std::string> out;
    if (run.stopped) {
        out.push_back(label("plot.run.iterationLimit", lang, {std::to_string(run.stopped->number)}));
    }
    if (!run.screened.empty()) out.push_back(label("plot.run.screened", lang, {screenedList(run, ", ")}));
    const std::string& error = run.notes.inputError;
    if (!error.empty()) out.push_back(label("plot.run.inputError", lang, {error}));
    return out;
}

double drawNotes(SvgDoc& svg, const std::vector<std::string>& notes, double y, double width,
                 Lang lang) {
    constexpr double kFont = 12.0;
    // With no notes, no group is written and y comes back unchanged.
    if (notes.empty()) return y;
    svg.raw("<g class=\"notes\">\n");
    for (const auto& n : noteTexts(notes, lang)) {
        const auto lines = wrapText(n, width, kFont);
        // Only the first line of a note gets the class note; its wrapped lines get note-more, each
        // 16 px lower.
        for (std::size_t k = 0; k < lines.size(); ++k) {
            svg.text(40, y, lines[k],
                     k == 0 ? "class=\"note\" font-size=\"12\" fill=\"#a04000\""
                            : "class=\"note-more\" font-size=\"12\" fill=\"#a04000\"");
            y += 16;
        }
    }
    svg.raw("</g>\n");
    return y;
}

std::vector<std::string> noteTexts(const std::vector<std::string>& notes, Lang lang) {
    std::vector<std::string> out;
    out.reserve(notes.size());
    for (const auto& n : notes) out.push_back(label("plot.note", lang, {n}));
    return out;
}

double drawProvenance(SvgDoc& svg, const RunExport& run, const SampleIdentity* sample, double y,
                      double width, Lang lang) {
    const RunProvenance& p = run.provenance;
    std::string line = label("plot.provenance", lang,
                             {"kamkes " + p.version, p.dataFile, p.reportFile, p.runTime});
    std::vector<std::pair<std::string, std::string>> attributes = {
        {"data-file", p.dataFile},
        {"report-file", p.reportFile},
        {"program-version", p.version},
        {"run-time", p.runTime}};
    // Where the results come from, when the input said (a workbook's identity).
    for (const ProjectField& f : projectFields()) {
        // Only project fields marked as provenance and actually filled in become attributes, named
        // after the field.
        if (f.provenance && !(run.project.*(f.member)).empty()) {
            attributes.emplace_back(f.name, run.project.*(f.member));
        }
    }
    // The project line is joined with a middle dot only when it is not empty; the specimen line
    // below follows the same rule.
    if (const std::string project = projectLine(run.project, lang); !project.empty()) line += " · " + project;
    if (sample != nullptr) {
        for (const SampleField& f : sampleFields()) {
            // Unlike project fields, every non-empty specimen field goes into the metadata.
            if (!(sample->*(f.member)).empty()) attributes.emplace_back(f.name, sample->*(f.member));
        }
        if (const std::string s = sampleLine(*sample, lang); !s.empty()) line += " · " + s;
    }
    // The description receives the whole line before it is wrapped for the footer, at 10 px text
    // and 13 px line steps.
    svg.describe(line, "kamkes-run", attributes);
    for (const auto& l : wrapText(line, width, 10.0)) {
        svg.text(40, y, l, "class=\"footer\" font-size=\"10\" fill=\"#666666\"");
        y += 13;
    }
    return y;
}

} // namespace kamkes
