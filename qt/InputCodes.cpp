#include "InputCodes.h"

#include <cstdint>
#include <utility>

namespace {

using Code = std::pair<int, rt::Integer>;

// Keys whose code is the same wherever they are.
constexpr Code named_keys[] = {
    { Qt::Key_Backspace, 8 }, { Qt::Key_Tab, 9 }, { Qt::Key_Backtab, 9 }, { Qt::Key_Clear, 12 },
    { Qt::Key_Return, 13 }, { Qt::Key_Enter, 13 }, { Qt::Key_Shift, 16 }, { Qt::Key_Control, 17 },
    { Qt::Key_Alt, 18 }, { Qt::Key_Pause, 19 }, { Qt::Key_CapsLock, 20 }, { Qt::Key_Escape, 27 },
    { Qt::Key_Space, 32 }, { Qt::Key_PageUp, 33 }, { Qt::Key_PageDown, 34 }, { Qt::Key_End, 35 },
    { Qt::Key_Home, 36 }, { Qt::Key_Left, 37 }, { Qt::Key_Up, 38 }, { Qt::Key_Right, 39 },
    { Qt::Key_Down, 40 }, { Qt::Key_Print, 44 }, { Qt::Key_Insert, 45 }, { Qt::Key_Delete, 46 },
    { Qt::Key_NumLock, 144 }, { Qt::Key_ScrollLock, 145 },
};

// The keypad's operators, with NumLock on or off.
constexpr Code keypad_keys[] = {
    { Qt::Key_Asterisk, 106 }, { Qt::Key_Plus, 107 }, { Qt::Key_Minus, 109 },
    { Qt::Key_Period, 110 }, { Qt::Key_Comma, 110 }, { Qt::Key_Slash, 111 },
};

// Punctuation on a US keyboard, shifted or not, gives the code of its key.
constexpr Code punctuation_keys[] = {
    { Qt::Key_Semicolon, 186 }, { Qt::Key_Colon, 186 }, { Qt::Key_Equal, 187 }, { Qt::Key_Plus, 187 },
    { Qt::Key_Comma, 188 }, { Qt::Key_Less, 188 }, { Qt::Key_Minus, 189 }, { Qt::Key_Underscore, 189 },
    { Qt::Key_Period, 190 }, { Qt::Key_Greater, 190 }, { Qt::Key_Slash, 191 }, { Qt::Key_Question, 191 },
    { Qt::Key_QuoteLeft, 192 }, { Qt::Key_AsciiTilde, 192 }, { Qt::Key_BracketLeft, 219 },
    { Qt::Key_BraceLeft, 219 }, { Qt::Key_Backslash, 220 }, { Qt::Key_Bar, 220 },
    { Qt::Key_BracketRight, 221 }, { Qt::Key_BraceRight, 221 }, { Qt::Key_Apostrophe, 222 },
    { Qt::Key_QuoteDbl, 222 },
    // The shifted digits.
    { Qt::Key_ParenRight, 48 }, { Qt::Key_Exclam, 49 }, { Qt::Key_At, 50 }, { Qt::Key_NumberSign, 51 },
    { Qt::Key_Dollar, 52 }, { Qt::Key_Percent, 53 }, { Qt::Key_AsciiCircum, 54 }, { Qt::Key_Ampersand, 55 },
    { Qt::Key_Asterisk, 56 }, { Qt::Key_ParenLeft, 57 },
};

// The keypad's keysyms, XKB's XK_KP_Space to XK_KP_9: the same on X11 and
// Wayland, and the keys that Qt's X11 plugin marks with Qt::KeypadModifier.
// Qt's Wayland plugin never sets that modifier, so there the key's own
// symbol is what tells keypad 4 from the main keyboard's 4.
constexpr std::uint32_t first_keypad_keysym = 0xff80;
constexpr std::uint32_t last_keypad_keysym = 0xffb9;

bool on_keypad(Qt::KeyboardModifiers modifiers, std::uint32_t keysym)
{
    return modifiers.testFlag(Qt::KeypadModifier) || (keysym >= first_keypad_keysym && keysym <= last_keypad_keysym);
}

template<std::size_t N>
rt::Integer look_up(Code const (&table)[N], int qt_key)
{
    for (auto const& [key, code] : table)
        if (key == qt_key)
            return code;
    return 0;
}

}

rt::Integer virtual_key(int qt_key, Qt::KeyboardModifiers modifiers, std::uint32_t keysym)
{
    bool const keypad = on_keypad(modifiers, keysym);
    if (keypad && qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9)
        return static_cast<rt::Integer>(96 + qt_key - Qt::Key_0);
    if (keypad) {
        if (auto const code = look_up(keypad_keys, qt_key))
            return code;
    }
    if ((qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9) || (qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z))
        return static_cast<rt::Integer>(qt_key);
    if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F24)
        return static_cast<rt::Integer>(112 + qt_key - Qt::Key_F1);
    if (auto const code = look_up(named_keys, qt_key))
        return code;
    return look_up(punctuation_keys, qt_key);
}

rt::Integer shift_state(Qt::KeyboardModifiers modifiers)
{
    return static_cast<rt::Integer>((modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0)
        + (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0) + (modifiers.testFlag(Qt::AltModifier) ? 4 : 0));
}

rt::Integer button_state(Qt::MouseButtons buttons)
{
    return static_cast<rt::Integer>((buttons.testFlag(Qt::LeftButton) ? 1 : 0)
        + (buttons.testFlag(Qt::RightButton) ? 2 : 0) + (buttons.testFlag(Qt::MiddleButton) ? 4 : 0));
}
