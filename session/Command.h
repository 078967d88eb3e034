#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class Form1;

namespace session {

class Stage;

// A line that is not a command, or has a value that does not parse.
struct ScriptError {
    std::string reason;
};

// One line of a script, read and checked: what it does, with its values,
// ready to act on a stage. Reading a whole script first is how a replay
// reports a bad line before any window opens.
class Command {
public:
    // Reads one line, looking the objects it names up among the game
    // window's controls. Blank lines and comments read as no command; a bad
    // line throws ScriptError.
    static std::optional<Command> read(std::string_view line, Form1& game);

    void run(Stage& stage) const { m_action(stage); }

    using Action = std::function<void(Stage&)>;
    explicit Command(Action action)
        : m_action(std::move(action))
    {
    }

private:
    Action m_action;
};

}
