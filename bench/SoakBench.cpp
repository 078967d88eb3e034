#include "SoakPlayer.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

double seconds_since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// How long the game takes over the soak's day of virtual play, the held
// buttons of its twelfth hour apart, and its memory after the first hour and
// at the end. Whether the game stays correct over the day is the soak test's
// (tests/soak); here the player checks nothing, so the figures are the
// game's own.
void day_of_play(benchmark::State& state)
{
    for (auto _ : state) {
        soak::SoakPlayer player(soak::Checks::None);
        bool played = player.play_until(soak::hour);
        player.note_memory_after_the_first_hour();
        played = played && player.play_until(soak::held_button_start);
        auto const held_from = std::chrono::steady_clock::now();
        played = played && player.hold_both_buttons();
        state.counters["held_buttons_s"] = seconds_since(held_from);
        played = played && player.play_until(soak::day);

        auto const& record = player.record();
        state.counters["vm_hwm_hour_1_MiB"] = record.vm_hwm_hour_1_mib;
        state.counters["vm_hwm_hour_24_MiB"] = soak::peak_rss_mib();
        state.counters["virtual_hours"] = double(player.now()) / double(soak::hour);
        state.counters["mouse_moves"] = record.moves;
        state.counters["lives_lost"] = record.lives_lost;
        state.counters["lives_gained"] = record.lives_gained;
        state.counters["kills"] = soak::counter(player.game().Kill);
        state.counters["waves"] = soak::counter(player.game().wave);
        state.counters["peak_interval_ms"] = record.peak_interval;
        // A day cut short is no figure for a day.
        if (!played)
            state.SkipWithError(record.failure.c_str());
    }
}
BENCHMARK(day_of_play)->Iterations(1)->Unit(benchmark::kSecond);

}

BENCHMARK_MAIN();
