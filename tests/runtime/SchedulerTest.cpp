/*
 * Checks the order and times at which the scheduler delivers timer ticks, read back from
 * TestWindow's record of each tick's timer name and program time. SchedulerTest runs on a
 * VirtualClock, where advance moves time by a set amount and each due tick is delivered in turn.
 * LateWakeUpTest runs on a LateClock whose wake_after sets the clock's time and then wakes the
 * program, as a real clock waking late would. Both fixtures start the program in SetUp, before any
 * timer is added.
 */
#include "TestWindow.h"
#include "support/LateClock.h"

#include <gtest/gtest.h>

namespace {

class SchedulerTest : public testing::Test {
protected:
    void SetUp() override { program.start(window); }

    // advance goes through the clock, which delivers every tick falling due up to the new time.
    void advance(rt::Milliseconds milliseconds) { program.clock.advance(milliseconds); }

    TestProgram program;
    TestWindow window { program };
};

// On a real clock, which may wake the program late.
class LateWakeUpTest : public testing::Test {
protected:
    void SetUp() override { program.start(window); }

    // The clock's wake-up comes `milliseconds` after the last one.
    void wake_after(rt::Milliseconds milliseconds)
    {
        // The time moves first, so the program sees the whole delay when it wakes.
        program.clock.at += milliseconds;
        program.wake();
    }

    ProgramOn<LateClock> program;
    TestWindow window { program };
};

TEST_F(SchedulerTest, AnEnabledTimerTicksOnceAnIntervalFromItsStart)
{
    window.add_timer("fast", { true, 11 });
    // Due times are 11, 22 and 33 from the start at 0; the tick at exactly 33 is delivered.
    advance(33);
    EXPECT_EQ(window.ticks, (std::vector<Tick> { { "fast", 11 }, { "fast", 22 }, { "fast", 33 } }));
    EXPECT_EQ(program.now(), 33);
}

TEST_F(SchedulerTest, TicksDueAtTheSameMomentComeInCreationOrder)
{
    window.add_timer("first", { true, 200 });
    window.add_timer("second", { true, 100 });
    window.add_timer("third", { true, 200 });
    // At 200 three ticks fall due together and come out in creation order, after second's tick at
    // 100.
    advance(200);
    EXPECT_EQ(window.ticks,
        (std::vector<Tick> { { "second", 100 }, { "first", 200 }, { "second", 200 }, { "third", 200 } }));
}

TEST_F(SchedulerTest, ADisabledTimerOrOneWithoutAPositiveIntervalNeverTicks)
{
    window.add_timer("off", { false, 10 });
    window.add_timer("zero", { true, 0 });
    window.add_timer("negative", { true, -5 });
    advance(1000);
    EXPECT_TRUE(window.ticks.empty());
}

TEST_F(SchedulerTest, EnablingADisabledTimerStartsItsPeriodAtThatMoment)
{
    auto& late = window.add_timer("late", { false, 10 });
    advance(7);
    // Enabled at 7, the timer ticks at 17 and 27 within the 20 that follow.
    late.Enabled = rt::True;
    advance(20);
    EXPECT_EQ(window.ticks, (std::vector<Tick> { { "late", 17 }, { "late", 27 } }));
}

TEST_F(SchedulerTest, EnablingAnEnabledTimerOrChangingItsIntervalLeavesThePeriodAlone)
{
    auto& timer = window.add_timer("timer", { true, 10 });
    advance(7);
    timer.Enabled = rt::True;
    // The period still starts at 0, so with the interval now 12 the next tick is due at 12, inside
    // the advance to 12.
    timer.Interval = 12;
    advance(5);
    EXPECT_EQ(window.ticks, (std::vector<Tick> { { "timer", 12 } }));
}

TEST_F(SchedulerTest, ATimerEnabledInsideATickStartsCountingAtThatTick)
{
    auto& other = window.add_timer("other", { false, 5 });
    window.add_timer("starter", { true, 10 });
    window.on_tick = [&](std::string const& name) {
        if (name == "starter")
            other.Enabled = rt::True;
    };
    advance(16);
    // starter ticks at 10 and enables other, which falls due at 15; starter's next tick, at 20,
    // lies past the 16 reached.
    EXPECT_EQ(window.ticks, (std::vector<Tick> { { "starter", 10 }, { "other", 15 } }));
}

TEST_F(SchedulerTest, AShortenedIntervalThatHasAlreadyRunOutIsDeliveredFirstAtTheCurrentTime)
{
    auto& slow = window.add_timer("slow", { true, 11 });
    window.add_timer("other", { true, 5 });
    advance(9); // "other" ticked at 5; "slow" started at 0
    window.ticks.clear();
    slow.Interval = 1;
    // slow's new interval of 1 from its start at 0 is already past at 9, so even an advance of 0
    // delivers it at 9.
    advance(0);
    EXPECT_EQ(window.ticks, (std::vector<Tick> { { "slow", 9 } }));
    advance(1);
    // From 9 the next slow tick is at 10, where other's second tick also falls, after slow.
    EXPECT_EQ(window.ticks, (std::vector<Tick> { { "slow", 9 }, { "slow", 10 }, { "other", 10 } }));
}

TEST_F(SchedulerTest, TheVirtualClockReplaysEveryTickHoweverFarTimeJumps)
{
    window.add_timer("timer", { true, 1 });
    advance(100000);
    EXPECT_EQ(window.ticks.size(), 100000u);
    EXPECT_EQ(window.ticks.back().at, 100000);
}

TEST_F(LateWakeUpTest, AWakeUpUpTo50MsLateCatchesUpTickByTick)
{
    window.add_timer("timer", { true, 10 });
    wake_after(60); // the oldest due tick, at 10, is exactly 50 ms old
    // Every tick from 10 to 60 is delivered, six in all.
    EXPECT_EQ(window.ticks.size(), 6u);
    EXPECT_EQ(window.ticks.front().at, 10);
    EXPECT_EQ(window.ticks.back().at, 60);
}

TEST_F(LateWakeUpTest, AWakeUpMoreThan50MsLateDropsTheBacklog)
{
    window.add_timer("fast", { true, 10 });
    window.add_timer("slow", { true, 200 });
    // At 1000 each timer ticks once with its backlog dropped, and fast's period restarts from
    // there, so its next tick is at 1010.
    wake_after(1000);
    EXPECT_EQ(window.ticks, (std::vector<Tick> { { "fast", 1000 }, { "slow", 1000 } }));
    wake_after(10);
    EXPECT_EQ(window.ticks.back(), (Tick { "fast", 1010 }));
}

TEST_F(SchedulerTest, NothingTicksAfterTheProgramHasEnded)
{
    window.add_timer("timer", { true, 10 });
    window.on_tick = [](std::string const&) { rt::Program::End(); };
    // The handler ends the program on the first tick, at 10, so none of the nine ticks due after
    // it up to 100 is delivered.
    advance(100);
    EXPECT_EQ(window.ticks.size(), 1u);
    EXPECT_EQ(program.state(), rt::ProgramState::Ended);
}

}
