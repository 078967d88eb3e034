#pragma once

#include <string>

// Where the program's texts reach the player: the console it was started
// from, when there is one (a command prompt, a terminal, a redirection),
// else a message box, as a program started from Explorer shows them.
class PlayerMessages {
public:
    // Looks for the console once, before anything is told. A game started
    // from a console is attached to it whatever its standard handles are,
    // so that Ctrl+C there reaches it (StopRequests).
    PlayerMessages();

    bool has_console() const { return m_console; }
    // Help, the version: standard output, or an information box.
    void inform(std::string const& text) const;
    // A mistake or a failure: standard error, or an error box.
    void warn(std::string const& text) const;
    // On standard error only, where there is one: a box must not stop the
    // game for a sentence it goes on after.
    void note(std::string const& text) const;

    // What the program does with its standard streams, from the handles its
    // starter passed (a redirection) and whether it was attached to its
    // starter's console: a stream the starter passed stays where it was
    // sent, one it did not is opened on the console.
    struct Streams {
        bool output_to_console = false;
        bool error_to_console = false;
        // Whether texts go to the streams rather than to boxes.
        bool console = false;

        friend bool operator==(Streams const&, Streams const&) = default;
    };
    static Streams streams(bool passed_output, bool passed_error, bool attached);

private:
    bool m_console = false;
};
