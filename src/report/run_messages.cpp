/*
 * Builds the texts of the run's file messages by joining the path in single quotes with a fixed
 * phrase and, where one is passed, the reason `why`; each function returns a new string and writes
 * nothing itself.
 */
#include "report/run_messages.h"

namespace kamkes::msg {

std::string cannotWrite(const std::string& path, const std::string& why) {
    return "cannot write '" + path + "': " + why;
}

std::string cannotCreate(const std::string& path, const std::string& why) {
    return "cannot create '" + path + "': " + why;
}

std::string cannotRemove(const std::string& path, const std::string& why) {
    return "cannot remove '" + path + "': " + why;
}

std::string cannotCreateFolder(const std::string& path, const std::string& why) {
    return "cannot create folder '" + path + "': " + why;
}

std::string folderIsAFile(const std::string& path) {
    return "cannot use '" + path + "' as a folder: it is a file";
}

std::string notAFileName(const std::string& path) {
    return "cannot write '" + path + "': not a file name";
}

std::string exportIsKeptFile(const std::string& path, const std::string& role,
                             const std::string& keptName) {
    return "cannot write '" + path + "': it is the " + role + " '" + keptName +
           "' of this run, which is left as it was";
}

std::string lineTooLong(const std::string& file, long line, std::size_t limit) {
    return file + ": line " + std::to_string(line) + ": longer than " + std::to_string(limit) +
           " bytes; no line of a data file is that long";
}

} // namespace kamkes::msg
