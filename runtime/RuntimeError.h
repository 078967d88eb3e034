#pragma once

#include <stdexcept>
#include <string>

namespace rt {

// The game's own failures (a caption that is not a number, an overflow). Raised exactly where a step fails and
// caught once, by the program's dispatcher, which ends the program with the
// message.
class RuntimeError : public std::runtime_error {
public:
    explicit RuntimeError(const std::string& message)
        : std::runtime_error(message)
    {
    }
};

}
