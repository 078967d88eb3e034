#pragma once

#include <string>

// How the game tells the player why it could not go on: one line on
// standard error and, unless the game was asked to stop, a message box
// with the same words. A message may quote what a file or a script put in
// the game (a caption, a file name), so both show it as plain text only:
// the line in printable ASCII, every other byte as \xHH, so it cannot send
// escape sequences to a terminal; the box never reads it as rich text, so
// markup shows as the characters it is made of.
class FailureMessage {
public:
    // A message longer than this is cut short with "...": a caption of
    // megabytes would otherwise fill the screen and the terminal.
    static constexpr std::size_t longest = 1000;

    explicit FailureMessage(std::string const& message);

    // "alienball: " and the message, printable, ending in a newline.
    std::string line() const;
    // Writes the line on standard error.
    void tell() const;
    // Shows the box and waits until the player (or a termination signal)
    // closes it.
    void show_box() const;

private:
    std::string m_text;
};
