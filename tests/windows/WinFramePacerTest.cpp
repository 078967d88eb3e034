#include "WinFramePacer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

namespace {

struct FrequencyCase {
    unsigned long frequency;
    std::int64_t period;
};

void PrintTo(FrequencyCase const& c, std::ostream* os)
{
    *os << "dmDisplayFrequency " << c.frequency;
}

class DisplayFrequency : public testing::TestWithParam<FrequencyCase> { };

// 0 and 1 are the hardware's default rate, which Windows does not tell: the
// frames are paced at 60 Hz then.
TEST_P(DisplayFrequency, GivesTheFramePeriod)
{
    auto const rate = WinFramePacer::rate_of_display_frequency(GetParam().frequency);
    EXPECT_EQ(FramePacing::period_of_rate(rate), GetParam().period);
}

INSTANTIATE_TEST_SUITE_P(WinFramePacer, DisplayFrequency,
    testing::Values(FrequencyCase { 0, 16'666'666 }, FrequencyCase { 1, 16'666'666 }, FrequencyCase { 60, 16'666'666 },
        FrequencyCase { 75, 13'333'333 }, FrequencyCase { 144, 6'944'444 }));

// Whatever Wine or Windows reports for the screen, the period is one a
// display has: between 500 Hz and 20 Hz.
TEST(WinFramePacer, ThePrimaryMonitorHasAPeriod)
{
    HMONITOR const primary = MonitorFromPoint({ 0, 0 }, MONITOR_DEFAULTTOPRIMARY);
    auto const period = WinFramePacer::period_of_monitor(primary);
    EXPECT_GE(period, 2'000'000);
    EXPECT_LE(period, 50'000'000);
    EXPECT_EQ(WinFramePacer::period_of_monitor(nullptr), 16'666'666);
}

}
