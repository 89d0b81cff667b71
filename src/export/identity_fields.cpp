/*
 * Lists the fields of a specimen's and a project's identity as member pointers with their label
 * keys, and builds from them the one-line texts the exports show. The lists are static and made
 * once, and their order is the order of the lines. sampleLine skips the fields isChoiceField picks
 * out and projectLine the fields outside the provenance; both skip empty values and join the rest
 * with " · ". Dates and run times are rewritten for Turkish readers by shownDate and shownTime,
 * and any other text passes unchanged.
 */
#include "export/identity_fields.h"

namespace kamkes {

const std::vector<SampleField>& sampleFields() {
    using S = SampleIdentity;
    // Initialised on the first call; the order here is the order the fields are shown in,
    // sampleLine included.
    static const std::vector<SampleField> fields = {
        {&S::location, "col.id.location", "xlsx.input.meaning.location", "", "location"},
        {&S::sampleRef, "col.id.sampleRef", "xlsx.input.meaning.sampleRef", "", "sample-ref"},
        {&S::sampleType, "col.id.sampleType", "xlsx.input.meaning.sampleType", "", "sample-type"},
        {&S::sampleId, "col.id.sampleId", "xlsx.input.meaning.sampleId", "", "sample-id"},
        {&S::sampleTop, "col.id.sampleTop", "xlsx.input.meaning.sampleTop", "m", "sample-top"},
        {&S::specimenRef, "col.id.specimenRef", "xlsx.input.meaning.specimenRef", "", "specimen-ref"},
        {&S::specimenDepth, "col.id.specimenDepth", "xlsx.input.meaning.specimenDepth", "m", "specimen-depth"},
        {&S::testDate, "col.id.testDate", "xlsx.input.meaning.testDate", "", "test-date"},
        {&S::operatorName, "col.id.operator", "xlsx.input.meaning.operator", "", "operator"},
        {&S::set, "col.id.set", "xlsx.input.meaning.set", "", "set"},
        {&S::inEnvelope, "col.id.inEnvelope", "xlsx.input.meaning.inEnvelope", "", "in-envelope"},
        {&S::leftOutReason, "col.id.leftOutReason", "xlsx.input.meaning.leftOutReason", "", "left-out-reason"},
    };
    return fields;
}

const std::vector<ProjectField>& projectFields() {
    using P = ProjectIdentity;
    using F = ProjectField::Text;
    // Positional initialisers follow ProjectField: member, key, name, meaning, then text and
    // provenance, which default to Plain and true. Here name comes before meaning, unlike in
    // SampleField.
    static const std::vector<ProjectField> fields = {
        {&P::id, "col.project.id", "project-id", "xlsx.input.meaning.project.id"},
        {&P::name, "col.project.name", "project-name", "xlsx.input.meaning.project.name"},
        {&P::client, "col.project.client", "project-client", "xlsx.input.meaning.project.client"},
        {&P::laboratory, "col.project.laboratory", "project-laboratory", "xlsx.input.meaning.project.laboratory"},
        {&P::remarks, "col.project.remarks", "project-remarks", "xlsx.input.meaning.project.remarks"},
        // The signed report's head and signature block.
        {&P::address, "col.project.address", "laboratory-address", "xlsx.input.meaning.project.address", F::Plain, false},
        {&P::accreditation, "col.project.accreditation", "laboratory-accreditation", "xlsx.input.meaning.project.accreditation", F::Plain, false},
        {&P::logo, "col.project.logo", "laboratory-logo", "xlsx.input.meaning.project.logo", F::File, false},
        {&P::reportNumber, "col.project.reportNumber", "report-number", "xlsx.input.meaning.project.reportNumber", F::Plain, false},
        {&P::reportIssue, "col.project.reportIssue", "report-issue", "xlsx.input.meaning.project.reportIssue", F::Plain, false},
        {&P::issueDate, "col.project.issueDate", "issue-date", "xlsx.input.meaning.project.issueDate", F::Date, false},
        {&P::method, "col.project.method", "method", "xlsx.input.meaning.project.method", F::Plain, false},
        {&P::deviation, "col.project.deviation", "deviation", "xlsx.input.meaning.project.deviation", F::Plain, false},
        {&P::preparedBy, "col.project.preparedBy", "prepared-by", "xlsx.input.meaning.project.preparedBy", F::Plain, false},
        {&P::checkedBy, "col.project.checkedBy", "checked-by", "xlsx.input.meaning.project.checkedBy", F::Plain, false},
        {&P::approvedBy, "col.project.approvedBy", "approved-by", "xlsx.input.meaning.project.approvedBy", F::Plain, false},
    };
    return fields;
}

// Compares member pointers, so the choice is by field, not by key text.
bool isChoiceField(const SampleField& f) {
    return f.member == &SampleIdentity::set || f.member == &SampleIdentity::inEnvelope ||
           f.member == &SampleIdentity::leftOutReason;
}

std::string projectLine(const ProjectIdentity& p, Lang lang) {
    std::string line;
    for (const ProjectField& f : projectFields()) {
        const std::string& v = p.*(f.member);
        if (v.empty() || !f.provenance) continue;
        // In English, a project with only an id P-7 and a client X gives "PROJECT ID P-7 · CLIENT
        // X".
        if (!line.empty()) line += " · ";
        line += label(f.key, lang);
        line += ' ';
        line += v;
    }
    return line;
}

std::string sampleLine(const SampleIdentity& s, Lang lang) {
    std::string line;
    for (const SampleField& f : sampleFields()) {
        const std::string& v = s.*(f.member);
        if (v.empty() || isChoiceField(f)) continue;
        if (!line.empty()) line += " · ";
        line += label(f.key, lang);
        line += ' ';
        // Only the test date is reformatted; the depths keep their text and get their unit after a
        // space.
        line += f.member == &SampleIdentity::testDate ? shownDate(v, lang) : v;
        // The unit is a C string, and a NUL first character means it has no unit.
        if (*f.unit != '\0') {
            line += ' ';
            line += f.unit;
        }
    }
    return line;
}

namespace {

bool isDate(std::string_view s) {
    // Checks the shape only: digits at positions 0-3, 5-6 and 8-9 and dashes at 4 and 7. Later
    // characters are not looked at, which lets shownTime test its date part.
    if (s.size() < 10 || s[4] != '-' || s[7] != '-') return false;
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (s[i] < '0' || s[i] > '9') return false;
    }
    return true;
}

} // namespace

std::string shownDate(std::string_view date, Lang lang) {
    // Anything but Turkish, or a text that is not exactly ten characters of that shape, comes back
    // as it is.
    if (date.size() != 10 || !isDate(date) || lang != Lang::Tr) return std::string(date);
    std::string out;
    // Rebuilt from day, month and year, so yyyy-mm-dd becomes dd.mm.yyyy.
    out.append(date.substr(8, 2)).append(".").append(date.substr(5, 2)).append(".").append(date.substr(0, 4));
    return out;
}

std::string shownTime(std::string_view time, Lang lang) {
    // 2026-12-15T14:05:00Z
    if (time.size() != 20 || !isDate(time) || time[10] != 'T' || time[13] != ':' || time[19] != 'Z') {
        return std::string(time);
    }
    // The seconds and the Z are dropped: the date as shownDate gives it, hh:mm from positions 11
    // to 15, then UTC. In English the date part stays yyyy-mm-dd.
    return shownDate(time.substr(0, 10), lang) + " " + std::string(time.substr(11, 5)) + " UTC";
}

} // namespace kamkes
