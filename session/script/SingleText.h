#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace session {

// The single-precision value that a number's text stands for, rounded once
// from the text itself (never through a double, which could round a
// halfway case the other way); none unless the whole text is a number in
// `format` that rounds to a finite single, neither too large nor too
// small. Every number a script or a recording holds is read here.
std::optional<float> single_from_text(std::string_view text, std::chars_format format);

}
