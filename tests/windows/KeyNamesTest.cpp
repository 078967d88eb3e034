#include "KeyNames.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct VirtualKeyCase {
    unsigned virtual_key;
    wchar_t character; // what the key gives unshifted on the layout
    rt::Integer code;
};

[[maybe_unused]] void PrintTo(VirtualKeyCase const& c, std::ostream* out)
{
    *out << "virtual key 0x" << std::hex << c.virtual_key << std::dec << " -> " << c.code;
}

class VirtualKeyCode : public testing::TestWithParam<VirtualKeyCase> { };

// The code the game's handlers read, as the Linux desktop and the page give
// it for the same key.
TEST_P(VirtualKeyCode, IsTheGamesCode)
{
    auto const key = key_of_virtual_key(GetParam().virtual_key, GetParam().character);
    EXPECT_EQ(rt::key_code(key.key()), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(Keys, VirtualKeyCode,
    testing::Values(
        // The keypad's digits with NumLock, apart from the main keyboard's.
        VirtualKeyCase { 0x64, L'4', 100 }, VirtualKeyCase { 0x66, L'6', 102 }, VirtualKeyCase { 0x60, L'0', 96 },
        VirtualKeyCase { 0x34, L'4', 52 }, VirtualKeyCase { 0x36, L'6', 54 },
        // The keypad's operators.
        VirtualKeyCase { 0x6A, L'*', 106 }, VirtualKeyCase { 0x6B, L'+', 107 }, VirtualKeyCase { 0x6D, L'-', 109 },
        VirtualKeyCase { 0x6E, L'.', 110 }, VirtualKeyCase { 0x6F, L'/', 111 },
        // Keys with names, whatever the layout.
        VirtualKeyCase { 0x25, 0, 37 }, VirtualKeyCase { 0x27, 0, 39 }, VirtualKeyCase { 0x0D, L'\r', 13 },
        VirtualKeyCase { 0x20, L' ', 32 }, VirtualKeyCase { 0x1B, 0x1B, 27 }, VirtualKeyCase { 0x10, 0, 16 },
        VirtualKeyCase { 0xA1, 0, 16 }, VirtualKeyCase { 0x12, 0, 18 }, VirtualKeyCase { 0x2E, 0, 46 },
        VirtualKeyCase { 0x90, 0, 144 },
        // Function keys, F1 to F24.
        VirtualKeyCase { 0x70, 0, 112 }, VirtualKeyCase { 0x76, 0, 118 }, VirtualKeyCase { 0x87, 0, 135 },
        // Letters are their own codes.
        VirtualKeyCase { 0x41, L'a', 65 }, VirtualKeyCase { 0x5A, L'z', 90 },
        // Punctuation by the character its key gives.
        VirtualKeyCase { 0xBA, L';', 186 }, VirtualKeyCase { 0xBB, L'=', 187 }, VirtualKeyCase { 0xBC, L',', 188 },
        VirtualKeyCase { 0xBF, L'/', 191 }, VirtualKeyCase { 0xDE, L'\'', 222 },
        // A key that gives no character the game knows has no code.
        VirtualKeyCase { 0xC0, 0xF6 /* ö */, 0 }, VirtualKeyCase { 0xE5, 0, 0 }));

TEST(VirtualKeyNames, KeypadDigitsAreOnTheKeypad)
{
    auto const four = key_of_virtual_key(0x64, L'4');
    EXPECT_EQ(four.name, "4");
    EXPECT_TRUE(four.on_keypad);
    EXPECT_FALSE(key_of_virtual_key(0x34, L'4').on_keypad);
}

}
