#include "SoakPlayer.h"

#include <gtest/gtest.h>

namespace {

constexpr double allowed_growth_mib = 4;

// A day of play on the virtual clock: the game must stay correct through
// every life lost and won back, every change of speed and a ball slowed to
// one move in half an hour, and its memory must not grow after the first
// hour.
TEST(Soak, ADayOfPlayKeepsTheGameCorrectAndItsMemoryFlat)
{
    soak::SoakPlayer player(soak::Checks::Invariants);
    ASSERT_TRUE(player.play_day()) << player.record().failure;

    auto const& record = player.record();
    EXPECT_GE(player.now(), soak::day);
    EXPECT_LE(soak::peak_rss_mib() - record.vm_hwm_hour_1_mib, allowed_growth_mib);
    // The day is worth its time only if it reached what it is for.
    EXPECT_GT(record.lives_lost, 100);
    EXPECT_GT(record.lives_gained, 100);
    EXPECT_GT(record.peak_interval, 2'000'000);
}

}
