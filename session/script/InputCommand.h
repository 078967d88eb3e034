#pragma once

#include "Command.h"
#include "InputEvent.h"
#include "Window.h"

#include <optional>

namespace session {

// The player's input and the script's commands, one mapping read both ways:
// the command a recording writes for an input event, and the event that
// command gives the game when the recording replays.

// The command that gives the game this event; none for what only the
// game-over window hears (a move or a key there reaches no handler).
std::optional<Command> command_for(rt::InputEvent const& event);

// Whether `command` is the player's input rather than time, ticks, settings
// or dumps.
bool is_player_input(Command const& command);

// The input event `command` gives `receiver`, while `command` lives; none
// for a command that is not the player's input, or a click on a button
// `receiver` does not have. The receiver is the game window, but for a click
// (on the game-over window's button) and a close, which names its window.
std::optional<rt::InputEvent> event_for(Command const& command, rt::Window const& receiver);

}
