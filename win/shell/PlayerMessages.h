#pragma once

#include <string>

// Where the program's texts reach the player: the console it was started
// from, when there is one (a command prompt, a terminal, a redirection),
// else a message box, as a program started from Explorer shows them.
class PlayerMessages {
public:
    // Looks for the console once, before anything is told.
    PlayerMessages();

    bool has_console() const { return m_console; }
    // Help, the version: standard output, or an information box.
    void inform(std::string const& text) const;
    // A mistake or a failure: standard error, or an error box.
    void warn(std::string const& text) const;
    // On standard error only, where there is one: a box must not stop the
    // game for a sentence it goes on after.
    void note(std::string const& text) const;

private:
    bool m_console = false;
};
