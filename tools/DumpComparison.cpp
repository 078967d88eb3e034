/*
 * Finds the first place where two JSON state dumps differ and reports its path with the expected
 * and actual values in printable form. difference_under recurses through arrays and objects in
 * order and stops at the first mismatch. Numbers match across integer and fractional forms when
 * they round to the same single.
 */
#include "DumpComparison.h"

#include "PrintableText.h"

namespace {

using session::StateJson;

// A value of the recording in a message: printable, and no longer than a
// line of a terminal or two.
std::string shown(StateJson const& value)
{
    // Cuts the text to 160 characters, so one huge value cannot flood a message.
    return session::printable_text(session::state_text(value), 160);
}

bool is_whole(StateJson const& value)
{
    return value.is_number_integer();
}

// Whole numbers compare exactly; any other pair as the singles they stand
// for, a whole number rounded to single precision as its text would be.
bool same_number(StateJson const& a, StateJson const& b)
{
    if (is_whole(a) && is_whole(b))
        return a == b;
    // If only one side is whole, both become floats: 16777217 and 16777216.0 both round to the
    // float 16777216, so they match.
    auto const single = [](StateJson const& value) {
        // Unsigned is tried first, so values above the int64 range are not read as signed.
        if (value.is_number_unsigned())
            return static_cast<float>(value.get<std::uint64_t>());
        if (value.is_number_integer())
            return static_cast<float>(value.get<std::int64_t>());
        return static_cast<float>(value.get<double>());
    };
    return single(a) == single(b);
}

// Two kinds of value that a dump tells apart: a number is a number, with or
// without a fraction.
bool same_kind(StateJson const& a, StateJson const& b)
{
    // An integer against a fraction counts as the same kind here, so it goes on to same_number
    // instead of being reported as a kind mismatch.
    return a.is_number() ? b.is_number() : a.type() == b.type();
}

std::string joined(std::string const& path, std::string const& step)
{
    // Index steps attach directly, as in "a" and "[2]" giving "a[2]"; names get a dot, as in
    // "a.b", except at the root.
    if (step.starts_with('['))
        return path + step;
    return path.empty() ? step : path + "." + step;
}

std::optional<DumpDifference> difference_under(
    std::string const& path, StateJson const& expected, StateJson const& actual);

std::optional<DumpDifference> array_difference(
    std::string const& path, StateJson const& expected, StateJson const& actual)
{
    // Common elements are compared first, so a differing element is reported before a difference
    // in length.
    for (std::size_t i = 0; i < expected.size() && i < actual.size(); ++i)
        if (auto found = difference_under(joined(path, "[" + std::to_string(i) + "]"), expected[i], actual[i]))
            return found;
    if (expected.size() != actual.size())
        return DumpDifference { path.empty() ? "items" : path + " items", std::to_string(expected.size()),
            std::to_string(actual.size()) };
    return std::nullopt;
}

std::optional<DumpDifference> object_difference(
    std::string const& path, StateJson const& expected, StateJson const& actual)
{
    auto expected_member = expected.items().begin();
    auto actual_member = actual.items().begin();
    // Both objects are walked by position, so the same keys in another order count as a
    // difference; `i` is 1-based for the "key N" message.
    for (std::size_t i = 1;; ++i, ++expected_member, ++actual_member) {
        bool const expected_ends = expected_member == expected.items().end();
        bool const actual_ends = actual_member == actual.items().end();
        if (expected_ends && actual_ends)
            return std::nullopt;
        auto const key = [](bool ends, auto const& member) {
            // A side that ran out of members is shown as "missing".
            return ends ? std::string("missing") : "\"" + session::printable_text(member.key(), 60) + "\"";
        };
        if (expected_ends || actual_ends || expected_member.key() != actual_member.key())
            return DumpDifference { joined(path, "key " + std::to_string(i)), key(expected_ends, expected_member),
                key(actual_ends, actual_member) };
        if (auto found = difference_under(joined(path, session::printable_text(expected_member.key(), 60)),
                expected_member.value(), actual_member.value()))
            return found;
    }
}

// Leaf values other than numbers are compared with the JSON's own equality.
std::optional<DumpDifference> difference_under(
    std::string const& path, StateJson const& expected, StateJson const& actual)
{
    if (!same_kind(expected, actual))
        return DumpDifference { path, shown(expected), shown(actual) };
    if (expected.is_array())
        return array_difference(path, expected, actual);
    if (expected.is_object())
        return object_difference(path, expected, actual);
    bool const same = expected.is_number() ? same_number(expected, actual) : expected == actual;
    if (!same)
        return DumpDifference { path, shown(expected), shown(actual) };
    return std::nullopt;
}

}

std::optional<DumpDifference> first_difference(StateJson const& expected, StateJson const& actual)
{
    // The empty path stands for the root, so joined leaves off the dot before the first name.
    return difference_under({}, expected, actual);
}
