/*
 * Turns script text into commands against a game's form, numbering lines from 1. check_script runs
 * the same reading on a throwaway project with a headless window system and a virtual clock, only
 * so that a bad line throws.
 */
#include "Script.h"

#include "Project1.h"
#include "VirtualClock.h"
#include "WindowSystem.h"

namespace session {

std::vector<Command> read_script(std::string_view text, Form1& game)
{
    std::vector<Command> script;
    for (int number = 1; !text.empty(); ++number) {
        auto const end = text.find('\n');
        auto const line = text.substr(0, end);
        // A last line without a line feed is taken whole, and a trailing line feed empties `text`,
        // so no extra empty line is read.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        try {
            if (auto command = Command::read(line, game))
                script.push_back(std::move(*command));
        } catch (ScriptError const& error) {
            throw ScriptLineError { number, error.reason };
        }
    }
    return script;
}

void check_script(std::string_view text)
{
    rt::HeadlessWindowSystem window_system;
    rt::VirtualClock clock;
    Project1 project(window_system, clock);
    read_script(text, project.form1());
}

}
