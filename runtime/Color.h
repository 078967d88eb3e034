/*
 * An RGB colour of three 8-bit channels, each defaulting to zero, compared memberwise.
 */
#pragma once

#include <cstdint>

namespace rt {

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(Color const&) const = default;
};

}
