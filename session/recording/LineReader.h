#pragma once

#include "ByteSource.h"

#include <array>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace session {

// A line's number, from 1: wide enough that no file or stream a machine can
// hold makes it wrap.
using LineNumber = std::int64_t;

// Reads a script's lines from a stream or any other source of bytes, one at
// a time, and never holds more than one line of at most max_line bytes: a
// file from someone else may be one line of any length.
class LineReader {
public:
    // A line longer than this is refused, not read.
    static constexpr std::size_t max_line = std::size_t(1) << 20;

    // `lines_before` counts lines that came before this stream's first
    // byte, as when a script goes on from another.
    explicit LineReader(ByteSource& source, LineNumber lines_before = 0)
        : m_source(source)
        , m_number(lines_before)
    {
    }
    explicit LineReader(std::istream& in, LineNumber lines_before = 0);

    // The next line without its line feed, valid until the next call; none
    // at the end of the stream. A line longer than max_line throws
    // ScriptLineError with its number, having read no more than max_line
    // bytes of it.
    std::optional<std::string_view> next();
    // The number of the line next() returned last, from 1.
    LineNumber number() const { return m_number; }
    // Whether the stream ended inside the line next() returned last, with
    // no line feed after it: the last line of a file cut short.
    bool cut() const { return m_cut; }

private:
    bool fill();

    // The stream's own source, when the reader was given a stream.
    std::unique_ptr<ByteSource> m_stream;
    ByteSource& m_source;
    std::array<char, 65536> m_buffer {};
    std::size_t m_at = 0;
    std::size_t m_end = 0;
    std::string m_line;
    LineNumber m_number = 0;
    bool m_cut = false;
};

}
