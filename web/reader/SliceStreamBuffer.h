#pragma once

#include <streambuf>
#include <vector>

// A stream over a file the page holds, read a slice at a time as the reader
// gets to it: the file never sits whole in the module's memory. The slices
// come from the worker's Module.read_slice(bytes), which fills the
// Uint8Array `bytes` from where it stopped last and returns how many it
// filled, 0 at the end.
class SliceStreamBuffer final : public std::streambuf {
public:
    SliceStreamBuffer();

protected:
    int_type underflow() override;

private:
    std::vector<char> m_slice;
};
