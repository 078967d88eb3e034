#include "FrameTimer.h"
#include "WinClock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

constexpr std::int64_t ms = 1'000'000;

// Waits for the timer as the event loop does, at most `limit_ms`, and runs
// what fell due.
bool fired_within(FrameTimer& timer, DWORD limit_ms)
{
    if (WaitForSingleObject(timer.handle(), limit_ms) != WAIT_OBJECT_0)
        return false;
    timer.fired();
    return true;
}

// Two windows wait for their frames: the sooner one's boundary runs at its
// time, never before, and the later one stays set.
TEST(FrameTimer, RunsTheSoonestSlotAtItsTimeNeverBeforeAndKeepsTheOthers)
{
    FrameTimer timer;
    std::vector<std::int64_t> runs;
    auto const soon = timer.add([&] { runs.push_back(WinClock::counter_ns()); });
    auto const late = timer.add([&] { ADD_FAILURE() << "a slot ran long before its time"; });
    timer.set(late, 60'000 * ms);
    auto const set_at = WinClock::counter_ns();
    timer.set(soon, 5 * ms);
    // A timer that wakes the loop a little early is set again for the rest.
    for (int wake = 0; wake < 100 && runs.empty(); ++wake)
        ASSERT_TRUE(fired_within(timer, 10'000));
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_GE(runs.front() - set_at, 5 * ms);
    EXPECT_FALSE(timer.is_set(soon));
    EXPECT_TRUE(timer.is_set(late));
    EXPECT_FALSE(fired_within(timer, 50));
}

TEST(FrameTimer, ACancelledOrRemovedSlotRunsNothing)
{
    FrameTimer timer;
    int runs = 0;
    auto const cancelled = timer.add([&] { ++runs; });
    auto const removed = timer.add([&] { ++runs; });
    timer.set(cancelled, 0);
    timer.set(removed, ms);
    timer.cancel(cancelled);
    timer.remove(removed);
    EXPECT_FALSE(fired_within(timer, 100));
    timer.fired();
    EXPECT_EQ(runs, 0);
}

// A frame held for a tick sets its window's slot again from its boundary.
TEST(FrameTimer, ABoundaryMaySetItsSlotAgain)
{
    FrameTimer timer;
    int runs = 0;
    FrameTimer::Slot slot = 0;
    slot = timer.add([&] {
        if (++runs == 1)
            timer.set(slot, ms);
    });
    timer.set(slot, 0);
    for (int wake = 0; wake < 100 && runs < 2; ++wake)
        ASSERT_TRUE(fired_within(timer, 10'000));
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(timer.is_set(slot));
}

}
