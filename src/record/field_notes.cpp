#include "record/field_notes.h"

#include <array>

namespace kamkes {
namespace {

// Name, unit (as the exports name units: "der", "bölüm", ...; empty: a code or a ratio), meaning
// in Turkish, meaning in English.
constexpr FieldNote kNotes[] = {
    // Record 1
    {"PDATCH", "kod", "> 0: yalnız okumalar denetlenir, değerlendirme yok", "> 0: readings only screened, no evaluation"},
    {"PAROUT", "kod", "çizelgeler: 0 hepsi (+moment denetimleri), 6 özet+4, 7 özet, 8 yok", "tables: 0 all (+moment checks), 6 summary+4, 7 summary, 8 none"},
    {"PARREG", "kod", "zarf seçeneği: > 0 toplanır; 4, 5 logaritmalarla da; 2: GS 2.7", "envelope option: > 0 collected; 4, 5 also on logarithms; 2: GS 2.7"},
    {"WQ", "kg", "yanal yük düzeneğinin ağırlığı; 0: yanal yük yok", "weight of the lateral-load device; 0: no lateral load"},
    {"TYPQDV", "kod", "yanal yük düzeneğinin türü (0 ya da 0 değil)", "type of lateral-load device (0 or not 0)"},
    {"PPRISM", "kod", "1: kutuda prizmatik örnek (kayıt 8), 0: yerinde kama", "1: prismatic specimen in a box (record 8), 0: in-situ wedge"},
    {"POISNR", "oran", "Poisson oranı (boş: 0.3)", "Poisson's ratio (blank: 0.3)"},
    // Record 2
    {"TKNESS", "cm", "örnek koordinatlarına eklenen kalınlık (≤ 0: 1)", "thickness added to the specimen coordinates (≤ 0: 1)"},
    {"TLP1MN", "cm", "XPBAS1 ve XPBAS2'deki yatay uzaklık", "horizontal distance in XPBAS1 and XPBAS2"},
    {"WLP", "kg", "kuvvet dengesindeki ağırlık (WBC ve W ile)", "weight in the force balance (with WBC and W)"},
    {"WBC", "kg", "kuvvet ve moment dengelerindeki ağırlık", "weight in the force and moment balances"},
    {"FRCOEF", "oran", "sürtünme katsayısı", "friction coefficient"},
    {"DBPI", "cm", "P yük çizgisinin koordinatındaki yatay uzaklık", "horizontal distance in the load line of P"},
    {"DENSOL", "g/cc", "zeminin birim hacim kütlesi", "density of the soil"},
    {"APG", "", "basınç göstergesinin sıfır okuması", "zero reading of the pressure gauge"},
    {"DPG", "", "basınç göstergesinin çarpanı (kg / gösterge birimi)", "factor of the pressure gauge (kg per gauge unit)"},
    // Record 3
    {"WHJ", "kg", "RMV terimindeki ağırlık (≤ 0: 10.44)", "weight in the RMV term (≤ 0: 10.44)"},
    {"DSB", "cm", "P yük çizgisinin koordinatındaki yatay uzaklık (≤ 0: 1.2)", "horizontal distance in the load line of P (≤ 0: 1.2)"},
    {"CONDX", "cm/bölüm", "DXABS saatinin sabiti (0: 0.001)", "dial constant of DXABS (0: 0.001)"},
    {"CONDY", "cm/bölüm", "DY1ABS saatinin sabiti (0: 0.001)", "dial constant of DY1ABS (0: 0.001)"},
    {"CONYMP", "cm/bölüm", "DTMLP2 saatinin sabiti (0: 0.001)", "dial constant of DTMLP2 (0: 0.001)"},
    {"CONRPB", "cm/bölüm", "DRPB saatinin sabiti (0: 0.001)", "dial constant of DRPB (0: 0.001)"},
    {"HTQPRP", "cm", "yanal yük geometrisindeki yükseklik", "height in the lateral-load geometry"},
    {"PRCONQ", "kg/bölüm", "yanal yük halkasının sabiti", "constant of the lateral-load proving ring"},
    {"DIVPRQ", "cm/bölüm", "yanal yük halkasının bölüm başına sehimi (0: 0.000254)", "deflection of the lateral-load ring per division (0: 0.000254)"},
    // Title lines
    {"TITLE", "", "başlık satırı (ilk 80 karakter raporda)", "title line (the report keeps 80 characters)"},
    // Record 4
    {"ALFN", "der", "kama açısı α", "wedge angle α"},
    {"THETA", "der", "P yükünün eğimi θ", "inclination θ of the load P"},
    {"L", "cm", "kesme düzleminin uzunluğu", "length of the shear plane"},
    {"B", "cm", "kesme düzleminin genişliği", "width of the shear plane"},
    {"A", "bölüm", "yük halkasının başlangıçtaki sıfır okuması", "zero reading of the load ring at the start"},
    {"D", "kg/bölüm", "yük halkasının çarpanı", "factor of the load ring"},
    {"HTLC", "cm", "RMV terimindeki yükseklik", "height in the RMV term"},
    {"WLC", "kg", "RMV terimindeki ağırlık", "weight in the RMV term"},
    {"WEXTRA", "kg", "hareketli parçadaki ek ağırlık", "additional weight on the moving part"},
    // Record 5
    {"DETMDM", "cm", "WEXTRA'nın yatay kaçıklığı", "horizontal offset of WEXTRA"},
    {"DELYPI", "cm", "DELYP'nin temel değeri", "base value of DELYP"},
    {"VPTI", "cm", "DEVVPI moment denetiminin düşey uzaklığı", "vertical distance of the DEVVPI moment check"},
    {"D1", "cm", "UBAR ve VBAR kinematiğindeki uzaklık", "distance in the kinematics of UBAR and VBAR"},
    {"D2", "cm", "UBAR ve VBAR kinematiğindeki uzaklık", "distance in the kinematics of UBAR and VBAR"},
    {"D3", "cm", "P yük çizgisinde DXABS'e eklenen uzaklık", "distance added to DXABS in the load line of P"},
    {"TO", "dak", "ilk okumanın zamanı", "time of the first reading"},
    {"ZEROF", "bölüm", "yük halkasının deney sonundaki sıfır okuması", "zero reading of the load ring at the end"},
    {"DH", "cm", "yerinde kamanın tabanının kısaltıldığı yatay uzunluk; 0: yok", "horizontal length the base of an in-situ wedge is shortened by; 0: none"},
    // Record 6
    {"PARFPL", "kod", "kırılma düzlemi seçeneği: 0 değil: gerçek düzlem", "failure-plane option: not 0: real plane"},
    {"NRDG", "sayı", "okuma sayısı, 1-40 (değerlendirilen deneyde en az 2)", "number of readings, 1-40 (at least 2 when evaluated)"},
    {"PFIXDR", "kod", "2, 3: kayıt 7 var; 1, 3: sonraki deney kayıt 1-3 ile başlar", "2, 3: record 7 follows; 1, 3: the next test brings records 1-3"},
    {"XSBTPQ", "cm", "yanal yük düzeneği dayanağının yatay koordinatı", "horizontal coordinate of the lateral-load support"},
    {"YSBTPQ", "cm", "yanal yük düzeneği dayanağının düşey koordinatı", "vertical coordinate of the lateral-load support"},
    {"ANPQIN", "der", "yanal yük çizgisinin başlangıç açısı", "starting angle of the lateral-load line"},
    {"RODNUM", "kod", "çubuk türü 1-4", "rod type 1 to 4"},
    {"SPRCON", "kg/cm", "yanal yük düzeneğinin yay sabiti", "spring constant of the lateral-load device"},
    {"CONDES", "cm/bölüm", "DEFSUP saatinin sabiti", "dial constant of DEFSUP"},
    // Record 7
    {"WBOX", "kg", "hareketli kutunun ya da parçanın ağırlığı; 0: çizelgelerden", "weight of the moving box or part; 0: from the tables"},
    {"X1C", "cm", "WBOX ağırlık merkezinin yatay koordinatı", "horizontal coordinate of the centroid of WBOX"},
    {"Y1C", "cm", "WBOX ağırlık merkezinin düşey koordinatı", "vertical coordinate of the centroid of WBOX"},
    {"XBARQT", "cm", "yanal yük çizgisinin yatay kaçıklığı", "horizontal offset of the lateral-load line"},
    {"YBARQT", "cm", "yanal yük çizgisinin düşey kaçıklığı", "vertical offset of the lateral-load line"},
    {"DIAROD", "cm", "çubuk çapı; 0: çubuk çizelgesinden", "rod diameter; 0: from the rod table"},
    {"HTROD", "cm", "çubuk yüksekliği", "rod height"},
    {"CGDISR", "cm", "çubuğun ağırlık merkezinin uzaklığı", "distance of the rod's centre of gravity"},
    // Record 8
    {"HTIPWM", "cm", "iki uç bloğun her birinin genişliği (≤ 0: 5)", "width of each end block (≤ 0: 5)"},
    {"AMLP1L", "cm", "DELYP ve YSBTPQ'dan çıkarılan kaçıklık", "offset subtracted from DELYP and YSBTPQ"},
    {"WTSPEC", "kg", "örneğin kütlesi", "mass of the specimen"},
    {"WATCON", "oran", "su içeriği (kesir)", "water content (a fraction)"},
    {"GS", "oran", "dane birim hacim ağırlığı (0: kabul edilir)", "specific gravity of the solids (0: assumed)"},
    {"CLRNCE", "cm", "kalıp yarıları arasındaki açıklık", "clearance between the mould halves"},
    {"EXTASC", "cm", "yalnız yazdırılır", "only echoed"},
    {"WTFLOW", "kg", "yalnız yazdırılır", "only echoed"},
    {"PGT45D", "kod", "1: kutu ve örneğin birinci geometrisi", "1: the first geometry of box and specimen"},
    // Readings record
    {"TIMHRS", "saat", "okuma saatinin saati (boş: bir öncekinin saati)", "hour of the reading's clock time (blank: the hour before)"},
    {"TIMMIN", "dak", "okuma saatinin dakikası", "minutes of the reading's clock time"},
    {"IRMVOF", "kod", "1 ya da fazlası: bu okumada RMV terimi yok", "1 or more: no RMV term at this reading"},
    {"DXABS", "bölüm", "DXABS saatinin okuması", "reading of the DXABS dial"},
    {"IRSTDX", "kod", "1: DXABS saati bu okumada sıfırlandı", "1: the DXABS dial was reset at this reading"},
    {"DY1ABS", "bölüm", "DY1ABS saatinin okuması", "reading of the DY1ABS dial"},
    {"IRSTDY", "kod", "1: DY1ABS saati sıfırlandı", "1: the DY1ABS dial was reset"},
    {"DTMLP2", "bölüm", "DTMLP2 saatinin okuması", "reading of the DTMLP2 dial"},
    {"IRSTTM", "kod", "1: DTMLP2 saati sıfırlandı", "1: the DTMLP2 dial was reset"},
    {"DRPB", "bölüm", "DRPB saatinin okuması", "reading of the DRPB dial"},
    {"IRSTRP", "kod", "1: DRPB saati sıfırlandı", "1: the DRPB dial was reset"},
    {"PRDG", "bölüm", "P yük halkasının okuması", "reading of the load ring of P"},
    {"IPARFL", "sayı", "okumanın kırılma düzlemi işareti", "failure-plane flag of the reading"},
    {"QRDG", "bölüm", "yanal yük halkasının okuması; 0: yok", "reading of the lateral-load ring; 0: none"},
    {"DEFSUP", "bölüm", "yanal yük dayanağının deformasyonu (CONDES bölümü)", "deformation of the lateral-load support (divisions of CONDES)"},
    {"PGRDG", "", "basınç göstergesinin okuması; 0: yok", "reading of the pressure gauge; 0: none"},
    {"GRADQ", "der", "okumada ölçülen yanal yük açısı (yalnız yazdırılır)", "angle of the lateral load measured at the reading (only reported)"},
};

} // namespace

const FieldNote* fieldNote(std::string_view name) {
    for (const FieldNote& n : kNotes) {
        if (name == n.name) return &n;
    }
    return nullptr;
}

std::span<const FieldNote> fieldNotes() { return kNotes; }

} // namespace kamkes
