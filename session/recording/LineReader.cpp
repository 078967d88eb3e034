/*
 * Splits a byte source into lines through one fixed 64 KiB buffer, where m_at and m_end mark the
 * bytes not yet used. next copies bytes up to a line feed into m_line, refilling through fill when
 * the buffer runs dry, and then counts the line. m_cut is set true for each line and is cleared
 * only when a line feed ends it.
 */
#include "LineReader.h"

#include "Script.h"
#include "StreamSource.h"

#include <algorithm>

namespace session {

// m_stream is declared before m_source, so the owned StreamSource exists when m_source binds to
// it.
LineReader::LineReader(std::istream& in, LineNumber lines_before)
    : m_stream(std::make_unique<StreamSource>(in))
    , m_source(*m_stream)
    , m_number(lines_before)
{
}

std::optional<std::string_view> LineReader::next()
{
    m_line.clear();
    m_cut = true;
    bool read_any = false;
    while (m_at < m_end || fill()) {
        read_any = true;
        auto const* const start = m_buffer.data() + m_at;
        auto const* const stop = m_buffer.data() + m_end;
        auto const* const feed = std::find(start, stop, '\n');
        auto const taken = static_cast<std::size_t>(feed - start);
        // Checked before appending, so no more than max_line bytes are held. For example, a full
        // 64 KiB chunk onto a line of 1 MiB minus 10 bytes throws.
        if (m_line.size() + taken > max_line)
            throw ScriptLineError { m_number + 1, "the line is longer than 1 MiB" };
        m_line.append(start, taken);
        m_at += taken;
        if (feed != stop) {
            ++m_at;
            m_cut = false;
            break;
        }
    }
    // A file ending in a line feed gives none on the call after its last line, not an empty line.
    if (!read_any)
        return std::nullopt;
    ++m_number;
    return std::string_view(m_line);
}

// A source that fails to read (a folder, a disk error) ends the script with
// an error, never quietly.
bool LineReader::fill()
{
    auto const filled = m_source.read(m_buffer);
    if (!filled)
        throw ScriptLineError { m_number + 1, "the file cannot be read from here on" };
    m_at = 0;
    m_end = *filled;
    return m_end > 0;
}

}
