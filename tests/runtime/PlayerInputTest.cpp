/*
 * Checks, row by row, the conversions from browser-style input to the game's input: key names and
 * their place to key codes, held modifiers and mouse buttons to the shift and button sums, logical
 * pixels to twips, and window sizes to the game's Width and Height. Each row is a KeyCase,
 * HeldCase or PixelCase whose expected value is compared with what the rt:: function returns.
 * case_name turns each key row into a test name, so two rows with the same key and place in one
 * suite would clash. No program or window is started; only rt::Window's frame sizes are read.
 */
#include "PlayerInput.h"
#include "Window.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <ostream>
#include <string>

namespace {

using Place = bool;
// Place lets the case tables read as words; keypad is true so that it matches the on_keypad flag
// handed to rt::key_code.
constexpr Place keypad = true;
constexpr Place main_keyboard = false;

// One key_code row: the key's name as the page gives it, whether it sits on the keypad, and the
// code expected back, with 0 for a key that has none.
struct KeyCase {
    char const* key;
    Place on_keypad;
    rt::Integer code;
};

// Lets gtest print a failing row as, for example, "4" on the keypad -> 100 rather than as raw
// bytes.
[[maybe_unused]] void PrintTo(KeyCase const& c, std::ostream* out)
{
    *out << '"' << c.key << '"' << (c.on_keypad ? " on the keypad" : "") << " -> " << c.code;
}

// "Key_4_keypad", "Key_x2A" for "*": a test name holds only letters, digits
// and underscores.
std::string case_name(testing::TestParamInfo<KeyCase> const& info)
{
    std::string name = "Key_";
    for (char const c : std::string(info.param.key)) {
        // The cast keeps a byte at or above 0x80 from reaching isalnum as a negative value, which
        // the C library leaves undefined.
        if (std::isalnum(static_cast<unsigned char>(c))) {
            name += c;
        } else {
            // x%02X writes three characters and the terminating null, well inside the eight bytes.
            char hex[8];
            std::snprintf(hex, sizeof hex, "x%02X", static_cast<unsigned char>(c));
            name += hex;
        }
    }
    // The suffix tells apart rows with the same key, so "4" becomes Key_4_keypad on the keypad and
    // Key_4 on the main keyboard, and the two empty keys become Key__keypad and Key_.
    return name + (info.param.on_keypad ? "_keypad" : "");
}

// One fixture serves all four key_code suites, which share its single test.
class KeyCode : public testing::TestWithParam<KeyCase> { };

TEST_P(KeyCode, IsTheClassicVirtualKeyCode)
{
    // The binding names the row's fields in declaration order, so the names here must follow
    // KeyCase's order.
    auto const& [key, on_keypad, code] = GetParam();
    // Only the name and the place go in; designated initializers must keep the key description's
    // declaration order.
    EXPECT_EQ(rt::key_code({ .name = key, .on_keypad = on_keypad }), code);
}

// The keys that move the paddle, with NumLock on and off, and the other
// keypad keys beside their main keyboard's twins.
INSTANTIATE_TEST_SUITE_P(Keypad, KeyCode,
    testing::Values(KeyCase { "4", keypad, 100 }, KeyCase { "6", keypad, 102 }, KeyCase { "0", keypad, 96 },
        KeyCase { "9", keypad, 105 }, KeyCase { "4", main_keyboard, 52 }, KeyCase { "6", main_keyboard, 54 },
        KeyCase { "ArrowLeft", keypad, 37 }, KeyCase { "ArrowRight", keypad, 39 }, KeyCase { "Clear", keypad, 12 },
        KeyCase { "Delete", keypad, 46 }, KeyCase { "Enter", keypad, 13 }, KeyCase { "*", keypad, 106 },
        KeyCase { "*", main_keyboard, 56 }, KeyCase { "+", keypad, 107 }, KeyCase { "+", main_keyboard, 187 },
        KeyCase { "-", keypad, 109 }, KeyCase { "-", main_keyboard, 189 }, KeyCase { ".", keypad, 110 },
        KeyCase { ".", main_keyboard, 190 }, KeyCase { ",", keypad, 110 }, KeyCase { ",", main_keyboard, 188 },
        KeyCase { "/", keypad, 111 }, KeyCase { "/", main_keyboard, 191 }, KeyCase { "=", keypad, 187 }),
    case_name);

// Letters in either case, the shifted digits and punctuation on a US
// keyboard give the code of their key.
INSTANTIATE_TEST_SUITE_P(Typing, KeyCode,
    testing::Values(KeyCase { "a", main_keyboard, 65 }, KeyCase { "A", main_keyboard, 65 },
        KeyCase { "z", main_keyboard, 90 }, KeyCase { "Z", main_keyboard, 90 }, KeyCase { "F", main_keyboard, 70 },
        KeyCase { "0", main_keyboard, 48 }, KeyCase { "9", main_keyboard, 57 }, KeyCase { ")", main_keyboard, 48 },
        KeyCase { "!", main_keyboard, 49 }, KeyCase { "@", main_keyboard, 50 }, KeyCase { "$", main_keyboard, 52 },
        KeyCase { "^", main_keyboard, 54 }, KeyCase { "(", main_keyboard, 57 }, KeyCase { ";", main_keyboard, 186 },
        KeyCase { ":", main_keyboard, 186 }, KeyCase { "_", main_keyboard, 189 }, KeyCase { "<", main_keyboard, 188 },
        KeyCase { ">", main_keyboard, 190 }, KeyCase { "?", main_keyboard, 191 }, KeyCase { "`", main_keyboard, 192 },
        KeyCase { "~", main_keyboard, 192 }, KeyCase { "[", main_keyboard, 219 }, KeyCase { "}", main_keyboard, 221 },
        KeyCase { "\\", main_keyboard, 220 }, KeyCase { "|", main_keyboard, 220 }, KeyCase { "'", main_keyboard, 222 },
        KeyCase { "\"", main_keyboard, 222 }, KeyCase { " ", main_keyboard, 32 }),
    case_name);

// Named keys are matched by their whole name: F1 to F24 run from 112 to 135, one code apart, while
// F0, F25 and F1x in the Unknown suite give 0. NumLock is the one row given as on the keypad.
INSTANTIATE_TEST_SUITE_P(Named, KeyCode,
    testing::Values(KeyCase { "F1", main_keyboard, 112 }, KeyCase { "F12", main_keyboard, 123 },
        KeyCase { "F24", main_keyboard, 135 }, KeyCase { "End", main_keyboard, 35 },
        KeyCase { "Escape", main_keyboard, 27 }, KeyCase { "Enter", main_keyboard, 13 },
        KeyCase { "Tab", main_keyboard, 9 }, KeyCase { "Backspace", main_keyboard, 8 },
        KeyCase { "Shift", main_keyboard, 16 }, KeyCase { "Control", main_keyboard, 17 },
        KeyCase { "Alt", main_keyboard, 18 }, KeyCase { "Pause", main_keyboard, 19 },
        KeyCase { "CapsLock", main_keyboard, 20 }, KeyCase { "PageUp", main_keyboard, 33 },
        KeyCase { "PageDown", main_keyboard, 34 }, KeyCase { "Home", main_keyboard, 36 },
        KeyCase { "ArrowUp", main_keyboard, 38 }, KeyCase { "ArrowDown", main_keyboard, 40 },
        KeyCase { "PrintScreen", main_keyboard, 44 }, KeyCase { "Insert", main_keyboard, 45 },
        KeyCase { "NumLock", keypad, 144 }, KeyCase { "ScrollLock", main_keyboard, 145 }),
    case_name);

// Keys the game has no code for, and names that only look like one.
INSTANTIATE_TEST_SUITE_P(Unknown, KeyCode,
    testing::Values(KeyCase { "F0", main_keyboard, 0 }, KeyCase { "F25", main_keyboard, 0 },
        KeyCase { "F1x", main_keyboard, 0 }, KeyCase { "AudioVolumeUp", main_keyboard, 0 },
        KeyCase { "Unidentified", main_keyboard, 0 }, KeyCase { "Dead", main_keyboard, 0 },
        KeyCase { "\xc3\xa9", main_keyboard, 0 }, KeyCase { "ab", main_keyboard, 0 }, KeyCase { "", main_keyboard, 0 },
        KeyCase { "", keypad, 0 }),
    case_name);

// One row of held states: the modifier and button flags going in and the sums expected back. The
// rows give shift 1, control 2 and alt 4, and primary 1, secondary 2 and middle 4, so shift with
// alt adds up to 5.
struct HeldCase {
    rt::Modifiers modifiers;
    rt::Buttons buttons;
    rt::Integer shift;
    rt::Integer button;
};

class Held : public testing::TestWithParam<HeldCase> { };

// The states arrive with a move, and with a key for the shift state.
TEST_P(Held, AddsUpIntoTheShiftAndButtonStates)
{
    auto const& [modifiers, buttons, shift, button] = GetParam();
    // pointer_moved takes the buttons before the modifiers; a move to 0, 0 keeps the place out of
    // this check.
    auto const move = rt::pointer_moved(buttons, modifiers, 0, 0);
    EXPECT_EQ(move.shift, shift);
    EXPECT_EQ(move.button, button);
    // A key press carries only the shift state, so only its shift is compared.
    EXPECT_EQ(rt::key_pressed({ .name = "6", .on_keypad = true }, modifiers).shift, shift);
    // The page hands the buttons over as their added-up codes, with any
    // button beyond the game's three (a browser's back button is 8).
    auto const from_page = static_cast<rt::Integer>(button | 8);
    // For the row with primary and middle held, 5 | 8 gives 13, and the move must still report
    // button 5 with shift unchanged.
    EXPECT_EQ(rt::pointer_moved(from_page, modifiers, 0, 0).button, button);
    EXPECT_EQ(rt::pointer_moved(from_page, modifiers, 0, 0).shift, shift);
}

// The rows go from nothing held, through each single state, to all three at once; each row expects
// the same total for shift and button, from 0 to 7.
INSTANTIATE_TEST_SUITE_P(States, Held,
    testing::Values(HeldCase { {}, {}, 0, 0 }, HeldCase { { .shift = true }, { .primary = true }, 1, 1 },
        HeldCase { { .control = true }, { .secondary = true }, 2, 2 },
        HeldCase { { .alt = true }, { .middle = true }, 4, 4 },
        HeldCase { { .shift = true, .alt = true }, { .primary = true, .middle = true }, 5, 5 },
        HeldCase { { .shift = true, .control = true, .alt = true },
            { .primary = true, .secondary = true, .middle = true }, 7, 7 }));

// One place in logical pixels and the twips expected for x; y is given half the place, so each row
// checks two values.
struct PixelCase {
    double pixels;
    float twips;
};

class Pixels : public testing::TestWithParam<PixelCase> { };

// A logical pixel is 15 twips, rounded once to the game's single precision:
// a place on a page scaled by its fit falls between pixels.
TEST_P(Pixels, BecomeTwipsOnceAtSinglePrecision)
{
    auto const& [pixels, twips] = GetParam();
    // For the row 0.1 x must equal 1.5f, and the -3 row shows that a place left of the window is
    // passed on as -45, not clamped.
    auto const move = rt::pointer_moved({}, {}, pixels, pixels / 2);
    EXPECT_EQ(move.x, twips);
    EXPECT_EQ(move.y, static_cast<float>(pixels / 2 * 15));
}

INSTANTIATE_TEST_SUITE_P(Places, Pixels,
    testing::Values(PixelCase { 0, 0 }, PixelCase { 1, 15 }, PixelCase { 200, 3000 },
        PixelCase { 200 / 0.7, static_cast<float>(200 / 0.7 * 15) }, PixelCase { 0.1, 1.5f }, PixelCase { -3, -45 }));

// The game's Width and Height take in the frame; a work area does not have one.
TEST(WindowSizes, AreOuterSizesForAResizeAndTheWorkAreaForAMaximize)
{
    // 659 by 489 pixels are 9885 by 7335 twips, the TestWindow design's default size, before the
    // frame is added.
    auto const resize = rt::client_resized(659, 489);
    EXPECT_EQ(resize.kind, rt::InputEvent::Kind::Resize);
    EXPECT_EQ(resize.width, 659 * 15 + rt::Window::frame_width);
    EXPECT_EQ(resize.height, 489 * 15 + rt::Window::frame_height);
    // A maximize carries the work area in twips alone: 1920 * 15 = 28800 and 1050 * 15 = 15750.
    auto const maximize = rt::maximized_in(1920, 1050);
    EXPECT_EQ(maximize.kind, rt::InputEvent::Kind::Maximize);
    EXPECT_EQ(maximize.width, 28800);
    EXPECT_EQ(maximize.height, 15750);
}

}
