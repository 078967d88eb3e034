/*
 * Checks how the desktop turns what Qt reports for keys, modifiers and mouse buttons into the
 * runtime's integer codes, and Qt keys into a browser's key names. Small wrappers chain key_of,
 * modifiers_of and buttons_of into the rt:: code functions, so each test gives Qt values and
 * expects the final integer. Key cases come in three suites, X11, Wayland and Synthetic. They
 * differ in whether the keypad shows through Qt::KeypadModifier, through the keysym, or only
 * through the modifier. The same Qt key can therefore expect different codes depending on its
 * keysym alone. Plain tests check how modifier and button flags add up.
 */
#include "InputCodes.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

namespace {

// The codes the game gets for what Qt reports: Qt's words named in the
// game's vocabulary, and the runtime's codes made from those, as the
// desktop's window does it.
rt::Integer virtual_key(int qt_key, Qt::KeyboardModifiers modifiers, std::uint32_t keysym)
{
    // The keysym and the modifiers both reach key_of. Wayland cases tell the keypad by keysym
    // alone, and Synthetic cases by Qt::KeypadModifier alone.
    return rt::key_code(key_of(qt_key, modifiers, keysym));
}

rt::Integer shift_state(Qt::KeyboardModifiers modifiers)
{
    // As ShiftState below shows, only Shift, Control and Alt add to the result.
    return rt::shift_state(modifiers_of(modifiers));
}

rt::Integer button_state(Qt::MouseButtons buttons)
{
    // As ButtonState below shows, only the left, right and middle buttons add to the result.
    return rt::button_state(buttons_of(buttons));
}

// An XKB keysym, as QKeyEvent::nativeVirtualKey() gives it on X11 and Wayland.
struct Keysym {
    // value is what reaches the code under test; name is used only in printed cases and test
    // names.
    std::uint32_t value;
    char const* name;
};

// The keysym given to the Synthetic cases.
constexpr Keysym none { 0, "none" };
constexpr Keysym XK_0 { 0x30, "0" }, XK_4 { 0x34, "4" }, XK_9 { 0x39, "9" }, XK_dollar { 0x24, "dollar" },
    XK_a { 0x61, "a" }, XK_Z { 0x5a, "Z" }, XK_Left { 0xff51, "Left" }, XK_Up { 0xff52, "Up" },
    XK_Right { 0xff53, "Right" }, XK_Down { 0xff54, "Down" }, XK_minus { 0x2d, "minus" },
    XK_Return { 0xff0d, "Return" }, XK_space { 0x20, "space" }, XK_Escape { 0xff1b, "Escape" }, XK_F1 { 0xffbe, "F1" },
    XK_F12 { 0xffc9, "F12" }, XK_Shift_L { 0xffe1, "Shift_L" },
    XF86AudioRaiseVolume { 0x1008ff13, "XF86AudioRaiseVolume" }, XK_asterisk { 0x2a, "asterisk" },
    XK_period { 0x2e, "period" };
// The keypad: with NumLock on, then off.
constexpr Keysym XK_KP_0 { 0xffb0, "KP_0" }, XK_KP_4 { 0xffb4, "KP_4" }, XK_KP_6 { 0xffb6, "KP_6" },
    XK_KP_9 { 0xffb9, "KP_9" }, XK_KP_Multiply { 0xffaa, "KP_Multiply" }, XK_KP_Add { 0xffab, "KP_Add" },
    XK_KP_Subtract { 0xffad, "KP_Subtract" }, XK_KP_Decimal { 0xffae, "KP_Decimal" },
    XK_KP_Divide { 0xffaf, "KP_Divide" }, XK_KP_Enter { 0xff8d, "KP_Enter" }, XK_KP_Equal { 0xffbd, "KP_Equal" },
    XK_KP_Left { 0xff96, "KP_Left" }, XK_KP_Right { 0xff98, "KP_Right" }, XK_KP_Begin { 0xff9d, "KP_Begin" };

struct KeyCase {
    int key;
    Qt::KeyboardModifiers modifiers;
    Keysym keysym;
    // The runtime code expected for this Qt key, modifiers and keysym.
    rt::Integer code;
};

// Read by gtest when it shows a case.
[[maybe_unused]] void PrintTo(KeyCase const& c, std::ostream* out)
{
    *out << key_name(c.key) << ' ' << modifiers_name(c.modifiers) << ' ' << c.keysym.name << " -> " << c.code;
}

std::string case_name(testing::TestParamInfo<KeyCase> const& info)
{
    auto const modifiers = modifiers_name(info.param.modifiers);
    // The keysym's name keeps cases apart that share a Qt key and modifiers, such as Wayland's two
    // Key_Minus cases with XK_KP_Subtract and XK_minus, since gtest refuses duplicate names. An
    // empty modifier part is left out, so no double underscore appears.
    return key_name(info.param.key) + (modifiers.empty() ? "" : "_" + modifiers) + "_XK_" + info.param.keysym.name;
}

// Empty: it only binds KeyCase as the parameter type.
class VirtualKey : public testing::TestWithParam<KeyCase> { };

// The codes name the physical key, not the character. Shift with Key_Dollar and XK_dollar gives
// 52, the same as the plain 4 key, and Shift with keypad 4 stays 100. Return and keypad Enter both
// give 13, and Key_VolumeUp gives 0.
TEST_P(VirtualKey, MapsToTheClassicCode)
{
    // Unpacks the four fields in declaration order.
    auto const& [key, modifiers, keysym, code] = GetParam();
    EXPECT_EQ(virtual_key(key, modifiers, keysym.value), code);
}

// Keys as Qt's X11 plugin gives them: the keypad's keys carry
// Qt::KeypadModifier and their keysym.
INSTANTIATE_TEST_SUITE_P(X11, VirtualKey,
    testing::Values(KeyCase { Qt::Key_0, Qt::KeypadModifier, XK_KP_0, 96 },
        KeyCase { Qt::Key_4, Qt::KeypadModifier, XK_KP_4, 100 },
        KeyCase { Qt::Key_6, Qt::KeypadModifier, XK_KP_6, 102 },
        KeyCase { Qt::Key_9, Qt::KeypadModifier, XK_KP_9, 105 },
        KeyCase { Qt::Key_4, Qt::KeypadModifier | Qt::ShiftModifier, XK_KP_4, 100 },
        KeyCase { Qt::Key_0, Qt::NoModifier, XK_0, 48 }, KeyCase { Qt::Key_4, Qt::NoModifier, XK_4, 52 },
        KeyCase { Qt::Key_9, Qt::NoModifier, XK_9, 57 }, KeyCase { Qt::Key_Dollar, Qt::ShiftModifier, XK_dollar, 52 },
        KeyCase { Qt::Key_A, Qt::NoModifier, XK_a, 65 }, KeyCase { Qt::Key_Z, Qt::ShiftModifier, XK_Z, 90 },
        KeyCase { Qt::Key_Left, Qt::NoModifier, XK_Left, 37 }, KeyCase { Qt::Key_Up, Qt::NoModifier, XK_Up, 38 },
        KeyCase { Qt::Key_Right, Qt::NoModifier, XK_Right, 39 }, KeyCase { Qt::Key_Down, Qt::NoModifier, XK_Down, 40 },
        KeyCase { Qt::Key_Left, Qt::KeypadModifier, XK_KP_Left, 37 },
        KeyCase { Qt::Key_Clear, Qt::KeypadModifier, XK_KP_Begin, 12 },
        KeyCase { Qt::Key_Plus, Qt::KeypadModifier, XK_KP_Add, 107 },
        KeyCase { Qt::Key_Minus, Qt::NoModifier, XK_minus, 189 },
        KeyCase { Qt::Key_Minus, Qt::KeypadModifier, XK_KP_Subtract, 109 },
        KeyCase { Qt::Key_Enter, Qt::KeypadModifier, XK_KP_Enter, 13 },
        KeyCase { Qt::Key_Return, Qt::NoModifier, XK_Return, 13 },
        KeyCase { Qt::Key_Space, Qt::NoModifier, XK_space, 32 },
        KeyCase { Qt::Key_Escape, Qt::NoModifier, XK_Escape, 27 }, KeyCase { Qt::Key_F1, Qt::NoModifier, XK_F1, 112 },
        KeyCase { Qt::Key_F12, Qt::NoModifier, XK_F12, 123 },
        KeyCase { Qt::Key_Shift, Qt::ShiftModifier, XK_Shift_L, 16 },
        KeyCase { Qt::Key_VolumeUp, Qt::NoModifier, XF86AudioRaiseVolume, 0 }),
    case_name);

// Keys as Qt's Wayland plugin gives them: no Qt::KeypadModifier, so only
// the keysym tells the keypad's keys from the main keyboard's.
INSTANTIATE_TEST_SUITE_P(Wayland, VirtualKey,
    testing::Values(KeyCase { Qt::Key_0, Qt::NoModifier, XK_KP_0, 96 },
        KeyCase { Qt::Key_4, Qt::NoModifier, XK_KP_4, 100 }, KeyCase { Qt::Key_6, Qt::NoModifier, XK_KP_6, 102 },
        KeyCase { Qt::Key_9, Qt::NoModifier, XK_KP_9, 105 }, KeyCase { Qt::Key_4, Qt::ShiftModifier, XK_KP_4, 100 },
        KeyCase { Qt::Key_4, Qt::NoModifier, XK_4, 52 },
        KeyCase { Qt::Key_Asterisk, Qt::NoModifier, XK_KP_Multiply, 106 },
        KeyCase { Qt::Key_Asterisk, Qt::ShiftModifier, XK_asterisk, 56 },
        KeyCase { Qt::Key_Plus, Qt::NoModifier, XK_KP_Add, 107 },
        KeyCase { Qt::Key_Minus, Qt::NoModifier, XK_KP_Subtract, 109 },
        KeyCase { Qt::Key_Minus, Qt::NoModifier, XK_minus, 189 },
        KeyCase { Qt::Key_Period, Qt::NoModifier, XK_KP_Decimal, 110 },
        KeyCase { Qt::Key_Period, Qt::NoModifier, XK_period, 190 },
        KeyCase { Qt::Key_Slash, Qt::NoModifier, XK_KP_Divide, 111 },
        KeyCase { Qt::Key_Enter, Qt::NoModifier, XK_KP_Enter, 13 },
        KeyCase { Qt::Key_Equal, Qt::NoModifier, XK_KP_Equal, 187 },
        KeyCase { Qt::Key_Left, Qt::NoModifier, XK_KP_Left, 37 },
        KeyCase { Qt::Key_Right, Qt::NoModifier, XK_KP_Right, 39 },
        KeyCase { Qt::Key_Clear, Qt::NoModifier, XK_KP_Begin, 12 }, KeyCase { Qt::Key_F1, Qt::NoModifier, XK_F1, 112 }),
    case_name);

// A key event made by a program carries no keysym: Qt's modifier decides.
INSTANTIATE_TEST_SUITE_P(Synthetic, VirtualKey,
    testing::Values(
        KeyCase { Qt::Key_4, Qt::KeypadModifier, none, 100 }, KeyCase { Qt::Key_4, Qt::NoModifier, none, 52 }),
    case_name);

struct NameCase {
    int key;
    char const* name;
};

[[maybe_unused]] void PrintTo(NameCase const& c, std::ostream* out)
{
    *out << key_name(c.key) << " -> " << c.name;
}

class BrowserKeyName : public testing::TestWithParam<NameCase> { };

// Every Qt key that a browser calls by a name of its own, written out here
// as a browser spells it: the desktop hands the runtime the page's words.
TEST_P(BrowserKeyName, IsTheNameABrowserGivesTheKey)
{
    // Several keys share a name: Backtab gives "Tab", and both Return and Enter give "Enter".
    // Space gives a single space, and Key_VolumeUp and Key_Meta expect an empty result.
    EXPECT_EQ(browser_key_name(GetParam().key), GetParam().name);
}

// Each key appears once, so naming the tests by key_name alone keeps them unique.
INSTANTIATE_TEST_SUITE_P(Named, BrowserKeyName,
    testing::Values(NameCase { Qt::Key_Backspace, "Backspace" }, NameCase { Qt::Key_Tab, "Tab" },
        NameCase { Qt::Key_Backtab, "Tab" }, NameCase { Qt::Key_Clear, "Clear" }, NameCase { Qt::Key_Return, "Enter" },
        NameCase { Qt::Key_Enter, "Enter" }, NameCase { Qt::Key_Shift, "Shift" },
        NameCase { Qt::Key_Control, "Control" }, NameCase { Qt::Key_Alt, "Alt" }, NameCase { Qt::Key_Pause, "Pause" },
        NameCase { Qt::Key_CapsLock, "CapsLock" }, NameCase { Qt::Key_Escape, "Escape" },
        NameCase { Qt::Key_Space, " " }, NameCase { Qt::Key_PageUp, "PageUp" },
        NameCase { Qt::Key_PageDown, "PageDown" }, NameCase { Qt::Key_End, "End" }, NameCase { Qt::Key_Home, "Home" },
        NameCase { Qt::Key_Left, "ArrowLeft" }, NameCase { Qt::Key_Up, "ArrowUp" },
        NameCase { Qt::Key_Right, "ArrowRight" }, NameCase { Qt::Key_Down, "ArrowDown" },
        NameCase { Qt::Key_Print, "PrintScreen" }, NameCase { Qt::Key_Insert, "Insert" },
        NameCase { Qt::Key_Delete, "Delete" }, NameCase { Qt::Key_NumLock, "NumLock" },
        NameCase { Qt::Key_ScrollLock, "ScrollLock" }, NameCase { Qt::Key_F35, "F35" },
        NameCase { Qt::Key_VolumeUp, "" }, NameCase { Qt::Key_Meta, "" }),
    [](auto const& info) { return key_name(info.param.key); });

TEST(ShiftState, AddsShiftCtrlAndAlt)
{
    EXPECT_EQ(shift_state(Qt::NoModifier), 0);
    // Shift counts 1, Control 2 and Alt 4. Qt::KeypadModifier adds nothing, so Shift with Keypad
    // is still 1.
    EXPECT_EQ(shift_state(Qt::ShiftModifier | Qt::KeypadModifier), 1);
    EXPECT_EQ(shift_state(Qt::ControlModifier), 2);
    EXPECT_EQ(shift_state(Qt::AltModifier), 4);
    // Meta adds nothing either: Shift, Control, Alt and Meta together make 1 + 2 + 4 = 7.
    EXPECT_EQ(shift_state(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier), 7);
}

TEST(ButtonState, AddsLeftRightAndMiddle)
{
    EXPECT_EQ(button_state(Qt::NoButton), 0);
    EXPECT_EQ(button_state(Qt::LeftButton), 1);
    EXPECT_EQ(button_state(Qt::RightButton), 2);
    EXPECT_EQ(button_state(Qt::MiddleButton), 4);
    // Left counts 1, right 2 and middle 4. The back button adds nothing, so left, middle and back
    // make 1 + 4 = 5.
    EXPECT_EQ(button_state(Qt::LeftButton | Qt::MiddleButton | Qt::BackButton), 5);
}

}
