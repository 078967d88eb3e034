#include "SingleText.h"

#include "DecimalReader.h"

#include <cmath>

namespace session {

std::optional<float> single_from_text(std::string_view text, std::chars_format format)
{
#if defined(__cpp_lib_to_chars)
    float value = 0;
    auto const [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, format);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
#else
    // A C++ library without floating-point from_chars (the page's): the
    // same rule, checked here and read by the C library (DecimalReader.h).
    return single_from_decimal(text, format);
#endif
}
}
