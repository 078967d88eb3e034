// The floor page: the least WebAssembly page that draws one frame on a
// canvas of the game's size. bench/web-measure times the page beside it.
#include <emscripten.h>

// clang-format off
EM_JS(void, draw_one_frame, (), {
    const canvas = document.getElementById("floor");
    const ratio = window.devicePixelRatio || 1;
    canvas.width = Math.round(659 * ratio);
    canvas.height = Math.round(489 * ratio);
    const context = canvas.getContext("2d");
    context.fillStyle = "#c0c0c0";
    context.fillRect(0, 0, canvas.width, canvas.height);
    performance.mark("alienball-first-frame");
});
// clang-format on

int main()
{
    draw_one_frame();
}
