#include "RecordingReader.h"

#include "Recorder.h"
#include "RecordingFormat.h"
#include "Script.h"

#include <string>

namespace session {

namespace {

constexpr std::string_view state_prefix = "#=";
constexpr std::string_view byte_order_mark = "\xef\xbb\xbf";

// The length of the UTF-8 sequence at the start of `text`, or 0 when it is
// not one: no overlong forms, no surrogates, nothing past U+10FFFF.
std::size_t utf8_sequence(std::string_view text)
{
    auto const byte = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
    auto const follows
        = [&](std::size_t i, unsigned low = 0x80, unsigned high = 0xbf) { return byte(i) >= low && byte(i) <= high; };
    auto const lead = byte(0);
    if (lead < 0x80)
        return 1;
    if (lead >= 0xc2 && lead <= 0xdf)
        return follows(1) ? 2 : 0;
    if (lead >= 0xe0 && lead <= 0xef) {
        unsigned const low = lead == 0xe0 ? 0xa0 : 0x80;
        unsigned const high = lead == 0xed ? 0x9f : 0xbf;
        return follows(1, low, high) && follows(2) ? 3 : 0;
    }
    if (lead >= 0xf0 && lead <= 0xf4) {
        unsigned const low = lead == 0xf0 ? 0x90 : 0x80;
        unsigned const high = lead == 0xf4 ? 0x8f : 0xbf;
        return follows(1, low, high) && follows(2) && follows(3) ? 4 : 0;
    }
    return 0;
}

// `text` without a UTF-8 sequence begun at its end and not finished.
std::string_view without_a_cut_character(std::string_view text)
{
    // Looks back at most three bytes for a lead byte. Text ending E2 82 finds E2 at back 2, and
    // since its length 3 is more than 2, both bytes go. Text ending C3 A9 finds C3 at back 2 with
    // length 2, and stays whole.
    for (std::size_t back = 1; back <= 3 && back <= text.size(); ++back) {
        auto const byte = static_cast<unsigned char>(text[text.size() - back]);
        // An ASCII byte means no sequence is open at the end, so nothing is cut.
        if (byte < 0x80)
            break;
        if (byte >= 0xc0) {
            std::size_t const length = byte >= 0xf0 ? 4 : byte >= 0xe0 ? 3 : 2;
            return length > back ? text.substr(0, text.size() - back) : text;
        }
    }
    return text;
}

}

void check_text(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        auto const byte = static_cast<unsigned char>(text[at]);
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

RecordingReader::Line RecordingReader::read_line(std::string_view text, LineNumber number)
{
    try {
        // Removed before any check, so a format line behind the mark is still recognised by
        // check_recording_format.
        if (number == 1 && text.starts_with(byte_order_mark))
            text.remove_prefix(byte_order_mark.size());
        check_text(text);
        // A blank line or a comment may come before the format's line.
        check_recording_format(text);
        if (text.starts_with(state_prefix))
            return { number, read_state_json(text.substr(state_prefix.size())) };
        if (auto command = parse(text)) {
            // Time is counted only for lines that parse, and a span that count_time refuses makes
            // the whole line fail.
            count_time(*command);
            return { number, std::move(*command) };
        }
        return { number, std::monostate {} };
    } catch (ScriptError const& error) {
        throw ScriptLineError { number, error.reason };
    }
}

void RecordingReader::count_time(Command const& command)
{
    // A dump resets the count and then returns at the next test, since it is neither Advance nor
    // Jump.
    if (std::holds_alternative<Dump>(command))
        m_since_dump = 0;
    auto const* advance = std::get_if<Advance>(&command);
    auto const* jump = std::get_if<Jump>(&command);
    if (!advance && !jump)
        return;
    auto const span = advance ? advance->span : jump->span;
    check_time_left(m_time, span);
    // The span is compared against what is left of the interval. After 600 ms since a dump, an
    // advance of 400 passes and one of 401 throws. A jump is not limited here and does not add to
    // m_since_dump.
    if (advance && span > Recorder::dump_interval - m_since_dump)
        throw ScriptError { "more than " + std::to_string(Recorder::dump_interval)
            + " ms pass without a 'dump': a recording shows the state at least once a second" };
    m_time += span;
    if (advance)
        m_since_dump += span;
}

// A write cut short ends at any byte, even inside a character; a NUL
// byte or bytes that are not UTF-8 before that are no cut, and refused.
std::optional<RecordingReader::Line> RecordingReader::next()
{
    auto const text = m_lines.next();
    if (!text)
        return std::nullopt;
    // A line ended by a line feed is read as usual, and any error it raises stands.
    if (!m_lines.cut())
        return read_line(*text, m_lines.number());
    try {
        // Only a truncated last character is forgiven here, so, for example, a NUL earlier in the
        // same line still throws with its number.
        check_text(without_a_cut_character(*text));
    } catch (ScriptError const& error) {
        throw ScriptLineError { m_lines.number(), error.reason };
    }
    try {
        return read_line(*text, m_lines.number());
    } catch (ScriptLineError const&) {
        m_cut = true;
        return std::nullopt;
    }
}

}
