#include "Controls.h"
#include "Form1.h"
#include "Project1.h"
#include "QtClock.h"
#include "QtWindowSystem.h"

#include <gtest/gtest.h>

namespace {

// The game on the desktop's own clock, started but never left to run.
class GameOnQtClock : public testing::Test {
protected:
    GameOnQtClock() { project.start(); }

    QtClock clock;
    QtWindowSystem windows;
    Project1 project { windows, clock };
};

// The first ticks are the ball's, 11 ms after start-up; once the program
// has ended nothing wakes it again.
TEST_F(GameOnQtClock, WakesForTheFirstTickAndNotAfterTheEnd)
{
    EXPECT_EQ(clock.deadline(), 11);
    project.form1().user_close();
    EXPECT_EQ(clock.deadline(), std::nullopt);
}

TEST_F(GameOnQtClock, SleepsWhileNoTimerCanTick)
{
    auto& game = project.form1();
    for (auto* timer : session::controls_of_kind<rt::Timer>(game, rt::ControlKind::Timer))
        timer->Enabled = rt::False;
    project.rearm();
    EXPECT_EQ(clock.deadline(), std::nullopt);
    game.AliensRight.Enabled = rt::True;
    project.rearm();
    EXPECT_EQ(clock.deadline(), 200);
}

}
