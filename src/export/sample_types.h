// The sample types of a specimen's sample as a ground-model database knows them: the codes of the
// AGS 4.1.1 abbreviation list for SAMP_TYPE, each with the dictionary's English description and a
// Turkish one. The input workbook's template offers them as a list, the AGS file describes the
// codes it uses with them. A laboratory may still type a code of its own; the AGS file then
// describes it as the laboratory's.
#pragma once

#include <span>
#include <string_view>

namespace kamkes {

struct SampleType {
    std::string_view code;          // as the AGS file writes it ("BLK")
    std::string_view descriptionEn; // the dictionary's own text
    std::string_view descriptionTr;
};

// Every code of the list, in the dictionary's order (alphabetical).
std::span<const SampleType> sampleTypes();
// The entry of a code, compared exactly (codes are upper case); nullptr when it is not listed.
const SampleType* findSampleType(std::string_view code);

} // namespace kamkes
