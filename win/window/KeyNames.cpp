#include "KeyNames.h"

#include <string_view>
#include <utility>

namespace {

// Windows' virtual-key codes, as winuser.h has them; the table is plain C++,
// so that the mapping is tested on every build.
using Named = std::pair<unsigned, std::string_view>;
constexpr Named named_keys[] = { { 0x08, "Backspace" }, { 0x09, "Tab" }, { 0x0C, "Clear" }, { 0x0D, "Enter" },
    { 0x10, "Shift" }, { 0x11, "Control" }, { 0x12, "Alt" }, { 0x13, "Pause" }, { 0x14, "CapsLock" },
    { 0x1B, "Escape" }, { 0x20, " " }, { 0x21, "PageUp" }, { 0x22, "PageDown" }, { 0x23, "End" }, { 0x24, "Home" },
    { 0x25, "ArrowLeft" }, { 0x26, "ArrowUp" }, { 0x27, "ArrowRight" }, { 0x28, "ArrowDown" }, { 0x2C, "PrintScreen" },
    { 0x2D, "Insert" }, { 0x2E, "Delete" }, { 0x90, "NumLock" }, { 0x91, "ScrollLock" },
    // Left and right modifier keys, as a low-level report may give them.
    { 0xA0, "Shift" }, { 0xA1, "Shift" }, { 0xA2, "Control" }, { 0xA3, "Control" }, { 0xA4, "Alt" }, { 0xA5, "Alt" } };

// The keypad with NumLock on: VK_NUMPAD0 to VK_NUMPAD9, then its operators.
constexpr unsigned first_keypad_digit = 0x60;
constexpr Named keypad_operators[]
    = { { 0x6A, "*" }, { 0x6B, "+" }, { 0x6C, "," }, { 0x6D, "-" }, { 0x6E, "." }, { 0x6F, "/" } };
constexpr unsigned first_function_key = 0x70; // VK_F1
constexpr unsigned function_keys = 24;

template<std::size_t N>
std::string_view look_up(Named const (&table)[N], unsigned virtual_key)
{
    for (auto const& [code, name] : table)
        if (code == virtual_key)
            return name;
    return {};
}

// A character of the basic Latin range as the key's name, letters in lower
// case as an unshifted key gives them.
std::string name_of_character(wchar_t character)
{
    if (character <= 0x20 || character >= 0x7F)
        return {};
    auto c = static_cast<char>(character);
    if (c >= 'A' && c <= 'Z')
        c = static_cast<char>(c - 'A' + 'a');
    return std::string(1, c);
}

}

WindowsKey key_of_virtual_key(unsigned virtual_key, wchar_t character)
{
    if (virtual_key >= first_keypad_digit && virtual_key < first_keypad_digit + 10)
        return { std::string(1, static_cast<char>('0' + virtual_key - first_keypad_digit)), true };
    if (auto const name = look_up(keypad_operators, virtual_key); !name.empty())
        return { std::string(name), true };
    if (virtual_key >= first_function_key && virtual_key < first_function_key + function_keys)
        return { "F" + std::to_string(virtual_key - first_function_key + 1), false };
    if (auto const name = look_up(named_keys, virtual_key); !name.empty())
        return { std::string(name), false };
    // Digits and letters are their own codes whatever the layout gives.
    if ((virtual_key >= '0' && virtual_key <= '9') || (virtual_key >= 'A' && virtual_key <= 'Z'))
        return { name_of_character(static_cast<wchar_t>(virtual_key)), false };
    return { name_of_character(character), false };
}
