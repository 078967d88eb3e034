#include "RecordingSink.h"

#include <cerrno>
#include <cstring>
#include <ostream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace session {

bool StreamSink::write(std::string_view piece)
{
    m_out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
    m_out.flush();
    return m_out.good();
}

// Every write goes to the file's end, wherever that is now: a file that
// another program empties meanwhile goes on from its new end instead of
// gaining a hole of NUL bytes up to the old one.
FileSink::FileSink(std::string path)
    : m_path(std::move(path))
    , m_file(::open(m_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0666))
{
    if (m_file < 0)
        m_failure = std::strerror(errno);
}

FileSink::~FileSink()
{
    if (m_file >= 0)
        ::close(m_file);
}

bool FileSink::write(std::string_view piece)
{
    if (m_file < 0)
        return false;
    struct stat before { };
    bool const sized = ::fstat(m_file, &before) == 0;
    if (write_whole(piece)) {
        struct stat after { };
        if (::fstat(m_file, &after) == 0 && after.st_nlink == 0 && S_ISREG(after.st_mode)) {
            m_deleted = true;
            m_failure = "the file was deleted";
            stop();
            return false;
        }
        return true;
    }
    m_failure = std::strerror(errno ? errno : EIO);
    // A piece cut short is taken back, so the file keeps only whole pieces.
    if (sized && S_ISREG(before.st_mode)) {
        [[maybe_unused]] auto const cut = ::ftruncate(m_file, before.st_size);
    }
    stop();
    return false;
}

// One write(2) for the whole piece whenever the system takes it so (a
// regular file does, short of a full disk), so a game killed mid-piece
// leaves whole lines; a pipe may take less, and gets the rest after.
bool FileSink::write_whole(std::string_view piece)
{
    while (!piece.empty()) {
        errno = 0;
        auto const written = ::write(m_file, piece.data(), piece.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        piece.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Nothing more goes to this file.
void FileSink::stop()
{
    ::close(m_file);
    m_file = -1;
}
}
