#pragma once

#include <emscripten/val.h>

#include <streambuf>
#include <vector>

// A stream over a file the page holds, read a slice at a time as the reader
// gets to it: the file never sits whole in the module's memory. The source
// is a JavaScript object whose read(bytes) fills the Uint8Array `bytes`
// from where it stopped last and returns how many it filled, 0 at the end.
class SliceStreamBuffer final : public std::streambuf {
public:
    explicit SliceStreamBuffer(emscripten::val source);

protected:
    int_type underflow() override;

private:
    emscripten::val m_source;
    std::vector<char> m_slice;
};
