/*
 * Runs the C library's locale-taking conversions against a single C locale, so numbers read and
 * print with a point whatever the process locale is.
 */
#include "CLocaleNumbers.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace rt {

namespace {

#ifdef _WIN32
using CLocale = _locale_t;

CLocale c_locale()
{
    // Made on the first call and never freed; every later conversion shares it.
    static CLocale const locale = _create_locale(LC_ALL, "C");
    return locale;
}
#else
using CLocale = locale_t;

CLocale c_locale()
{
    // Made on the first call and never freed; every later conversion shares it.
    static CLocale const locale = newlocale(LC_ALL_MASK, "C", locale_t {});
    return locale;
}
#endif

}

#ifdef _WIN32
double c_locale_strtod(char const* text)
{
    return _strtod_l(text, nullptr, c_locale());
}

std::string c_locale_general(double value, int significant_digits)
{
    char buffer[64];
    _snprintf_l(buffer, sizeof buffer, "%.*G", c_locale(), significant_digits, value);
    return buffer;
}
#else
double c_locale_strtod(char const* text)
{
    return strtod_l(text, nullptr, c_locale());
}

float c_locale_strtof(char const* text)
{
    return strtof_l(text, nullptr, c_locale());
}

std::string c_locale_general(double value, int significant_digits)
{
    char buffer[64];
    // uselocale switches only this thread's locale, and the player's is put back right after
    // formatting.
    locale_t const players = uselocale(c_locale());
    std::snprintf(buffer, sizeof buffer, "%.*G", significant_digits, value);
    uselocale(players);
    return buffer;
}
#endif

}
