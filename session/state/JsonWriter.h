#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace session {

// Builds one line of JSON: objects and arrays close themselves in order and
// the commas fall where they belong, so the text does not depend on which
// member happens to come last.
class JsonWriter {
public:
    JsonWriter& begin_object();
    JsonWriter& end_object();
    JsonWriter& begin_array();
    JsonWriter& end_array();
    // The key of the next member of the open object.
    JsonWriter& key(std::string_view name);

    // The shortest decimal text that reads back as the same single-precision
    // value; whole numbers without a decimal point.
    JsonWriter& number(float value);
    JsonWriter& integer(std::int64_t value);
    JsonWriter& string(std::string_view text);
    JsonWriter& null();
    // A number or literal already written as JSON text.
    JsonWriter& raw(std::string_view text);

    std::string const& text() const { return m_text; }

private:
    void open(char bracket);
    void close(char bracket);
    // Starts a value: a comma after an earlier item of an array.
    void begin_value();
    void append_quoted(std::string_view text);

    std::string m_text;
    // For each open object or array, whether it has an item yet.
    std::vector<bool> m_has_items;
    bool m_after_key = false;
};

// The shortest decimal text, without an exponent, that reads back as the
// same single-precision value: the form the driver prints and reads.
std::string decimal_text(float value);
// The same text from printf, for a C++ library without floating-point
// to_chars (the page's); decimal_text uses it there.
std::string decimal_text_from_printf(float value);

}
