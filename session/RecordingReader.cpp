/*
 * Checks each line of a script from a LineReader before turning it into content. The bytes must be
 * UTF-8 without NUL, and the first line must not name another recording format. A line that passes
 * is then a state after the `#=` prefix, a parsed command, or nothing. read_line is static and
 * does all the checking, while next only pulls the following line and its number from m_lines and
 * hands them on. Any ScriptError from the checks or parsers leaves as a ScriptLineError carrying
 * the line number.
 */
#include "RecordingReader.h"

#include "RecordingFormat.h"
#include "Script.h"

namespace session {

namespace {

// read_state_json gets everything after these two bytes, a leading space included.
constexpr std::string_view state_prefix = "#=";

// The length of the UTF-8 sequence at the start of `text`, or 0 when it is
// not one: no overlong forms, no surrogates, nothing past U+10FFFF.
std::size_t utf8_sequence(std::string_view text)
{
    // Bytes past the end read as 0, which no continuation range accepts, so a sequence cut short
    // by the end of `text` yields 0 instead of reading beyond it.
    auto const byte = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
    auto const follows
        = [&](std::size_t i, unsigned low = 0x80, unsigned high = 0xbf) { return byte(i) >= low && byte(i) <= high; };
    auto const lead = byte(0);
    if (lead < 0x80)
        return 1;
    if (lead >= 0xc2 && lead <= 0xdf)
        return follows(1) ? 2 : 0;
    if (lead >= 0xe0 && lead <= 0xef) {
        // The bounds narrow only the second byte. For example, ED A0 80 fails the 0x9f cap and
        // returns 0, while ED 9F BF returns 3.
        unsigned const low = lead == 0xe0 ? 0xa0 : 0x80;
        unsigned const high = lead == 0xed ? 0x9f : 0xbf;
        return follows(1, low, high) && follows(2) ? 3 : 0;
    }
    if (lead >= 0xf0 && lead <= 0xf4) {
        unsigned const low = lead == 0xf0 ? 0x90 : 0x80;
        unsigned const high = lead == 0xf4 ? 0x8f : 0xbf;
        return follows(1, low, high) && follows(2) && follows(3) ? 4 : 0;
    }
    // Lone continuation bytes (0x80 to 0xbf), C0, C1 and F5 and above all land here.
    return 0;
}

}

void check_text(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        auto const byte = static_cast<unsigned char>(text[at]);
        // Plain ASCII moves one byte. A NUL is caught next, and only bytes of 0x80 and above go
        // through utf8_sequence.
        if (byte > 0 && byte < 0x80) {
            ++at;
            continue;
        }
        if (byte == 0)
            throw ScriptError { "the line holds a NUL byte" };
        auto const length = utf8_sequence(text.substr(at));
        if (length == 0)
            throw ScriptError { "the line holds bytes that are not UTF-8 text" };
        at += length;
    }
}

RecordingReader::Line RecordingReader::read_line(std::string_view text, int number)
{
    try {
        check_text(text);
        // Only the first line is checked for a format header; the same text on a later line gets
        // no such check.
        if (number == 1)
            check_recording_format(text);
        // State lines are tested before parse, so parse never sees a `#=` line.
        if (text.starts_with(state_prefix))
            return { number, read_state_json(text.substr(state_prefix.size())) };
        if (auto command = parse(text))
            return { number, std::move(*command) };
        return { number, std::monostate {} };
    } catch (ScriptError const& error) {
        // Every ScriptError from the checks, the JSON reader or parse leaves with this line's
        // number; other exceptions pass through unchanged.
        throw ScriptLineError { number, error.reason };
    }
}

std::optional<RecordingReader::Line> RecordingReader::next()
{
    auto const text = m_lines.next();
    if (!text)
        return std::nullopt;
    // number() is read after next(), so it is the number of the line just returned.
    return read_line(*text, m_lines.number());
}

}
