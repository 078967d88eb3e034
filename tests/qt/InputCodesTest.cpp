#include "InputCodes.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct KeyCase {
    int key;
    Qt::KeyboardModifiers modifiers;
    rt::Integer code;
};

// Read by gtest when it shows a case.
[[maybe_unused]] void PrintTo(KeyCase const& c, std::ostream* out)
{
    *out << key_name(c.key) << ' ' << modifiers_name(c.modifiers) << " -> " << c.code;
}

std::string case_name(testing::TestParamInfo<KeyCase> const& info)
{
    auto const modifiers = modifiers_name(info.param.modifiers);
    return key_name(info.param.key) + (modifiers.empty() ? "" : "_" + modifiers);
}

class VirtualKey : public testing::TestWithParam<KeyCase> { };

TEST_P(VirtualKey, MapsToTheClassicCode)
{
    auto const& [key, modifiers, code] = GetParam();
    EXPECT_EQ(virtual_key(key, modifiers), code);
}

INSTANTIATE_TEST_SUITE_P(Keys, VirtualKey,
    testing::Values(KeyCase { Qt::Key_0, Qt::KeypadModifier, 96 }, KeyCase { Qt::Key_4, Qt::KeypadModifier, 100 },
        KeyCase { Qt::Key_6, Qt::KeypadModifier, 102 }, KeyCase { Qt::Key_9, Qt::KeypadModifier, 105 },
        KeyCase { Qt::Key_4, Qt::KeypadModifier | Qt::ShiftModifier, 100 },
        KeyCase { Qt::Key_0, Qt::NoModifier, 48 }, KeyCase { Qt::Key_4, Qt::NoModifier, 52 },
        KeyCase { Qt::Key_9, Qt::NoModifier, 57 }, KeyCase { Qt::Key_Dollar, Qt::ShiftModifier, 52 },
        KeyCase { Qt::Key_A, Qt::NoModifier, 65 }, KeyCase { Qt::Key_Z, Qt::ShiftModifier, 90 },
        KeyCase { Qt::Key_Left, Qt::NoModifier, 37 }, KeyCase { Qt::Key_Up, Qt::NoModifier, 38 },
        KeyCase { Qt::Key_Right, Qt::NoModifier, 39 }, KeyCase { Qt::Key_Down, Qt::NoModifier, 40 },
        KeyCase { Qt::Key_Left, Qt::KeypadModifier, 37 }, KeyCase { Qt::Key_Clear, Qt::KeypadModifier, 12 },
        KeyCase { Qt::Key_Plus, Qt::KeypadModifier, 107 }, KeyCase { Qt::Key_Minus, Qt::NoModifier, 189 },
        KeyCase { Qt::Key_Minus, Qt::KeypadModifier, 109 }, KeyCase { Qt::Key_Enter, Qt::KeypadModifier, 13 },
        KeyCase { Qt::Key_Return, Qt::NoModifier, 13 }, KeyCase { Qt::Key_Space, Qt::NoModifier, 32 },
        KeyCase { Qt::Key_Escape, Qt::NoModifier, 27 }, KeyCase { Qt::Key_F1, Qt::NoModifier, 112 },
        KeyCase { Qt::Key_F12, Qt::NoModifier, 123 }, KeyCase { Qt::Key_Shift, Qt::ShiftModifier, 16 },
        KeyCase { Qt::Key_VolumeUp, Qt::NoModifier, 0 }),
    case_name);

TEST(ShiftState, AddsShiftCtrlAndAlt)
{
    EXPECT_EQ(shift_state(Qt::NoModifier), 0);
    EXPECT_EQ(shift_state(Qt::ShiftModifier | Qt::KeypadModifier), 1);
    EXPECT_EQ(shift_state(Qt::ControlModifier), 2);
    EXPECT_EQ(shift_state(Qt::AltModifier), 4);
    EXPECT_EQ(shift_state(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier), 7);
}

TEST(ButtonState, AddsLeftRightAndMiddle)
{
    EXPECT_EQ(button_state(Qt::NoButton), 0);
    EXPECT_EQ(button_state(Qt::LeftButton), 1);
    EXPECT_EQ(button_state(Qt::RightButton), 2);
    EXPECT_EQ(button_state(Qt::MiddleButton), 4);
    EXPECT_EQ(button_state(Qt::LeftButton | Qt::MiddleButton | Qt::BackButton), 5);
}

}
