#pragma once

#include <string>

namespace rt {

// A number's text read as the C locale reads it, whatever locale the player
// runs the game in: the decimal point is always a point. The C library's
// conversions, with their rounding and errno, each on its own platform's
// locale-taking form.
double c_locale_strtod(char const* text);
// `value` as printf's "%.*G" writes it in the C locale, with that many
// significant digits.
std::string c_locale_general(double value, int significant_digits);
#ifndef _WIN32
// Windows' C library has no locale-taking strtof; there the C++ library's
// floating-point from_chars reads single-precision text instead.
float c_locale_strtof(char const* text);
#endif

}
