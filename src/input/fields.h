// Reading fixed-column fields out of one line of the data file.
#pragma once

#include <initializer_list>
#include <string>

#include "input/data_file.h"

namespace kamkes {

// Reads the next line of the data file as the named record; the end of the file there is an error.
std::string readRecordLine(DataFile& file, const std::string& what);

// The number in columns [col, col + width) (1-based) of a line read from the file; field is the
// field's number for the message when the text is not a number.
float readField(const DataFile& file, const std::string& line, int col, int width, int field);

// A parameter record: nine fields of 8 columns in columns 1-72; a null target skips its field.
void readParameterRecord(DataFile& file, const std::string& what,
                         std::initializer_list<float*> targets);

} // namespace kamkes
