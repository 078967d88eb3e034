#include "GameWindows.h"

#include "TickPump.h"

namespace {

// The first ticks are the ball's, 11 ms after start-up; once the program
// has ended nothing wakes the pump again.
TEST_F(GameWindows, PumpWakesForTheFirstTickAndNotAfterTheEnd)
{
    TickPump pump(project);
    EXPECT_EQ(pump.deadline(), std::nullopt);
    pump.rearm();
    EXPECT_EQ(pump.deadline(), 11);
    game().user_close();
    pump.rearm();
    EXPECT_EQ(pump.deadline(), std::nullopt);
}

TEST_F(GameWindows, PumpSleepsWhileNoTimerCanTick)
{
    TickPump pump(project);
    for (auto* timer : { &game().AliensRight, &game().AliensLeft, &game().tmrDown, &game().tmrUp,
             &game().tmrRight, &game().tmrLeft })
        timer->Enabled = rt::False;
    pump.rearm();
    EXPECT_EQ(pump.deadline(), std::nullopt);
    game().AliensRight.Enabled = rt::True;
    pump.rearm();
    EXPECT_EQ(pump.deadline(), 200);
}

}
