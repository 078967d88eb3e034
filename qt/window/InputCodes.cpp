#include "InputCodes.h"

#include <cstdint>
#include <utility>

namespace {

using KeyName = std::pair<int, rt::NamedKey>;

// Qt's keys that a browser calls by a name of their own.
constexpr KeyName named_keys[] = { { Qt::Key_Backspace, rt::NamedKey::Backspace }, { Qt::Key_Tab, rt::NamedKey::Tab },
    { Qt::Key_Backtab, rt::NamedKey::Tab }, { Qt::Key_Clear, rt::NamedKey::Clear },
    { Qt::Key_Return, rt::NamedKey::Enter }, { Qt::Key_Enter, rt::NamedKey::Enter },
    { Qt::Key_Shift, rt::NamedKey::Shift }, { Qt::Key_Control, rt::NamedKey::Control },
    { Qt::Key_Alt, rt::NamedKey::Alt }, { Qt::Key_Pause, rt::NamedKey::Pause },
    { Qt::Key_CapsLock, rt::NamedKey::CapsLock }, { Qt::Key_Escape, rt::NamedKey::Escape },
    { Qt::Key_PageUp, rt::NamedKey::PageUp }, { Qt::Key_PageDown, rt::NamedKey::PageDown },
    { Qt::Key_End, rt::NamedKey::End }, { Qt::Key_Home, rt::NamedKey::Home }, { Qt::Key_Left, rt::NamedKey::ArrowLeft },
    { Qt::Key_Up, rt::NamedKey::ArrowUp }, { Qt::Key_Right, rt::NamedKey::ArrowRight },
    { Qt::Key_Down, rt::NamedKey::ArrowDown }, { Qt::Key_Print, rt::NamedKey::PrintScreen },
    { Qt::Key_Insert, rt::NamedKey::Insert }, { Qt::Key_Delete, rt::NamedKey::Delete },
    { Qt::Key_NumLock, rt::NamedKey::NumLock }, { Qt::Key_ScrollLock, rt::NamedKey::ScrollLock } };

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
    for (auto const& [key, named] : named_keys)
        if (key == qt_key)
            return rt::name_of(named);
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
