#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace rt {

// Which picture a box shows, as the program carries it: the JPEG built into
// the executable, and the program's own drawing of the same picture at any
// other square size, for screens that show the window at more device pixels
// than the picture has. The model never looks inside either: a display
// decodes or draws what it shows.
struct Picture {
    // The picture at `side` × `side` pixels: 8-bit RGB, rows from the top,
    // 3 bytes a pixel.
    using Drawing = std::vector<std::uint8_t> (*)(int side);

    std::span<const std::uint8_t> jpeg;
    Drawing draw = nullptr;
};
}
