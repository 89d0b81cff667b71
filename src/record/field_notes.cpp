/*
 * Keeps one constant table of field notes, each with the field's name, its unit as the exports
 * write it, and its meaning in Turkish and in English. fieldNote finds one note by name and
 * fieldNotes hands out the whole table. Entries follow records 1 to 3, the title line, records 4
 * to 8 and then the readings record, and each name appears once. The names match those of the
 * entry rules, but the identity columns and the readings sheet's test number have rules and no
 * notes, so a lookup of "col.test" here returns nullptr. Returned pointers point into static
 * storage and never change.
 */
#include "record/field_notes.h"

#include <array>

namespace kamkes {
namespace {

// Name, unit (as the exports name units: "der", "bölüm", ...; empty: a code or a ratio), meaning
// in Turkish, meaning in English.
constexpr FieldNote kNotes[] = {
    // Record 1
    {"PDATCH", "kod", "değerlendirilsin mi, yalnız okumalar mı denetlensin", "evaluate the test, or only screen its readings"},
    {"PAROUT", "kod", "raporun basacağı çizelgeler", "the tables the report prints"},
    {"PARREG", "kod", "deneyin kırılma zarflarına katılması", "whether the test enters the failure envelopes"},
    {"WQ", "kg", "yanal yük düzeneğinin (halka, çubuk) ağırlığı; yanal yük yoksa 0", "weight of the lateral-load device (ring and rod); 0 when there is no lateral load"},
    {"TYPQDV", "kod", "yanal yük düzeneğinin türü", "kind of lateral-load device"},
    {"PPRISM", "kod", "deneyin türü", "kind of test"},
    {"POISNR", "oran", "zeminin Poisson oranı", "Poisson's ratio of the soil"},
    // Record 2
    {"TKNESS", "cm", "kutunun (kalıbın) duvar kalınlığı", "wall thickness of the box (mould)"},
    {"TLP1MN", "cm", "yükleme plakasının kalınlığı", "thickness of the loading plate"},
    {"WLP", "kg", "yükleme plakasının ağırlığı", "weight of the loading plate"},
    {"WBC", "kg", "hareketli bloğa oturan yük başlığının ağırlığı", "weight of the loading cap that bears on the moving block"},
    {"FRCOEF", "oran", "yükleme düzeneğinin kızağındaki sürtünme katsayısı", "friction coefficient of the loading assembly's slide"},
    {"DBPI", "cm", "yük halkasının ekseninden yükleme plakasına yatay uzaklık", "horizontal distance from the load ring's axis to the loading plate"},
    {"DENSOL", "g/cc", "zeminin doğal birim hacim kütlesi (yerinde kama)", "bulk density of the soil (in-situ wedge)"},
    {"APG", "", "basınç göstergesinin yüksüz okuması", "reading of the pressure gauge without load"},
    {"DPG", "", "basınç göstergesinin bir birimine düşen yük", "load per unit of the pressure gauge"},
    // Record 3
    {"WHJ", "kg", "hidrolik krikonun ağırlığı", "weight of the hydraulic jack"},
    {"DSB", "cm", "krikonun dayandığı noktadan yük halkasına yatay uzaklık", "horizontal distance from the jack's support to the load ring"},
    {"CONDX", "cm/bölüm", "yatay yer değiştirme saatinin (DXABS) bir bölümü", "one division of the horizontal displacement dial (DXABS)"},
    {"CONDY", "cm/bölüm", "düşey yer değiştirme saatinin (DY1ABS) bir bölümü", "one division of the vertical displacement dial (DY1ABS)"},
    {"CONYMP", "cm/bölüm", "ikinci düşey saatin (DTMLP2) bir bölümü", "one division of the second vertical dial (DTMLP2)"},
    {"CONRPB", "cm/bölüm", "üçüncü düşey saatin (DRPB) bir bölümü", "one division of the third vertical dial (DRPB)"},
    {"HTQPRP", "cm", "yanal yük halkasının yüksekliği", "height of the lateral-load proving ring"},
    {"PRCONQ", "kg/bölüm", "yanal yük halkasının bir bölümüne düşen yük", "load per division of the lateral-load proving ring"},
    {"DIVPRQ", "cm/bölüm", "yanal yük halkasının bir bölümüne düşen kısalma", "shortening of the lateral-load ring per division"},
    // Title lines
    {"TITLE", "", "deneyin adı, yeri, tarihi: raporda aynen yazılır", "the test's name, place, date: printed in the report as written"},
    // Record 4
    {"ALFN", "der", "kesme düzleminin yatayla yaptığı açı α", "angle α of the shear plane to the horizontal"},
    {"THETA", "der", "P yükünün yatayla yaptığı açı θ (aşağı doğru eksi)", "angle θ of the load P to the horizontal (downwards negative)"},
    {"L", "cm", "kesme düzleminin eğim yönündeki uzunluğu", "length of the shear plane along its slope"},
    {"B", "cm", "kesme düzleminin genişliği", "width of the shear plane"},
    {"A", "bölüm", "deney başında yük halkasının yüksüz okuması", "reading of the load ring without load at the start"},
    {"D", "kg/bölüm", "yük halkasının bir bölümüne düşen yük", "load per division of the load ring"},
    {"HTLC", "cm", "yük halkasının yüksekliği", "height of the load ring"},
    {"WLC", "kg", "yük halkasının ağırlığı", "weight of the load ring"},
    {"WEXTRA", "kg", "hareketli bloğa konan ek ağırlık", "additional weight placed on the moving block"},
    // Record 5
    {"DETMDM", "cm", "ek ağırlığın ağırlık merkezinin yatay kaçıklığı", "horizontal offset of the additional weight's centre"},
    {"DELYPI", "cm", "ikinci düşey saatin (DTMLP2) kesme düzleminden yüksekliği", "height of the second vertical dial (DTMLP2) above the shear plane"},
    {"VPTI", "cm", "moment denetiminde düşey yükün kesme düzleminden yüksekliği", "height above the shear plane of the vertical load in the moment check"},
    {"D1", "cm", "düşey saatin (DY1ABS) ucundan bloğun ön yüzüne yatay uzaklık", "horizontal distance from the vertical dial's (DY1ABS) tip to the block's front face"},
    {"D2", "cm", "iki düşey saat arasındaki yatay uzaklık", "horizontal distance between the two vertical dials"},
    {"D3", "cm", "yatay saatin (DXABS) ucundan kriko eksenine uzaklık", "distance from the horizontal dial's (DXABS) tip to the jack's axis"},
    {"TO", "dak", "yükleme başından ilk okumaya geçen süre", "time from the start of loading to the first reading"},
    {"ZEROF", "bölüm", "deney sonunda yük halkasının yüksüz okuması", "reading of the load ring without load at the end"},
    {"DH", "cm", "yerinde kamanın tabanının kısaltıldığı yatay uzunluk; kısaltılmadıysa 0", "horizontal length the base of an in-situ wedge was shortened by; 0 when not"},
    // Record 6
    {"PARFPL", "kod", "gerçek kesme düzleminde de değerlendirilsin mi", "evaluate on the real shear plane too"},
    {"NRDG", "sayı", "okuma sayısı: 'okumalar' sayfasında bu deneyin satır sayısı", "number of readings: the test's rows on the readings sheet"},
    {"PFIXDR", "kod", "kayıt 7'nin ve sonraki deneyin genel değerlerinin seçimi", "whether record 7 follows and the next test brings general values"},
    {"XSBTPQ", "cm", "yanal yük düzeneğinin dayanak noktasının yatay konumu", "horizontal position of the lateral-load device's support point"},
    {"YSBTPQ", "cm", "yanal yük düzeneğinin dayanak noktasının düşey konumu", "vertical position of the lateral-load device's support point"},
    {"ANPQIN", "der", "yanal yükün deney başındaki yatayla açısı", "angle of the lateral load to the horizontal at the start"},
    {"RODNUM", "kod", "yanal yük çubuğunun türü", "type of the lateral-load rod"},
    {"SPRCON", "kg/cm", "yanal yük düzeneğinin yayının sertliği", "stiffness of the lateral-load device's spring"},
    {"CONDES", "cm/bölüm", "dayanak saatinin (DEFSUP) bir bölümü", "one division of the support's dial (DEFSUP)"},
    // Record 7
    {"WBOX", "kg", "hareketli kutunun (ya da bloğun) ağırlığı; 0: kutu çizelgesinden", "weight of the moving box (or block); 0: from the box tables"},
    {"X1C", "cm", "hareketli kutunun ağırlık merkezinin yatay konumu", "horizontal position of the moving box's centre of gravity"},
    {"Y1C", "cm", "hareketli kutunun ağırlık merkezinin düşey konumu", "vertical position of the moving box's centre of gravity"},
    {"XBARQT", "cm", "yanal yükün bloğa bağlandığı noktanın yatay kaçıklığı", "horizontal offset of the point where the lateral load acts on the block"},
    {"YBARQT", "cm", "yanal yükün bloğa bağlandığı noktanın düşey kaçıklığı", "vertical offset of the point where the lateral load acts on the block"},
    {"DIAROD", "cm", "yanal yük çubuğunun çapı; 0: çubuk çizelgesinden", "diameter of the lateral-load rod; 0: from the rod table"},
    {"HTROD", "cm", "yanal yük çubuğunun boyu", "length of the lateral-load rod"},
    {"CGDISR", "cm", "çubuğun ağırlık merkezinin ucuna uzaklığı", "distance of the rod's centre of gravity from its end"},
    // Record 8
    {"HTIPWM", "cm", "prizmanın iki uç bloğundan her birinin genişliği", "width of each of the prism's two end blocks"},
    {"AMLP1L", "cm", "kalıbın alt yarısının kesme düzleminden taşan yüksekliği", "height by which the mould's lower half stands above the shear plane"},
    {"WTSPEC", "kg", "örneğin kütlesi (yaş)", "mass of the specimen (moist)"},
    {"WATCON", "oran", "su içeriği, kesir olarak: %25,7 için 0,257", "water content as a fraction: 0.257 for 25.7 %"},
    {"GS", "oran", "dane özgül ağırlığı; 0: kabul edilir (2,65 ya da 2,70)", "specific gravity of the soil grains; 0: assumed (2.65 or 2.70)"},
    {"CLRNCE", "cm", "kalıbın iki yarısı arasındaki açıklık", "clearance between the mould's two halves"},
    {"EXTASC", "cm", "raporda yalnız yazdırılan ek ölçü", "an extra measure the report only prints"},
    {"WTFLOW", "kg", "raporda yalnız yazdırılan ek ağırlık", "an extra weight the report only prints"},
    {"PGT45D", "kod", "kutunun ve örneğin geometrisi", "geometry of the box and specimen"},
    // Readings record
    {"TIMHRS", "saat", "okuma saatinin saati (boş: bir önceki okumanınki)", "hour of the reading's clock time (blank: that of the reading before)"},
    {"TIMMIN", "dak", "okuma saatinin dakikası", "minutes of the reading's clock time"},
    {"IRMVOF", "kod", "bu okumada yükleme düzeneği bloktan ayrıldı mı", "whether the loading assembly was off the block at this reading"},
    {"DXABS", "bölüm", "yatay yer değiştirme saatinin okuması", "reading of the horizontal displacement dial"},
    {"IRSTDX", "kod", "yatay saat bu okumada sıfırlandı mı", "whether the horizontal dial was reset at this reading"},
    {"DY1ABS", "bölüm", "düşey yer değiştirme saatinin okuması", "reading of the vertical displacement dial"},
    {"IRSTDY", "kod", "düşey saat bu okumada sıfırlandı mı", "whether the vertical dial was reset at this reading"},
    {"DTMLP2", "bölüm", "ikinci düşey saatin okuması", "reading of the second vertical dial"},
    {"IRSTTM", "kod", "ikinci düşey saat bu okumada sıfırlandı mı", "whether the second vertical dial was reset at this reading"},
    {"DRPB", "bölüm", "üçüncü düşey saatin okuması", "reading of the third vertical dial"},
    {"IRSTRP", "kod", "üçüncü düşey saat bu okumada sıfırlandı mı", "whether the third vertical dial was reset at this reading"},
    {"PRDG", "bölüm", "yük halkasının okuması", "reading of the load ring"},
    {"IPARFL", "sayı", "okuma kırılma düzleminin oluştuğu andan sonra mı", "whether the reading comes after the failure plane formed"},
    {"QRDG", "bölüm", "yanal yük halkasının okuması; yanal yük yoksa 0", "reading of the lateral-load ring; 0 when none"},
    {"DEFSUP", "bölüm", "yanal yük dayanağının saat okuması", "dial reading of the lateral-load support"},
    {"PGRDG", "", "basınç göstergesinin okuması; yoksa 0", "reading of the pressure gauge; 0 when none"},
    {"GRADQ", "der", "okumada ölçülen yanal yük açısı (yalnız yazdırılır)", "angle of the lateral load measured at the reading (only printed)"},
};

} // namespace

// A linear search from the first note to the last, comparing each name exactly: the string_view
// comparison checks length and bytes, so "D" finds only its own note and never "D1", "D2" or "D3",
// and a lowercase "alfn" finds nothing. Because each name is unique, the first match is the only
// one, and the table's order affects only how many comparisons are made; a missing name is
// compared against every note before the search gives up.
const FieldNote* fieldNote(std::string_view name) {
    // Iterating by reference yields the address of the table's own entry rather than of a loop
    // copy, so the pointer returned below stays valid after the call.
    for (const FieldNote& n : kNotes) {
        // n.name is a C string, so its length is measured before the bytes are compared; each
        // entry must therefore end in a null byte, which its string literal provides.
        if (name == n.name) return &n;
    }
    // Not finding a name is an ordinary outcome, as for "col.id.operator", which has an entry rule
    // but no note; a caller must check for nullptr before reading the note.
    return nullptr;
}

// The whole table in declaration order, its size fixed by the array. A listing built from it puts
// TITLE between records 3 and 4, whereas entryRules puts it after the identity columns, so the two
// spans cannot be walked in step by index. Each note holds a single unit word beside its two
// meanings. Units pair up across notes: a constant in cm/bölüm beside a reading in bölüm, as CONDX
// beside DXABS, gives centimetres.
std::span<const FieldNote> fieldNotes() { return kNotes; }

} // namespace kamkes
