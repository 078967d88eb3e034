#pragma once

#include "StateJson.h"

#include <optional>
#include <string>

// Where two states first differ by the rules of a dump: members in the same
// order under the same keys, whole numbers exactly, other numbers as
// single-precision values, strings exactly.
struct DumpDifference {
    // The member's path, like `Alien[3].Left`; empty for the whole value.
    std::string field;
    // Both values as compact text.
    std::string expected;
    std::string actual;
};

std::optional<DumpDifference> first_difference(session::StateJson const& expected, session::StateJson const& actual);
