#include "SliceStreamBuffer.h"

#include <cstddef>

namespace {

// Large enough that the calls out to the page cost nothing beside the
// reading, small enough to say the progress often.
constexpr std::size_t slice_bytes = 1 << 20;

}

SliceStreamBuffer::SliceStreamBuffer(emscripten::val source)
    : m_source(std::move(source))
    , m_slice(slice_bytes)
{
}

SliceStreamBuffer::int_type SliceStreamBuffer::underflow()
{
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    auto* const bytes = reinterpret_cast<unsigned char*>(m_slice.data());
    auto const filled
        = m_source.call<std::size_t>("read", emscripten::val(emscripten::typed_memory_view(m_slice.size(), bytes)));
    if (filled == 0)
        return traits_type::eof();
    setg(m_slice.data(), m_slice.data(), m_slice.data() + filled);
    return traits_type::to_int_type(*gptr());
}
