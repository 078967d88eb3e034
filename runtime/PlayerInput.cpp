#include "PlayerInput.h"

#include "Twips.h"
#include "Window.h"

#include <utility>

namespace rt {

namespace {

using KeyCode = std::pair<std::string_view, Integer>;

// Keys whose code is the same wherever they are.
constexpr KeyCode named_keys[] = { { "Backspace", 8 }, { "Tab", 9 }, { "Clear", 12 }, { "Enter", 13 }, { "Shift", 16 },
    { "Control", 17 }, { "Alt", 18 }, { "Pause", 19 }, { "CapsLock", 20 }, { "Escape", 27 }, { " ", 32 },
    { "PageUp", 33 }, { "PageDown", 34 }, { "End", 35 }, { "Home", 36 }, { "ArrowLeft", 37 }, { "ArrowUp", 38 },
    { "ArrowRight", 39 }, { "ArrowDown", 40 }, { "PrintScreen", 44 }, { "Insert", 45 }, { "Delete", 46 },
    { "NumLock", 144 }, { "ScrollLock", 145 } };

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
constexpr int function_keys = 24;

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
    return key.size() == 1 && is_digit(key[0]) ? key[0] - '0' : -1;
}

// The upper-case letter a one-character key stands for, or 0.
char letter_of(std::string_view key)
{
    if (key.size() != 1)
        return 0;
    char const c = key[0];
    if (c >= 'a' && c <= 'z')
        return static_cast<char>(c - 'a' + 'A');
    return c >= 'A' && c <= 'Z' ? c : 0;
}

// F1 to F24 as 1 to 24, or 0.
int function_key_number(std::string_view key)
{
    if (key.size() < 2 || key.size() > 3 || key[0] != 'F')
        return 0;
    int number = 0;
    for (char const c : key.substr(1)) {
        if (!is_digit(c))
            return 0;
        number = number * 10 + (c - '0');
    }
    return number <= function_keys ? number : 0;
}

Integer main_keyboard_code(std::string_view key)
{
    if (auto const digit = digit_of(key); digit >= 0)
        return static_cast<Integer>('0' + digit);
    if (auto const letter = letter_of(key))
        return static_cast<Integer>(letter);
    if (auto const number = function_key_number(key))
        return static_cast<Integer>(first_function_key + number - 1);
    if (auto const code = look_up(named_keys, key))
        return code;
    return look_up(punctuation_keys, key);
}

}

Integer key_code(Key const key)
{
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
    return static_cast<Integer>((modifiers.shift ? 1 : 0) + (modifiers.control ? 2 : 0) + (modifiers.alt ? 4 : 0));
}

Integer button_state(Buttons const buttons)
{
    return static_cast<Integer>((buttons.primary ? 1 : 0) + (buttons.secondary ? 2 : 0) + (buttons.middle ? 4 : 0));
}

InputEvent pointer_moved(Buttons const buttons, Modifiers const modifiers, double const x, double const y)
{
    return InputEvent::mouse_move(
        button_state(buttons), shift_state(modifiers), twips_of_pixels(x), twips_of_pixels(y));
}

InputEvent key_pressed(Key const key, Modifiers const modifiers)
{
    return InputEvent::key_down(key_code(key), shift_state(modifiers));
}

// The game's Width and Height are the outer size: the frame is added.
InputEvent client_resized(double const width, double const height)
{
    return InputEvent::resize(
        twips_of_pixels(width) + Window::frame_width, twips_of_pixels(height) + Window::frame_height);
}

InputEvent maximized_in(double const work_area_width, double const work_area_height)
{
    return InputEvent::maximize(twips_of_pixels(work_area_width), twips_of_pixels(work_area_height));
}

}
