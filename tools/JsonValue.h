#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A JSON value as the driver prints it, kept close to its text: a number
// keeps the digits it was written with, so that it can be compared by the
// rules of a dump.
struct JsonValue {
    enum class Kind { Null, Boolean, Number, String, Array, Object };
    Kind kind = Kind::Null;
    // A number's text, a string's decoded characters, or true/false.
    std::string text;
    std::vector<JsonValue> items;
    std::vector<std::pair<std::string, JsonValue>> members;

    // One value filling the whole text (spaces around it allowed); none if
    // the text is not JSON.
    static std::optional<JsonValue> parse(std::string_view text);
};

// Where two values first differ by the rules of a dump: members in the same
// order under the same keys, whole numbers exactly, other numbers as
// single-precision values, strings exactly.
struct JsonDifference {
    // The member's path, like `Alien[3].Left`; empty for the whole value.
    std::string field;
    std::string expected;
    std::string actual;
};

std::optional<JsonDifference> first_difference(JsonValue const& expected, JsonValue const& actual);

// A value written back as compact text, for a message.
std::string to_text(JsonValue const& value);
