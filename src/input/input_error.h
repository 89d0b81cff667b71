// An error in the data file (or in the files of the run) that ends the run with exit status 1.
#pragma once

#include <stdexcept>
#include <string>

namespace kamkes {

class InputError : public std::runtime_error {
public:
    explicit InputError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace kamkes
