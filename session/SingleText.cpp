#include "SingleText.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

namespace session {

std::optional<float> single_from_text(std::string_view text, std::chars_format format)
{
    float value = 0;
#if defined(__cpp_lib_to_chars)
    auto const [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, format);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
#else
    // A C++ library without floating-point from_chars (the page's): the C
    // library's reader, on text its callers have checked to be a number.
    static_cast<void>(format);
    std::string const terminated(text);
    char* end = nullptr;
    errno = 0;
    value = std::strtof(terminated.c_str(), &end);
    if (errno == ERANGE || end != terminated.c_str() + terminated.size())
        return std::nullopt;
#endif
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

}
