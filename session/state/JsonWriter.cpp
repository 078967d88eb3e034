#include "JsonWriter.h"

#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace session {

// The page's C++ library (Emscripten's libc++) has no floating-point
// to_chars. The same text: the fewest significant digits that read back as
// the value (printf rounds them correctly), written out without an exponent.
std::string decimal_text_from_printf(float value)
{
    // Most of a state's numbers are whole twips or pixels: written at once,
    // they spare the page's recorder a dozen printf calls each.
    constexpr float exact_integers = 16777216.0F;
    if (std::abs(value) < exact_integers && value == static_cast<float>(static_cast<std::int32_t>(value))
        && !(value == 0 && std::signbit(value)))
        return std::to_string(static_cast<std::int32_t>(value));
    // Room for the largest float written out whole: 39 digits and a sign.
    char scientific[64];
    for (int precision = 1; precision <= 9; ++precision) {
        std::snprintf(scientific, sizeof scientific, "%.*e", precision - 1, static_cast<double>(value));
        if (std::strtof(scientific, nullptr) == value)
            break;
    }
    std::string text(scientific);
    std::string const sign = text[0] == '-' ? "-" : "";
    auto const exponent_at = text.find('e');
    int const point = std::atoi(text.c_str() + exponent_at + 1) + 1;
    std::string digits;
    for (char c : text.substr(sign.size(), exponent_at - sign.size()))
        if (c != '.')
            digits += c;
    auto const count = static_cast<int>(digits.size());
    if (point <= 0)
        return sign + "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
    // A whole number is written as the exact value it holds, as to_chars does.
    if (point >= count) {
        std::snprintf(scientific, sizeof scientific, "%.0f", static_cast<double>(value));
        return scientific;
    }
    return sign + digits.substr(0, static_cast<std::size_t>(point)) + "."
        + digits.substr(static_cast<std::size_t>(point));
}

std::string decimal_text(float value)
{
#if !defined(__cpp_lib_to_chars)
    return decimal_text_from_printf(value);
#else
    char buffer[64];
    auto const [end, error] = std::to_chars(std::begin(buffer), std::end(buffer), value, std::chars_format::fixed);
    assert(error == std::errc());
    return std::string(buffer, end);
#endif
}

JsonWriter& JsonWriter::begin_object()
{
    open('{');
    return *this;
}

JsonWriter& JsonWriter::end_object()
{
    close('}');
    return *this;
}

JsonWriter& JsonWriter::begin_array()
{
    open('[');
    return *this;
}

JsonWriter& JsonWriter::end_array()
{
    close(']');
    return *this;
}

JsonWriter& JsonWriter::key(std::string_view name)
{
    assert(!m_after_key && !m_has_items.empty());
    if (m_has_items.back())
        m_text += ',';
    m_has_items.back() = true;
    append_quoted(name);
    m_text += ':';
    m_after_key = true;
    return *this;
}

JsonWriter& JsonWriter::number(float value)
{
    begin_value();
    m_text += decimal_text(value);
    return *this;
}

JsonWriter& JsonWriter::integer(std::int64_t value)
{
    begin_value();
    m_text += std::to_string(value);
    return *this;
}

JsonWriter& JsonWriter::string(std::string_view text)
{
    begin_value();
    append_quoted(text);
    return *this;
}

void JsonWriter::append_quoted(std::string_view text)
{
    m_text += '"';
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            m_text += '\\';
            m_text += static_cast<char>(c);
        } else if (c < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            m_text += escape;
        } else {
            m_text += static_cast<char>(c);
        }
    }
    m_text += '"';
}

JsonWriter& JsonWriter::null()
{
    begin_value();
    m_text += "null";
    return *this;
}

JsonWriter& JsonWriter::raw(std::string_view text)
{
    begin_value();
    m_text += text;
    return *this;
}

void JsonWriter::open(char bracket)
{
    begin_value();
    m_text += bracket;
    m_has_items.push_back(false);
}

void JsonWriter::close(char bracket)
{
    assert(!m_has_items.empty() && !m_after_key);
    m_has_items.pop_back();
    m_text += bracket;
}

// A key has already placed the comma before its member; an array item
// places its own.
void JsonWriter::begin_value()
{
    if (m_after_key) {
        m_after_key = false;
        return;
    }
    if (!m_has_items.empty()) {
        if (m_has_items.back())
            m_text += ',';
        m_has_items.back() = true;
    }
}

}
