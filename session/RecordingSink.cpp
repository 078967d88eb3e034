/*
 * Two sinks for a recording. StreamSink writes each piece to a stream, flushes it and reports the
 * stream's state. FileSink owns a C file that starts empty and keeps the strerror text of a failed
 * open or write. It also tracks the size of the pieces written whole, so a failed write can shrink
 * the file back to it.
 */
#include "RecordingSink.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <ostream>

namespace session {

bool StreamSink::write(std::string_view piece)
{
    m_out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
    m_out.flush();
    return m_out.good();
}

FileSink::FileSink(std::string path)
    : m_path(std::move(path))
    , m_file(std::fopen(m_path.c_str(), "wb"))
{
    if (!m_file)
        m_failure = std::strerror(errno);
}

FileSink::~FileSink()
{
    if (m_file)
        std::fclose(m_file);
}

bool FileSink::write(std::string_view piece)
{
    if (!m_file)
        return false;
    // Cleared so that a failure which sets no errno reports EIO's text instead of an earlier
    // error.
    errno = 0;
    bool const written = std::fwrite(piece.data(), 1, piece.size(), m_file) == piece.size() && std::fflush(m_file) == 0;
    if (written) {
        m_whole_size += static_cast<long>(piece.size());
        return true;
    }
    m_failure = std::strerror(errno ? errno : EIO);
    // Nothing more goes to this file, and a piece cut short is taken back.
    std::fclose(m_file);
    m_file = nullptr;
    std::error_code ignored;
    // The file is resized by path because its handle is already closed. For example, after pieces
    // of 100 and 50 bytes, a failed third piece leaves 150 bytes.
    std::filesystem::resize_file(m_path, static_cast<std::uintmax_t>(m_whole_size), ignored);
    return false;
}

}
