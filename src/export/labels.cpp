/*
 * Holds every text the exports print, in Turkish and English, in one constant table of key,
 * Turkish and English, and looks texts up by key. label() returns the text of the language; a key
 * the table lacks comes back as itself, so a missing text shows its key, and glossary lookups rely
 * on that to detect absence. The placeholder form fills numbered places such as {1} through
 * fillPlaceholders. unitLabel() and withUnit() map the report's unit abbreviations through the
 * unit.* keys and build headers like "SS (kPa)". Every lookup goes through a hash index over the
 * table made on first use.
 */
#include "export/labels.h"

#include <iterator>
#include <unordered_map>

namespace kamkes {
namespace {

// key, Turkish, English. Keys: "unit.*" units, "col.*" column headers of the spreadsheet files,
// "env.*" envelope names, "plot.*" texts inside the plots, "html.*" texts of the HTML page,
// "ags.*" texts of the AGS file.
constexpr LabelEntry kLabels[] = {
    // Units of the quantities (the report's abbreviations in Turkish).
    {"unit.dak", "dak", "min"},
    {"unit.der", "der", "deg"},
    {"unit.oran", "oran", "ratio"},
    {"unit.sayı", "sayı", "count"},
    {"unit.bölüm", "bölüm", "div."},
    {"unit.cm/bölüm", "cm/bölüm", "cm/div."},
    {"unit.kg/bölüm", "kg/bölüm", "kg/div."},
    {"unit.kod", "kod", "code"},
    {"unit.saat", "saat", "h"},

    // The identity of a test's specimen and of the project.
    {"col.id.location", "KONUM NO", "LOCATION ID"},
    {"col.id.sampleRef", "NUMUNE REF", "SAMPLE REF"},
    {"col.id.sampleType", "NUMUNE TÜRÜ", "SAMPLE TYPE"},
    {"col.id.sampleId", "NUMUNE NO", "SAMPLE ID"},
    {"col.id.sampleTop", "NUMUNE ÜST DERİNLİĞİ", "SAMPLE TOP"},
    {"col.id.specimenRef", "ÖRNEK REF", "SPECIMEN REF"},
    {"col.id.specimenDepth", "ÖRNEK DERİNLİĞİ", "SPECIMEN DEPTH"},
    {"col.id.testDate", "DENEY TARİHİ", "TEST DATE"},
    {"col.id.operator", "DENEYİ YAPAN", "OPERATOR"},
    {"col.project.id", "PROJE NO", "PROJECT ID"},
    {"col.project.name", "PROJE ADI", "PROJECT NAME"},
    {"col.project.client", "İŞVEREN", "CLIENT"},
    {"col.project.laboratory", "LABORATUVAR", "LABORATORY"},
    {"col.project.remarks", "AÇIKLAMALAR", "REMARKS"},

    // The input workbook (--template, --to-workbook).
    {"xlsx.input.meaning.location", "sondaj, kuyu ya da araştırma çukuru", "borehole, pit or trial trench"},
    {"xlsx.input.meaning.sampleRef", "numunenin referansı", "the sample's reference"},
    {"xlsx.input.meaning.sampleType", "blok, tüp, ...", "block, tube, ..."},
    {"xlsx.input.meaning.sampleId", "numunenin tekil kimliği", "the sample's unique id"},
    {"xlsx.input.meaning.sampleTop", "numunenin üstüne derinlik", "depth to the top of the sample"},
    {"xlsx.input.meaning.specimenRef", "deney örneğinin numunedeki referansı", "the specimen's reference within the sample"},
    {"xlsx.input.meaning.specimenDepth", "deney örneğinin derinliği", "depth of the specimen"},
    {"xlsx.input.meaning.testDate", "yyyy-aa-gg", "yyyy-mm-dd"},
    {"xlsx.input.meaning.operator", "deneyi yapan kişi", "who made the test"},
    {"xlsx.input.meaning.test", "okumanın ait olduğu deney (deneyler sayfasındaki sırası)", "the test of the reading (its place on the tests sheet)"},
    {"xlsx.input.group.identity", "kimlik", "identity"},
    {"xlsx.input.group.titles", "başlık satırları", "title lines"},
    {"xlsx.input.group.test", "deney", "test"},
    {"xlsx.input.group.readings", "okuma kaydı", "readings record"},
    {"xlsx.input.group.record", "kayıt {1}", "record {1}"},
    {"xlsx.input.group.record1", "kayıt 1: ilk deney ve PFIXDR 1 ya da 3 olan deneyden sonra", "record 1: first test, and after a test whose PFIXDR is 1 or 3"},
    {"xlsx.input.group.record7", "kayıt 7: PFIXDR 2 ya da 3 ise", "record 7: when PFIXDR is 2 or 3"},
    {"xlsx.input.group.record8", "kayıt 8: prizmatik örnek (PPRISM 1)", "record 8: prismatic specimen (PPRISM 1)"},
    {"xlsx.input.sheet.project", "proje", "project"},
    {"xlsx.input.sheet.tests", "deneyler", "tests"},
    {"xlsx.input.sheet.readings", "okumalar", "readings"},
    {"xlsx.input.sheet.help", "nasıl doldurulur", "how to fill in"},
    {"xlsx.input.validation", "{1}: {2} ile {3} arasında bir tam sayı", "{1}: a whole number from {2} to {3}"},
    {"xlsx.input.project.item", "ALAN", "ITEM"},
    {"xlsx.input.project.value", "DEĞER", "VALUE"},
    {"xlsx.input.help.1", "kamkes giriş çalışma kitabı: nasıl doldurulur", "kamkes input workbook: how to fill it in"},
    {"xlsx.input.help.2", "Her deney 'deneyler' sayfasında bir satırdır, veri kütüğündeki sırasıyla; her okuma 'okumalar' sayfasında bir satırdır.", "Each test is one row of the sheet 'tests', in the order of a data file; each reading is one row of the sheet 'readings'."},
    {"xlsx.input.help.3", "İlk üç satır sütunları anlatır (kayıt, ad ve birim, anlamı); veriler 4. satırda başlar. Başlık satırlarını silmeyin.", "The first three rows describe the columns (record, name and unit, meaning); the data begin in row 4. Do not delete the header rows."},
    {"xlsx.input.help.4", "Kimlik sütunları (konum, numune, derinlikler, tarih yyyy-aa-gg, deneyi yapan) sonuçlara taşınır; rapor kütüğü değişmez.", "The identity columns (location, sample, depths, date yyyy-mm-dd, operator) travel with the results; the report file does not change."},
    {"xlsx.input.help.5", "Her hücre veri kütüğündeki alanın değerini taşır; okunan bir kaydın boş hücresi 0'dır. Sayıları sayı olarak girin, metin olarak değil.", "Each cell holds the value of the data file's field; an empty cell of a record that is read is 0. Enter numbers as numbers, not as text."},
    {"xlsx.input.help.6", "Kayıt 1-3 yalnız ilk deneyde ve PFIXDR'si 1 ya da 3 olan deneyden sonra okunur; kayıt 7 PFIXDR 2 ya da 3 ise, kayıt 8 PPRISM 1 ise. Okunmayan kaydın hücreleri boş kalmalıdır.", "Records 1-3 are read only by the first test and after a test whose PFIXDR is 1 or 3; record 7 when PFIXDR is 2 or 3, record 8 when PPRISM is 1. Cells of a record that is not read must stay empty."},
    {"xlsx.input.help.7", "Okunmayan kayıtların değerleri önceki deneyden kalır, veri kütüğünde olduğu gibi.", "Values of records that are not read carry over from the test before, as in a data file."},
    {"xlsx.input.help.8", "NRDG, 'okumalar' sayfasında o deneyin satır sayısına eşit olmalıdır; DENEY NO deneyin 'deneyler' sayfasındaki sırasıdır.", "NRDG must equal the number of rows of the test in 'readings'; TEST NO is the test's place on the sheet 'tests'."},
    {"xlsx.input.help.9", "Gizli satır, formülün sonucunun olmaması ya da sayı hücresinde metin ya da tarih bir hatadır; hata dosyayı, sayfayı ve hücreyi söyler.", "A hidden row, a formula without a result, or a text or a date in a number cell is an error naming the file, the sheet and the cell."},
    {"xlsx.input.help.10", "Çalıştırma: kamkes kitap.xlsx rapor.out   Denetim: kamkes --check kitap.xlsx   Veri kütüğüne: kamkes --to-dat kitap.xlsx veri.dat", "Run: kamkes book.xlsx report.out   Check: kamkes --check book.xlsx   To a data file: kamkes --to-dat book.xlsx data.dat"},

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

    {"col.paramGroup", "KAYIT", "RECORD"},
    {"col.paramName", "PARAMETRE", "PARAMETER"},
    {"col.unit", "BİRİM", "UNIT"},
    {"col.asRead", "OKUNAN", "AS READ"},
    {"col.afterSetUp", "HESAPTA KULLANILAN", "AFTER SET-UP"},
    {"col.meanStressOrigin", "ORT.AS.GERİL. (C = 0)", "MEAN PRINCIPAL STRESS (C = 0)"},
    {"col.confiningOrigin", "ÇEV.BAS. (C = 0)", "CONFINING PRESSURE (C = 0)"},
    {"col.meanStressCohesion", "ORT.AS.GERİL. (C, Fİ)", "MEAN PRINCIPAL STRESS (C, PHI)"},
    {"col.confiningCohesion", "ÇEV.BAS. (C, Fİ)", "CONFINING PRESSURE (C, PHI)"},
    // The shear stress of a fitted envelope ({1}) through the stresses at a reading ({2}: IMAXP or
    // IENDTS), drawn in a chart.
    {"col.lineTau", "τ {1} ({2})", "τ {1} ({2})"},
    {"col.lineOrigin", "C=0", "c=0"},
    {"col.lineLinear", "DOĞRUSAL", "LINEAR"},
    {"col.linePower", "ÜSLÜ", "POWER LAW"},

    // The sheets of the workbook (at most 31 characters).
    {"xlsx.sheet.readings", "OKUMALAR", "READINGS"},
    {"xlsx.sheet.tests", "DENEYLER", "TESTS"},
    {"xlsx.sheet.envelope", "KIRILMA ZARFLARI", "FAILURE ENVELOPES"},
    {"xlsx.sheet.parameters", "PARAMETRELER", "PARAMETERS"},
    {"xlsx.sheet.about", "HAKKINDA", "ABOUT"},
    {"xlsx.sheet.strength", "DAYANIM ÇİZGİSİ", "STRENGTH LINE"},
    {"xlsx.sheet.triaxial", "ÜÇ EKSENLİ DENEY", "TRIAXIAL EQUIVALENT"},
    {"xlsx.sheet.collected", "TOPLANAN DEĞERLER", "COLLECTED VALUES"},
    {"xlsx.sheet.charts", "GRAFİKLER", "CHARTS"},
    {"xlsx.sheet.lines", "ZARF ÇİZGİLERİ", "ENVELOPE LINES"},
    // The foot of every printed page of the workbook: &P the page, &N the pages of the sheet.
    {"xlsx.page", "Sayfa &P / &N", "Page &P of &N"},

    // The groups of the parameter echo.
    {"xlsx.group.general", "GENEL DEĞERLER", "GENERAL VALUES"},
    {"xlsx.group.options", "SEÇENEKLER", "OPTIONS"},
    {"xlsx.group.test", "DENEY", "TEST"},
    {"xlsx.group.device", "YANAL YÜK DÜZENEĞİ", "LATERAL-LOAD DEVICE"},
    {"xlsx.group.base", "TABAN DÜZELTMESİ", "BASE CORRECTION"},
    {"xlsx.group.specimen", "PRİZMATİK NUMUNE", "PRISMATIC SPECIMEN"},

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
    {"plot.readingsLost", "{1}: {2} okuma çizilemedi ({3})", "{1}: {2} readings not drawn ({3})"},
    {"plot.notANumber", "{1} sayı değil, NaN", "{1} not a number, NaN"},
    // A series of a chart of the workbook left out: a spreadsheet draws the text NaN as a 0.
    {"xlsx.seriesLost", "{1} çizilmedi: {2} değer sonlu değil ({3})",
     "{1} not drawn: {2} values are not finite ({3})"},
    {"plot.infinite", "{1} sonsuz, Inf", "{1} infinite, Inf"},
    {"plot.sovern.title", "GERİLME ORANI τ/σ (SOVERN, GERÇEK KESME DÜZLEMİ)",
     "STRESS RATIO τ/σ (SOVERN, TRUE SHEAR PLANE)"},
    {"plot.axis.sovern", "SOVERN = τ/σ (oran)", "SOVERN = τ/σ (ratio)"},
    {"plot.model.SOVERN", "SOVERN: τ/σ, GERÇEK KESME DÜZLEMİ", "SOVERN: τ/σ, TRUE SHEAR PLANE"},
    {"plot.criterion.load", "seçen ölçüt: P, yük (yanal yük yok)",
     "chosen by: P, the load (no lateral load)"},
    {"plot.criterion.ratio", "seçen ölçüt: SOVERN = τ/σ (yanal yük var)",
     "chosen by: SOVERN = τ/σ (lateral load)"},
    {"plot.criterion.mixed", "seçen ölçüt: yanal yüklü okumada SOVERN, ötekinde P",
     "chosen by: SOVERN with lateral load, else P"},
    {"plot.peakAndEnd", "EN YÜKSEK DAYANIM = DENEY SONU: okuma {1}",
     "PEAK = END OF TEST: reading {1}"},
    {"plot.readingMark", "her okuma", "each reading"},
    {"plot.peakValues", "En yüksek dayanımda (okuma {1}):", "At the peak (reading {1}):"},
    {"plot.peakAtLast",
     "En yüksek dayanım son okumada ({1}): deney dayanım düşmeden bitmiş olabilir.",
     "The peak is the last reading ({1}): the test may have ended before the peak strength."},
    {"plot.endBeforePeak", "Deney sonu (okuma {1}) en yüksek dayanımdan (okuma {2}) önce.",
     "End of test (reading {1}) before the peak (reading {2})."},
    {"plot.clipped", "Okuma {1} ölçek dışında ({2}); kenarda okla gösterildi.",
     "Reading {1} is off the scale ({2}); shown by an arrow at the edge."},
    {"plot.run.iterationLimit",
     "İterasyon sınırı çalışmayı deney {1} sırasında bitirdi: sonraki deneyler değerlendirilmedi, zarf uydurulmadı.",
     "The iteration limit ended the run in test {1}: the tests after it were not evaluated, no envelope fitted."},
    {"plot.run.screened", "Yalnız denetlenen (değerlendirilmeyen) deneyler: {1}.",
     "Tests only screened (not evaluated): {1}."},
    {"plot.run.inputError", "Girdi hatası çalışmayı bitirdi: {1}",
     "An input error ended the run: {1}"},
    {"plot.provenance", "{1} · veri kütüğü: {2} · çıktı kütüğü: {3} · {4}",
     "{1} · data file: {2} · report: {3} · {4}"},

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
    {"plot.env.pointsLost", "{1}: deney {2} noktası çizilemedi (sonlu olmayan değer: NaN ya da Inf)",
     "{1}: point of test {2} not drawn (value not finite: NaN or Inf)"},
    {"plot.env.lineLost", "{1}, {2}: zarf çizilemedi (sonlu olmayan parametre: NaN ya da Inf)",
     "{1}, {2}: envelope not drawn (parameter not finite: NaN or Inf)"},
    {"plot.env.path", "gerilme izi (tüm okumalar)", "stress path (all readings)"},
    {"plot.env.originLabel", "c = 0: φ = {1}°, COFORG = {2}", "c = 0: φ = {1}°, COFORG = {2}"},
    {"plot.env.linearLabel", "c = {1} kPa, φ = {2}°, COFCOR (r) = {3}",
     "c = {1} kPa, φ = {2}°, COFCOR (r) = {3}"},
    {"plot.env.powerLabel", "τ = a·σ^b: a = {1}, b = {2}, r(ln σ, ln τ) = {3}",
     "τ = a·σ^b: a = {1}, b = {2}, r(ln σ, ln τ) = {3}"},
    {"plot.env.quality", "n = {1}, r² = {2}, RMSE = {3} kPa", "n = {1}, r² = {2}, RMSE = {3} kPa"},
    {"plot.env.warning", "uyarı: {1}", "warning: {1}"},
    {"plot.env.clipped", "{1}: deney {2} gerilme izinin {3} okuması ölçek dışında; kenarda okla gösterildi.",
     "{1}: {3} readings of the stress path of test {2} are off the scale; shown by arrows at the edge."},
    {"plot.env.noFit", "Bu seçenekle (PARREG) zarf uydurulmadı.",
     "No envelope is fitted with this option (PARREG)."},

    // The HTML page.
    {"html.title", "KAMKES: {1}", "KAMKES: {1}"},
    {"html.heading", "KAMKES — kama kesme deneylerinin değerlendirmesi",
     "KAMKES — evaluation of wedge shear tests"},
    {"html.meta.program", "Program", "Program"},
    {"html.meta.dataFile", "Veri kütüğü", "Data file"},
    {"html.meta.reportFile", "Çıktı kütüğü", "Report file"},
    {"html.meta.runTime", "Değerlendirme zamanı", "Run time"},
    {"html.summary", "Özet", "Summary"},
    {"html.summary.caption",
     "Dosyanın deneyleri: en yüksek dayanım ve deney sonu, gerçek kesme düzleminde",
     "Tests of the data file: peak shear strength and end of test, on the true shear plane"},
    {"html.col.test", "Deney", "Test"},
    {"html.col.title", "Başlık", "Title"},
    {"html.col.kind", "Tür, işlem", "Type, processing"},
    {"html.col.readings", "Okuma sayısı", "Readings"},
    {"html.col.which", "Okuma", "Reading"},
    {"html.col.no", "No", "No."},
    {"html.col.warnings", "Uyarılar", "Warnings"},
    {"html.col.quantity", "Büyüklük", "Quantity"},
    {"html.col.value", "Değer", "Value"},
    {"html.col.unit", "Birim", "Unit"},
    {"html.col.readingNo", "Okuma no", "Reading no."},
    {"html.kind.insitu", "yerinde kama", "in situ wedge"},
    {"html.kind.prism", "prizmatik numune", "prismatic specimen"},
    {"html.mode.evaluated", "değerlendirildi", "evaluated"},
    {"html.mode.checked", "yalnız denetlendi", "checked only"},
    {"html.mode.stopped", "iterasyon sınırında durdu", "stopped at the iteration limit"},
    {"html.peak", "en yüksek dayanım", "peak shear strength"},
    {"html.end", "deney sonu", "end of test"},
    {"html.warn.negative", "{1} okumada eksi kesme ötelenmesi",
     "negative shear displacement at {1} readings"},
    {"html.warn.flagged", "denetimde {1} okuma işaretlendi",
     "{1} readings flagged by the screening"},
    {"html.warn.iteration", "iterasyon sınırı", "iteration limit"},
    {"html.msg.heading", "Uyarılar", "Warnings"},
    {"html.msg.iteration",
     "Deney {1}: iterasyon sayısı 16'yı geçti ve değerlendirme bu deneyde durdu; sonraki "
     "deneyler okunmadı. Verileri eksik nokta (.) vb. yönünden denetleyiniz.",
     "Test {1}: the iteration exceeded 16 passes and the evaluation stopped at this test; the "
     "tests after it were not read. Check the data for a missing decimal point and the like."},
    {"html.msg.negative",
     "Deney {1}: {2} okumada 1.6 mm'den büyük eksi kesme ötelenmesi var. Çıktıları inceleyip "
     "verileri denetleyiniz.",
     "Test {1}: {2} readings show a negative shear displacement larger than 1.6 mm. Check the "
     "results and the data."},
    {"html.msg.inputError",
     "Değerlendirme veri kütüğündeki bir yanlışta durdu; sayfa ondan önce değerlendirilen "
     "deneyleri gösteriyor: {1}",
     "The run stopped at a fault in the data file; the page shows the tests evaluated before "
     "it: {1}"},
    {"html.test.heading", "Deney {1}", "Test {1}"},
    {"html.params.read", "Veri kütüğündeki değerler (varsayılanlarla)",
     "Values of the data file (defaults applied)"},
    {"html.params.setup", "Ön hesaplardan sonra", "After set-up"},
    {"html.test.results", "En yüksek dayanım ve deney sonu, üç kesme düzlemi modelinde",
     "Peak shear strength and end of test on the three models of the shear plane"},
    {"html.test.plot", "Deney {1}: kayma gerilmesi ve dilatansi",
     "Test {1}: shear stress and dilatancy"},
    {"html.readings.caption", "Deney {1}, okumalar ({2}/{3})", "Test {1}, readings ({2}/{3})"},
    {"html.screened.intro",
     "Bu deney yalnız denetlendi (PDATCH > 0): {1} okuma tarandı, değerlendirilmedi.",
     "This test was only checked (PDATCH > 0): {1} readings screened, not evaluated."},
    {"html.screened.none", "Bu deney verilerinde herhangi bir yanlış bulunamadı.",
     "The screening found no fault in the readings of this test."},
    {"html.screened.caption", "Denetimde işaretlenen okumalar (cm)",
     "Readings flagged by the screening (cm)"},
    {"html.env.heading", "Kırılma zarfları", "Failure envelopes"},
    {"html.env.points", "Toplanan gerilmeler", "Collected stresses"},
    {"html.env.dilatancy", "Dilatansi oranı ve sürtünme açısı, gerçek kesme düzleminde",
     "Dilatancy ratio and friction angle on the true shear plane"},
    {"html.env.fits", "Uydurulan zarflar", "Fitted envelopes"},
    {"html.env.origin", "Orijinden geçen (c = 0)", "Through the origin (c = 0)"},
    {"html.env.linear", "Doğrusal, içyapışkanlıklı", "Linear with cohesion intercept"},
    {"html.env.power", "Üslü (τ = A·σ^B)", "Power law (τ = A·σ^B)"},
    {"html.env.diagnostics",
     "Zarfların güvenilirliği: nokta sayısı, r² ve kayma gerilmesinin karesel ortalama hatası",
     "How far the envelopes can be trusted: points, r² and root-mean-square error of the shear "
     "stress"},
    {"html.env.strength",
     "Üslü zarfa göre kayma dayanımı (gerçek kesme düzlemi, en yüksek dayanım): τ = {1}·σ^{2}",
     "Shear strength from the power law (true shear plane, peak shear strength): "
     "τ = {1}·σ^{2}"},
    {"html.env.triaxial",
     "Üç eksenli deneyde, PKKD'dekine yakın ortalama asal gerilme veren çevre basıncı",
     "Confining pressure of a triaxial test reaching the mean principal stress of the wedge "
     "shear test"},
    {"html.env.triaxial.origin", "Orijinden geçen kırılma çizgisine göre",
     "From the envelope through the origin"},
    {"html.env.triaxial.cohesion", "İçyapışkanlık da varsayarak",
     "With the cohesion intercept"},
    {"html.env.meanStress", "ortalama asal gerilme", "mean principal stress"},
    {"html.env.confining", "çevre basıncı", "confining pressure"},
    {"html.env.plot", "Kırılma zarfları, gerçek kesme düzlemi",
     "Failure envelopes, true shear plane"},
    // Texts of the AGS file (written in ASCII: Turkish letters lose their marks there).
    {"ags.tran.desc", "{1} kama kesme deneylerinin sonuçları, kamkes {2} ile değerlendirildi",
     "Wedge shear test results of {1}, evaluated with kamkes {2}"},
    {"ags.tran.final", "Kesin", "Final"},
    {"ags.tran.incomplete", "Eksik", "Incomplete"},
    {"ags.tran.notGiven", "Belirtilmedi", "Not given"},
    {"ags.tran.ascii",
     "Metinler yalnız ASCII karakterleriyle (AGS kuralı 1): Türkçe harfler işaretsiz (çengelli c "
     "ve s, yumuşak g, noktasız ı, noktalı büyük İ, iki noktalı o ve u yerine c, s, g, i, I, o, "
     "u), başka işaretli harfler işaretsiz, ASCII dışındaki başka karakterler ? olarak yazıldı",
     "Text in ASCII only (AGS rule 1): Turkish letters written without their marks (c and s "
     "cedilla, g breve, dotless i, dotted capital I, o and u umlaut as c, s, g, i, I, o, u), other "
     "letters with marks as their letters, other characters outside ASCII as ?"},
    {"ags.tran.inputError",
     "Bir girdi hatası çalışmayı durdurdu, dosyada ondan önce okunan deneyler var: {1}",
     "An input error ended the run; the file holds the tests read before it: {1}"},
    {"ags.tran.iterationLimit",
     "İterasyon sınırı çalışmayı {1}. deneyde durdurdu; sonraki deneyler dosyada yok",
     "The iteration limit ended the run at test {1}; later tests are not in the file"},
    {"ags.method", "Kama kesme deneyi, kamkes {1} ile değerlendirildi",
     "Wedge shear test, evaluated with kamkes {1}"},
    {"ags.set.mixed",
     "yerinde kama ve prizmatik numune deneyleri bir arada: SHBG_TYPE boş bırakıldı",
     "in situ wedges and prismatic specimens together: SHBG_TYPE left empty"},
    {"ags.fit.peak",
     "Doğrusal kırılma zarfı c + σ tan φ (gerçek kesme düzleminde SS'nin TNSAVE'ye göre en küçük "
     "kareler doğrusu), {1} numaralı deneylerin en yüksek dayanımdaki gerilmelerinden: n = {2}, "
     "r² = {3}, RMSE = {4} kPa, COFCOR = {5}",
     "Linear failure envelope c + σ tan φ (least-squares line of SS on TNSAVE, true shear plane) "
     "through the peak stresses of tests {1}: n = {2}, r² = {3}, RMSE = {4} kPa, COFCOR = {5}"},
    {"ags.fit.end",
     "SHBG_RCOH ve SHBG_RPHI: aynı zarf deney sonundaki gerilmelerden: n = {1}, r² = {2}, "
     "RMSE = {3} kPa, COFCOR = {4}",
     "SHBG_RCOH and SHBG_RPHI: the same envelope through the end-of-test stresses: n = {1}, "
     "r² = {2}, RMSE = {3} kPa, COFCOR = {4}"},
    {"ags.fit.peakWarnings", "en yüksek dayanımda uyarılar: {1}", "warnings at the peak: {1}"},
    {"ags.fit.endWarnings", "deney sonunda uyarılar: {1}", "warnings at the end of test: {1}"},
    {"ags.fit.noLinear", "Çalışma doğrusal zarf uydurmadı (PARREG {1}): c ve φ verilmedi",
     "The run fitted no linear envelope (PARREG {1}): c and φ not given"},
    {"ags.fit.origin", "orijinden geçen zarf: PHI = {1} der, COFORG = {2}",
     "envelope through the origin: PHI = {1} deg, COFORG = {2}"},
    {"ags.fit.none", "Çalışma kırılma zarfı uydurmadı: c ve φ verilmedi",
     "The run fitted no failure envelope: c and φ not given"},
    {"ags.fit.otherSets",
     "Çalışmanın zarfları birden çok numune takımının deneylerinden ({1}) uyduruldu: c ve φ "
     "takım başına verilmedi",
     "The envelopes of the run were fitted through tests of several specimen sets ({1}): c and φ "
     "not given per set"},
    {"ags.fit.notInFit", "Bu takımın hiçbir deneyi çalışmanın zarflarına katılmadı",
     "No test of this set is in the envelopes of the run"},
    {"ags.test.title", "Deney {1}: {2}", "Test {1}: {2}"},
    {"ags.test.screened",
     "yalnız denetlendi (veri denetim kipi, PDATCH > 0), değerlendirilmedi: sonuç yok",
     "screened only (data-check mode, PDATCH > 0), not evaluated: no results"},
    {"ags.test.stopped",
     "değerlendirilmedi: iterasyon sınırı çalışmayı bu deneyde durdurdu: sonuç yok",
     "not evaluated: the iteration limit ended the run at this test: no results"},
    {"ags.test.notCollected",
     "değerlendirildi ama zarflar için toplanmadı (PARREG 0 ya da daha küçük): sonuçları burada "
     "değil, raporda",
     "evaluated but not collected for the envelopes (PARREG 0 or less): no results here, the "
     "report has them"},
    {"ags.test.negativeShear", "{1} okumada kayma yer değiştirmesi UBAR -1.6 mm'nin altında",
     "{1} readings with the shear displacement UBAR below -1.6 mm"},
    {"ags.notFinite", "{1} boş: {2} sonlu bir sayı değil ({3})", "{1} left empty: {2} is not finite ({3})"},
    {"ags.crit.load",
     "En yüksek dayanım: {1}. okuma (IMAXP), en büyük yük P; kalıcı: deney sonu, {2}. okuma "
     "(IENDTS: son üç okumadan SS > 0 ve SOVERN'in artık artmadığı sonuncusu)",
     "Peak: reading {1} (IMAXP), the largest load P; residual: the end of test, reading {2} "
     "(IENDTS: the last of the final three readings with SS > 0 and SOVERN no longer rising)"},
    {"ags.crit.ratio",
     "En yüksek dayanım: {1}. okuma (IMAXP), yanal yüklü okumalarda en büyük gerilme oranı "
     "SOVERN; kalıcı: deney sonu, {2}. okuma (IENDTS: son üç okumadan SS > 0 ve SOVERN'in artık "
     "artmadığı sonuncusu)",
     "Peak: reading {1} (IMAXP), the largest stress ratio SOVERN of readings with lateral load; "
     "residual: the end of test, reading {2} (IENDTS: the last of the final three readings with "
     "SS > 0 and SOVERN no longer rising)"},
};

// Looked up by key through an index made once: a page asks for thousands of texts.
const LabelEntry* find(std::string_view key) {
    // Built once, on the first lookup, by an immediately invoked lambda; C++ runs that first
    // initialisation once even when threads race. Its string_view keys and entry pointers refer
    // into kLabels, which lives as long as the program.
    static const std::unordered_map<std::string_view, const LabelEntry*> index = [] {
        std::unordered_map<std::string_view, const LabelEntry*> m;
        // emplace keeps the first entry of a key: if a key were listed twice, the later text would
        // never be found.
        for (const LabelEntry& e : kLabels) m.emplace(e.key, &e);
        return m;
    }();
    // A hash lookup by the key's characters; the key need not be null-terminated or come from the
    // table.
    const auto it = index.find(key);
    // nullptr tells the callers the key is not in the table, and each chooses what to return
    // instead.
    return it == index.end() ? nullptr : it->second;
}

} // namespace

// Returns a view, not a copy. For a key in the table it points into kLabels and stays valid for
// the program's life, so callers such as the glossary can keep it.
std::string_view label(std::string_view key, Lang lang) {
    const LabelEntry* e = find(key);
    // The missing key comes back as itself, so the view then refers to the caller's key and holds
    // only while that string lives; a key built in a temporary std::string must be checked or
    // copied before the string goes.
    if (!e) return key;
    // Any value but Lang::En picks the Turkish text.
    return lang == Lang::En ? e->en : e->tr;
}

// Unlike the view form, this returns an owned string, since filling builds new text.
std::string label(std::string_view key, Lang lang, std::initializer_list<std::string_view> args) {
    // The text in the language, or the key if missing, is filled with args by fillPlaceholders;
    // the table marks the places as {1}, {2}, {3}, as plot.readingsLost does with its three.
    return fillPlaceholders(label(key, lang), args);
}

std::string_view unitLabel(std::string_view unit, Lang lang) {
    // An empty unit stays empty, so withUnit adds no parentheses.
    if (unit.empty()) return unit;
    // The key is built in a local string; a hit returns a view into the table, not into this
    // string, so the view outlives the key.
    std::string key = "unit.";
    key += unit;
    // Units are keyed as unit.<abbreviation>: dak gives min in English, while kPa, which has no
    // entry, comes back as itself in both languages.
    const LabelEntry* e = find(key);
    // As with label, the view returned here refers to the caller's unit.
    if (!e) return unit;
    return lang == Lang::En ? e->en : e->tr;
}

// Builds a column header: the name as given, then the unit in the language in parentheses.
std::string withUnit(std::string_view name, std::string_view unit, Lang lang) {
    std::string h(name);
    const std::string_view u = unitLabel(unit, lang);
    // "SS" with "kPa" gives "SS (kPa)", a name T with "dak" in English gives "T (min)", and no
    // unit gives the name alone.
    if (!u.empty()) {
        h += " (";
        h += u;
        h += ')';
    }
    return h;
}

// Exposes the whole table with its size through `count`, so every entry can be walked in table
// order.
const LabelEntry* labelTable(std::size_t& count) {
    // std::size gives the number of entries of the array; the pointer is to its first entry and
    // stays valid for the program's life.
    count = std::size(kLabels);
    return kLabels;
}

} // namespace kamkes
