#pragma once

#include <cstddef>
#include <optional>
#include <span>

namespace session {

// Where a script's bytes come from, a piece at a time: a file or a standard
// stream (StreamSource), or the slices of a file the page's recordings'
// reader is handed. A reader that needs no C++ streams links none.
class ByteSource {
public:
    virtual ~ByteSource() = default;

    // Fills the start of `into` with the next bytes and returns how many it
    // filled, 0 at the end; none when the bytes cannot be read (a folder, a
    // disk error).
    virtual std::optional<std::size_t> read(std::span<char> into) = 0;
};

}
