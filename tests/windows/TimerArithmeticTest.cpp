#include "TimerArithmetic.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using namespace timer_arithmetic;

TEST(PerformanceCounter, CountsBecomeNanoseconds)
{
    EXPECT_EQ(nanoseconds(10'000'000, 10'000'000), 1'000'000'000);
    EXPECT_EQ(nanoseconds(3, 10'000'000), 300);
    // A counter at 3 GHz (some machines count the processor's cycles).
    EXPECT_EQ(nanoseconds(3'000'000'001, 3'000'000'000), 1'000'000'000);
    // A century at 10 MHz, where counts times 10^9 would overflow.
    std::int64_t const century_s = 100LL * 365 * 24 * 3600;
    EXPECT_EQ(nanoseconds(century_s * 10'000'000, 10'000'000), century_s * 1'000'000'000);
}

struct DueCase {
    std::int64_t until_ns;
    std::int64_t due;
};

class RelativeDueTime : public testing::TestWithParam<DueCase> { };

// Never early: a part of a 100-ns unit counts as a whole one; a deadline
// that has passed fires at once, and never as an absolute time.
TEST_P(RelativeDueTime, IsNeverEarly)
{
    EXPECT_EQ(relative_due_time(GetParam().until_ns), GetParam().due);
}

INSTANTIATE_TEST_SUITE_P(Deadlines, RelativeDueTime,
    testing::Values(DueCase { -5'000'000, -1 }, DueCase { 0, -1 }, DueCase { 1, -1 }, DueCase { 100, -1 },
        DueCase { 101, -2 }, DueCase { 11'000'000, -110'000 }, DueCase { 200'000'000, -2'000'000 }));

TEST(WaitMilliseconds, RoundsUpAndStaysBelowInfinite)
{
    EXPECT_EQ(wait_ms(-1), 0u);
    EXPECT_EQ(wait_ms(1), 1u);
    EXPECT_EQ(wait_ms(1'000'000), 1u);
    EXPECT_EQ(wait_ms(1'000'001), 2u);
    EXPECT_LT(wait_ms(INT64_MAX / 2), 0xFFFFFFFFu);
}

struct StepCase {
    std::int64_t until_ns;
    WakerStep step;
};

class WakerSteps : public testing::TestWithParam<StepCase> { };

// The waker fires only once its deadline has come, sleeps the last 2 to 3 ms
// in one go, and waits in whole milliseconds before that, never into the
// last 2 ms and never for nothing (a wait of 0 would spin).
TEST_P(WakerSteps, FireOnlyAtTheDeadlineAndWaitWholeMillisecondsBeforeTheLastStretch)
{
    EXPECT_EQ(waker_step(GetParam().until_ns), GetParam().step);
}

using Kind = WakerStep::Kind;
INSTANTIATE_TEST_SUITE_P(Deadlines, WakerSteps,
    testing::Values(StepCase { -3'000'000, { Kind::Fire } }, StepCase { 0, { Kind::Fire } },
        StepCase { 1, { Kind::Sleep, -1 } }, StepCase { 2'500'000, { Kind::Sleep, -25'000 } },
        StepCase { 3'000'000, { Kind::Sleep, -30'000 } }, StepCase { 3'000'001, { Kind::Wait, 1 } },
        StepCase { 3'999'999, { Kind::Wait, 1 } }, StepCase { 4'000'000, { Kind::Wait, 2 } },
        StepCase { 11'000'000, { Kind::Wait, 9 } }, StepCase { 200'000'000, { Kind::Wait, 198 } },
        StepCase { INT64_MAX / 2, { Kind::Wait, 0x7FFF'FFFE } }));

}
