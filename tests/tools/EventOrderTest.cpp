/*
 * Checks the order in which the game meets timer ticks, input and clock jumps, along two paths.
 * The first drives Project1 with a LateClock through explicit wake and input calls at set moments.
 * The second runs the matching script through the Simulator's advance, jump and mousemove
 * commands. Both paths feed an OrderLog observer, and for every case both must produce the same
 * list of events. That is how the driver's commands are held to what a late real clock does.
 */
#include "Form1.h"
#include "Project1.h"
#include "Simulator.h"
#include "Timer.h"
#include "WindowSystem.h"

#include "support/LateClock.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Writes down ticks, input and leaps in the order the game meets them.
class OrderLog final : public rt::ProgramObserver {
public:
    // Each tick is logged under the time it was due, not the time it ran, so ticks replayed after
    // a late wake-up still show their own times.
    void tick_starting(rt::Timer const& timer, rt::Milliseconds due) override
    {
        heard.push_back(timer.name() + "@" + std::to_string(due));
    }
    void input_entering(rt::InputEvent const&, rt::Milliseconds at) override
    {
        heard.push_back("input@" + std::to_string(at));
    }
    void jumped(rt::Milliseconds from, rt::Milliseconds to) override
    {
        heard.push_back("jump " + std::to_string(from) + "->" + std::to_string(to));
    }
    std::vector<std::string> heard;
};

// What the real clock does: wake the game at a moment, or deliver the
// player's mouse move at a moment.
struct Step {
    enum Kind { Wake, Input } kind;
    rt::Milliseconds at;
};

struct OrderCase {
    char const* name;
    std::vector<Step> real_clock;
    // The same session as the headless driver replays it.
    char const* script;
    std::vector<std::string> heard;
};

void PrintTo(OrderCase const& c, std::ostream* os)
{
    *os << c.name;
}

// For each time given, adds the pair of ball ticks in the order the cases expect at that moment:
// tmrDown, then tmrLeft.
std::vector<std::string> ball_ticks_at(std::initializer_list<rt::Milliseconds> times)
{
    std::vector<std::string> ticks;
    for (auto const at : times) {
        ticks.push_back("tmrDown@" + std::to_string(at));
        ticks.push_back("tmrLeft@" + std::to_string(at));
    }
    return ticks;
}

// Joins expected lists so a case can be built from pieces. a is taken by value, appended to, and
// returned.
std::vector<std::string> operator+(std::vector<std::string> a, std::vector<std::string> const& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class EventOrder : public testing::TestWithParam<OrderCase> { };

// Traced from the cases: a wake-up at 61, 50 ms after the tick due at 11, replays every tick up to
// 55 at its own time. A wake-up at 62, 51 ms late, logs 'jump 0->62' and ticks once at 62 instead,
// which the driver can only match with an explicit 'jump 62'. Input at 22 comes after the ticks
// due at 22, and input at 32 comes before the tick due at 33.
TEST_P(EventOrder, OnTheRealClockRule)
{
    rt::HeadlessWindowSystem windows;
    LateClock clock;
    Project1 project(windows, clock);
    // The log is attached only after start, so it holds only what follows start.
    project.start();
    OrderLog log;
    project.observe(log);
    for (auto const& step : GetParam().real_clock) {
        // The clock is set before each call, and that is what makes the wake or the input happen
        // at that moment.
        clock.at = step.at;
        if (step.kind == Step::Wake)
            project.wake();
        else
            project.input(project.form1(), rt::InputEvent::mouse_move(0, 0, 3000, 5000));
    }
    // Detached while log still exists, since log is destroyed before project at the end of the
    // scope.
    project.stop_observing(log);
    EXPECT_EQ(log.heard, GetParam().heard);
}

TEST_P(EventOrder, ThroughTheDriversCommands)
{
    Simulator sim;
    OrderLog log;
    sim.project().observe(log);
    std::istringstream script(GetParam().script);
    std::ostringstream out, errors;
    // run must return 0 for every script here. On failure, the driver's errors are printed with
    // the result.
    EXPECT_EQ(sim.run(script, out, errors), 0) << errors.str();
    sim.project().stop_observing(log);
    EXPECT_EQ(log.heard, GetParam().heard);
}

// The ball's two timers fall due every 11 ms from 0; the formation's first
// tick is at 200.
INSTANTIATE_TEST_SUITE_P(Clock, EventOrder,
    testing::Values(OrderCase { "InputAfterEveryTickDueUpToItsMillisecond", { { Step::Wake, 11 }, { Step::Input, 22 } },
                        "advance 22\nmousemove 0 0 3000 5000",
                        ball_ticks_at({ 11, 22 }) + std::vector<std::string> { "input@22" } },
        OrderCase { "InputBeforeAnyTickDueAfterIt", { { Step::Input, 32 }, { Step::Wake, 33 } },
            "advance 32\nmousemove 0 0 3000 5000\nadvance 1",
            ball_ticks_at({ 11, 22 }) + std::vector<std::string> { "input@32" } + ball_ticks_at({ 33 }) },
        OrderCase { "WakeUp50MsLateReplaysEveryTickAtItsOwnTime", { { Step::Wake, 61 } }, "advance 61",
            // the paddle turns the ball upward at 33
            ball_ticks_at({ 11, 22, 33 })
                + std::vector<std::string> { "tmrUp@44", "tmrLeft@44", "tmrUp@55", "tmrLeft@55" } },
        OrderCase { "WakeUp51MsLateCollapsesTheBacklog", { { Step::Wake, 62 }, { Step::Wake, 73 } },
            "jump 62\nadvance 11", std::vector<std::string> { "jump 0->62" } + ball_ticks_at({ 62, 73 }) },
        OrderCase { "InputAfterAStallCollapsesTheBacklogFirst", { { Step::Wake, 11 }, { Step::Input, 100 } },
            "advance 11\njump 89\nmousemove 0 0 3000 5000",
            ball_ticks_at({ 11 }) + std::vector<std::string> { "jump 11->100" } + ball_ticks_at({ 100 })
                + std::vector<std::string> { "input@100" } },
        OrderCase { "ALongStallDeliversEachTimerOnceInDesignOrder", { { Step::Wake, 500 } }, "jump 500",
            std::vector<std::string> { "jump 0->500", "AliensLeft@500" } + ball_ticks_at({ 500 }) }),
    [](testing::TestParamInfo<OrderCase> const& info) { return std::string(info.param.name); });

}
