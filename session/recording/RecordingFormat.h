#pragma once

#include <string>
#include <string_view>

namespace session {

// The version of the recording format, which changes only when a recording
// would mean something else, whatever the program's own version. A
// recording names it in its first line; a plain script, without that line,
// reads as one of this format.
inline constexpr int recording_format = 1;

// The first line of a recording, without its line feed: the format, then
// what made it (`about`, such as the program's version and the screen
// scale).
std::string recording_header(std::string_view about);

// Throws ScriptError when `line` says it starts a recording of a format
// other than this one: one sentence that names both. Any other line passes.
void check_recording_format(std::string_view line);

}
