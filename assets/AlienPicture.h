#pragma once

#include <cstdint>
#include <span>

namespace assets {

// The saucer picture every alien shows: the bytes of assets/alien.jpg, built
// into the program so that nothing is read from disk at run time.
std::span<const std::uint8_t> alien_jpeg();

}
