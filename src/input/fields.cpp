#include "input/fields.h"

#include "input/input_error.h"
#include "input/number.h"

namespace kamkes {

std::string readRecordLine(DataFile& file, const std::string& what) {
    std::string line;
    if (!file.next(line)) {
        throw InputError(file.name() + ": line " + std::to_string(file.line() + 1) +
                         ": end of file where " + what + " was expected");
    }
    return line;
}

float readField(const DataFile& file, const std::string& line, int col, int width, int field) {
    const std::size_t start = static_cast<std::size_t>(col - 1);
    std::string text;
    if (start < line.size()) text = line.substr(start, static_cast<std::size_t>(width));
    const auto value = parseNumber(text);
    if (!value) {
        std::string shown;
        for (char c : text) {
            const auto u = static_cast<unsigned char>(c);
            if (u < 0x20 || u == 0x7F) {
                static const char hex[] = "0123456789ABCDEF";
                shown += "\\x";
                shown += hex[u >> 4];
                shown += hex[u & 0xF];
            } else {
                shown += c;
            }
        }
        throw InputError(file.name() + ": line " + std::to_string(file.line()) + ", field " +
                         std::to_string(field) + " (columns " + std::to_string(col) + "-" +
                         std::to_string(col + width - 1) + "): '" + shown + "' is not a number");
    }
    return *value;
}

void readParameterRecord(DataFile& file, const std::string& what,
                         std::initializer_list<float*> targets) {
    const std::string line = readRecordLine(file, what);
    int field = 1;
    for (float* target : targets) {
        if (target != nullptr) *target = readField(file, line, 1 + 8 * (field - 1), 8, field);
        ++field;
    }
}

} // namespace kamkes
