#include "PageRecordingSink.h"

#include <emscripten.h>

namespace {

// clang-format off
EM_JS(bool, js_recording_piece, (char const* text, std::size_t size), {
    return Module.page.recording.add(HEAPU8.slice(text, text + size));
});
// clang-format on

}

bool PageRecordingSink::write(std::string_view piece)
{
    return js_recording_piece(piece.data(), piece.size());
}
