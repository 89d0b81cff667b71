// Texts of the messages about the files of a run that go to standard error (without the leading
// "kamkes: " and the line end), kept together in one place.
#pragma once

#include <string>

namespace kamkes::msg {

// One line written as it is when memory runs out anywhere in the run.
inline constexpr char kOutOfMemory[] = "kamkes: out of memory\n";

std::string cannotWrite(const std::string& path, const std::string& why);
std::string cannotCreate(const std::string& path, const std::string& why);
std::string cannotRemove(const std::string& path, const std::string& why);
std::string cannotCreateFolder(const std::string& path, const std::string& why);
std::string folderIsAFile(const std::string& path);
std::string notAFileName(const std::string& path);
// An export whose target is the run's data file or report (`role` "data file" or "output file").
std::string exportIsKeptFile(const std::string& path, const std::string& role,
                             const std::string& keptName);
// A data-file line longer than the bound (`limit` bytes).
std::string lineTooLong(const std::string& file, long line, std::size_t limit);

} // namespace kamkes::msg
