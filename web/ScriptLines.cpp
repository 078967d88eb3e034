/*
 * Splits text at newlines and parses each line not starting with '#'. A parse error is rethrown
 * with its line number, counted across all pieces.
 */
#include "ScriptLines.h"

#include "Script.h"

void ScriptLines::add(std::string_view text)
{
    while (!text.empty()) {
        auto const end = text.find('\n');
        auto const line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++m_lines;
        // A state or a comment: nothing a replay plays.
        if (line.starts_with('#'))
            continue;
        try {
            // A line that parses to no command adds nothing.
            if (auto command = session::parse(line))
                m_commands.push_back(std::move(*command));
        } catch (session::ScriptError const& error) {
            throw session::ScriptLineError { m_lines, error.reason };
        }
    }
}
