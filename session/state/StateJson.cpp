/*
 * Reads a recording's `#=` line into a StateJson through nlohmann's SAX parser and writes a state
 * back as one line. StateBuilder takes the parser's events in order: scalars go through add into
 * the container on top of its open stack, and start events add a new container and push it, so
 * nesting is tracked by a pointer stack instead of recursion. An event that finds a fault records
 * the first reason and returns false, which stops the parse, and take then throws that reason. The
 * private write walks a value recursively and emits each fractional number in single precision.
 */
#include "StateJson.h"

#include "Command.h"
#include "JsonWriter.h"
#include "PrintableText.h"
#include "SingleText.h"

#include <cmath>
#include <limits>
#include <vector>

namespace session {

namespace {

// Builds the value from the parser's events, without recursion: the depth
// is counted and bounded before a level is opened.
class StateBuilder {
public:
    using number_integer_t = StateJson::number_integer_t;
    using number_unsigned_t = StateJson::number_unsigned_t;
    using number_float_t = StateJson::number_float_t;
    using string_t = StateJson::string_t;
    using binary_t = StateJson::binary_t;

    bool null() { return add(nullptr); }
    bool boolean(bool value) { return add(value); }
    bool number_integer(number_integer_t value) { return add(value); }
    bool number_unsigned(number_unsigned_t value) { return add(value); }
    bool number_float(number_float_t read_as_double, string_t const& text)
    {
        auto const single = single_of(read_as_double, text);
        if (!single)
            return refuse("'#=' holds a number out of the single-precision range");
        // The stored double is the single widened back, so later comparisons see exactly the
        // single-precision value.
        return add(static_cast<number_float_t>(*single));
    }
    bool string(string_t& text) { return add(std::move(text)); }
    bool binary(binary_t&) { return refuse("'#=' is not followed by one line of JSON"); }
    bool start_object(std::size_t) { return open(StateJson::object()); }
    bool key(string_t& name)
    {
        m_key = std::move(name);
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(StateJson::array()); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t, std::string const&, nlohmann::detail::exception const& error)
    {
        // 406: a number that overflows even a double.
        return refuse(error.id == 406 ? "'#=' holds a number out of the single-precision range"
                                      : "'#=' is not followed by one line of JSON");
    }

    StateJson take()
    {
        if (!m_refusal.empty())
            throw ScriptError { m_refusal };
        return std::move(m_root);
    }

private:
    // A single from the number's own text; a text too small for any single
    // rounds through the double, which is exact enough next to zero.
    static std::optional<float> single_of(double read_as_double, std::string const& text)
    {
        // The text is tried first; only when it gives no single does the double decide: below 1 in
        // magnitude it is narrowed, otherwise the number is refused.
        if (auto const single = session::single_from_text(text, std::chars_format::general))
            return single;
        if (std::abs(read_as_double) < 1)
            return static_cast<float>(read_as_double);
        return std::nullopt;
    }

    bool add(StateJson value)
    {
        // The first value, whether scalar or container, becomes the root.
        if (m_open.empty()) {
            m_root = std::move(value);
            return true;
        }
        auto& container = *m_open.back();
        if (container.is_array()) {
            container.push_back(std::move(value));
            // m_last keeps the address of the value just placed, so open can push it when that
            // value is a container.
            m_last = &container.back();
        } else {
            // A reader that lets the last of two equal keys win would pass a
            // state whose first value differs.
            if (container.contains(m_key))
                return refuse("'#=' holds the key \"" + printable_text(m_key) + "\" twice");
            m_last = &(container[m_key] = std::move(value));
        }
        return true;
    }

    bool open(StateJson container)
    {
        // The size is checked before the container is added, so max_state_depth levels may be open
        // at once: with 64, the 65th nested `[` is refused.
        if (static_cast<int>(m_open.size()) >= max_state_depth)
            return refuse("'#=' holds JSON nested deeper than " + std::to_string(max_state_depth) + " levels");
        if (!add(std::move(container)))
            return false;
        // With nothing open, add has just put the container into m_root; otherwise m_last points
        // at it.
        m_open.push_back(m_open.empty() ? &m_root : m_last);
        return true;
    }

    bool close()
    {
        // The parser pairs each end event with a start, so the stack holds the container being
        // closed.
        m_open.pop_back();
        return true;
    }

    bool refuse(std::string reason)
    {
        // Only the first reason is kept; returning false makes sax_parse stop at once.
        if (m_refusal.empty())
            m_refusal = std::move(reason);
        return false;
    }

    StateJson m_root;
    std::vector<StateJson*> m_open;
    StateJson* m_last = nullptr;
    std::string m_key;
    std::string m_refusal;
};

void write(JsonWriter& json, StateJson const& value)
{
    switch (value.type()) {
    case StateJson::value_t::object:
        json.begin_object();
        for (auto const& [name, member] : value.items()) {
            json.key(name);
            write(json, member);
        }
        json.end_object();
        return;
    case StateJson::value_t::array:
        json.begin_array();
        for (auto const& item : value)
            write(json, item);
        json.end_array();
        return;
    case StateJson::value_t::string:
        json.string(value.get_ref<std::string const&>());
        return;
    case StateJson::value_t::number_float:
        // Numbers with a fraction were stored as widened singles, so narrowing back is exact and
        // the writer prints the single's own form.
        json.number(static_cast<float>(value.get<double>()));
        return;
    case StateJson::value_t::null:
    // A discarded value, which the builder never stores, is written as null like a real null.
    case StateJson::value_t::discarded:
        json.null();
        return;
    default:
        // Whole numbers and true or false, as nlohmann writes them.
        json.raw(value.dump());
        return;
    }
}

}

StateJson read_state_json(std::string_view text)
{
    StateBuilder builder;
    bool const whole = StateJson::sax_parse(text.begin(), text.end(), &builder);
    // take runs even when the parse stopped early, so a recorded reason such as a repeated key or
    // too deep a nesting is thrown instead of the general one below.
    auto state = builder.take();
    // A parse that failed without a recorded refusal ends here with the general reason.
    if (!whole)
        throw ScriptError { "'#=' is not followed by one line of JSON" };
    return state;
}

std::string state_text(StateJson const& state)
{
    JsonWriter json;
    write(json, state);
    return json.text();
}

}
