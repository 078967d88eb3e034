#pragma once

#include "PlayerInput.h"

#include <Qt>

#include <cstdint>
#include <string_view>

// Qt's words for the player's input, turned into the game's input vocabulary
// (rt::Key, rt::Modifiers, rt::Buttons), which makes the game's codes.

// The name a web browser gives the key Qt calls `qt_key` ("A", "4", "$",
// "F7", "ArrowLeft"); empty for a key the game knows no name for.
std::string_view browser_key_name(int qt_key);

// The key, with whether it is on the numeric keypad. KEYSYM is the key's XKB
// symbol (QKeyEvent::nativeVirtualKey(), 0 if unknown), which marks a
// keypad key where Qt's modifiers do not.
rt::Key key_of(int qt_key, Qt::KeyboardModifiers modifiers, std::uint32_t keysym);
rt::Modifiers modifiers_of(Qt::KeyboardModifiers modifiers);
rt::Buttons buttons_of(Qt::MouseButtons buttons);
