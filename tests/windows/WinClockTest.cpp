#include "WinClock.h"

#include <gtest/gtest.h>

namespace {

// Waits for the clock's timer as the event loop does, at most `limit_ms`.
bool woken_within(WinClock const& clock, DWORD limit_ms)
{
    if (WaitForSingleObject(clock.timer(), limit_ms) != WAIT_OBJECT_0)
        return false;
    clock.timer_fired();
    return true;
}

TEST(WindowsClock, WakesTheProgramAtItsDeadlineNeverBefore)
{
    WinClock clock;
    clock.start();
    rt::Milliseconds woken_at = -1;
    clock.on_wake([&] { woken_at = clock.now(); });
    clock.wake_at(20);
    ASSERT_TRUE(woken_within(clock, 5000));
    EXPECT_GE(woken_at, 20);
}

TEST(WindowsClock, ADeadlineThatHasPassedWakesAtOnce)
{
    WinClock clock;
    clock.start();
    clock.on_wake([] {});
    clock.wake_at(-10);
    EXPECT_TRUE(woken_within(clock, 5000));
}

TEST(WindowsClock, NoDeadlineNoWakeUp)
{
    WinClock clock;
    clock.start();
    clock.wake_at(30);
    clock.wake_at(std::nullopt);
    EXPECT_FALSE(woken_within(clock, 100));
}

// A replay holds program time where its script has reached, and wakes for
// nothing past it.
TEST(WindowsClock, AHeldClockStandsStillAndWakesForNothingPastTheHold)
{
    WinClock clock;
    clock.start();
    clock.hold_at(0);
    EXPECT_TRUE(clock.punctual());
    clock.wake_at(5);
    EXPECT_FALSE(woken_within(clock, 50));
    EXPECT_EQ(clock.elapsed_ns(), 0);
    EXPECT_GT(clock.real_elapsed_ns(), 0);
    clock.hold_at(std::nullopt);
    EXPECT_FALSE(clock.punctual());
    EXPECT_TRUE(woken_within(clock, 5000));
}

}
