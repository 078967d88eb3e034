#include "PageRecordingSink.h"

#include <emscripten.h>

namespace {

// clang-format off
EM_JS(void, js_recording_piece, (char const* text, std::size_t size), {
    Module.page.recording.add(HEAPU8.slice(text, text + size));
});
// clang-format on

}

bool PageRecordingSink::write(std::string_view piece)
{
    if (m_written + piece.size() > limit_bytes)
        return false;
    js_recording_piece(piece.data(), piece.size());
    m_written += piece.size();
    return true;
}

std::string PageRecordingSink::failure() const
{
    return "it reached the page's limit of " + std::to_string(limit_bytes >> 20) + " MiB";
}
