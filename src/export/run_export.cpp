#include "export/run_export.h"

#include <algorithm>
#include <stdexcept>

#include "envelope/envelope_choice.h"
#include "envelope/friction_angle.h"
#include "export/echo_parameters.h"
#include "report/table_catalogue.h"
#include "report/text_encoding.h"

namespace kamkes {

ReadingCells::ReadingCells() : columns_(readingColumns().size()) {}

ReadingCells::ReadingCells(int readings, float fill)
    : columns_(readingColumns().size()),
      values_(static_cast<std::size_t>(std::max(readings, 0)) * columns_, fill),
      shown_(values_.size(), true) {}

void ReadingCells::reserve(int readings) {
    values_.reserve(static_cast<std::size_t>(std::max(readings, 0)) * columns_);
    shown_.reserve(values_.capacity());
}

void ReadingCells::outside(int i, std::size_t c) {
    throw std::out_of_range("no reading " + std::to_string(i) + ", column " + std::to_string(c));
}

float TestSnapshot::at(std::string_view name, int i) const {
    return cells.at(i, static_cast<std::size_t>(readingColumnIndex(name))).value;
}

std::vector<float> TestSnapshot::column(std::string_view name) const {
    const auto c = static_cast<std::size_t>(readingColumnIndex(name));
    std::vector<float> v;
    v.reserve(static_cast<std::size_t>(readings));
    for (int i = 1; i <= readings; ++i) v.push_back(cells.at(i, c).value);
    return v;
}

float TestSnapshot::frictionAngle(int i) const {
    return kamkes::frictionAngle(at("SS", i), at("TNSAVE", i), PI);
}

std::string joinedTitle(const std::array<std::string, 3>& title) {
    std::string s;
    for (const auto& line : title) {
        if (line.empty()) continue;
        if (!s.empty()) s += " / ";
        s += line;
    }
    return s;
}

std::string titleUtf8(const std::string& raw) {
    std::string text = outsideText(raw, Encoding::Utf8);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.pop_back();
    return text;
}

void ExportCollector::takeNegativeShear(const RecordCore& r) {
    run_.negativeShear.clear();
    for (int k = 1; k <= r.NNEGT; ++k) run_.negativeShear.push_back({r.NEGTST[k], r.NEGCNT[k]});
}

namespace {

TestHeading heading(const RecordCore& r) {
    TestHeading h;
    h.number = r.ITEST;
    for (int k = 0; k < 3; ++k) h.title[k] = titleUtf8(r.TITLE[k]);
    h.sample = r.sample;
    h.prismatic = r.PPRISM == 1.0f;
    h.readings = r.NRDG;
    return h;
}

} // namespace

std::string screenedList(const RunExport& run, const char* sep) {
    std::string list;
    for (const auto& s : run.screened) list += (list.empty() ? "" : sep) + std::to_string(s.number);
    return list;
}

void ExportCollector::testScreened(const TestRecord& r) {
    ScreenedSnapshot s;
    static_cast<TestHeading&>(s) = heading(r);
    s.flagged = screenReadings(r);
    run_.screened.push_back(std::move(s));
}

void ExportCollector::iterationLimit(const TestRecord& r) {
    run_.stopped = heading(r);
    takeNegativeShear(r);
}

void ExportCollector::testEvaluated(const TestRecord& r) {
    takeNegativeShear(r);
    TestSnapshot t;
    t.number = r.ITEST;
    for (int k = 0; k < 3; ++k) t.title[k] = titleUtf8(r.TITLE[k]);
    t.sample = r.sample;
    t.prismatic = r.PPRISM == 1.0f;
    for (const auto& n : run_.negativeShear) {
        if (n.test == r.ITEST) t.negativeShear = n.readings;
    }
    for (const auto& p : testParameters()) {
        if (parameterShown(p, r)) t.parameters.push_back({&p, parameterValue(p, r)});
    }
    t.readings = r.NRDG;
    t.peak = r.IMAXP;
    t.end = r.IENDTS;
    t.PI = r.PI;
    t.PAROUT = r.PAROUT;
    t.gsAssumed = r.PGSASM == 1;
    if (r.NCOLL != collected_) {
        collected_ = r.NCOLL;
        t.envelopeRow = r.NCOLL;
        testOfRow_.push_back(r.ITEST);
    }
    const auto& columns = readingColumns();
    t.cells.reserve(r.NRDG);
    for (int i = 1; i <= r.NRDG; ++i) {
        for (const auto& c : columns) t.cells.add(readingValue(c, r, i), readingShown(c, r, i));
        t.lateral.push_back(r.QRDG[i] != 0.0f);
    }
    run_.tests.push_back(std::move(t));
}

void ExportCollector::testRead(const TestRecord& r) {
    run_.project = r.project;
    TestParameters p;
    for (const auto& e : echoParameters()) {
        p.read.push_back(echoValue(e, r));
        p.fromFile.push_back(echoRead(e, r));
    }
    run_.parameters.push_back(std::move(p));
}

void ExportCollector::testSetUp(const TestRecord& r) {
    if (run_.parameters.empty()) return;
    TestParameters& p = run_.parameters.back();
    p.number = r.ITEST;
    for (const auto& e : echoParameters()) {
        p.setUp.push_back(echoValue(e, r));
        p.shown.push_back(echoShown(e, r));
    }
}

void ExportCollector::envelopePass(const TestRecord& r, int regpas) {
    if (regpas == 7) {
        EnvelopeSnapshot e;
        e.IPARRG = r.IPARRG;
        e.origin = fitsOrigin(r.IPARRG);
        e.linear = fitsLinear(r.IPARRG);
        e.testOfRow = testOfRow_;
        e.SIGTST = r.SIGTST;
        e.TAUTST = r.TAUTST;
        e.PI = r.PI;
        const int n = r.NCOLL;
        e.DVDUPK = r.DVDUPK;
        e.FIPEAK = r.FIPEAK;
        e.DVDUEN = r.DVDUEN;
        e.FIEND = r.FIEND;
        e.triaxial = showsTriaxialTable(r.IPARRG, r.POISNR);
        e.SMEANO = r.SMEANO;
        e.CNFPRO = r.CNFPRO;
        e.SMEANC = r.SMEANC;
        e.CNFPRC = r.CNFPRC;
        for (int j = 1; j <= ENVCOL; ++j) {
            EnvelopeFits& f = e.fits[j];
            EnvelopeDiagnostics& d = e.diagnostics[j];
            if (e.origin) {
                f.PHI = r.PHI[j];
                f.COFORG = r.COFORG[j];
                d.origin = fitQuality(e.SIGTST, e.TAUTST, n, j,
                                      {EnvelopeKind::Origin, f.PHI, 0.0f}, r.PI);
            }
            if (e.linear) {
                f.COHESN = r.COHESN[j];
                f.PHILRG = r.PHILRG[j];
                f.COFCOR = r.COFCOR[j];
                d.linear = fitQuality(e.SIGTST, e.TAUTST, n, j,
                                      {EnvelopeKind::Linear, f.COHESN, f.PHILRG}, r.PI);
            }
            d.warnings = fitWarnings(e.SIGTST, e.TAUTST, n, j, e.linear, f.COHESN);
        }
        run_.envelope = std::move(e);
    } else if (regpas == 8 && run_.envelope) {
        EnvelopeSnapshot& e = *run_.envelope;
        e.power = true;
        const int n = r.NCOLL;
        e.SIGVAL = r.SIGVAL;
        e.TAUFVL = r.TAUFVL;
        for (int j = 1; j <= ENVCOL; ++j) {
            EnvelopeFits& f = e.fits[j];
            f.ACONST = r.ACONST[j];
            f.BEXPNT = r.BEXPNT[j];
            f.COFPOW = r.COFCOR[j];
            e.diagnostics[j].power = fitQuality(e.SIGTST, e.TAUTST, n, j,
                                                {EnvelopeKind::Power, f.ACONST, f.BEXPNT}, r.PI);
        }
    }
}

} // namespace kamkes
