#include "SliceSource.h"

#include <emscripten.h>

#include <algorithm>

namespace {

// Large enough that the calls out to the worker cost nothing beside the
// reading, small enough to say the progress often.
constexpr std::size_t slice_bytes = 1 << 20;

// clang-format off
EM_JS(std::size_t, js_read_slice, (char* into, std::size_t capacity), {
    return Module.read_slice(HEAPU8.subarray(into, into + capacity));
});
// clang-format on

}

SliceSource::SliceSource()
    : m_slice(slice_bytes)
{
}

std::optional<std::size_t> SliceSource::read(std::span<char> into)
{
    if (m_at == m_end) {
        m_at = 0;
        m_end = js_read_slice(m_slice.data(), m_slice.size());
    }
    auto const count = std::min(into.size(), m_end - m_at);
    std::copy_n(m_slice.begin() + static_cast<std::ptrdiff_t>(m_at), count, into.begin());
    m_at += count;
    return count;
}
