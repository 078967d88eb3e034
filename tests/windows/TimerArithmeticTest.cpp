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

}
