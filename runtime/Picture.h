#pragma once

#include <algorithm>
#include <cmath>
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

// The side in device pixels that a picture `own_side` pixels a side takes on
// a screen of that device pixel ratio, one device pixel for each pixel of the
// picture as drawn there. Every display shows the picture at this size, so
// the desktop and the page agree to the pixel. 1e-9 keeps ratios such as
// 1.25 that reach a painter as 1.2499999 on their intended size.
inline int side_at_ratio(int own_side, double device_pixel_ratio)
{
    return std::max(1, static_cast<int>(std::lround(own_side * device_pixel_ratio + 1e-9)));
}

}
