#include "export/labels.h"

#include <iterator>

namespace kamkes {
namespace {

// key, Turkish, English. Keys: "unit.*" units, "col.*" column headers of the spreadsheet files,
// "env.*" envelope names, "plot.*" texts inside the plots.
constexpr LabelEntry kLabels[] = {
    // Units of the quantities (the report's abbreviations in Turkish).
    {"unit.dak", "dak", "min"},
    {"unit.der", "der", "deg"},
    {"unit.oran", "oran", "ratio"},
    {"unit.sayı", "sayı", "count"},
    {"unit.bölüm", "bölüm", "div."},

    // Column headers of the spreadsheet files.
    {"col.test", "DENEY NO", "TEST NO"},
    {"col.reading", "OKUMA NO", "READING NO"},
    {"col.title", "BAŞLIK", "TITLE"},
    {"col.envelopeRow", "ZARF SATIRI", "ENVELOPE ROW"},
    {"col.column", "SÜTUN", "COLUMN"},
    {"col.plane", "KESME DÜZLEMİ", "SHEAR PLANE"},
    {"col.readingKind", "OKUMA", "READING"},
    {"col.testCount", "DENEY SAYISI", "NUMBER OF TESTS"},
    {"col.powerCorrelation", "COFCOR ÜSLÜ", "COFCOR POWER LAW"},
    {"col.r2Origin", "r² C=0", "r² c=0"},
    {"col.rmseOrigin", "RMSE C=0 (kPa)", "RMSE c=0 (kPa)"},
    {"col.r2Linear", "r² DOĞRUSAL", "r² LINEAR"},
    {"col.rmseLinear", "RMSE DOĞRUSAL (kPa)", "RMSE LINEAR (kPa)"},
    {"col.r2Power", "r² ÜSLÜ", "r² POWER LAW"},
    {"col.rmsePower", "RMSE ÜSLÜ (kPa)", "RMSE POWER LAW (kPa)"},
    {"col.warnings", "UYARILAR", "WARNINGS"},
    {"col.dataFile", "VERİ KÜTÜĞÜ", "DATA FILE"},
    {"col.reportFile", "ÇIKTI KÜTÜĞÜ", "REPORT FILE"},
    {"col.version", "PROGRAM SÜRÜMÜ", "PROGRAM VERSION"},
    {"col.runTime", "ÇALIŞMA ZAMANI (UTC)", "RUN TIME (UTC)"},
    {"col.iterationLimit", "İTERASYON SINIRI", "ITERATION LIMIT"},
    {"col.screenedTests", "YALNIZ DENETLENEN DENEYLER", "TESTS ONLY SCREENED"},
    {"col.inputError", "GİRDİ HATASI", "INPUT ERROR"},

    // The warnings of an envelope fit (fit_warning_text.cpp).
    {"env.warn.two-points", "2 nokta: doğrusal zarf ikisinden de geçer, korelasyonu bir şey söylemez",
     "2 points: the linear envelope passes through both, its correlation says nothing"},
    {"env.warn.negative-cohesion", "negatif kohezyon kesişimi (c < 0)",
     "negative cohesion intercept (c < 0)"},
    {"env.warn.negative-stress", "negatif normal ya da kayma gerilmeli nokta uydurmaya katıldı",
     "a point with negative normal or shear stress is in the fit"},
    {"env.warn.close-normal-stresses", "tüm normal gerilmeler bir değerin ±%10'u içinde: eğim belirsiz",
     "all normal stresses within ±10 % of one value: slope undetermined"},

    // The stress definitions of the envelope columns 1 to 6: plane and reading.
    {"env.plane.true", "GERÇEK KESME DÜZLEMİ (TNSAVE, SS)", "TRUE SHEAR PLANE (TNSAVE, SS)"},
    {"env.plane.average", "ORTALAMA KESME DÜZLEMİ (TNSAVP, SSAVP)",
     "AVERAGE SHEAR PLANE (TNSAVP, SSAVP)"},
    {"env.plane.simple", "BASİT ANALİZ (TNNB, SSNB)", "ROTATION NEGLECTED (TNNB, SSNB)"},
    {"env.reading.peak", "EN YÜKSEK DAYANIM (IMAXP)", "PEAK SHEAR STRENGTH (IMAXP)"},
    {"env.reading.end", "DENEY SONU (IENDTS)", "END OF TEST (IENDTS)"},

    // The plot of one test.
    {"plot.test.heading", "DENEY NO {1}", "TEST NO. {1}"},
    {"plot.model.SS", "SS: GERÇEK KESME DÜZLEMİ", "SS: TRUE SHEAR PLANE"},
    {"plot.model.SSAVP", "SSAVP: ORTALAMA KESME DÜZLEMİ", "SSAVP: AVERAGE SHEAR PLANE"},
    {"plot.model.SSNB", "SSNB: BETA, MOM. İHMAL", "SSNB: ROTATION NEGLECTED"},
    {"plot.model.VBAR", "VBAR: normal yer değiştirme", "VBAR: normal displacement"},
    {"plot.shear.title", "KAYMA GERİLMESİ – KESME YER DEĞİŞTİRMESİ",
     "SHEAR STRESS – SHEAR DISPLACEMENT"},
    {"plot.dilatancy.title", "DİLATANSİ: NORMAL – KESME YER DEĞİŞTİRMESİ",
     "DILATANCY: NORMAL – SHEAR DISPLACEMENT"},
    {"plot.axis.ubar", "UBAR: kesme yer değiştirmesi (mm)", "UBAR: shear displacement (mm)"},
    {"plot.axis.tau", "kayma gerilmesi (kPa)", "shear stress (kPa)"},
    {"plot.axis.vbar", "VBAR (mm)", "VBAR (mm)"},
    {"plot.peakReading", "EN YÜKSEK DAYANIM: okuma {1}", "PEAK SHEAR STRENGTH: reading {1}"},
    {"plot.endReading", "DENEY SONU: okuma {1}", "END OF TEST: reading {1}"},
    {"plot.readings", "{1} okuma", "{1} readings"},
    {"plot.note", "Not: {1}", "Note: {1}"},
    {"plot.readingsLost", "{1}: {2} okuma çizilemedi (sayı olmayan değer)",
     "{1}: {2} readings not drawn (value not a number)"},

    // The plot of the failure envelopes.
    {"plot.env.docTitle", "KIRILMA ZARFLARI (GERÇEK KESME DÜZLEMİ)",
     "FAILURE ENVELOPES (TRUE SHEAR PLANE)"},
    {"plot.env.heading", "KIRILMA ZARFLARI – GERÇEK KESME DÜZLEMİ (TNSAVE, SS), {1} deney",
     "FAILURE ENVELOPES – TRUE SHEAR PLANE (TNSAVE, SS), {1} tests"},
    {"plot.env.peak", "EN YÜKSEK DAYANIM", "PEAK SHEAR STRENGTH"},
    {"plot.env.end", "DENEY SONU", "END OF TEST"},
    {"plot.env.axis.sigma", "σ: normal gerilme (kPa)", "σ: normal stress (kPa)"},
    {"plot.env.axis.tau", "τ: kayma gerilmesi (kPa)", "τ: shear stress (kPa)"},
    {"plot.env.measured", "ölçülen (σ, τ)", "measured (σ, τ)"},
    {"plot.env.origin", "C = 0 zarfı", "envelope c = 0"},
    {"plot.env.linear", "doğrusal zarf", "linear envelope"},
    {"plot.env.power", "üslü zarf", "power-law envelope"},
    {"plot.env.pointsLost", "{1}: deney {2} noktası çizilemedi (sayı olmayan değer)",
     "{1}: point of test {2} not drawn (value not a number)"},
    {"plot.env.lineLost", "{1}, {2}: zarf çizilemedi (sayı olmayan parametre)",
     "{1}, {2}: envelope not drawn (parameter not a number)"},
    {"plot.env.noFit", "Bu seçenekle (PARREG) zarf uydurulmadı.",
     "No envelope is fitted with this option (PARREG)."},
};

const LabelEntry* find(std::string_view key) {
    for (const LabelEntry& e : kLabels) {
        if (e.key == key) return &e;
    }
    return nullptr;
}

} // namespace

std::optional<Lang> parseLang(std::string_view name) {
    if (name == "tr") return Lang::Tr;
    if (name == "en") return Lang::En;
    return std::nullopt;
}

const char* langCode(Lang lang) { return lang == Lang::En ? "en" : "tr"; }

std::string_view label(std::string_view key, Lang lang) {
    const LabelEntry* e = find(key);
    if (!e) return key;
    return lang == Lang::En ? e->en : e->tr;
}

std::string label(std::string_view key, Lang lang, std::initializer_list<std::string_view> args) {
    const std::string_view text = label(key, lang);
    std::string out;
    out.reserve(text.size() + 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // {1} to {9}
        if (text[i] == '{' && i + 2 < text.size() && text[i + 2] == '}' && text[i + 1] >= '1' &&
            text[i + 1] <= '9') {
            const auto k = static_cast<std::size_t>(text[i + 1] - '1');
            if (k < args.size()) out += *(args.begin() + k);
            i += 2;
            continue;
        }
        out += text[i];
    }
    return out;
}

std::string_view unitLabel(std::string_view unit, Lang lang) {
    if (unit.empty()) return unit;
    std::string key = "unit.";
    key += unit;
    const LabelEntry* e = find(key);
    if (!e) return unit;
    return lang == Lang::En ? e->en : e->tr;
}

std::string withUnit(std::string_view name, std::string_view unit, Lang lang) {
    std::string h(name);
    const std::string_view u = unitLabel(unit, lang);
    if (!u.empty()) {
        h += " (";
        h += u;
        h += ')';
    }
    return h;
}

const LabelEntry* labelTable(std::size_t& count) {
    count = std::size(kLabels);
    return kLabels;
}

} // namespace kamkes
