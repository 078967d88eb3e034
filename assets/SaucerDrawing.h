#pragma once

#include <cstdint>
#include <vector>

namespace assets {

// The saucer drawn at `side` × `side` pixels: 8-bit RGB, rows from the top,
// 3 bytes a pixel. At 30 it is the picture assets/alien.jpg was encoded from.
std::vector<std::uint8_t> draw_saucer(int side);

}
