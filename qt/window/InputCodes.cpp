#include "InputCodes.h"

#include <cstdint>
#include <utility>

namespace {

using KeyName = std::pair<int, std::string_view>;

// Qt's keys that a browser calls by a name of their own.
constexpr KeyName named_keys[] = { { Qt::Key_Backspace, "Backspace" }, { Qt::Key_Tab, "Tab" },
    { Qt::Key_Backtab, "Tab" }, { Qt::Key_Clear, "Clear" }, { Qt::Key_Return, "Enter" }, { Qt::Key_Enter, "Enter" },
    { Qt::Key_Shift, "Shift" }, { Qt::Key_Control, "Control" }, { Qt::Key_Alt, "Alt" }, { Qt::Key_Pause, "Pause" },
    { Qt::Key_CapsLock, "CapsLock" }, { Qt::Key_Escape, "Escape" }, { Qt::Key_PageUp, "PageUp" },
    { Qt::Key_PageDown, "PageDown" }, { Qt::Key_End, "End" }, { Qt::Key_Home, "Home" }, { Qt::Key_Left, "ArrowLeft" },
    { Qt::Key_Up, "ArrowUp" }, { Qt::Key_Right, "ArrowRight" }, { Qt::Key_Down, "ArrowDown" },
    { Qt::Key_Print, "PrintScreen" }, { Qt::Key_Insert, "Insert" }, { Qt::Key_Delete, "Delete" },
    { Qt::Key_NumLock, "NumLock" }, { Qt::Key_ScrollLock, "ScrollLock" } };

// Qt's keys from the space to the tilde are the printable ASCII characters
// themselves (letters in upper case), and a browser names them by that
// character.
constexpr std::string_view printable_ascii = " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                             "[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~";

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

// The function keys, "F1" to "F35" as Qt has them.
std::string_view function_key_name(int qt_key)
{
    static constexpr std::string_view names[] = { "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11",
        "F12", "F13", "F14", "F15", "F16", "F17", "F18", "F19", "F20", "F21", "F22", "F23", "F24", "F25", "F26", "F27",
        "F28", "F29", "F30", "F31", "F32", "F33", "F34", "F35" };
    return names[qt_key - Qt::Key_F1];
}

}

std::string_view browser_key_name(int qt_key)
{
    if (qt_key >= Qt::Key_Space && qt_key <= Qt::Key_AsciiTilde)
        return printable_ascii.substr(static_cast<std::size_t>(qt_key - Qt::Key_Space), 1);
    if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F35)
        return function_key_name(qt_key);
    for (auto const& [key, name] : named_keys)
        if (key == qt_key)
            return name;
    return {};
}

rt::Key key_of(int qt_key, Qt::KeyboardModifiers modifiers, std::uint32_t keysym)
{
    return { .name = browser_key_name(qt_key), .on_keypad = on_keypad(modifiers, keysym) };
}

rt::Modifiers modifiers_of(Qt::KeyboardModifiers modifiers)
{
    return { .shift = modifiers.testFlag(Qt::ShiftModifier),
        .control = modifiers.testFlag(Qt::ControlModifier),
        .alt = modifiers.testFlag(Qt::AltModifier) };
}

rt::Buttons buttons_of(Qt::MouseButtons buttons)
{
    return { .primary = buttons.testFlag(Qt::LeftButton),
        .secondary = buttons.testFlag(Qt::RightButton),
        .middle = buttons.testFlag(Qt::MiddleButton) };
}
