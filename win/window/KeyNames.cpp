#include "KeyNames.h"

#include <string_view>
#include <utility>

namespace {

// Windows' virtual-key codes, as winuser.h has them, of the keys the game's
// input knows by a name of their own; the table is plain C++, so that the
// mapping is tested on every build.
using NamedVirtualKey = std::pair<unsigned, rt::NamedKey>;
constexpr NamedVirtualKey named_keys[]
    = { { 0x08, rt::NamedKey::Backspace }, { 0x09, rt::NamedKey::Tab }, { 0x0C, rt::NamedKey::Clear },
          { 0x0D, rt::NamedKey::Enter }, { 0x10, rt::NamedKey::Shift }, { 0x11, rt::NamedKey::Control },
          { 0x12, rt::NamedKey::Alt }, { 0x13, rt::NamedKey::Pause }, { 0x14, rt::NamedKey::CapsLock },
          { 0x1B, rt::NamedKey::Escape }, { 0x20, rt::NamedKey::Space }, { 0x21, rt::NamedKey::PageUp },
          { 0x22, rt::NamedKey::PageDown }, { 0x23, rt::NamedKey::End }, { 0x24, rt::NamedKey::Home },
          { 0x25, rt::NamedKey::ArrowLeft }, { 0x26, rt::NamedKey::ArrowUp }, { 0x27, rt::NamedKey::ArrowRight },
          { 0x28, rt::NamedKey::ArrowDown }, { 0x2C, rt::NamedKey::PrintScreen }, { 0x2D, rt::NamedKey::Insert },
          { 0x2E, rt::NamedKey::Delete }, { 0x90, rt::NamedKey::NumLock }, { 0x91, rt::NamedKey::ScrollLock },
          // Left and right modifier keys, as a low-level report may give them.
          { 0xA0, rt::NamedKey::Shift }, { 0xA1, rt::NamedKey::Shift }, { 0xA2, rt::NamedKey::Control },
          { 0xA3, rt::NamedKey::Control }, { 0xA4, rt::NamedKey::Alt }, { 0xA5, rt::NamedKey::Alt } };

std::string_view named_key_of(unsigned virtual_key)
{
    for (auto const& [code, key] : named_keys)
        if (code == virtual_key)
            return rt::name_of(key);
    return {};
}

// The keypad with NumLock on: VK_NUMPAD0 to VK_NUMPAD9, then its operators.
constexpr unsigned first_keypad_digit = 0x60;
using Named = std::pair<unsigned, std::string_view>;
constexpr Named keypad_operators[]
    = { { 0x6A, "*" }, { 0x6B, "+" }, { 0x6C, "," }, { 0x6D, "-" }, { 0x6E, "." }, { 0x6F, "/" } };
constexpr unsigned first_function_key = 0x70; // VK_F1
constexpr unsigned function_keys = 24;

std::string_view keypad_operator_of(unsigned virtual_key)
{
    for (auto const& [code, name] : keypad_operators)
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
    if (auto const name = keypad_operator_of(virtual_key); !name.empty())
        return { std::string(name), true };
    if (virtual_key >= first_function_key && virtual_key < first_function_key + function_keys)
        return { "F" + std::to_string(virtual_key - first_function_key + 1), false };
    if (auto const name = named_key_of(virtual_key); !name.empty())
        return { std::string(name), false };
    // Digits and letters are their own codes whatever the layout gives.
    if ((virtual_key >= '0' && virtual_key <= '9') || (virtual_key >= 'A' && virtual_key <= 'Z'))
        return { name_of_character(static_cast<wchar_t>(virtual_key)), false };
    return { name_of_character(character), false };
}
