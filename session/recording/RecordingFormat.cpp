/*
 * Writes and checks the first line of a recording, which joins a fixed prefix, the format number,
 * a comma and the caller's text.
 */
#include "RecordingFormat.h"

#include "Command.h"
#include "PrintableText.h"

namespace session {

namespace {

constexpr std::string_view format_prefix = "# alienball recording format ";

}

std::string recording_header(std::string_view about)
{
    return std::string(format_prefix) + std::to_string(recording_format) + ", " + std::string(about);
}

void check_recording_format(std::string_view line)
{
    // A line without the prefix, such as a plain script's, passes unchecked.
    if (!line.starts_with(format_prefix))
        return;
    auto const rest = line.substr(format_prefix.size());
    // The version ends at the first comma or space. For example, "...format 2, x" gives "2", which
    // differs from 1 and throws, naming "2" cut to 16 bytes.
    auto const version = rest.substr(0, rest.find_first_of(", "));
    if (version == std::to_string(recording_format))
        return;
    throw ScriptError { "this is a recording of format " + printable_text(version, 16)
        + ", and this alienball reads recordings of format " + std::to_string(recording_format) + " only" };
}

}
