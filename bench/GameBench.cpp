#include "BareGame.h"
#include "Form1.h"
#include "Recorder.h"
#include "RecordingCheck.h"
#include "RecordingSink.h"
#include "ScriptedHour.h"
#include "Simulator.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <sstream>

namespace {

void execute(Simulator& simulator, std::string const& line)
{
    std::ostringstream ignored;
    simulator.execute(line, ignored);
}

void ball_tick_with_28_living_aliens(benchmark::State& state)
{
    Simulator simulator;
    // Below the formation and moving sideways only, so every tick tests all 28.
    for (auto const* line : { "set tmrDown.Enabled 0", "set AliensLeft.Enabled 0", "set Ball.Top 5000" })
        execute(simulator, line);
    auto& game = simulator.project().form1();
    for (auto _ : state)
        simulator.project().dispatch(game.tmrLeft.event_name(), [&] {
            game.tmrLeft.run_tick_handler();
            game.tmrRight.run_tick_handler();
        });
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(ball_tick_with_28_living_aliens);

void formation_tick(benchmark::State& state)
{
    Simulator simulator;
    auto& game = simulator.project().form1();
    for (auto _ : state)
        simulator.project().dispatch(game.AliensLeft.event_name(), [&] { game.AliensLeft.run_tick_handler(); });
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(formation_tick);

void mouse_move(benchmark::State& state)
{
    Simulator simulator;
    auto& game = simulator.project().form1();
    float x = 0;
    for (auto _ : state) {
        simulator.project().input(game, rt::InputEvent::mouse_move(0, 0, x, 3000));
        x = x > 9000 ? 0 : x + 7;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(mouse_move);

void hour_of_play(benchmark::State& state)
{
    std::string script;
    for (int step = 0; step < scripted_hour::steps; ++step)
        script += scripted_hour::driver_lines(step);
    for (auto _ : state) {
        Simulator simulator;
        std::istringstream in(script);
        std::ostringstream out, errors;
        benchmark::DoNotOptimize(simulator.run(in, out, errors));
    }
}
BENCHMARK(hour_of_play)->Unit(benchmark::kMillisecond);

// The floor: the same hour, the same arithmetic, in a bare loop over floats.
void hour_of_play_bare_loop(benchmark::State& state)
{
    for (auto _ : state) {
        BareGame game;
        for (int step = 0; step < scripted_hour::steps; ++step) {
            game.advance(scripted_hour::step_milliseconds);
            auto const move = scripted_hour::player_move(step);
            game.mouse_move(move.button, move.x);
        }
        benchmark::DoNotOptimize(game.ball_left());
        state.counters["ticks"] = static_cast<double>(game.ticks());
    }
}
BENCHMARK(hour_of_play_bare_loop)->Unit(benchmark::kMillisecond);

// An hour's recording as the desktop writes one: the pointer moving on
// every frame at 60 Hz (17, 17 and 16 ms), the scripted hour's buttons and
// places, the state once a second.
std::string recorded_hour()
{
    Simulator simulator;
    std::ostringstream recording;
    session::StreamSink sink(recording);
    std::optional<session::Recorder> recorder(std::in_place, simulator.project(), sink, "alienball bench");
    auto& game = simulator.project().form1();
    std::ostringstream ignored;
    for (int frame = 0; frame < 3600 * 60; ++frame) {
        simulator.execute(frame % 3 == 2 ? "advance 16" : "advance 17", ignored);
        auto const move = scripted_hour::player_move(frame);
        simulator.project().input(game,
            rt::InputEvent::mouse_move(static_cast<rt::Integer>(move.button), 0, move.x, scripted_hour::pointer_y));
    }
    recorder->dump_now();
    recorder.reset();
    return recording.str();
}

// `alienball-sim --verify` on that hour: read, replayed and compared, in a
// time that run-all gives as a multiple of the hour's real time.
void verify_hour_recording(benchmark::State& state)
{
    auto const recording = recorded_hour();
    for (auto _ : state) {
        std::istringstream in(recording);
        std::ostringstream out, errors;
        if (check_recording(in, "hour.txt", out, errors) != 0)
            state.SkipWithError(errors.str().c_str());
    }
    state.counters["bytes"] = static_cast<double>(recording.size());
}
BENCHMARK(verify_hour_recording)->Unit(benchmark::kMillisecond);
}

BENCHMARK_MAIN();
