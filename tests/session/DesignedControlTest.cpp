#include "Controls.h"
#include "Form1.h"
#include "Label.h"
#include "Project1.h"
#include "Shape.h"
#include "VirtualClock.h"
#include "WindowSystem.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

struct Lookup {
    std::string name;
    rt::ControlKind kind;
    // Empty when the game has it.
    std::string refusal;
};

void PrintTo(Lookup const& c, std::ostream* os)
{
    *os << c.name;
}

// The typed lookup for the kind the table names.
rt::Control const& designed(rt::Window const& window, std::string const& name, rt::ControlKind kind)
{
    if (kind == rt::ControlKind::Label)
        return session::designed_control<rt::Label>(window, name);
    return session::designed_control<rt::Shape>(window, name);
}

class DesignedControl : public testing::TestWithParam<Lookup> {
protected:
    rt::HeadlessWindowSystem windows;
    rt::VirtualClock clock;
    Project1 project { windows, clock };
};

// The dumps reach the game's controls by name; one the game lacks is refused
// in words in every build, with or without assertions.
TEST_P(DesignedControl, IsFoundOrRefusedInWords)
{
    auto const& lookup = GetParam();
    try {
        auto const& control = designed(project.form1(), lookup.name, lookup.kind);
        EXPECT_EQ(lookup.refusal, "") << "found";
        EXPECT_EQ(control.name(), lookup.name);
        EXPECT_EQ(control.kind(), lookup.kind);
    } catch (std::logic_error const& error) {
        EXPECT_EQ(error.what(), lookup.refusal);
    }
}

INSTANTIATE_TEST_SUITE_P(Names, DesignedControl,
    testing::Values(Lookup { "Kill", rt::ControlKind::Label, "" }, Lookup { "Padle", rt::ControlKind::Shape, "" },
        Lookup { "Paddle", rt::ControlKind::Shape, "Form1 has no control named Paddle of the kind asked for" },
        Lookup { "Ball", rt::ControlKind::Label, "Form1 has no control named Ball of the kind asked for" }),
    [](auto const& info) { return info.param.name; });

}
