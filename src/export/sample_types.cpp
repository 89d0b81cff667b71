/*
 * Holds the fixed list of sample-type codes, each with an English and a Turkish description, and
 * offers it two ways: the whole list as a read-only span, and a linear search for one code.
 */
#include "export/sample_types.h"

namespace kamkes {
namespace {

// sampleTypes() hands this array out in its own order, so entries stay sorted by code; lookup
// scans every entry and does not depend on the order.
constexpr SampleType kSampleTypes[] = {
    {"AMAL", "Amalgamated sample", "Birleştirilmiş numune"},
    {"B", "Bulk disturbed sample", "Torba (örselenmiş) numune"},
    {"BLK", "Block sample", "Blok numune"},
    {"C", "Core sample", "Karot numunesi"},
    {"CBR", "CBR mould sample", "CBR kalıbı numunesi"},
    {"COMP", "Composite sample - where the sample is made up of material from disparate unrecorded locations, coned and quartered into one composite sample",
     "Karışık numune: kaydı tutulmamış farklı yerlerden alınan malzemenin konileme ve dörtleme ile tek numunede toplanması"},
    {"CONCB", "Concrete Cube", "Beton küp"},
    {"CONCC", "Concrete Core", "Beton karot"},
    {"D", "Small disturbed sample", "Küçük örselenmiş numune"},
    {"ES", "Soil sample for environmental testing", "Çevre deneyleri için zemin numunesi"},
    {"EW", "Water sample for environmental testing", "Çevre deneyleri için su numunesi"},
    {"G", "Gas sample", "Gaz numunesi"},
    {"L", "Liner sample (dynamic)", "Gömlek (liner) numunesi (dinamik)"},
    {"LB", "Large bulk disturbed sample (for earthworks testing)", "Büyük torba örselenmiş numune (toprak işleri deneyleri için)"},
    {"M", "Mazier type sample", "Mazier tipi numune"},
    {"MOS", "Mostap sample", "Mostap numunesi"},
    {"P", "Piston sample", "Pistonlu tüp numunesi"},
    {"SPTLS", "Standard penetration test liner sample", "Standart penetrasyon deneyi gömlek numunesi"},
    {"TW", "Thin walled push in sample", "İnce cidarlı, itilerek alınan tüp numunesi"},
    {"U", "Undisturbed sample - open drive", "Örselenmemiş numune, açık uçlu çakma tüp"},
    {"UT", "Thin wall open drive tube sampler", "İnce cidarlı açık uçlu çakma tüp numunesi"},
    {"W", "Water sample", "Su numunesi"},
};

} // namespace

// The span views an array of static storage, so it and any pointer into it stay valid for the
// whole program.
std::span<const SampleType> sampleTypes() { return kSampleTypes; }

const SampleType* findSampleType(std::string_view code) {
    for (const SampleType& t : kSampleTypes) {
        // Exact, case-sensitive match: "blk" finds nothing, only "BLK" does; with duplicate codes
        // the first one wins.
        if (t.code == code) return &t;
    }
    // An unlisted code, such as one a laboratory typed itself, gives nullptr.
    return nullptr;
}

} // namespace kamkes
