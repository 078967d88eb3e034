#pragma once

#include <cstddef>
#include <streambuf>

// Text the page has put in the module's memory, read as a stream where it
// lies: a recording of tens of megabytes is not copied to be read.
class TextStreamBuffer final : public std::streambuf {
public:
    TextStreamBuffer(char* text, std::size_t size) { setg(text, text, text + size); }
};
