#pragma once

#include "ByteSource.h"

#include <cstddef>
#include <vector>

// A file the page holds, read a slice at a time as the reader gets to it:
// the file never sits whole in the module's memory. The slices come from
// the worker's Module.read_slice(bytes), which fills the Uint8Array `bytes`
// from where it stopped last and returns how many it filled, 0 at the end.
class SliceSource final : public session::ByteSource {
public:
    SliceSource();

    std::optional<std::size_t> read(std::span<char> into) override;

private:
    std::vector<char> m_slice;
    std::size_t m_at = 0;
    std::size_t m_end = 0;
};
