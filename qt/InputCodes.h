#pragma once

#include "Types.h"

#include <Qt>

#include <cstdint>

// The classic virtual-key code of a key the player pressed: the game tells
// the numeric keypad's digits (96-105) from the main keyboard's (48-57).
// KEYSYM is the key's XKB symbol (QKeyEvent::nativeVirtualKey(), 0 if
// unknown), which marks a keypad key where Qt's modifiers do not.
// Keys without a code of their own give 0.
rt::Integer virtual_key(int qt_key, Qt::KeyboardModifiers modifiers, std::uint32_t keysym);

// 1 Shift, 2 Ctrl, 4 Alt, added up.
rt::Integer shift_state(Qt::KeyboardModifiers modifiers);

// 1 left, 2 right, 4 middle, added up.
rt::Integer button_state(Qt::MouseButtons buttons);
