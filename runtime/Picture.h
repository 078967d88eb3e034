#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace rt {

// A decoded picture: 8-bit RGB, rows from the top, 3 bytes a pixel.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
};

// Decodes a JPEG held in memory. Throws rt::RuntimeError, naming the cause,
// when the bytes are empty, corrupt or cut short; prints nothing.
Picture decode_jpeg(std::span<const std::uint8_t> bytes);

}
