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

// The classic virtual-key code of a key: the keypad's digits, with NumLock
// on, are 96-105 and its operators 106-111, apart from the main keyboard's;
// punctuation, shifted or not, gives the code of its key on a US keyboard.
// A key without a code of its own gives 0.
Integer key_code(Key key);
// 1 Shift, 2 Ctrl, 4 Alt, added up.
Integer shift_state(Modifiers modifiers);
// 1 left, 2 right, 4 middle, added up.
Integer button_state(Buttons buttons);

// The events a front end builds from what its platform reports. Positions
// and sizes are logical pixels of the window's client area (at 96 dots an
// inch, whatever the screen's own ratio or the page's scale).
InputEvent pointer_moved(Buttons buttons, Modifiers modifiers, double x, double y);
InputEvent key_pressed(Key key, Modifiers modifiers);
InputEvent client_resized(double width, double height);
InputEvent maximized_in(double work_area_width, double work_area_height);

}
