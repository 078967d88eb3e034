#include "Form1.h"
#include "ScriptChecker.h"
#include "Simulator.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

namespace {

constexpr rt::Milliseconds minute = 60 * 1000;
constexpr rt::Milliseconds hour = 60 * minute;
constexpr rt::Milliseconds day = 24 * hour;

// In the twelfth hour the player holds the right button for this many moves
// (the ball's interval climbs past two million ms), then the left button for
// as many, which brings the ball back to the speed it had.
constexpr int held_button_moves = 400'000;
constexpr rt::Milliseconds held_button_step = 9;
constexpr rt::Milliseconds held_button_start = 11 * hour;

constexpr rt::Milliseconds speed_change_every = 90 * 1000;
constexpr rt::Milliseconds miss_every = 7 * minute;
constexpr rt::Milliseconds longest_miss = 10 * 1000;
constexpr int fewest_lives_to_miss = 3;
constexpr float pointer_y = 3000;
constexpr double allowed_growth_mib = 4;

enum class Button { None = 0, Left = 1, Right = 2 };

// Faster twice, slower four times, faster twice: the ball's interval walks
// 11, 6, 1, 6, 11, 16, 21, 16, 11 and round again.
constexpr std::array speed_changes { Button::Left, Button::Left, Button::Right, Button::Right, Button::Right,
    Button::Right, Button::Left, Button::Left };

struct SoakRecord {
    rt::Milliseconds miss_until = -1;
    rt::Milliseconds next_miss = miss_every;
    rt::Milliseconds next_speed_change = speed_change_every;
    std::size_t speed_change = 0;
    double lives = 5;
    double lives_lost = 0;
    double lives_gained = 0;
    double misses = 0;
    double peak_interval = 0;
    double checks = 0;
    double moves = 0;
    double vm_hwm_hour_1_mib = 0;
    double held_button_seconds = 0;
    std::string failure;
};

double peak_rss_mib()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(6)) / 1024;
    return 0;
}

double counter(rt::Label const& label) { return rt::number(label.Caption); }

void execute(Simulator& simulator, std::string const& line)
{
    static std::ostringstream ignored;
    simulator.execute(line, ignored);
}

void move_mouse(Simulator& simulator, Button button, float x)
{
    execute(simulator, "mousemove " + std::to_string(int(button)) + " 0 " + std::to_string(x) + " "
            + std::to_string(pointer_y));
}

// A few ticks per step at any speed, so the paddle can keep up with the ball.
rt::Milliseconds step_length(Form1 const& game)
{
    return std::clamp<rt::Milliseconds>(4 * std::int64_t(game.tmrLeft.Interval), 4, 50);
}

// Where the ball's centre will be halfway through the next step.
float ball_ahead(Form1 const& game, rt::Milliseconds step)
{
    auto const ticks = double(step) / double(std::int64_t(game.tmrLeft.Interval));
    auto const heading = game.tmrRight.Enabled == rt::True ? 1.0 : -1.0;
    return float(game.Ball.Left + game.Ball.Width / 2 + heading * ticks * 50);
}

// Notes what the last step did and stops the soak at the first broken rule.
bool record_step(Simulator& simulator, SoakRecord& record)
{
    auto& project = simulator.project();
    if (!project.running()) {
        record.failure = "the game ended: " + simulator.ending();
        return false;
    }
    auto const& game = project.form1();
    if (!game.visible()) {
        record.failure = "the player lost every life; the soak needs a game in play";
        return false;
    }
    ++record.checks;
    if (auto broken = script_checker::broken_invariant(game)) {
        record.failure = "at t=" + std::to_string(project.now()) + ": " + *broken;
        return false;
    }
    auto const lives = counter(game.Lives);
    record.lives_lost += std::max(0.0, record.lives - lives);
    record.lives_gained += std::max(0.0, lives - record.lives);
    if (lives < record.lives)
        record.miss_until = -1;
    record.lives = lives;
    record.peak_interval = std::max(record.peak_interval, double(std::int64_t(game.tmrLeft.Interval)));
    return true;
}

// Now and then, with lives to spare, the player looks away until the ball
// is lost; every ninety seconds it changes the ball's speed.
Button plan_step(rt::Milliseconds now, SoakRecord& record)
{
    if (record.miss_until >= 0 && now >= record.miss_until)
        record.miss_until = -1;
    if (now >= record.next_miss) {
        record.next_miss += miss_every;
        if (record.lives >= fewest_lives_to_miss) {
            record.miss_until = now + longest_miss;
            ++record.misses;
        }
    }
    if (now < record.next_speed_change)
        return Button::None;
    record.next_speed_change += speed_change_every;
    return speed_changes[record.speed_change++ % speed_changes.size()];
}

bool play_step(Simulator& simulator, SoakRecord& record)
{
    auto const& game = simulator.project().form1();
    auto const step = step_length(game);
    auto const button = plan_step(simulator.project().now(), record);
    auto x = ball_ahead(game, step);
    if (record.miss_until >= 0)
        x = std::fmod(x + 5000, 10000.0f);
    move_mouse(simulator, button, x);
    ++record.moves;
    execute(simulator, "advance " + std::to_string(step));
    return record_step(simulator, record);
}

bool hold_button(Simulator& simulator, SoakRecord& record, Button button)
{
    auto const& game = simulator.project().form1();
    for (int move = 0; move < held_button_moves; ++move) {
        move_mouse(simulator, button, ball_ahead(game, held_button_step));
        ++record.moves;
        execute(simulator, "advance " + std::to_string(held_button_step));
        if (!record_step(simulator, record))
            return false;
    }
    return true;
}

bool play_until(Simulator& simulator, SoakRecord& record, rt::Milliseconds until)
{
    while (simulator.project().now() < until)
        if (!play_step(simulator, record))
            return false;
    return true;
}

bool hold_both_buttons(Simulator& simulator, SoakRecord& record)
{
    auto const start = std::chrono::steady_clock::now();
    bool const correct = hold_button(simulator, record, Button::Right) && hold_button(simulator, record, Button::Left);
    record.held_button_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return correct;
}

bool play_day(Simulator& simulator, SoakRecord& record)
{
    if (!play_until(simulator, record, hour))
        return false;
    record.vm_hwm_hour_1_mib = peak_rss_mib();
    return play_until(simulator, record, held_button_start) && hold_both_buttons(simulator, record)
        && play_until(simulator, record, day);
}

// A day of play on the virtual clock: the game must stay correct through
// every life lost and won back, every change of speed and a ball slowed to
// one move in half an hour, and its memory must not grow.
void day_of_play(benchmark::State& state)
{
    for (auto _ : state) {
        Simulator simulator;
        SoakRecord record;
        bool const correct = play_day(simulator, record);
        auto const& game = simulator.project().form1();
        auto const growth = peak_rss_mib() - record.vm_hwm_hour_1_mib;
        state.counters["vm_hwm_hour_1_MiB"] = record.vm_hwm_hour_1_mib;
        state.counters["vm_hwm_hour_24_MiB"] = peak_rss_mib();
        state.counters["virtual_hours"] = double(simulator.project().now()) / double(hour);
        state.counters["mouse_moves"] = record.moves;
        state.counters["invariant_checks"] = record.checks;
        state.counters["misses"] = record.misses;
        state.counters["lives_lost"] = record.lives_lost;
        state.counters["lives_gained"] = record.lives_gained;
        state.counters["kills"] = counter(game.Kill);
        state.counters["waves"] = counter(game.wave);
        state.counters["peak_interval_ms"] = record.peak_interval;
        state.counters["held_buttons_s"] = record.held_button_seconds;
        if (correct && growth > allowed_growth_mib)
            record.failure = "peak memory grew by " + std::to_string(growth) + " MiB after the first hour";
        if (!record.failure.empty())
            state.SkipWithError(record.failure.c_str());
    }
}
BENCHMARK(day_of_play)->Iterations(1)->Unit(benchmark::kSecond);

}

BENCHMARK_MAIN();
