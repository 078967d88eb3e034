/*
 * Builds the session script in memory as the program's observer reports it. Before each input
 * event or jump, an `advance` line covers the program time since the last line written, so the
 * advances add up to each event's own millisecond. The end adds a `#= ` JSON line with the final
 * time and, on failure, the error message. script() can add a pending advance to the text it
 * returns without changing the stored text.
 */
#include "SessionRecorder.h"

#include "Program.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// The shortest decimal text, without an exponent, that reads back as the
// same single-precision value, as the driver reads it. (The page's C++
// library has no floating-point to_chars.)
std::string decimal(float value)
{
    char buffer[512];
    // Tries 0, 1, 2 and more decimals until strtof reads the text back as the same float: 0.5f
    // gives "0" at none, then stops at "0.5". If no count below 160 matches, the last attempt is
    // returned.
    for (int digits = 0; digits < 160; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*f", digits, static_cast<double>(value));
        if (std::strtof(buffer, nullptr) == value)
            break;
    }
    return buffer;
}

std::string json_string(std::string const& text)
{
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            static constexpr char hex[] = "0123456789abcdef";
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

}

void SessionRecorder::input_entering(rt::InputEvent const& event, rt::Milliseconds at)
{
    advance_to(at);
    m_script += command_of(event) + "\n";
}

void SessionRecorder::jumped(rt::Milliseconds from, rt::Milliseconds to)
{
    advance_to(from);
    m_script += "jump " + std::to_string(to - from) + "\n";
    // The jump's span is written as its own line, so no advance covers it.
    m_written_until = to;
}

void SessionRecorder::program_ended(rt::Program const& program)
{
    advance_to(program.now());
    auto const time = std::to_string(program.now());
    if (program.state() == rt::ProgramState::Failed)
        m_script += "#= {\"end\":\"error\",\"t\":" + time + ",\"message\":" + json_string(program.error_message()) + "}\n";
    else
        m_script += "#= {\"end\":\"end\",\"t\":" + time + "}\n";
    m_ended = true;
}

std::string SessionRecorder::script(rt::Milliseconds now) const
{
    // An ended session already carries its last advance.
    if (m_ended || now <= m_written_until)
        return m_script;
    return m_script + "advance " + std::to_string(now - m_written_until) + "\n";
}

void SessionRecorder::advance_to(rt::Milliseconds at)
{
    if (at > m_written_until)
        m_script += "advance " + std::to_string(at - m_written_until) + "\n";
    // Events at or before the written time add no advance and never move it back.
    m_written_until = std::max(m_written_until, at);
}

std::string SessionRecorder::command_of(rt::InputEvent const& event)
{
    using Kind = rt::InputEvent::Kind;
    auto const window = std::string(event.window);
    switch (event.kind) {
    case Kind::MouseMove:
        return "mousemove " + std::to_string(event.button) + " " + std::to_string(event.shift) + " "
            + decimal(event.x) + " " + decimal(event.y);
    case Kind::KeyDown:
        return "keydown " + std::to_string(event.key_code) + " " + std::to_string(event.shift);
    case Kind::Resize:
        return "resize " + decimal(event.width) + " " + decimal(event.height);
    case Kind::Minimize:
        return "window " + window + " minimize";
    case Kind::Maximize:
        return "window " + window + " maximize " + decimal(event.width) + " " + decimal(event.height);
    case Kind::Restore:
        return "window " + window + " restore";
    case Kind::Click:
        return "click " + std::string(event.control);
    case Kind::Close:
        return "close " + window;
    }
    // A kind not listed above yields an empty command, so its line is blank.
    return {};
}
