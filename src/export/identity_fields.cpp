#include "export/identity_fields.h"

namespace kamkes {

const std::vector<SampleField>& sampleFields() {
    using S = SampleIdentity;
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
    static const std::vector<ProjectField> fields = {
        {&P::id, "col.project.id", "project-id"},
        {&P::name, "col.project.name", "project-name"},
        {&P::client, "col.project.client", "project-client"},
        {&P::laboratory, "col.project.laboratory", "project-laboratory"},
        {&P::remarks, "col.project.remarks", "project-remarks"},
    };
    return fields;
}

bool isChoiceField(const SampleField& f) {
    return f.member == &SampleIdentity::set || f.member == &SampleIdentity::inEnvelope ||
           f.member == &SampleIdentity::leftOutReason;
}

std::string projectLine(const ProjectIdentity& p, Lang lang) {
    std::string line;
    for (const ProjectField& f : projectFields()) {
        const std::string& v = p.*(f.member);
        if (v.empty()) continue;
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
        line += v;
        if (*f.unit != '\0') {
            line += ' ';
            line += f.unit;
        }
    }
    return line;
}

} // namespace kamkes
