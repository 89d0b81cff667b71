// The laboratory's logo in the page's head: the image file the project sheet names, embedded in
// the page as a data URI (the page fetches nothing).
#pragma once

#include <filesystem>
#include <string>

#include "export/labels.h"

namespace kamkes {

struct Logo {
    std::string uri;     // "data:image/png;base64,..."; empty when there is none
    std::string problem; // why the file named is not shown (a missing file, not an image, ...), in words
};

// The largest logo embedded: a logo is a small picture, and a page holds it whole.
inline constexpr std::size_t kLargestLogo = 2u << 20;

// The logo `named` (as the project sheet writes it), relative to the folder of the input file
// `input` unless absolute. Only a regular file is read, at most kLargestLogo bytes; it must be a
// PNG, JPEG, GIF or SVG image by its content. Nothing named: no logo and no problem.
Logo readLogo(const std::string& named, const std::filesystem::path& input, Lang lang);

} // namespace kamkes
