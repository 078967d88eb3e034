/*
 * Turns what a front end reports (browser key names, modifier and button flags, pixel positions
 * and sizes) into the game's codes and InputEvents. A key's code is found by trying, in turn, the
 * keypad's own digits and operators when the key is on the keypad, then digits, letters, F1 to
 * F24, the named-key table and punctuation. The first match wins, and a key that matches nothing
 * gives 0. Positions and sizes become twips, and a resize adds the window's frame.
 */
#include "PlayerInput.h"

#include "Twips.h"
#include "Window.h"

#include <iterator>
#include <utility>

namespace rt {

namespace {

using KeyCode = std::pair<std::string_view, Integer>;

// One row of the named-key table: the enumerator, the browser's name for it and its fixed code.
struct NamedKeyCode {
    NamedKey key;
    std::string_view name;
    Integer code;
};

// Keys whose code is the same wherever they are, by the name a browser gives
// them, in the order of NamedKey.
constexpr NamedKeyCode named_keys[] = { { NamedKey::Backspace, "Backspace", 8 }, { NamedKey::Tab, "Tab", 9 },
    { NamedKey::Clear, "Clear", 12 }, { NamedKey::Enter, "Enter", 13 }, { NamedKey::Shift, "Shift", 16 },
    { NamedKey::Control, "Control", 17 }, { NamedKey::Alt, "Alt", 18 }, { NamedKey::Pause, "Pause", 19 },
    { NamedKey::CapsLock, "CapsLock", 20 }, { NamedKey::Escape, "Escape", 27 }, { NamedKey::Space, " ", 32 },
    { NamedKey::PageUp, "PageUp", 33 }, { NamedKey::PageDown, "PageDown", 34 }, { NamedKey::End, "End", 35 },
    { NamedKey::Home, "Home", 36 }, { NamedKey::ArrowLeft, "ArrowLeft", 37 }, { NamedKey::ArrowUp, "ArrowUp", 38 },
    { NamedKey::ArrowRight, "ArrowRight", 39 }, { NamedKey::ArrowDown, "ArrowDown", 40 },
    { NamedKey::PrintScreen, "PrintScreen", 44 }, { NamedKey::Insert, "Insert", 45 },
    { NamedKey::Delete, "Delete", 46 }, { NamedKey::NumLock, "NumLock", 144 },
    { NamedKey::ScrollLock, "ScrollLock", 145 } };

// Checked at compile time, so a row added or moved out of step with NamedKey stops the build
// instead of making name_of() return the wrong name.
constexpr bool in_order_of_named_key()
{
    for (std::size_t i = 0; i < std::size(named_keys); ++i)
        if (named_keys[i].key != static_cast<NamedKey>(i))
            return false;
    return true;
}
static_assert(in_order_of_named_key(), "name_of() reads the table by the key's place");

// The keypad's operators, with NumLock on or off.
constexpr KeyCode keypad_operators[]
    = { { "*", 106 }, { "+", 107 }, { "-", 109 }, { ".", 110 }, { ",", 110 }, { "/", 111 } };

// Punctuation on a US keyboard, shifted or not, gives the code of its key.
constexpr KeyCode punctuation_keys[]
    = { { ";", 186 }, { ":", 186 }, { "=", 187 }, { "+", 187 }, { ",", 188 }, { "<", 188 }, { "-", 189 }, { "_", 189 },
          { ".", 190 }, { ">", 190 }, { "/", 191 }, { "?", 191 }, { "`", 192 }, { "~", 192 }, { "[", 219 },
          { "{", 219 }, { "\\", 220 }, { "|", 220 }, { "]", 221 }, { "}", 221 }, { "'", 222 }, { "\"", 222 },
          // The shifted digits.
          { ")", 48 }, { "!", 49 }, { "@", 50 }, { "#", 51 }, { "$", 52 }, { "%", 53 }, { "^", 54 }, { "&", 55 },
          { "*", 56 }, { "(", 57 } };

constexpr Integer first_keypad_digit = 96;
constexpr Integer first_function_key = 112;
// Function keys above this number give no code.
constexpr int function_keys = 24;

// Linear search; 0 doubles as "not found", which is also key_code()'s answer for a key without a
// code.
template<std::size_t N>
Integer look_up(KeyCode const (&table)[N], std::string_view key)
{
    for (auto const& [name, code] : table)
        if (name == key)
            return code;
    return 0;
}

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

// The digit a one-character key stands for, or -1.
int digit_of(std::string_view key)
{
    // "7" gives 7; "", "77" or "x" give -1.
    return key.size() == 1 && is_digit(key[0]) ? key[0] - '0' : -1;
}

// The upper-case letter a one-character key stands for, or 0.
char letter_of(std::string_view key)
{
    if (key.size() != 1)
        return 0;
    char const c = key[0];
    // Both cases give the same code: "a" and "A" both give 'A', that is 65.
    if (c >= 'a' && c <= 'z')
        return static_cast<char>(c - 'a' + 'A');
    return c >= 'A' && c <= 'Z' ? c : 0;
}

// F1 to F24 as 1 to 24, or 0.
int function_key_number(std::string_view key)
{
    // Only "F" followed by one or two characters can be a function key, so "F" alone or "F123"
    // give 0.
    if (key.size() < 2 || key.size() > 3 || key[0] != 'F')
        return 0;
    int number = 0;
    for (char const c : key.substr(1)) {
        if (!is_digit(c))
            return 0;
        number = number * 10 + (c - '0');
    }
    // "F12" gives 12, so code 112 + 12 - 1 = 123; "F25" gives 0 and then matches no other table,
    // so key_code() returns 0.
    return number <= function_keys ? number : 0;
}

// Each test below is tried only when the earlier ones failed; "*" off the keypad ends in the
// punctuation table as 56.
Integer main_keyboard_code(std::string_view key)
{
    if (auto const digit = digit_of(key); digit >= 0)
        return static_cast<Integer>('0' + digit);
    if (auto const letter = letter_of(key))
        return static_cast<Integer>(letter);
    if (auto const number = function_key_number(key))
        return static_cast<Integer>(first_function_key + number - 1);
    // Named keys are matched by name here, since only the name is known.
    for (auto const& named : named_keys)
        if (named.name == key)
            return named.code;
    return look_up(punctuation_keys, key);
}

}

std::string_view name_of(NamedKey const key)
{
    // Indexes by the enumerator's place, which the static_assert above ties to the table's order.
    return named_keys[static_cast<std::size_t>(key)].name;
}

Integer key_code(Key const key)
{
    // Only digits and operators differ on the keypad: "7" there gives 96 + 7 = 103, but a keypad
    // "Enter" or "ArrowLeft" (NumLock off) falls through to the main keyboard's 13 or 37.
    if (key.on_keypad) {
        if (auto const digit = digit_of(key.name); digit >= 0)
            return static_cast<Integer>(first_keypad_digit + digit);
        if (auto const code = look_up(keypad_operators, key.name))
            return code;
    }
    return main_keyboard_code(key.name);
}

Integer shift_state(Modifiers const modifiers)
{
    // Shift and Alt held give 1 + 4 = 5.
    return static_cast<Integer>((modifiers.shift ? 1 : 0) + (modifiers.control ? 2 : 0) + (modifiers.alt ? 4 : 0));
}

Integer button_state(Buttons const buttons)
{
    return static_cast<Integer>((buttons.primary ? primary_button : 0) + (buttons.secondary ? secondary_button : 0)
        + (buttons.middle ? middle_button : 0));
}

InputEvent pointer_moved(Buttons const buttons, Modifiers const modifiers, double const x, double const y)
{
    return pointer_moved(button_state(buttons), modifiers, x, y);
}

InputEvent pointer_moved(Integer const button_state, Modifiers const modifiers, double const x, double const y)
{
    // Drops bits the game has no code for: a browser's 9 (primary plus back) becomes 9 & 7 = 1.
    constexpr Integer game_buttons = primary_button | secondary_button | middle_button;
    return InputEvent::mouse_move(static_cast<Integer>(button_state & game_buttons), shift_state(modifiers),
        twips_of_pixels(x), twips_of_pixels(y));
}

InputEvent key_pressed(Key const key, Modifiers const modifiers)
{
    return InputEvent::key_down(key_code(key), shift_state(modifiers));
}

// The game's Width and Height are the outer size: the frame is added.
InputEvent client_resized(double const width, double const height)
{
    // The frame size is added in twips, after the client size has been converted.
    return InputEvent::resize(
        twips_of_pixels(width) + Window::frame_width, twips_of_pixels(height) + Window::frame_height);
}

InputEvent maximized_in(double const work_area_width, double const work_area_height)
{
    return InputEvent::maximize(twips_of_pixels(work_area_width), twips_of_pixels(work_area_height));
}

}
