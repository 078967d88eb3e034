#pragma once

#include <iosfwd>
#include <optional>
#include <string>

namespace session {

// Why a file just opened for reading at `path` cannot be read, as a
// sentence's end ("No such file or directory", "Is a directory"); none when
// it can.
std::optional<std::string> why_unreadable(std::string const& path, std::ifstream const& file);

}
