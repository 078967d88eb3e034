#include "ReadableFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace session {

// A folder opens like a file and fails only at the first read.
std::optional<std::string> why_unreadable(std::string const& path, std::ifstream const& file)
{
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored))
        return std::strerror(EISDIR);
    if (!file)
        return std::strerror(errno ? errno : EIO);
    return std::nullopt;
}

}
