/*
 * Parses the driver's JSON into JsonValue trees, finds where two trees first differ, and writes a
 * tree back as compact text. Parser moves one cursor over a string_view: next_value picks object,
 * array, string, word or number by the first character, and these call next_value again for nested
 * values. whole() then requires the cursor to reach the end of the text. difference_under walks
 * both trees in step, builds the field path with joined, and stops at the first mismatch. It
 * renders both sides through write and session::JsonWriter. Numbers keep their own digits so that
 * same_number can choose between exact and single-precision comparison.
 */
#include "JsonValue.h"

#include "JsonWriter.h"

#include <charconv>
#include <cstdint>

namespace {

// Builds a value of any kind with only its text set; objects and arrays start here empty and then
// gain members or items.
JsonValue leaf(JsonValue::Kind kind, std::string text)
{
    JsonValue value;
    value.kind = kind;
    value.text = std::move(text);
    return value;
}

class Parser {
public:
    explicit Parser(std::string_view text)
        : m_text(text)
    {
    }

    // Spaces after the value are skipped, so trailing spaces are allowed, but any other text left
    // over, as in "1 2", makes the whole parse fail.
    std::optional<JsonValue> whole()
    {
        auto value = next_value();
        skip_spaces();
        if (!value || m_at != m_text.size())
            return std::nullopt;
        return value;
    }

private:
    std::optional<JsonValue> next_value()
    {
        // Only spaces and tabs are skipped, here and everywhere, so a line feed or carriage return
        // between tokens makes the parse fail.
        skip_spaces();
        if (m_at >= m_text.size())
            return std::nullopt;
        char const c = m_text[m_at];
        if (c == '{')
            return object();
        if (c == '[')
            return array();
        if (c == '"') {
            auto text = string();
            if (!text)
                return std::nullopt;
            return leaf(JsonValue::Kind::String, std::move(*text));
        }
        // take_word matches a prefix only: "nullx" takes "null" and leaves "x", which then fails
        // at the caller's next take or in whole().
        if (take_word("null"))
            return JsonValue {};
        if (take_word("true"))
            return leaf(JsonValue::Kind::Boolean, "true");
        if (take_word("false"))
            return leaf(JsonValue::Kind::Boolean, "false");
        // Any other first character is tried as a number; an unknown one gathers empty text, which
        // number() refuses.
        return number();
    }

    std::optional<JsonValue> object()
    {
        auto value = leaf(JsonValue::Kind::Object, {});
        // Steps over the '{' that next_value saw; take('}') skips spaces first, so "{ }" is an
        // empty object.
        ++m_at;
        if (take('}'))
            return value;
        do {
            // string() does not skip spaces itself and needs the cursor on the opening quote, so
            // spaces before a key are skipped here.
            skip_spaces();
            auto key = string();
            if (!key || !take(':'))
                return std::nullopt;
            auto member = next_value();
            if (!member)
                return std::nullopt;
            // Members keep the text's order, and a repeated key is kept twice; difference_under
            // matches members by position, not by key.
            value.members.emplace_back(std::move(*key), std::move(*member));
        } while (take(','));
        if (!take('}'))
            return std::nullopt;
        return value;
    }

    std::optional<JsonValue> array()
    {
        auto value = leaf(JsonValue::Kind::Array, {});
        ++m_at;
        if (take(']'))
            return value;
        do {
            // A trailing comma, as in "[1,]", fails here: next_value meets ']', falls through to
            // number(), and finds no digits.
            auto item = next_value();
            if (!item)
                return std::nullopt;
            value.items.push_back(std::move(*item));
        } while (take(','));
        if (!take(']'))
            return std::nullopt;
        return value;
    }

    // Escapes as the driver writes them: a backslash before a quote or a
    // backslash, \uXXXX for control characters; the other short escapes too.
    std::optional<std::string> string()
    {
        // The quote check matters for object keys, which reach here without next_value having
        // looked at the character.
        if (m_at >= m_text.size() || m_text[m_at] != '"')
            return std::nullopt;
        std::string text;
        for (++m_at; m_at < m_text.size(); ++m_at) {
            char c = m_text[m_at];
            if (c == '"') {
                ++m_at;
                return text;
            }
            if (c != '\\') {
                text += c;
                continue;
            }
            if (++m_at >= m_text.size())
                return std::nullopt;
            c = m_text[m_at];
            if (c == 'u') {
                unsigned code = 0;
                auto const digits = m_text.substr(m_at + 1, 4);
                auto const [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), code, 16);
                if (digits.size() != 4 || error != std::errc() || end != digits.data() + 4 || code > 0xff)
                    return std::nullopt;
                text += static_cast<char>(code);
                // Leaves the cursor on the last hex digit; the loop's ++m_at then steps past it.
                m_at += 4;
            } else if (c == 'n') {
                text += '\n';
            } else if (c == 't') {
                text += '\t';
            } else if (c == 'r') {
                text += '\r';
            } else if (c == '"' || c == '\\' || c == '/') {
                text += c;
            } else {
                return std::nullopt;
            }
        }
        // Text that ends before the closing quote is no string.
        return std::nullopt;
    }

    std::optional<JsonValue> number()
    {
        auto const start = m_at;
        // Gathers every character that can appear in a number, then lets from_chars judge the
        // whole run: "1-2" is gathered, but from_chars reads only "1", so the end check refuses
        // it.
        while (m_at < m_text.size() && std::string_view("+-.0123456789eE").find(m_text[m_at]) != std::string_view::npos)
            ++m_at;
        auto const text = m_text.substr(start, m_at - start);
        double ignored = 0;
        // The double is discarded: only whether the text reads as one matters, and the value keeps
        // its original digits.
        auto const [end, error] = std::from_chars(text.data(), text.data() + text.size(), ignored);
        if (text.empty() || error != std::errc() || end != text.data() + text.size())
            return std::nullopt;
        return leaf(JsonValue::Kind::Number, std::string(text));
    }

    bool take_word(std::string_view word)
    {
        // substr stops at the end of the text, so a short tail compares unequal rather than
        // reading past it.
        if (m_text.substr(m_at, word.size()) != word)
            return false;
        m_at += word.size();
        return true;
    }

    // Takes `c` after any spaces.
    bool take(char c)
    {
        skip_spaces();
        if (m_at < m_text.size() && m_text[m_at] == c) {
            ++m_at;
            return true;
        }
        return false;
    }

    void skip_spaces()
    {
        while (m_at < m_text.size() && (m_text[m_at] == ' ' || m_text[m_at] == '\t'))
            ++m_at;
    }

    std::string_view m_text;
    std::size_t m_at = 0;
};

// A number is whole when it has no point and no exponent: "10" is whole, while "10.0" and "1e1"
// are not.
bool is_whole(std::string const& number)
{
    return number.find_first_of(".eE") == std::string::npos;
}

bool same_number(std::string const& a, std::string const& b)
{
    // Two whole numbers are compared as 64-bit integers, so "-0" equals "0"; if either does not
    // fit, the texts must match exactly.
    if (is_whole(a) && is_whole(b)) {
        std::int64_t x = 0, y = 0;
        auto const [end_a, error_a] = std::from_chars(a.data(), a.data() + a.size(), x);
        auto const [end_b, error_b] = std::from_chars(b.data(), b.data() + b.size(), y);
        if (error_a == std::errc() && error_b == std::errc())
            return x == y;
        return a == b;
    }
    // Otherwise both sides are read as floats: "1" and "1.0" match, and so do "0.1" and
    // "0.10000000149", which round to the same float.
    float x = 0, y = 0;
    std::from_chars(a.data(), a.data() + a.size(), x);
    std::from_chars(b.data(), b.data() + b.size(), y);
    return x == y;
}

// Index steps attach directly and names after a dot, with no dot at the root: "" then "Alien"
// gives "Alien", "[3]" gives "Alien[3]", and "Left" gives "Alien[3].Left".
std::string joined(std::string const& path, std::string const& step)
{
    if (step.starts_with('['))
        return path + step;
    return path.empty() ? step : path + "." + step;
}

std::optional<JsonDifference> difference_under(std::string const& path, JsonValue const& expected, JsonValue const& actual)
{
    // A difference reports the two whole values at this level as text, not just their first
    // differing character.
    auto const differ = [&](std::string const& field) {
        return JsonDifference { field, to_text(expected), to_text(actual) };
    };
    // A change of kind, such as a number against a string, is reported at this path without
    // looking inside.
    if (expected.kind != actual.kind)
        return differ(path);
    switch (expected.kind) {
    case JsonValue::Kind::Null:
        return std::nullopt;
    case JsonValue::Kind::Boolean:
    case JsonValue::Kind::String:
        if (expected.text != actual.text)
            return differ(path);
        return std::nullopt;
    case JsonValue::Kind::Number:
        if (!same_number(expected.text, actual.text))
            return differ(path);
        return std::nullopt;
    case JsonValue::Kind::Array:
        // Items are compared pairwise up to the shorter length first, so a changed item is
        // reported before a length difference: [1,2] against [1,2,3] gives field "items" with 2
        // and 3.
        for (std::size_t i = 0; i < expected.items.size() && i < actual.items.size(); ++i)
            if (auto found = difference_under(joined(path, "[" + std::to_string(i) + "]"), expected.items[i], actual.items[i]))
                return found;
        if (expected.items.size() != actual.items.size())
            return JsonDifference { path.empty() ? "items" : path + " items", std::to_string(expected.items.size()),
                std::to_string(actual.items.size()) };
        return std::nullopt;
    case JsonValue::Kind::Object:
        // Members are matched by position over the longer list; a missing member or a different
        // key names the 1-based position: {"a":1} against {"a":1,"b":2} gives field "key 2", with
        // "missing" against "\"b\"".
        for (std::size_t i = 0; i < expected.members.size() || i < actual.members.size(); ++i) {
            auto const* want = i < expected.members.size() ? &expected.members[i] : nullptr;
            auto const* got = i < actual.members.size() ? &actual.members[i] : nullptr;
            if (!want || !got || want->first != got->first) {
                auto const key = [&](auto const* member) { return member ? "\"" + member->first + "\"" : std::string("missing"); };
                return JsonDifference { joined(path, "key " + std::to_string(i + 1)), key(want), key(got) };
            }
            // The keys are equal here, so the key names the path step for the member's values.
            if (auto found = difference_under(joined(path, want->first), want->second, got->second))
                return found;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

void write(session::JsonWriter& json, JsonValue const& value)
{
    // Booleans and numbers go out raw, keeping their digits, while strings go through JsonWriter,
    // which escapes them again.
    switch (value.kind) {
    case JsonValue::Kind::Null:
        json.null();
        break;
    case JsonValue::Kind::Boolean:
    case JsonValue::Kind::Number:
        json.raw(value.text);
        break;
    case JsonValue::Kind::String:
        json.string(value.text);
        break;
    case JsonValue::Kind::Array:
        json.begin_array();
        for (auto const& item : value.items)
            write(json, item);
        json.end_array();
        break;
    case JsonValue::Kind::Object:
        json.begin_object();
        for (auto const& [key, member] : value.members) {
            json.key(key);
            write(json, member);
        }
        json.end_object();
        break;
    }
}

}

std::optional<JsonValue> JsonValue::parse(std::string_view text)
{
    return Parser(text).whole();
}

std::optional<JsonDifference> first_difference(JsonValue const& expected, JsonValue const& actual)
{
    // The search starts from the empty path, so a difference at the root has an empty field.
    return difference_under({}, expected, actual);
}

std::string to_text(JsonValue const& value)
{
    // The whole subtree is written, so a large differing value makes a long text.
    session::JsonWriter json;
    write(json, value);
    return json.text();
}
