#pragma once

#include "Command.h"
#include "InputEvent.h"

#include <optional>

namespace session {

// The player's input and the script's commands, one mapping read both ways:
// the command a recording writes for an input event, and the event that
// command gives the game when the recording replays.

// The command that gives the game this event; none for what only the
// game-over window hears (a move or a key there reaches no handler).
std::optional<Command> command_for(rt::InputEvent const& event);

// The input event `command` gives, while `command` lives; none for a command
// that is not the player's input (time, ticks, settings, dumps). The window
// it is aimed at is the game window's, but for a click (on the game-over
// window's button) and a close, which names its window.
std::optional<rt::InputEvent> event_for(Command const& command);

}
