/*
 * Hands out a stream's lines one by one, reading through a fixed buffer and gathering each line in
 * m_line, so a returned view lasts only until the next call. A last line without a newline still
 * counts, and a final newline adds no empty line.
 */
#include "LineReader.h"

#include "Script.h"

#include <algorithm>
#include <istream>

namespace session {

std::optional<std::string_view> LineReader::next()
{
    m_line.clear();
    bool read_any = false;
    while (m_at < m_end || fill()) {
        read_any = true;
        auto const* const start = m_buffer.data() + m_at;
        auto const* const stop = m_buffer.data() + m_end;
        auto const* const feed = std::find(start, stop, '\n');
        auto const taken = static_cast<std::size_t>(feed - start);
        // The check runs before each append, and the error carries the number the overlong line
        // would have had.
        if (m_line.size() + taken > max_line)
            throw ScriptLineError { m_number + 1, "the line is longer than 1 MiB" };
        m_line.append(start, taken);
        m_at += taken;
        if (feed != stop) {
            ++m_at;
            break;
        }
    }
    if (!read_any)
        return std::nullopt;
    ++m_number;
    return std::string_view(m_line);
}

bool LineReader::fill()
{
    auto const got = m_in.rdbuf()->sgetn(m_buffer.data(), static_cast<std::streamsize>(m_buffer.size()));
    m_at = 0;
    m_end = got > 0 ? static_cast<std::size_t>(got) : 0;
    return m_end > 0;
}

}
