/*
 * Holds every user-facing message of the program in Turkish and English in one keyed table, and
 * builds each message by looking up its key in the run's language and filling its numbered
 * placeholders. Each public function picks a key and prepares its arguments: paths and user text
 * go through quotedText or shownField, floats through shortestNumber and integers through number.
 * Places such as test, record, field and columns are composed by recordPlace and fieldPlace and
 * then filled into larger messages. Messages built before setLanguage are Turkish, the default;
 * line and usageError add the "kamkes: " prefix and newline of a finished console line.
 */
#include "report/messages.h"

#ifndef KAMKES_VERSION
#error "KAMKES_VERSION must be defined by the build"
#endif

#include <cerrno>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "report/field.h"
#include "report/text_encoding.h"

namespace kamkes::msg {
namespace {

// key, Turkish, English. The Turkish texts are the program's own; the English ones follow GNU
// usage for the command line. Placeholders {1} to {9} take the values in the order the function
// gives them.
constexpr MessageEntry kMessages[] = {
    // The command line.
    {"usage",
     "Kullanım: kamkes [SEÇENEK]... [VERİ ÇIKTI]\n"
     "  ya da:  kamkes [--utf8] [--lang DİL] --check VERİ\n"
     "  ya da:  kamkes [--utf8] [--lang DİL] --fields VERİ\n"
     "  ya da:  kamkes [--lang DİL] --to-workbook VERİ KİTAP\n"
     "  ya da:  kamkes [--lang DİL] --to-dat KİTAP VERİ\n"
     "  ya da:  kamkes [--lang DİL] --template KİTAP\n",
     "Usage: kamkes [OPTION]... [DATAFILE OUTFILE]\n"
     "  or:  kamkes [--utf8] [--lang LANG] --check DATAFILE\n"
     "  or:  kamkes [--utf8] [--lang LANG] --fields DATAFILE\n"
     "  or:  kamkes [--lang LANG] --to-workbook DATAFILE BOOK\n"
     "  or:  kamkes [--lang LANG] --to-dat BOOK DATAFILE\n"
     "  or:  kamkes [--lang LANG] --template BOOK\n"},
    {"help",
     "Zeminde kama kesme deneylerini değerlendirir: VERİ dosyasındaki deneyleri okur,\n"
     "raporu yeni bir dosyaya, ÇIKTI'ya yazar.\n"
     "\n"
     "Dosya adları verilmezse kamkes başlığını gösterir ve iki adı konsoldan sorar;\n"
     "her yanıtın ilk 12 karakteri alınır. İki ad da komut satırında verilirse\n"
     "soru sormadan çalışır ve adları bütün olarak alır (yollar da olur). ÇIKTI\n"
     "var olmamalıdır: var olan bir dosyanın üzerine asla yazılmaz.\n"
     "\n"
     "Rapor kod sayfası 857 ile yazılır. Konsol (başlık, sorular, çalışmanın\n"
     "iletileri), standart çıktı yerel ayarı UTF-8 olan bir uçbirimse UTF-8, değilse\n"
     "kod sayfası 857 ile yazılır. Öteki iletiler (bu yardım, --check, --fields,\n"
     "dönüştürücüler) nereye giderse gitsin yerel ayara uyar: UTF-8 bir yerel ayarda\n"
     "UTF-8, yerel ayar yoksa işaretsiz harflerle.\n"
     "\n"
     "Seçenekler:\n"
     "      --utf8       konsolu ve raporu kod sayfası 857 yerine UTF-8 ile yazar;\n"
     "                   veri dosyasındaki bir başlık satırı UTF-8 ya da kod sayfası\n"
     "                   857 olabilir\n"
     "      --cp857      konsolu UTF-8 bir uçbirimde de kod sayfası 857 ile yazar\n"
     "                   (--utf8 ile birlikte de; --utf8 o zaman yalnız raporu seçer)\n"
     "      --plots DİZİN  SVG çizimlerini de DİZİN'e yazar: değerlendirilen her\n"
     "                   deney için test-NN.svg, zarflar uydurulduysa envelope.svg,\n"
     "                   her deney seti için set-NN.svg\n"
     "      --csv DİZİN  readings.csv, tests.csv, envelope.csv, run.csv ve sets.csv\n"
     "                   dosyalarını da DİZİN'e yazar (yoksa açılır; sonra bu addaki\n"
     "                   dosyalardan yalnız bu çalışmanınkileri tutar: önceki bir\n"
     "                   çalışmanınkiler silinir)\n"
     "      --html DOSYA çalışmayı yeni bir dosyaya, DOSYA'ya tek bir HTML sayfası\n"
     "                   olarak da yazar: özet, parametreleri, eğrileri ve\n"
     "                   okumalarıyla her deney, zarflar; kendi içinde tam ve\n"
     "                   yazdırılabilir\n"
     "      --pdf DOSYA  sayfayı yeni bir dosyaya, DOSYA'ya A4 PDF olarak da basar:\n"
     "                   önce imzalanacak rapor, sonra ek; başsız bir Chromium ister\n"
     "      --xlsx DOSYA çalışmayı yeni bir dosyaya, DOSYA'ya bir hesap tablosu\n"
     "                   olarak da yazar: deneyler, okumalar, zarf uydurmaları,\n"
     "                   parametreler ve daha fazlası; sayılar sayı olarak saklanır\n"
     "      --ags DOSYA  sonuçları yeni bir dosyaya, DOSYA'ya AGS4 dosyası (AGS 4.1.1)\n"
     "                   olarak da yazar, zemin modeli veri tabanı için; VERİ, kimlik\n"
     "                   sütunları tutarlı doldurulmuş bir giriş çalışma kitabı\n"
     "                   olmalıdır; bir girdi hatasından sonra dosya yazılmaz\n"
     "      --lang DİL   iletilerin, bu yardımın, sayfanın, hesap tablosunun,\n"
     "                   çizimlerdeki metinlerin ve CSV başlıklarının dili: tr\n"
     "                   (Türkçe, varsayılan) ya da en (İngilizce); rapor hep Türkçe\n"
     "      --check VERİ veri dosyasını denetler ve hiçbir dosya yazmaz: her hatayı\n"
     "                   ve olası her yazım yanlışını standart hataya, her birini\n"
     "                   DOSYA:SATIR:SÜTUN: hata|uyarı: METİN biçiminde bir satıra,\n"
     "                   ardından bir özet yazar\n"
     "      --fields VERİ  her kaydı programın okuduğu gibi, her birini bir satıra\n"
     "                   yazar: DOSYA:SATIR:, deney, kayıt, her alan için AD=değer\n"
     "      --to-workbook VERİ KİTAP  VERİ'nin giriş çalışma kitabını yeni bir\n"
     "                   dosyaya, KİTAP'a (.xlsx) yazar: her deney ve her okuma bir\n"
     "                   satır, kimlik sütunları boş\n"
     "      --to-dat KİTAP VERİ  KİTAP giriş çalışma kitabının (.xlsx ya da .ods)\n"
     "                   sabit sütunlu veri dosyasını yeni bir dosyaya, VERİ'ye yazar\n"
     "      --template KİTAP  boş bir giriş çalışma kitabını yeni bir dosyaya,\n"
     "                   KİTAP'a yazar: sayfalar, sütunlar, anlamları, denetimler\n"
     "      --help       bu yardımı gösterir ve çıkar\n"
     "      --version    sürüm bilgisini yazar ve çıkar\n"
     "\n"
     "--plots, --csv, --html, --pdf, --xlsx ve --ags için VERİ ve ÇIKTI gerekir.\n"
     "VERİ bir giriş çalışma kitabı da olabilir (.xlsx, .ods): içeriğinden tanınır.\n"
     "Dışa aktarılanlar her deney setinin zarflarını da verir: bir numunenin\n"
     "deneyleri ya da kitabın DENEY SETİ sütununda aynı adı taşıyanlar; ZARFA GİRER\n"
     "(evet/hayır) ve ZARF DIŞI NEDENİ sütunları deneyin sete girip girmediğini\n"
     "söyler.\n"
     "\n"
     "Çıkış durumu:\n"
     "  0  çalışma olağan biçimde bitti (bir yineleme sınırı durdurduğunda da);\n"
     "     --check hiç hata bulmadı (uyarı olabilir)\n"
     "  1  bir dosya açılamadı, okunamadı ya da yazılamadı, ya da veri dosyası yanlış\n"
     "  2  komut satırı yanlış\n"
     "\n"
     "Örnek:\n"
     "  kamkes --utf8 site3.dat site3.out\n"
     "  kamkes --lang en --html site3.html site3.dat site3.out\n"
     "  kamkes --check site3.dat\n"
     "\n"
     "Belgelerin tamamı: man kamkes\n",
     "Evaluate wedge shear tests on soil: read the tests of DATAFILE and write the\n"
     "report to OUTFILE, a new file.\n"
     "\n"
     "Without file names, kamkes shows its banner and asks for the two names on the\n"
     "console; each answer is cut to 12 characters. With both names on the command\n"
     "line it runs without the dialogue and takes the names whole (paths allowed).\n"
     "OUTFILE must not exist: an existing file is never overwritten.\n"
     "\n"
     "The report is in code page 857. The console (banner, prompts, messages of the\n"
     "run) is in UTF-8 when standard output is a terminal whose locale uses UTF-8,\n"
     "else in code page 857. Other messages (this help, --check, --fields, the\n"
     "converters) follow the locale wherever they go: UTF-8 in a UTF-8 locale,\n"
     "letters without their marks where no locale is set.\n"
     "\n"
     "Options:\n"
     "      --utf8       write the console and the report in UTF-8 instead of code\n"
     "                   page 857; a title line of the data file may be UTF-8 or\n"
     "                   code page 857\n"
     "      --cp857      write the console in code page 857 even in a UTF-8\n"
     "                   terminal (also with --utf8, which then sets the report)\n"
     "      --plots DIR  also write SVG plots into DIR: test-NN.svg for every\n"
     "                   evaluated test, envelope.svg when the envelopes were\n"
     "                   fitted, set-NN.svg for every specimen set\n"
     "      --csv DIR    also write readings.csv, tests.csv, envelope.csv, run.csv\n"
     "                   and sets.csv into DIR (made when missing; it then holds\n"
     "                   exactly this run's files of these names: others of an\n"
     "                   earlier run are removed)\n"
     "      --html FILE  also write the run as one HTML page to FILE, a new file:\n"
     "                   summary, every test with its parameters, curves and\n"
     "                   readings, the envelopes; self-contained and printable\n"
     "      --pdf FILE   also print the page to FILE, a new file, as an A4 PDF:\n"
     "                   the report to sign first, then the appendix; needs a\n"
     "                   headless Chromium\n"
     "      --xlsx FILE  also write the run as a spreadsheet workbook to FILE, a\n"
     "                   new file: tests, readings, envelope fits, parameters and\n"
     "                   more, numbers stored as numbers\n"
     "      --ags FILE   also write the results as an AGS4 file (AGS 4.1.1) to FILE,\n"
     "                   a new file, for a ground-model database; DATAFILE must be\n"
     "                   an input workbook whose identity columns are filled in and\n"
     "                   agree; no file after an input error\n"
     "      --lang LANG  language of the messages, this help, the page, the\n"
     "                   workbook, the texts of the plots and the headers of the CSV\n"
     "                   files: tr (Turkish, the default) or en (English); the\n"
     "                   report is always Turkish\n"
     "      --check DATAFILE   check the data file and write no file: every error\n"
     "                   and every likely slip on standard error, one line each as\n"
     "                   FILE:LINE:COLUMN: error|warning: TEXT, then a summary\n"
     "      --fields DATAFILE  print every record as the program reads it, one line\n"
     "                   each: FILE:LINE:, test, record, NAME=value for every field\n"
     "      --to-workbook DATAFILE BOOK  write the input workbook of DATAFILE to\n"
     "                   BOOK (.xlsx), a new file: a row per test and per reading,\n"
     "                   the identity columns empty\n"
     "      --to-dat BOOK DATAFILE  write the fixed-column data file of the input\n"
     "                   workbook BOOK (.xlsx or .ods) to DATAFILE, a new file\n"
     "      --template BOOK  write an empty input workbook to BOOK, a new file:\n"
     "                   its sheets, columns, their meanings and checks\n"
     "      --help       display this help and exit\n"
     "      --version    output version information and exit\n"
     "\n"
     "--plots, --csv, --html, --pdf, --xlsx and --ags need DATAFILE and OUTFILE.\n"
     "DATAFILE may also be an input workbook (.xlsx, .ods), known by its content.\n"
     "The exports also give the envelopes of each specimen set: the tests of one\n"
     "sample, or those with the same name in the workbook's SET column; the columns\n"
     "IN ENVELOPE (yes/no) and LEFT OUT BECAUSE say whether a test enters its set.\n"
     "\n"
     "Exit status:\n"
     "  0  the run ended normally (also when an iteration limit stopped it); --check\n"
     "     found no error (warnings allowed)\n"
     "  1  a file could not be opened, read or written, or the data file is wrong\n"
     "  2  wrong command line\n"
     "\n"
     "Example:\n"
     "  kamkes --utf8 site3.dat site3.out\n"
     "  kamkes --lang en --html site3.html site3.dat site3.out\n"
     "  kamkes --check site3.dat\n"
     "\n"
     "Full documentation: man kamkes\n"},
    {"tryHelp", "Daha fazla bilgi için 'kamkes --help' yazın.",
     "Try 'kamkes --help' for more information."},
    {"invalidShortOption", "geçersiz seçenek -- '{1}'", "invalid option -- '{1}'"},
    {"unrecognizedOption", "tanınmayan seçenek '{1}'", "unrecognized option '{1}'"},
    {"ambiguousOption", "'{1}' seçeneği belirsiz", "option '{1}' is ambiguous"},
    {"optionNeedsArgument", "'--{1}' seçeneği bir argüman ister",
     "option '--{1}' requires an argument"},
    {"optionNeedsFolder", "'--{1}' seçeneği bir dizin adı ister",
     "option '--{1}' needs a folder name"},
    {"optionNeedsFile", "'--{1}' seçeneği bir dosya adı ister", "option '--{1}' needs a file name"},
    {"takesOneDataFile", "{1} tam olarak bir veri dosyası alır", "{1} takes exactly one data file"},
    {"combinesOnlyWithConsoleOptions",
     "{1} yalnız --utf8, --cp857 ve --lang ile birlikte verilebilir, {2} ile verilemez",
     "{1} combines with nothing but --utf8, --cp857 and --lang, not with {2}"},
    {"extraOperandAfter", "{1} tam olarak bir veri dosyası alır: fazladan '{2}'",
     "{1} takes exactly one data file: extra operand '{2}'"},
    {"optionTakesNoArgument", "'--{1}' seçeneği argüman almaz",
     "option '--{1}' doesn't allow an argument"},
    {"invalidLang", "'--lang' için geçersiz argüman '{1}'; geçerli argümanlar 'tr' ve 'en'",
     "invalid argument '{1}' for '--lang'; valid arguments are 'tr' and 'en'"},
    {"missingOutputOperand", "'{1}' ardından çıktı dosyasının adı eksik",
     "missing output file operand after '{1}'"},
    {"extraOperand", "fazladan '{1}'", "extra operand '{1}'"},
    {"exportsNeedFileNames",
     "--plots, --csv, --html, --pdf, --xlsx ve --ags için komut satırında VERİ ve ÇIKTI gerekir",
     "--plots, --csv, --html, --pdf, --xlsx and --ags need DATAFILE and OUTFILE on the command line"},
    {"endOfInputAtDataPrompt", "veri dosyasının adı beklenirken girdi bitti",
     "end of input where the data file name was expected"},
    {"endOfInputAtOutputPrompt", "çıktı dosyasının adı beklenirken girdi bitti",
     "end of input where the output file name was expected"},

    // The files of the run.
    {"cannotOpenDataFile", "veri dosyası '{1}' açılamıyor: {2}", "cannot open data file '{1}': {2}"},
    {"dataFileIsADirectory", "veri dosyası '{1}' okunamıyor: bir dizin",
     "cannot read data file '{1}': it is a directory"},
    {"readErrorAfterLine", "veri dosyası '{1}': {2}. satırdan sonra okuma hatası: {3}",
     "data file '{1}': read error after line {2}: {3}"},
    {"readErrorInLine", "veri dosyası '{1}': {2}. satırda okuma hatası: {3}",
     "data file '{1}': read error in line {2}: {3}"},
    {"cannotCreateOutput", "çıktı dosyası '{1}' oluşturulamıyor: {2}",
     "cannot create output file '{1}': {2}"},
    {"cannotWriteOutput", "çıktı dosyası '{1}' yazılamıyor: {2}", "cannot write output file '{1}': {2}"},
    {"cannotWriteConsole", "standart çıktıya yazılamıyor", "cannot write to standard output"},
    {"badSourceDateEpoch",
     "SOURCE_DATE_EPOCH '{1}' 1970'ten bu yana geçen saniye sayısı değil; şimdiki zaman kullanılıyor",
     "SOURCE_DATE_EPOCH '{1}' is not a number of seconds since 1970; the current time is used"},
    {"lineTooLong", "satır {1} bayttan uzun; bir veri dosyasında bu kadar uzun satır olmaz",
     "the line is longer than {1} bytes; no line of a data file is that long"},

    // What the operating system says about a failed call.
    {"errno.ENOENT", "böyle bir dosya ya da dizin yok", "No such file or directory"},
    {"errno.EACCES", "erişim izni yok", "Permission denied"},
    {"errno.EPERM", "işleme izin verilmiyor", "Operation not permitted"},
    {"errno.EEXIST", "dosya zaten var", "File exists"},
    {"errno.EISDIR", "bir dizin", "Is a directory"},
    {"errno.ENOTDIR", "bir dizin değil", "Not a directory"},
    {"errno.ENOSPC", "aygıtta yer kalmadı", "No space left on device"},
    {"errno.EDQUOT", "disk kotası aşıldı", "Disk quota exceeded"},
    {"errno.EFBIG", "dosya çok büyük", "File too large"},
    {"errno.EROFS", "salt okunur dosya sistemi", "Read-only file system"},
    {"errno.ELOOP", "çok fazla simgesel bağ düzeyi", "Too many levels of symbolic links"},
    {"errno.ENAMETOOLONG", "dosya adı çok uzun", "File name too long"},
    {"errno.EIO", "giriş/çıkış hatası", "Input/output error"},
    {"errno.EMFILE", "çok fazla açık dosya", "Too many open files"},
    {"errno.ENOMEM", "bellek yetmedi", "Cannot allocate memory"},
    {"errno.EBUSY", "aygıt ya da kaynak meşgul", "Device or resource busy"},
    {"errno.EXDEV", "aygıtlar arası bağ kurulamaz", "Invalid cross-device link"},
    {"errno.EINVAL", "geçersiz argüman", "Invalid argument"},
    {"errno.EPIPE", "boru kırık", "Broken pipe"},
    {"errno.other", "sistem hatası {1}", "system error {1}"},

    // Places in the data file.
    {"record", "kayıt {1}", "record {1}"},
    {"titleLine", "başlık satırı", "title line"},
    {"readingsRecord", "okuma kaydı", "readings record"},
    {"recordPlace", "deney {1}, {2}", "test {1}, {2}"},
    {"column", "sütun {1}", "column {1}"},
    {"columns", "sütun {1}-{2}", "columns {1}-{2}"},
    {"fieldPlace", "{1}, {2} ({3})", "{1}, {2} ({3})"},
    {"list.and", " ve ", " and "},
    {"error", "hata", "error"},
    {"warning", "uyarı", "warning"},

    // Faults in the data file.
    {"notANumber", "{1}: '{2}' bir sayı değil", "{1}: '{2}' is not a number"},
    {"notANumber.comma",
     "{1}: '{2}' bir sayı değil: ondalık virgül mü? Sayılar nokta ile yazılır: {3}",
     "{1}: '{2}' is not a number: a decimal comma? Numbers take a point: {3}"},
    {"notANumber.letterO", "{1}: '{2}' bir sayı değil: sıfır yerine O harfi mi? {3}",
     "{1}: '{2}' is not a number: a letter O for a zero? {3}"},
    {"notANumber.letterL", "{1}: '{2}' bir sayı değil: bir yerine l harfi mi? {3}",
     "{1}: '{2}' is not a number: a letter l for a one? {3}"},
    {"notANumber.tab",
     "{1}: '{2}' bir sayı değil: sekme karakteri tek sütun sayılır; alanları boşluklarla hizalayın",
     "{1}: '{2}' is not a number: a tab counts as one column; line the fields up with blanks"},
    {"endOfFileInReadings",
     "deney {1}: okuma kaydı {2} beklenirken dosya bitti: deneyin {3} okuma satırı var ama NRDG = {4}",
     "test {1}: end of file where readings record {2} was expected: the test has {3} readings "
     "lines but NRDG is {4}"},
    {"readingsMiscount.text",
     "{1}: deney {2} için {3} okuma satırı var ama NRDG = {4}: okuma kaydı {5} beklenirken "
     "{6}. satır metin olarak okunuyor (bir okuma satırı eksik ya da NRDG fazla)",
     "{1}: test {2} has {3} readings lines but NRDG is {4}: line {6} reads as text where readings "
     "record {5} is due (a readings line missing, or NRDG too large)"},
    {"readingsMiscount.extra",
     "{1}: deney {2} için {3} okuma satırı var ama NRDG = {4}: {5}. satır okuma kaydı gibi "
     "okunuyor ama sonraki deneyin satırı olarak alınıyor (NRDG az ya da bir satır fazla)",
     "{1}: test {2} has {3} readings lines but NRDG is {4}: line {5} reads as a readings record "
     "but is taken as a line of the next test (NRDG too small, or a line too many)"},
    {"textInRecord",
     "{1}: sayılar beklenirken satır metin olarak okunuyor: öncesinde bir satır eksik ya da fazla "
     "mı?",
     "{1}: the line reads as text where numbers are due: a line missing or one too many before "
     "it?"},
    {"resetWithoutJump",
     "{1}: sıfırlama bayrağı konmuş ama {2} geri atlamıyor ({3} iken {4}); sıfırlama bu okumada "
     "yer değiştirmeyi durdurur",
     "{1}: the reset flag is set but {2} does not jump back (from {3} to {4}); the reset stops "
     "the displacement at this reading"},
    {"jumpWithoutReset",
     "{1}: {2}, {3} iken {4} değerine geri atlıyor ve oradan sürüyor ama sıfırlama bayrağı {5} "
     "konmamış",
     "{1}: {2} jumps back from {3} to {4} and goes on from there, but its reset flag {5} is not "
     "set"},
    {"offTrend",
     "{1}: {2} çevresindeki okumalardan çok uzak; onlara göre yaklaşık {3} olmalı (eksik ya da "
     "fazla bir basamak mı?)",
     "{1}: {2} is far off the readings around it; they suggest about {3} (a lost or an extra "
     "digit?)"},
    {"endOfFileAt", "deney {1}: {2} beklenirken dosya bitti",
     "test {1}: end of file where {2} was expected"},
    {"pprismOutOfRange", "{1}: PPRISM = {2}; 0 (yerinde kama) ya da 1 (prizmatik numune) olmalı",
     "{1}: PPRISM is {2}; it must be 0 (in-situ wedge) or 1 (prismatic specimen)"},
    {"pfixdrOutOfRange", "{1}: PFIXDR = {2}; 0, 1, 2 ya da 3 olmalı",
     "{1}: PFIXDR is {2}; it must be 0, 1, 2 or 3"},
    {"readingsOutOfRange.screened",
     "{1}: NRDG = {2}; yalnız taranan bir deneyin {3} ile {4} arasında okuması olmalı",
     "{1}: NRDG is {2}; a screened test needs {3} to {4} readings"},
    {"readingsOutOfRange.evaluated",
     "{1}: NRDG = {2}; değerlendirilen bir deneyin {3} ile {4} arasında okuması olmalı",
     "{1}: NRDG is {2}; an evaluated test needs {3} to {4} readings"},
    {"tooManyTests", "deney {1}: bir veri dosyasında en çok {2} deney olabilir",
     "test {1}: a data file holds at most {2} tests"},

    // Likely slips (kamkes --check).
    {"runTogether", "{1}: {2} ile {3}, '{4}' içinde bitişik; {5} ve {6} okundu",
     "{1}: {2} and {3} run together in '{4}', read as {5} and {6}"},
    {"probablyMeant.left", "; olasılıkla {1} ve {2} kastedildi (sayı bir sütun solda)",
     "; probably meant {1} and {2} (the number one column to the left)"},
    {"probablyMeant.right", "; olasılıkla {1} ve {2} kastedildi (sayı bir sütun sağda)",
     "; probably meant {1} and {2} (the number one column to the right)"},
    {"splitElsewhere.left", "; bir sütun soldan bölünseler {1} ve {2} okunurdu",
     "; split one column to the left they would read {1} and {2}"},
    {"splitElsewhere.right", "; bir sütun sağdan bölünseler {1} ve {2} okunurdu",
     "; split one column to the right they would read {1} and {2}"},
    {"blankInside", "{1}: '{2}' sayısının içinde boşluk var; {3} okundu",
     "{1}: blank inside the number '{2}', read as {3}"},
    {"unreadColumn", "{1}: {2} içinde '{3}' var; kaydın hiçbir alanı orayı okumaz",
     "{1}: {2} holds '{3}', which no field of the record reads"},
    {"unreadColumns", "{1}: {2} içinde '{3}' var; kaydın hiçbir alanı orayı okumaz",
     "{1}: {2} hold '{3}', which no field of the record reads"},
    {"lineEndsBefore.one", "{1}: satır {2}. sütunda bitiyor: {3} 0 okunur",
     "{1}: the line ends at column {2}: {3} reads as 0"},
    {"lineEndsBefore.many", "{1}: satır {2}. sütunda bitiyor: {3} 0 okunur",
     "{1}: the line ends at column {2}: {3} read as 0"},
    {"tooLarge", "{1}: '{2}' tek duyarlıklı bir sayıya sığmaz ve {3} okunur",
     "{1}: '{2}' is too large for a single-precision number and reads as {3}"},
    {"titleTooLong", "{1}: '{2}' okunmaz: başlığın ilk {3} karakteri alınır",
     "{1}: '{2}' is not read: a title keeps its first {3} characters"},
    {"zeroWidth",
     "{1}: B = 0: gerilmeler (ve prizmatik numunenin yoğunluğu) buna bölünür ve rapor NaN ya da "
     "Inf yazar",
     "{1}: B is 0: the stresses (and a prismatic specimen's density) divide by it and the report "
     "prints NaN or Inf"},
    {"zeroLength",
     "{1}: L = 0: gerilmeler (ve prizmatik numunenin yoğunluğu) buna bölünür ve rapor NaN ya da "
     "Inf yazar",
     "{1}: L is 0: the stresses (and a prismatic specimen's density) divide by it and the report "
     "prints NaN or Inf"},
    {"driftRateDivisorZero",
     "{1}: TO = -40: sürüklenme hızı SLRHC = (A - ZEROF) / (TO + 40) sıfıra bölünür ve rapor NaN ya da "
     "Inf yazar",
     "{1}: TO is -40: the drift rate SLRHC = (A - ZEROF) / (TO + 40) divides by 0 and the report "
     "prints NaN or Inf"},
    {"waterContentMinusOne",
     "{1}: WATCON = -1: kuru birim hacim ağırlığı DDENSL, WATCON + 1 = 0 ile bölünür ve rapor NaN "
     "ya da Inf yazar",
     "{1}: WATCON is -1: the dry density DDENSL divides by WATCON + 1 = 0 and the report prints "
     "NaN or Inf"},
    {"implausibleWATCON",
     "{1}: WATCON = {2}: su içeriği oran olarak 1.5'ten büyük: yüzde mi yazıldı? ({3} olmalıydı)",
     "{1}: WATCON = {2}: a water content over 1.5 as a fraction: a percentage typed? ({3} meant)"},
    {"implausibleDENSOL",
     "{1}: birim hacim ağırlık DENSOL = {2} Mg/m3, bir zeminin 1.0 ile 3.0 aralığının dışında",
     "{1}: the bulk density DENSOL = {2} Mg/m3 is outside the 1.0 to 3.0 of a soil"},
    {"implausibleDDENSL",
     "{1}: kuru birim hacim ağırlık DDENSL = {2} Mg/m3, bir zeminin 1.0 ile 3.0 aralığının dışında",
     "{1}: the dry density DDENSL = {2} Mg/m3 is outside the 1.0 to 3.0 of a soil"},
    {"implausibleVOIDRI", "{1}: boşluk oranı VOIDRI = {2}, bir zemin için 5'ten büyük",
     "{1}: the voids ratio VOIDRI = {2} is over the 5 of a soil"},
    {"waterContentZero", "{1}: WATCON = 0: PORINL ve VOIDRI 0/0 olur ve rapor NaN yazar",
     "{1}: WATCON is 0: PORINL and VOIDRI are 0/0 and the report prints NaN"},
    {"noSpecimenMass",
     "{1}: WTSPEC = 0: boşluk oranı VOIDRI sıfır bir doygunluk derecesine bölünür ve rapor NaN ya "
     "da Inf yazar",
     "{1}: WTSPEC is 0: the void ratio VOIDRI divides by a saturation of 0 and the report prints "
     "NaN or Inf"},
    {"clockGoesBack",
     "{1}: saat geri gidiyor: {2} (okuma kaydı {3}) ardından {4} (boş saat alanı bir önceki "
     "saati yineler)",
     "{1}: the clock goes back from {2} (readings record {3}) to {4} (a blank hour repeats the "
     "hour before)"},
    {"clockTime", "{1} sa {2} dk", "{1} h {2} min"},
    {"checkStopped", "{1}: denetim {2}. satırda durdu: sonraki satırların ne olduğu bilinemez",
     "{1}: check stopped at line {2}: the lines after it cannot be told apart"},
    {"summary.errors.one", "{1} hata", "{1} error"},
    {"summary.errors.many", "{1} hata", "{1} errors"},
    {"summary.warnings.one", "{1} uyarı", "{1} warning"},
    {"summary.warnings.many", "{1} uyarı", "{1} warnings"},

    // Files of the exports.
    {"outOfMemory", "kamkes: bellek yetmedi\n", "kamkes: out of memory\n"},
    {"cannotWrite", "'{1}' yazılamıyor: {2}", "cannot write '{1}': {2}"},
    {"cannotCreate", "'{1}' oluşturulamıyor: {2}", "cannot create '{1}': {2}"},
    {"pdfNeedsChromium",
     "--pdf: sayfayı PDF olarak basacak bir Chromium bulunamadı (PATH'te chromium ya da chromium-browser yok); "
     "kurun (Debian: apt-get install chromium) ya da --html ile sayfayı yazıp bir tarayıcıda basın",
     "--pdf: no Chromium to print the page as a PDF (no chromium or chromium-browser on the PATH); install "
     "one (Debian: apt-get install chromium), or write the page with --html and print it in a browser"},
    {"pdfBrowserHung", "'{1}' oluşturulamıyor: {2} sayfayı 10 dakikada basmadı",
     "cannot create '{1}': {2} did not print the page in 10 minutes"},
    {"pdfNotPrinted", "'{1}' oluşturulamıyor: {2} sayfayı basmadı (çıkış durumu {3})",
     "cannot create '{1}': {2} did not print the page (exit status {3})"},
    {"cannotRemove", "'{1}' silinemiyor: {2}", "cannot remove '{1}': {2}"},
    {"cannotCreateFolder", "'{1}' dizini oluşturulamıyor: {2}", "cannot create folder '{1}': {2}"},
    {"folderIsAFile", "'{1}' dizin olarak kullanılamaz: bir dosya",
     "cannot use '{1}' as a folder: it is a file"},
    {"notAFileName", "'{1}' yazılamıyor: bir dosya adı değil", "cannot write '{1}': not a file name"},
    {"exportIsKeptFile",
     "'{1}' yazılamıyor: bu çalışmanın {2} '{3}', olduğu gibi bırakılır",
     "cannot write '{1}': it is the {2} '{3}' of this run, which is left as it was"},
    {"role.dataFile", "veri dosyası", "data file"},
    {"role.outputFile", "çıktı dosyası", "output file"},
    {"workbookTooLarge", "hesap tablosu ZIP kabına sığmayacak kadar büyük",
     "the workbook is too large for its ZIP container"},
    {"namedTwice", "'{1}' çalışmanın iki çıktısına ad olarak verilmiş: {2} ve {3}",
     "'{1}' is named for two outputs of the run: {2} and {3}"},
    {"reportOutput", "çıktı dosyası", "the output file"},
    {"exportWritesName", "{1} '{2}' dizinine bu adda bir dosya yazar",
     "{1} writes a file of this name into '{2}'"},
    {"waitingForFolder", "'{1}' dizinine yazan başka bir çalışmanın bitmesi bekleniyor",
     "waiting for another run that writes into '{1}'"},
    {"replacedDuringRun", "çalışma sırasında silinmiş ya da yerine başka bir dosya konmuş",
     "it was removed or replaced during the run"},

    // The input workbook.
    {"converterNeedsTwoFiles", "{1} okunacak ve yazılacak iki dosya ister",
     "{1} needs the file to read and the file to write"},
    {"checkStoppedAtCell", "{1}: denetim {2} hücresinde durdu: sonraki satırların ne olduğu bilinemez",
     "{1}: check stopped at {2}: the rows after it cannot be told apart"},
    {"cell.numericText",
     "{1}: '{2}' bir metin, sayı değil: sayı olarak girin (metin biçimli bir hücre metin tutar)",
     "{1}: '{2}' is text, not a number: enter it as a number (a cell formatted as text keeps it "
     "as text)"},
    {"cell.date", "{1}: bir tarih ({2}), sayı değil: hücreye bir sayı biçimi verin",
     "{1}: a date ({2}), not a number: give the cell a number format"},
    {"cell.boolean", "{1}: {2} bir doğruluk değeri, sayı değil", "{1}: {2} is a truth value, not a number"},
    {"cell.error", "{1}: formülün sonucu bir hata ({2})", "{1}: the formula's result is an error ({2})"},
    {"cell.noValue",
     "{1}: sonucu dosyada olmayan bir formül: çalışma kitabını bir hesap tablosu programında açın, "
     "hesaplatın ve kaydedin",
     "{1}: a formula whose result the file does not hold: open the workbook in a spreadsheet "
     "program, let it calculate and save it"},
    {"cell.notRead", "{1}: deney {2} okumaz: {3}; hücreyi boş bırakın",
     "{1}: the test does not read {2}: {3}; leave the cell empty"},
    {"notRead.general",
     "kayıt 1-3 ilk deneyde ve PFIXDR'si 1 ya da 3 olan bir deneyden sonra okunur (sonraki deney "
     "öncekinin değerlerini tutar)",
     "records 1 to 3 are read by the first test and after a test whose PFIXDR is 1 or 3 (a later "
     "test keeps the values before it)"},
    {"notRead.record7", "kayıt 7 yalnız PFIXDR 2 ya da 3 iken okunur",
     "record 7 is read only when PFIXDR is 2 or 3"},
    {"notRead.record8", "kayıt 8 yalnız prizmatik numunede (PPRISM 1) okunur",
     "record 8 is read only for a prismatic specimen (PPRISM 1)"},
    {"book.readingRows", "{1}: NRDG = {2}, ama okumalar sayfasında deney {4} için {3} satır var",
     "{1}: NRDG is {2}, but the readings sheet has {3} rows of test {4}"},
    {"book.noTestAfter",
     "{1}: PFIXDR = {2}: kayıt 1-3 ile başlayan bir deney gelmeli, ama yok",
     "{1}: PFIXDR is {2}: a next test with records 1 to 3 must follow, and there is none"},
    {"book.noTests", "sayfada hiç deney yok", "the sheet holds no test"},
    {"book.titlesOnly", "deney {1}: üç başlık satırı olan ama kayıt 4-6 değerleri olmayan bir satır",
     "test {1}: a row with three title lines and no values of records 4 to 6"},
    {"book.sheetTwice", "hem '{1}' hem '{2}' sayfası var: program yalnız birini okurdu; ötekini silin",
     "both a sheet '{1}' and a sheet '{2}': the program would read only one; delete the other"},
    {"book.missingSheet", "'{1}' (ya da '{2}') sayfası yok", "no sheet '{1}' (or '{2}')"},
    {"book.missingColumn", "{1} sütunu yok", "no column {1}"},
    {"book.unknownColumn", "programın okumadığı bir sütun: '{1}'",
     "a column '{1}' that the program does not read"},
    {"book.repeatedColumn", "ikinci bir {1} sütunu", "a second column {1}"},
    {"book.valueWithoutColumn", "adı olmayan bir sütunda değer", "a value in a column without a name"},
    {"book.meaningRow",
     "sütun adlarının altındaki satır anlamlarını tutar, bu satır sayı tutuyor: bir başlık satırı "
     "eksik",
     "the row under the column names holds their meanings, this one holds numbers: a header row "
     "is missing"},
    {"book.hiddenRow", "gizli bir satır: gösterin ya da silin (değerleri görünmeden çalışırdı)",
     "a hidden row: show it or delete it (its values would run unseen)"},
    {"book.noSuchTest", "deney {1} için bir okuma, ama deneyler sayfasında {2} deney var",
     "a reading of test {1}, and the tests sheet has {2} tests"},
    {"book.badTestNumber", "'{1}' bir deneyin numarası değil", "'{1}' is not the number of a test"},
    {"book.unknownProjectItem", "'{1}' proje sayfasının bir alanı değil",
     "'{1}' is not an item of the project sheet"},
    {"book.notADate", "{1}: '{2}' bir tarih değil (yyyy-aa-gg)", "{1}: '{2}' is not a date (yyyy-mm-dd)"},
    {"book.notADepth", "{1}: '{2}' metre olarak bir derinlik değil", "{1}: '{2}' is not a depth in metres"},
    {"book.notAChoice", "{1}: '{2}' evet ya da hayır değil (boş, evet, e, 1 ya da hayır, h, 0)",
     "{1}: '{2}' is neither yes nor no (empty, yes, y, 1 or no, n, 0)"},
    {"book.formulaNoText", "{1}: metin beklenen yerde değeri olmayan bir formül",
     "{1}: a formula without a value where a text is expected"},
    {"book.booleanNoText", "{1}: metin beklenen yerde bir doğruluk değeri",
     "{1}: a truth value where a text is expected"},
    {"book.unreadable", "'{1}' çalışma kitabı okunamıyor: {2}", "cannot read workbook '{1}': {2}"},
    {"zip.notZip", "bir ZIP kabı değil, ya da kesik", "not a ZIP container, or one cut short"},
    {"zip.broken", "bozuk bir ZIP kabı", "a broken ZIP container"},
    {"zip.unsupported",
     "programın okuyamadığı bir ZIP kabı (şifreli, bölünmüş, ZIP64 ya da bilinmeyen bir sıkıştırma)",
     "a ZIP container the program cannot read (encrypted, split, ZIP64 or an unknown compression)"},
    {"zip.tooLarge", "çok büyük: açıldığında {1} MB'ı aşan üyeler", "too large: members that inflate past {1} MB"},
    {"book.fileTooLarge", "çok büyük: {1} MB'tan büyük bir dosya, bir deney kitabının çok ötesinde",
     "too large: a file of more than {1} MB, far beyond any workbook of tests"},
    {"book.longText", "{1} karakterden uzun bir metin, bir hesap tablosu hücresinin tuttuğundan uzun",
     "a text of more than {1} characters, longer than a cell of a spreadsheet holds"},
    {"book.tooLarge", "çok büyük: {1} MB'tan çok hücre ve metin, bir deney kitabının çok ötesinde",
     "too large: more than {1} MB of cells and text, far beyond any workbook of tests"},
    {"zip.badData", "verisi bozuk bir üye", "a member whose data are damaged"},
    {"zip.missing", "bir üye eksik", "a member is missing"},
    {"xml.doctype", "bir belge türü bildirimi (DTD); bir çalışma kitabında olmaz",
     "a document type declaration (DTD), which a workbook never has"},
    {"xml.entity", "bir varlık bildirimi; bir çalışma kitabında olmaz",
     "an entity declaration, which a workbook never has"},
    {"toDat.lineBreak", "{1}: bir satır sonu, veri kütüğünün bir satırı tutamaz: başlığı tek satıra yazın",
     "{1}: a line break, which a line of a data file cannot hold: write the title on one line"},
    {"toDat.doesNotFit",
     "{1}: {2} için aynı sayıya geri okunan {3} sütunluk bir metin yok: çalışma kitabında yuvarlayın",
     "{1}: {2} has no text of {3} columns that reads back to the same number: round it in the "
     "workbook"},

    // The identity an AGS file needs.
    {"agsNeedsWorkbook",
     "--ags: '{1}' bir veri dosyası: AGS satırlarını anahtarlayacak proje, konum, örnek ya da "
     "numune bilgisi taşımaz; 'kamkes --to-workbook {1} KİTAP.xlsx' ile giriş çalışma kitabı olarak "
     "yazın, proje sayfasını ve deneyler sayfasının kimlik sütunlarını doldurun ve çalışma "
     "kitabıyla çalıştırın",
     "--ags: '{1}' is a data file: it holds no project, location, sample or specimen to key the "
     "AGS rows; write it as an input workbook with 'kamkes --to-workbook {1} BOOK.xlsx', fill in "
     "the project sheet and the identity columns of the tests sheet, and run on the workbook"},
    {"agsIdentityMissing",
     "--ags: '{1}' içindeki kimlik AGS satırlarını anahtarlayamaz: {2}",
     "--ags: the identity in '{1}' cannot key the AGS rows: {2}"},
    {"agsProjectIdBlank",
     "proje kimliği '{1}' ASCII'de boş kalır (AGS dosyası yalnız ASCII tutar): PROJ_ID boş olamaz",
     "the project id '{1}' is blank in ASCII (an AGS file holds ASCII only): PROJ_ID cannot be empty"},
    {"agsBlankInAscii",
     "deney {1}: {2} '{3}' ASCII'de boş kalır (AGS dosyası yalnız ASCII tutar): bir harf ya da "
     "rakam yazın",
     "test {1}: {2} '{3}' is blank in ASCII (an AGS file holds ASCII only): type a letter or a "
     "digit"},
    {"agsNegativeDepth", "deney {1}: {2} '{3}' negatif: derinlik yüzeyden aşağı doğru ölçülür",
     "test {1}: {2} '{3}' is negative: depths are measured downwards from the surface"},
    {"agsSpecimenAboveSample",
     "deney {1}: örnek derinliği {2} m, numunenin üst derinliğinden ({3} m) yukarıda",
     "test {1}: the specimen's depth {2} m is above the top of its sample ({3} m)"},
    {"agsDepthsRoundToOne",
     "deney {1}: {2} '{3}' AGS dosyasında '{4}' olur, deney {5} içindeki '{6}' de öyle: iki "
     "derinlik dosyada bir olurdu",
     "test {1}: {2} '{3}' is '{4}' in the AGS file, as '{6}' of test {5} is: the file would make "
     "the two depths one"},
    {"agsOneIdTwoSamples",
     "deney {1}: numune kimliği '{2}' deney {5} ile aynı ama {3} burada '{4}', orada '{6}': bir "
     "numune kimliği tek bir numuneyi adlandırır (her konumun numunelerini ayrı numaralandırın, "
     "örn. SK-2-1)",
     "test {1}: the sample id '{2}' is that of test {5}, but {3} is '{4}' here and '{6}' there: "
     "a sample id names one sample (number the samples of each location apart, e.g. BH2-1)"},
    {"agsSpecimenTwoDepths",
     "deney {1}: örnek '{2}' burada '{3}' m derinlikte, deney {4} içinde '{5}' m: bir örneğin "
     "tek bir derinliği olur",
     "test {1}: the specimen '{2}' is at '{3}' m here and at '{5}' m in test {4}: a specimen has "
     "one depth"},
    {"agsNoProjectId", "proje kimliği boş", "the project id is empty"},
    {"agsNoLocation", "deney {1}: konum kimliği boş", "test {1}: the location id is empty"},
    {"agsNoLocationAtAll", "hiçbir deneyin konum kimliği yok", "no test has a location id"},
    {"agsBadSampleTop",
     "deney {1}: örneğin üst derinliği '{2}' metre cinsinden bir ondalık sayı değil",
     "test {1}: the depth to the top of the sample '{2}' is not a decimal number of metres"},
    {"agsBadSpecimenDepth",
     "deney {1}: numunenin derinliği '{2}' metre cinsinden bir ondalık sayı değil",
     "test {1}: the depth of the specimen '{2}' is not a decimal number of metres"},
    {"agsSameInAscii",
     "deney {1}: '{2}' ASCII'de '{5}' olur, deney {3} içindeki '{4}' de öyle: AGS dosyasında "
     "ikisi bir olurdu",
     "test {1}: '{2}' is the same in ASCII as '{4}' of test {3} ('{5}'): the AGS file would make "
     "them one"},
    {"agsNotAfterInputError",
     "--ags: '{1}' yazılmadı: bir girdi hatası çalışmayı durdurdu ve bir veri tabanı eksik bir "
     "dosyayı bütün sanabilir",
     "--ags: '{1}' not written: an input error ended the run, and a database could take a part "
     "of the file for the whole"},
    {"agsBadDate", "deney {1}: deney tarihi '{2}' yyyy-aa-gg biçiminde bir tarih değil",
     "test {1}: the date of the test '{2}' is not a date yyyy-mm-dd"},
};

// Read on every call of textOf, systemError and outOfMemory, so a change affects only messages
// built after it. It is a plain global with no synchronisation.
Lang gLanguage = Lang::Tr;

const MessageEntry* find(std::string_view key) {
    // The index is built once, on the first lookup, and C++ runs a function-local static
    // initialiser only once even with concurrent callers. emplace does not replace an existing
    // key, so a key repeated in the table would always find its first row. The views point into
    // the static table.
    static const std::unordered_map<std::string_view, const MessageEntry*> index = [] {
        std::unordered_map<std::string_view, const MessageEntry*> m;
        for (const MessageEntry& e : kMessages) m.emplace(e.key, &e);
        return m;
    }();
    // An unknown key gives nullptr; textOf turns that into the key itself.
    const auto it = index.find(key);
    return it == index.end() ? nullptr : it->second;
}

// Chooses the text column by the current language; any language other than En gets the Turkish
// text.
std::string_view textOf(std::string_view key) {
    const MessageEntry* e = find(key);
    if (!e) return key; // a slip shows as the key; a test holds every key used
    return gLanguage == Lang::En ? e->en : e->tr;
}

// Plain decimal through std::to_string with no digit grouping, so 12345 stays "12345" in both
// languages.
std::string number(long long n) { return std::to_string(n); }

// The text of a field as a message shows it: trimmed of blanks, control characters as \xNN,
// in UTF-8.
std::string shownField(std::string_view text) {
    // Only the space character is trimmed; a tab at either end stays in the text and goes on to
    // quotedText. An empty or all-blank field returns an empty string before any conversion.
    const std::size_t begin = text.find_first_not_of(' ');
    if (begin == std::string_view::npos) return "";
    // The length is last minus first plus one: in "  ab " begin is 2 and the last non-blank is at
    // 3, so two characters are kept.
    return quotedText(text.substr(begin, text.find_last_not_of(' ') - begin + 1));
}

// One column picks the singular key. First 9 and last 16 give "columns 9-16" in English and "sütun
// 9-16" in Turkish.
std::string columns(int first, int last) {
    return first == last ? text("column", {number(first)})
                         : text("columns", {number(first), number(last)});
}

// "THETA (columns 9-16)", "IRSTDX (column 16)".
std::string withColumns(std::string_view field, int first, int last) {
    return std::string(field) + " (" + columns(first, last) + ")";
}

// Field name and value are joined with no blanks, as NAME=value, with the value in
// shortestNumber's form. runTogether, probablyMeant, splitElsewhere and offTrend show their values
// this way.
std::string assignment(std::string_view field, float value) {
    return std::string(field) + "=" + shortestNumber(value);
}

std::string_view sideKey(std::string_view key, int shift, std::string& buf) {
    // A negative shift picks the .left variant; zero or positive picks .right. The returned view
    // looks into buf, so the caller's string must live until the text is filled, as the locals in
    // probablyMeant and splitElsewhere do.
    buf = std::string(key) + (shift < 0 ? ".left" : ".right");
    return buf;
}

// A clock time as the engineer wrote it: 10:05, or hours and minutes when not whole.
std::string clockTime(float hours, float minutes) {
    // The colon form needs whole, non-negative hours below a million and whole minutes from 0 to
    // 99; the bounds keep both int casts in range. NaN fails every comparison, and it goes to the
    // worded clockTime form, as a fraction such as 10.5 hours does. Minutes up to 99 are written
    // as they are, so 10 and 75 give "10:75".
    if (hours == std::trunc(hours) && minutes == std::trunc(minutes) && hours >= 0.0f &&
        hours < 1e6f && minutes >= 0.0f && minutes < 100.0f) {
        const int m = static_cast<int>(minutes);
        // Minutes below 10 get a leading zero and hours are never padded, so 10 and 5 give "10:05"
        // and 7 and 30 give "7:30".
        return std::to_string(static_cast<int>(hours)) + (m < 10 ? ":0" : ":") + std::to_string(m);
    }
    return text("clockTime", {shortestNumber(hours), shortestNumber(minutes)});
}

// Every pair but the last is separated by ", ", and the last pair takes the language's "and":
// three names give "A, B and C", two give "A and B", one comes back alone and none gives an empty
// string.
std::string joinedNames(const std::vector<std::string_view>& names) {
    std::string joined;
    for (std::size_t k = 0; k < names.size(); ++k) {
        if (k > 0) joined += (k + 1 == names.size()) ? text("list.and") : std::string(", ");
        joined += names[k];
    }
    return joined;
}

} // namespace

// Every message built afterwards follows the new language, including the usage and help texts.
void setLanguage(Lang lang) { gLanguage = lang; }
Lang language() { return gLanguage; }

// Exposes the whole table in its written order, for callers that walk every entry and both of its
// texts.
std::span<const MessageEntry> messageCatalogue() { return kMessages; }

// All messages here go through this. An unknown key comes back as the key itself, and since it has
// no placeholders the arguments are dropped. Arguments beyond the ninth can never be used, because
// only {1} to {9} are recognised.
std::string text(std::string_view key, std::initializer_list<std::string_view> args) {
    return fillPlaceholders(textOf(key), args);
}

// Outside text, such as a path, an operand or a cell, is turned into UTF-8 by outsideText and then
// passed to visibleControls. This happens whatever encoding the console or the report uses.
std::string quotedText(std::string_view raw) {
    return visibleControls(outsideText(raw, Encoding::Utf8));
}

std::string systemError(int errnum) {
    struct Known {
        int errnum;
        std::string_view key;
    };
    // The listed errno values take the table's own wording in both languages. The loop returns at
    // the first match, so the order of the rows decides only which row wins if two constants were
    // equal.
    static constexpr Known kKnown[] = {
        {ENOENT, "errno.ENOENT"}, {EACCES, "errno.EACCES"}, {EPERM, "errno.EPERM"},
        {EEXIST, "errno.EEXIST"}, {EISDIR, "errno.EISDIR"}, {ENOTDIR, "errno.ENOTDIR"},
        {ENOSPC, "errno.ENOSPC"}, {EDQUOT, "errno.EDQUOT"}, {EFBIG, "errno.EFBIG"},
        {EROFS, "errno.EROFS"},   {ELOOP, "errno.ELOOP"},   {ENAMETOOLONG, "errno.ENAMETOOLONG"},
        {EIO, "errno.EIO"},       {EMFILE, "errno.EMFILE"}, {ENOMEM, "errno.ENOMEM"},
        {EBUSY, "errno.EBUSY"},   {EXDEV, "errno.EXDEV"},   {EINVAL, "errno.EINVAL"},
        {EPIPE, "errno.EPIPE"},
    };
    for (const Known& k : kKnown) {
        if (k.errnum == errnum) return text(k.key);
    }
    // For an errno outside the list, English takes the C library's strerror text, copied into the
    // returned string at once. Turkish gets the errno.other text with the number in decimal.
    if (gLanguage == Lang::En) return std::strerror(errnum);
    return text("errno.other", {number(errnum)});
}

// Gives the word for one severity, "error" or "warning" in English and "hata" or "uyarı" in
// Turkish.
std::string severityWord(bool error) { return text(error ? "error" : "warning"); }

// Adds the program-name prefix and a newline to the text as it is, so a text that already ends in
// a newline ends up with two.
std::string line(std::string_view text) { return "kamkes: " + std::string(text) + "\n"; }

// The finished line, prefix and newline included, is handed to programText for the console
// encoding enc.
std::string consoleLine(std::string_view text, Encoding enc) {
    return programText(line(text), enc);
}

// Usage first, then the long help, both in the current language. Neither text has placeholders, so
// nothing is filled.
std::string help() { return text("usage") + text("help"); }

// The #error at the top stops any build without KAMKES_VERSION. It has to expand to something that
// std::string's + accepts, such as a string literal.
std::string version() { return std::string("kamkes ") + KAMKES_VERSION + "\n"; }

// The problem line with its prefix, then the usage text, then the pointer to --help on its own
// line. The usage text already ends in a newline, so the three parts stay on separate lines.
std::string usageError(std::string_view problem) {
    return line(problem) + text("usage") + text("tryHelp") + "\n";
}

// The letter is inserted as it is, while unrecognizedOption and ambiguousOption pass the whole
// argument through quotedText.
std::string invalidShortOption(std::string_view letter) {
    return text("invalidShortOption", {letter});
}
std::string unrecognizedOption(std::string_view arg) {
    return text("unrecognizedOption", {quotedText(arg)});
}
std::string ambiguousOption(std::string_view arg) {
    return text("ambiguousOption", {quotedText(arg)});
}
// name is the option without its dashes; the catalogue text writes the "--" itself, as in "option
// '--csv' requires an argument". optionNeedsFolder, optionNeedsFile and optionTakesNoArgument
// follow the same rule.
std::string optionNeedsArgument(std::string_view name) {
    return text("optionNeedsArgument", {name});
}
std::string optionNeedsFolder(std::string_view name) { return text("optionNeedsFolder", {name}); }
std::string optionNeedsFile(std::string_view name) { return text("optionNeedsFile", {name}); }
std::string takesOneDataFile(std::string_view option) {
    return text("takesOneDataFile", {option});
}
// Both option texts are inserted as given, with no quoting: {1} is the option that restricts and
// {2} the one it cannot be combined with.
std::string combinesOnlyWithConsoleOptions(std::string_view option, std::string_view other) {
    return text("combinesOnlyWithConsoleOptions", {option, other});
}
std::string extraOperandAfter(std::string_view option, std::string_view operand) {
    return text("extraOperandAfter", {option, quotedText(operand)});
}
std::string converterNeedsTwoFiles(std::string_view option) {
    return text("converterNeedsTwoFiles", {option});
}
std::string optionTakesNoArgument(std::string_view name) {
    return text("optionTakesNoArgument", {name});
}
std::string invalidLang(std::string_view argument) {
    return text("invalidLang", {quotedText(argument)});
}
// The data file name is quoted; it is the operand after which the output name was due.
std::string missingOutputOperand(std::string_view dataFile) {
    return text("missingOutputOperand", {quotedText(dataFile)});
}
std::string extraOperand(std::string_view operand) {
    return text("extraOperand", {quotedText(operand)});
}
std::string exportsNeedFileNames() { return text("exportsNeedFileNames"); }
// true selects the data-file prompt's text, false the output-file prompt's.
std::string endOfInputAtPrompt(bool dataFile) {
    return text(dataFile ? "endOfInputAtDataPrompt" : "endOfInputAtOutputPrompt");
}

// why is a finished text and is inserted unquoted; only the path goes through quotedText. The file
// functions below treat path and why the same way.
std::string cannotOpenDataFile(const std::string& path, const std::string& why) {
    return text("cannotOpenDataFile", {quotedText(path), why});
}
std::string dataFileIsADirectory(const std::string& path) {
    return text("dataFileIsADirectory", {quotedText(path)});
}
// Two keys: one for a failure after a complete line, one for a failure inside a line. line is
// filled in as a plain decimal, and the Turkish text adds the ordinal dot after it.
std::string readErrorAfterLine(const std::string& file, long line, const std::string& why) {
    return text("readErrorAfterLine", {quotedText(file), number(line), why});
}
std::string readErrorInLine(const std::string& file, long line, const std::string& why) {
    return text("readErrorInLine", {quotedText(file), number(line), why});
}
std::string cannotCreateOutput(const std::string& path, const std::string& why) {
    return text("cannotCreateOutput", {quotedText(path), why});
}
std::string cannotWriteOutput(const std::string& path, const std::string& why) {
    return text("cannotWriteOutput", {quotedText(path), why});
}
std::string cannotWriteConsole() { return text("cannotWriteConsole"); }
// value is the raw text of the environment variable, so it is quoted like a path.
std::string badSourceDateEpoch(std::string_view value) {
    return text("badSourceDateEpoch", {quotedText(value)});
}

// The title and readings records are named by a word and may take a number. Every other record id
// becomes "record N" through the default branch, which returns at once and ignores number.
std::string recordName(const RecordSpec& rec, int number) {
    std::string name;
    switch (rec.id) {
    case RecordId::Title: name = text("titleLine"); break;
    case RecordId::Readings: name = text("readingsRecord"); break;
    default: {
        // Records 1 to 3 and 4 to 8 in the order of the catalogue.
        const int n = rec.id < RecordId::Title ? static_cast<int>(rec.id) + 1
                                               : static_cast<int>(rec.id);
        return text("record", {msg::number(n)});
    }
    }
    // A number of 0 or below leaves the name bare. 0 gives "readings record" and 4 gives "readings
    // record 4".
    if (number > 0) name += ' ' + msg::number(number);
    return name;
}

// Test 3 with readings record 2 gives "test 3, readings record 2" in English.
std::string recordPlace(int test, const RecordSpec& rec, int number) {
    return text("recordPlace", {msg::number(test), recordName(rec, number)});
}

std::string fieldPlace(int test, const RecordSpec& rec, int number, std::string_view field,
                       int first, int last) {
    // Builds the record place first and passes it to the overload below, so the same place text
    // can also be built once and reused by a caller that already holds it.
    return fieldPlace(recordPlace(test, rec, number), field, first, last);
}

std::string fieldPlace(const std::string& place, std::string_view field, int first, int last) {
    // Gives for example "test 3, record 4, THETA (columns 9-16)". The field name goes in unquoted.
    return text("fieldPlace", {place, field, columns(first, last)});
}

// msg::text is spelled out because the parameter named text hides the function. The field's text
// is shown trimmed, so " 1,5 " appears as '1,5'.
std::string notANumber(const std::string& fieldPlace, std::string_view text) {
    return msg::text("notANumber", {fieldPlace, shownField(text)});
}

std::string notANumber(const std::string& fieldPlace, std::string_view text, NumberHint hint,
                       float meant) {
    // The hint's enumerator value indexes this array, so the hints must have the values 0 to 3 in
    // the order comma, letter O, letter l, tab. A new hint needs a new key here.
    static constexpr std::string_view kKeys[] = {"notANumber.comma", "notANumber.letterO",
                                                 "notANumber.letterL", "notANumber.tab"};
    // meant fills {3}. The comma text shows it after "Numbers take a point:", so "1,5" would be
    // followed by 1.5. The tab text has no {3}, so meant is dropped there.
    return msg::text(kKeys[static_cast<std::size_t>(hint)],
                     {fieldPlace, shownField(text), shortestNumber(meant)});
}

std::string endOfFileInReadings(int test, int reading, float nrdg) {
    // reading is the readings record that was due, so reading - 1 lines were found. With NRDG 10
    // and the file ending where record 7 was due, the text says the test has 6 readings lines but
    // NRDG is 10.
    return text("endOfFileInReadings",
                {number(test), number(reading), number(reading - 1), shortestNumber(nrdg)});
}

std::string readingsMiscount(const std::string& nrdgPlace, int test, int counted, float nrdg,
                             long line, bool textAt) {
    return text(textAt ? "readingsMiscount.text" : "readingsMiscount.extra",
                {nrdgPlace, number(test), number(counted), shortestNumber(nrdg),
                 number(textAt ? counted + 1 : line), number(line)});
}

std::string textInRecord(const std::string& place) { return text("textInRecord", {place}); }

std::string resetWithoutJump(const std::string& flagPlace, std::string_view dial, float before,
                             float value) {
    // before and value are the dial's previous and current readings, and the flag's own place
    // leads the message.
    return text("resetWithoutJump",
                {flagPlace, dial, shortestNumber(before), shortestNumber(value)});
}

std::string jumpWithoutReset(const std::string& fieldPlace, std::string_view dial, float before,
                             float value, std::string_view flag) {
    // The place here is the dial field's, and the flag's name comes last as {5}.
    return text("jumpWithoutReset",
                {fieldPlace, dial, shortestNumber(before), shortestNumber(value), flag});
}

std::string offTrend(const std::string& fieldPlace, std::string_view field, float value,
                     float suggested) {
    // fieldPlace already names the field; the assignment repeats it with the value read, and the
    // suggestion follows as a bare number.
    return text("offTrend", {fieldPlace, assignment(field, value), shortestNumber(suggested)});
}

std::string endOfFileAt(int test, const RecordSpec& rec, int number) {
    return text("endOfFileAt", {msg::number(test), recordName(rec, number)});
}

std::string pprismOutOfRange(const std::string& fieldPlace, float pprism) {
    // The flag arrives as the float read from the file and is shown through shortestNumber, not
    // cut to an int, so a fractional entry appears as it was read. pfixdrOutOfRange does the same.
    return text("pprismOutOfRange", {fieldPlace, shortestNumber(pprism)});
}

std::string pfixdrOutOfRange(const std::string& fieldPlace, float pfixdr) {
    return text("pfixdrOutOfRange", {fieldPlace, shortestNumber(pfixdr)});
}

std::string readingsOutOfRange(const std::string& fieldPlace, float nrdg, bool screened, int most) {
    // The lower bound is fixed here, 1 reading for a screened test and 2 for an evaluated one;
    // only the upper bound comes from the caller. Screened with most 50 gives "a screened test
    // needs 1 to 50 readings".
    return text(screened ? "readingsOutOfRange.screened" : "readingsOutOfRange.evaluated",
                {fieldPlace, shortestNumber(nrdg), number(screened ? 1 : 2), number(most)});
}

std::string tooManyTests(int test, int most) {
    // test is the number of the test that goes past the limit, and most is the limit itself.
    return text("tooManyTests", {number(test), number(most)});
}

std::string runTogether(const std::string& place, std::string_view first, int firstFrom,
                        int firstTo, std::string_view second, int secondFrom, int secondTo,
                        std::string_view token, float readFirst, float readSecond) {
    // Each of the two touching fields is named with its columns, token is the raw text across both
    // of them, and readFirst and readSecond are the values the fixed columns gave. Fields A in
    // 9-16 and B in 17-24 give "A (columns 9-16) and B (columns 17-24) run together in '…', read
    // as A=… and B=…".
    return text("runTogether", {place, withColumns(first, firstFrom, firstTo),
                                withColumns(second, secondFrom, secondTo), quotedText(token),
                                assignment(first, readFirst), assignment(second, readSecond)});
}

std::string probablyMeant(std::string_view first, float valueFirst, std::string_view second,
                          float valueSecond, int shift) {
    std::string key;
    // The text starts with "; " and is meant to follow a runTogether message. key lives until text
    // has copied the result, so the view from sideKey stays valid.
    return text(sideKey("probablyMeant", shift, key),
                {assignment(first, valueFirst), assignment(second, valueSecond)});
}

std::string splitElsewhere(std::string_view first, float valueFirst, std::string_view second,
                           float valueSecond, int shift) {
    std::string key;
    // Works like probablyMeant, but the values are what a split one column over would give.
    return text(sideKey("splitElsewhere", shift, key),
                {assignment(first, valueFirst), assignment(second, valueSecond)});
}

std::string blankInside(const std::string& fieldPlace, std::string_view number, float value) {
    // The number's raw text is quoted so that the blank inside it shows; value is what the field
    // read.
    return text("blankInside", {fieldPlace, quotedText(number), shortestNumber(value)});
}

std::string unreadColumns(const std::string& place, int first, int last, std::string_view text) {
    // One column picks the singular key. The two Turkish texts are the same, and in English only
    // the verb differs, "holds" or "hold".
    return msg::text(first == last ? "unreadColumn" : "unreadColumns",
                     {place, columns(first, last), quotedText(text)});
}

std::string lineEndsBefore(const std::string& place, int lastColumn,
                           const std::vector<std::string_view>& fields) {
    // fields lists every field that the short line leaves at 0. One field picks .one ("reads"),
    // more pick .many ("read"), and they are joined as "A, B and C". An empty list takes .many
    // with an empty name.
    return text(fields.size() == 1 ? "lineEndsBefore.one" : "lineEndsBefore.many",
                {place, number(lastColumn), joinedNames(fields)});
}

std::string tooLarge(const std::string& fieldPlace, std::string_view text, float value) {
    // msg::text is spelled out because the parameter text hides the function; value is what the
    // overflowing text turned into as a float.
    return msg::text("tooLarge", {fieldPlace, quotedText(text), shortestNumber(value)});
}

std::string titleTooLong(const std::string& place, int kept, std::string_view cut) {
    // The parameters come as kept then cut, but the text fills cut as {2} and kept as {3}.
    return text("titleTooLong", {place, quotedText(cut), number(kept)});
}

// These warnings need only the place; the reason for NaN or Inf is written into each text.
std::string zeroWidth(const std::string& fieldPlace) { return text("zeroWidth", {fieldPlace}); }
std::string zeroLength(const std::string& fieldPlace) { return text("zeroLength", {fieldPlace}); }
std::string driftRateDivisorZero(const std::string& fieldPlace) {
    return text("driftRateDivisorZero", {fieldPlace});
}
std::string waterContentMinusOne(const std::string& fieldPlace) {
    return text("waterContentMinusOne", {fieldPlace});
}
// Picks the key by comparing quantity with three names; anything other than WATCON, DENSOL or
// DDENSL gets the voids-ratio text, so another quantity would need its own branch.
std::string implausibleValue(const std::string& fieldPlace, std::string_view quantity, float value) {
    const std::string v = shortestNumber(value);
    // For WATCON the value is taken as a percentage and divided by 100 for the suggested fraction:
    // 25 is shown with 0.25 as the meant value.
    if (quantity == "WATCON") return text("implausibleWATCON", {fieldPlace, v, shortestNumber(value / 100.0f)});
    if (quantity == "DENSOL") return text("implausibleDENSOL", {fieldPlace, v});
    if (quantity == "DDENSL") return text("implausibleDDENSL", {fieldPlace, v});
    return text("implausibleVOIDRI", {fieldPlace, v});
}
std::string waterContentZero(const std::string& fieldPlace) {
    return text("waterContentZero", {fieldPlace});
}
std::string noSpecimenMass(const std::string& fieldPlace) {
    return text("noSpecimenMass", {fieldPlace});
}

std::string clockGoesBack(const std::string& place, float hours, float minutes, int before,
                          float hoursBefore, float minutesBefore) {
    // The earlier time comes first in the text although its parameters come last, and before is
    // its readings record. 10:05 at record 6 followed by 9:50 gives "the clock goes back from
    // 10:05 (readings record 6) to 9:50".
    return text("clockGoesBack", {place, clockTime(hoursBefore, minutesBefore), number(before),
                                  clockTime(hours, minutes)});
}

std::string checkStopped(const std::string& file, long line) {
    // The file name is quoted, and the line is a plain decimal.
    return text("checkStopped", {quotedText(file), number(line)});
}

std::string checkStoppedAtCell(const std::string& file, const std::string& where) {
    // Both file and cell reference go in as given, without quotedText.
    return text("checkStoppedAtCell", {file, where});
}

std::string cellIsText(const std::string& place, std::string_view t, bool numeric) {
    // When numeric is true the cell.numericText key is used; otherwise the message is the plain
    // notANumber one for the same place.
    return numeric ? text("cell.numericText", {place, shownField(t)}) : notANumber(place, t);
}
std::string cellIsDate(const std::string& place, std::string_view date) {
    return text("cell.date", {place, date});
}
std::string cellIsBoolean(const std::string& place, std::string_view t) {
    return text("cell.boolean", {place, t});
}
std::string cellIsError(const std::string& place, std::string_view t) {
    return text("cell.error", {place, shownField(t)});
}
std::string cellHasNoValue(const std::string& place) { return text("cell.noValue", {place}); }
// The record is named without a number, and why is inserted as given, for example the text of
// generalRecordsNotRead.
std::string cellNotRead(const std::string& place, const RecordSpec& rec, std::string_view why) {
    return text("cell.notRead", {place, recordName(rec), why});
}
std::string generalRecordsNotRead() { return text("notRead.general"); }
std::string record7NotRead() { return text("notRead.record7"); }
std::string record8NotRead() { return text("notRead.record8"); }
// The placeholders take place, NRDG, rows and test in the order of the arguments; the Turkish text
// puts the test before the row count.
std::string readingRowsDiffer(const std::string& place, int nrdg, int rows, int test) {
    return text("book.readingRows", {place, number(nrdg), number(rows), number(test)});
}
std::string noTestAfter(const std::string& place, float pfixdr) {
    return text("book.noTestAfter", {place, shortestNumber(pfixdr)});
}
std::string noTestRows() { return text("book.noTests"); }
std::string titlesOnlyRow(int test) { return text("book.titlesOnly", {number(test)}); }
// Both sheet names go in unquoted, in the order given; missingSheet below does the same.
std::string sheetTwice(std::string_view tr, std::string_view en) { return text("book.sheetTwice", {tr, en}); }
std::string missingSheet(std::string_view tr, std::string_view en) {
    return text("book.missingSheet", {tr, en});
}
std::string missingColumn(std::string_view name) { return text("book.missingColumn", {name}); }
std::string unknownColumn(std::string_view header) {
    return text("book.unknownColumn", {shownField(header)});
}
std::string repeatedColumn(std::string_view name) { return text("book.repeatedColumn", {name}); }
std::string valueWithoutColumn() { return text("book.valueWithoutColumn"); }
std::string meaningRowHoldsNumbers() { return text("book.meaningRow"); }
std::string hiddenRow() { return text("book.hiddenRow"); }
std::string noSuchTest(int test, int tests) {
    return text("book.noSuchTest", {number(test), number(tests)});
}
std::string badTestNumber(std::string_view t) { return text("book.badTestNumber", {shownField(t)}); }
std::string unknownProjectItem(std::string_view t) {
    return text("book.unknownProjectItem", {shownField(t)});
}
std::string notADate(const std::string& place, std::string_view t) {
    return text("book.notADate", {place, shownField(t)});
}
std::string notADepth(const std::string& place, std::string_view t) {
    return text("book.notADepth", {place, shownField(t)});
}

std::string notAChoice(const std::string& place, std::string_view t) {
    return text("book.notAChoice", {place, shownField(t)});
}
std::string formulaWithoutText(const std::string& place) { return text("book.formulaNoText", {place}); }
std::string booleanWithoutText(const std::string& place) { return text("book.booleanNoText", {place}); }
std::string unreadableWorkbook(const std::string& file, const std::string& why) {
    return text("book.unreadable", {quotedText(file), why});
}
std::string zipProblem(int kind, const std::string& member, std::size_t most) {
    static const char* const kKeys[] = {"zip.notZip", "zip.broken", "zip.unsupported",
                                        "zip.tooLarge", "zip.badData", "zip.missing"};
    // kind indexes the six zip keys in order, and any value outside 0 to 5 falls back to
    // zip.broken. most is passed to every key, but only zip.tooLarge has a placeholder for it.
    const std::string why = text(kind >= 0 && kind < 6 ? kKeys[kind] : "zip.broken",
                                 {number(static_cast<long long>(most))});
    // A non-empty member is added in parentheses, unquoted: "a broken ZIP container (NAME)".
    return member.empty() ? why : why + " (" + member + ")";
}
std::string workbookFileTooLarge(std::size_t most) {
    // most is the limit in megabytes, cast to long long for number; cellTextTooLong and
    // bookTooLarge pass their limits the same way.
    return text("book.fileTooLarge", {number(static_cast<long long>(most))});
}
std::string cellTextTooLong(std::size_t most) {
    return text("book.longText", {number(static_cast<long long>(most))});
}
std::string bookTooLarge(std::size_t most) {
    return text("book.tooLarge", {number(static_cast<long long>(most))});
}
std::string partProblem(const std::string& part, long line, const std::string& what) {
    std::string where = part;
    if (line > 0) {
        where += ':';
        where += number(line);
    }
    return where.empty() ? what : where + ": " + what;
}
std::string xmlDoctype() { return text("xml.doctype"); }
std::string xmlEntity() { return text("xml.entity"); }
std::string titleLineBreak(const std::string& place) { return text("toDat.lineBreak", {place}); }
std::string doesNotFit(const std::string& place, std::string_view t, int width) {
    return text("toDat.doesNotFit", {place, t, number(width)});
}

// Each count picks its own singular or plural key. One error and three warnings give "1 error, 3
// warnings", and zero takes the plural, "0 errors"; the Turkish texts are the same for both forms.
std::string checkSummary(int errors, int warnings) {
    return text(errors == 1 ? "summary.errors.one" : "summary.errors.many", {number(errors)}) +
           ", " +
           text(warnings == 1 ? "summary.warnings.one" : "summary.warnings.many",
                {number(warnings)});
}

std::string lineTooLong(std::size_t limit) {
    // limit is the byte length that a line went past, filled in as a decimal.
    return text("lineTooLong", {number(static_cast<long long>(limit))});
}

// Returns a view into the static table rather than a std::string, so handing back the result needs
// no allocation either.
std::string_view outOfMemory() {
    // Found without the index, which may not have been built: nothing here asks for memory.
    for (const MessageEntry& e : kMessages) {
        if (e.key == "outOfMemory") return gLanguage == Lang::En ? e.en : e.tr;
    }
    // Reached only if the loop finds no outOfMemory row; the literal is the English text.
    return "kamkes: out of memory\n";
}

std::string cannotWrite(const std::string& path, const std::string& why) {
    return text("cannotWrite", {quotedText(path), why});
}
// No placeholders; the empty list leaves the text as it stands.
std::string pdfNeedsChromium() { return text("pdfNeedsChromium", {}); }
std::string pdfBrowserHung(const std::string& path, const std::string& browser) {
    // browser is the program that was run and is quoted like a path. The ten minutes are part of
    // the catalogue text and are not passed in.
    return text("pdfBrowserHung", {quotedText(path), quotedText(browser)});
}
std::string pdfNotPrinted(const std::string& path, const std::string& browser, int status) {
    // status is filled in as a decimal through std::to_string.
    return text("pdfNotPrinted", {quotedText(path), quotedText(browser), std::to_string(status)});
}
std::string cannotCreate(const std::string& path, const std::string& why) {
    return text("cannotCreate", {quotedText(path), why});
}
std::string cannotRemove(const std::string& path, const std::string& why) {
    return text("cannotRemove", {quotedText(path), why});
}
std::string cannotCreateFolder(const std::string& path, const std::string& why) {
    return text("cannotCreateFolder", {quotedText(path), why});
}
std::string folderIsAFile(const std::string& path) {
    return text("folderIsAFile", {quotedText(path)});
}
std::string notAFileName(const std::string& path) {
    return text("notAFileName", {quotedText(path)});
}
std::string namedTwice(const std::string& path, std::string_view first, std::string_view second) {
    // Only the path is quoted; first and second are finished words inserted as they are.
    return text("namedTwice", {quotedText(path), first, second});
}
std::string reportOutput() { return text("reportOutput"); }
std::string exportWritesName(std::string_view option, const std::string& folder) {
    return text("exportWritesName", {option, quotedText(folder)});
}
std::string waitingForFolder(const std::string& folder) { return text("waitingForFolder", {quotedText(folder)}); }
std::string replacedDuringRun() { return text("replacedDuringRun"); }
std::string dataFileRole() { return text("role.dataFile"); }
std::string outputFileRole() { return text("role.outputFile"); }
std::string exportIsKeptFile(const std::string& path, const std::string& role,
                             const std::string& keptName) {
    // Both paths are quoted, and role is a finished word, such as the text of dataFileRole or
    // outputFileRole, inserted unquoted.
    return text("exportIsKeptFile", {quotedText(path), role, quotedText(keptName)});
}

std::string workbookTooLarge() { return text("workbookTooLarge"); }

std::string agsNeedsWorkbook(const std::string& dataFile) {
    return text("agsNeedsWorkbook", {quotedText(dataFile)});
}
std::string agsIdentityMissing(const std::string& input, const std::vector<std::string>& problems) {
    std::string list;
    // The problems are joined with "; " in the given order, with no separator before the first. An
    // empty list leaves the message ending right after its colon.
    for (const auto& p : problems) list += (list.empty() ? "" : "; ") + p;
    return text("agsIdentityMissing", {quotedText(input), list});
}
std::string agsNotAfterInputError(const std::string& path) {
    return text("agsNotAfterInputError", {quotedText(path)});
}
std::string agsNoProjectId() { return text("agsNoProjectId"); }
std::string agsProjectIdBlank(const std::string& id) {
    return text("agsProjectIdBlank", {quotedText(id)});
}
std::string agsBlankInAscii(int test, const std::string& column, const std::string& text) {
    // msg::text is spelled out here and in the AGS functions below because their parameter text
    // hides the function; column goes in unquoted and the value is quoted.
    return msg::text("agsBlankInAscii", {number(test), column, quotedText(text)});
}
std::string agsNegativeDepth(int test, const std::string& column, const std::string& text) {
    return msg::text("agsNegativeDepth", {number(test), column, quotedText(text)});
}
std::string agsSpecimenAboveSample(int test, const std::string& specimen, const std::string& top) {
    return text("agsSpecimenAboveSample", {number(test), quotedText(specimen), quotedText(top)});
}
std::string agsDepthsRoundToOne(int test, const std::string& column, const std::string& text,
                                const std::string& written, int firstTest, const std::string& first) {
    // written is the depth as the AGS file would write it and goes in unquoted. The earlier test
    // and its value come last, and the English text puts {6} before {5}.
    return msg::text("agsDepthsRoundToOne", {number(test), column, quotedText(text), written,
                                             number(firstTest), quotedText(first)});
}
std::string agsOneIdTwoSamples(int test, const std::string& id, const std::string& column,
                               const std::string& value, int firstTest, const std::string& first) {
    // The id and both values are quoted and column is not. {5} is the earlier test and {6} its
    // value for the same column.
    return text("agsOneIdTwoSamples", {number(test), quotedText(id), column, quotedText(value),
                                       number(firstTest), quotedText(first)});
}
std::string agsSpecimenTwoDepths(int test, const std::string& ref, const std::string& depth,
                                 int firstTest, const std::string& first) {
    return text("agsSpecimenTwoDepths", {number(test), quotedText(ref), quotedText(depth),
                                         number(firstTest), quotedText(first)});
}
std::string agsNoLocation(int test) { return text("agsNoLocation", {number(test)}); }
std::string agsNoLocationAtAll() { return text("agsNoLocationAtAll"); }
std::string agsBadDepth(int test, bool sampleTop, const std::string& text) {
    // sampleTop picks the sample-top text; false picks the specimen-depth one, and both take the
    // test and the quoted depth text.
    return msg::text(sampleTop ? "agsBadSampleTop" : "agsBadSpecimenDepth",
                     {number(test), quotedText(text)});
}
std::string agsBadDate(int test, const std::string& text) {
    return msg::text("agsBadDate", {number(test), quotedText(text)});
}
std::string agsSameInAscii(int firstTest, const std::string& first, int test,
                           const std::string& text, const std::string& ascii) {
    // The parameters come earlier test first, but the message fills this test and its text first,
    // then the earlier test and its text, then the ASCII form. English shows that form last, and
    // Turkish shows it in the middle.
    return msg::text("agsSameInAscii", {number(test), quotedText(text), number(firstTest),
                                        quotedText(first), quotedText(ascii)});
}

} // namespace kamkes::msg
