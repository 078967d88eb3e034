// The saucer's drawing for the page's build tools (make_icons.mjs), as a
// module Node.js loads: the very drawing the desktop's icons are made of.
#include "SaucerDrawing.h"

#include <emscripten.h>

#include <cstdlib>
#include <cstring>

extern "C" {

// The saucer at `side` × `side` pixels, 8-bit RGB, rows from the top, in
// memory the caller frees.
EMSCRIPTEN_KEEPALIVE std::uint8_t* saucer_rgb(int side)
{
    auto const rgb = assets::draw_saucer(side);
    auto* copy = static_cast<std::uint8_t*>(std::malloc(rgb.size()));
    if (copy)
        std::memcpy(copy, rgb.data(), rgb.size());
    return copy;
}
}
