#pragma once

#include "InputEvent.h"
#include "Types.h"

#include <string_view>

namespace rt {

// The player's input in the words every platform has for it. A front end
// names what its platform reports; the game's codes are made from these
// here, and nowhere else.

// The modifier keys held.
struct Modifiers {
    bool shift = false;
    bool control = false;
    bool alt = false;
};

// The mouse buttons held (or what a touch screen's controls stand for).
struct Buttons {
    bool primary = false;
    bool secondary = false;
    bool middle = false;
};

// A key as a web browser names it (KeyboardEvent.key: "a", "A", "4", "$",
// "F7", "ArrowLeft", " ", "Enter"), and whether it is on the numeric keypad.
struct Key {
    std::string_view name;
    bool on_keypad = false;
};

// The keys a web browser calls by a name of their own rather than by the
// character they type; name_of() gives the name, which a front end hands
// over in a Key.
enum class NamedKey {
    Backspace,
    Tab,
    Clear,
    Enter,
    Shift,
    Control,
    Alt,
    Pause,
    CapsLock,
    Escape,
    Space,
    PageUp,
    PageDown,
    End,
    Home,
    ArrowLeft,
    ArrowUp,
    ArrowRight,
    ArrowDown,
    PrintScreen,
    Insert,
    Delete,
    NumLock,
    ScrollLock
};
std::string_view name_of(NamedKey key);

// The game's codes for the mouse buttons, added up when several are held:
// the same bits as a web browser's PointerEvent.buttons.
inline constexpr Integer primary_button = 1;
inline constexpr Integer secondary_button = 2;
inline constexpr Integer middle_button = 4;

// The classic virtual-key code of a key: the keypad's digits, with NumLock
// on, are 96-105 and its operators 106-111, apart from the main keyboard's;
// punctuation, shifted or not, gives the code of its key on a US keyboard.
// A key without a code of its own gives 0.
Integer key_code(Key key);
// 1 Shift, 2 Ctrl, 4 Alt, added up.
Integer shift_state(Modifiers modifiers);
// The buttons' codes, added up.
Integer button_state(Buttons buttons);

// The events a front end builds from what its platform reports. Positions
// and sizes are logical pixels of the window's client area (at 96 dots an
// inch, whatever the screen's own ratio or the page's scale).
InputEvent pointer_moved(Buttons buttons, Modifiers modifiers, double x, double y);
// The same with the buttons as their codes added up, as a web browser's
// PointerEvent.buttons has them (the same bits); bits of other buttons (a
// browser's back button is 8) are ignored.
InputEvent pointer_moved(Integer button_state, Modifiers modifiers, double x, double y);
InputEvent key_pressed(Key key, Modifiers modifiers);
InputEvent client_resized(double width, double height);
InputEvent maximized_in(double work_area_width, double work_area_height);

}
