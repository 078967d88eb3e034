#include "SliceStreamBuffer.h"

#include <emscripten.h>

#include <cstddef>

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

SliceStreamBuffer::SliceStreamBuffer()
    : m_slice(slice_bytes)
{
}

SliceStreamBuffer::int_type SliceStreamBuffer::underflow()
{
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    auto const filled = js_read_slice(m_slice.data(), m_slice.size());
    if (filled == 0)
        return traits_type::eof();
    setg(m_slice.data(), m_slice.data(), m_slice.data() + filled);
    return traits_type::to_int_type(*gptr());
}
