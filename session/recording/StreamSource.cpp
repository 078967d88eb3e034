/*
 * Fills a buffer from a standard stream, giving the count read, or none once the stream goes bad.
 */
#include "StreamSource.h"

#include <istream>

namespace session {

std::optional<std::size_t> StreamSource::read(std::span<char> into)
{
    m_in.read(into.data(), static_cast<std::streamsize>(into.size()));
    if (m_in.bad())
        return std::nullopt;
    return static_cast<std::size_t>(m_in.gcount());
}

}
