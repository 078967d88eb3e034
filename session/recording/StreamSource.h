#pragma once

#include "ByteSource.h"

#include <iosfwd>

namespace session {

// The bytes of a standard stream: a file, standard input, a string.
class StreamSource final : public ByteSource {
public:
    explicit StreamSource(std::istream& in)
        : m_in(in)
    {
    }

    std::optional<std::size_t> read(std::span<char> into) override;

private:
    std::istream& m_in;
};

}
