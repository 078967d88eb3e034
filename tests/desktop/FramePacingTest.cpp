#include "FramePacing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr std::int64_t ms = 1'000'000;

// A window on a 60 Hz display whose every paint takes `paint_cost` on a clock
// the test moves; its frame timer is whatever the pacing last set.
class PacedWindow : public testing::Test, private FramePacing::FrontEnd {
protected:
    PacedWindow()
    {
        // Shown, the window paints itself whole.
        paint_now();
        first_frame = now;
    }

    std::int64_t period() const { return pacing.frame_period_ns(); }

    // What the game window does when the mouse moves the paddle.
    void move_paddle()
    {
        pacing.picture_changed();
        pacing.input_handled();
    }

    // A change from a tick, painted at the boundary it waits for.
    void tick_frame()
    {
        pacing.picture_changed();
        now = std::max(now, *pacing.scheduled_at());
        pacing.frame_boundary();
    }

    std::int64_t now = 1000 * ms;
    std::int64_t paint_cost = 0;
    int frames = 0;
    std::vector<std::int64_t> frame_starts;
    std::int64_t first_frame = 0;
    std::optional<std::int64_t> next_tick;
    bool visible = true;
    // The front end's frame timer.
    std::optional<std::int64_t> frame_timer;
    FramePacing pacing { *this };

    std::int64_t now_ns() const override { return now; }
    std::optional<std::int64_t> next_tick_ns() const override { return next_tick; }
    std::int64_t refresh_period_ns() const override { return FramePacing::period_of_rate(60); }
    bool shown() const override { return visible; }
    void set_frame_timer(std::int64_t at_ns) override { frame_timer = at_ns; }
    void cancel_frame_timer() override { frame_timer.reset(); }
    void paint_now() override
    {
        auto const from = now;
        ++frames;
        frame_starts.push_back(from);
        now += paint_cost;
        pacing.frame_painted(from, now);
    }
};

// However many ticks change the picture within a period, it is painted once,
// at the boundary.
TEST_F(PacedWindow, TickChangesWaitForTheFrameBoundaryAndMakeOneFrame)
{
    now += 5 * ms;
    for (int change = 0; change < 3; ++change)
        pacing.picture_changed();
    EXPECT_EQ(pacing.scheduled_at(), first_frame + period());
    EXPECT_EQ(frame_timer, pacing.scheduled_at());
    EXPECT_EQ(frames, 1);
    now = first_frame + period();
    pacing.frame_boundary();
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(pacing.scheduled_at(), std::nullopt);
    EXPECT_EQ(frame_timer, std::nullopt);
    pacing.frame_boundary();
    EXPECT_EQ(frames, 2) << "painted with nothing changed";
}

TEST_F(PacedWindow, ChangeAfterAQuietPeriodIsScheduledAtOnce)
{
    now += 3 * period();
    pacing.picture_changed();
    EXPECT_EQ(pacing.scheduled_at(), now);
    EXPECT_EQ(frame_timer, now);
}

// The paddle follows the pointer: input is painted at once, however recent
// the last frame for the ticks, unless the last frame that carried input is
// less than the input gap (a third of a period) old; then it is painted
// when the gap is over.
struct InputCase {
    std::optional<std::int64_t> since_last_input_frame;
    bool changed;
    bool painted_at_once;
};

void PrintTo(InputCase const& c, std::ostream* os)
{
    if (c.since_last_input_frame)
        *os << *c.since_last_input_frame << " ns after a frame with input";
    else
        *os << "no frame with input yet";
    *os << (c.changed ? ", changed" : ", unchanged") << (c.painted_at_once ? " -> at once" : " -> waits");
}

class InputPainting : public PacedWindow, public testing::WithParamInterface<InputCase> { };

TEST_P(InputPainting, PaintsAtOnceUnlessTheLastFrameWithInputIsTooRecent)
{
    auto const [since_last_input_frame, changed, painted_at_once] = GetParam();
    now += 20 * ms;
    auto const input_frame_at = now;
    if (since_last_input_frame) {
        move_paddle();
        now += *since_last_input_frame;
    } else {
        // A frame for the ticks has just been painted, which input does not wait for.
        tick_frame();
        now += ms / 10;
    }
    ASSERT_EQ(frames, 2);
    if (changed)
        pacing.picture_changed();
    pacing.input_handled();
    EXPECT_EQ(frames, painted_at_once ? 3 : 2);
    if (changed && !painted_at_once) {
        EXPECT_EQ(pacing.scheduled_at(), input_frame_at + pacing.input_gap_ns());
        EXPECT_EQ(frame_timer, pacing.scheduled_at());
    }
}

INSTANTIATE_TEST_SUITE_P(FramePacing, InputPainting,
    testing::Values(InputCase { std::nullopt, true, true }, InputCase { std::nullopt, false, false },
        InputCase { 0, true, false }, InputCase { 5'555'555 - 1, true, false }, InputCase { 5'555'555, true, true },
        InputCase { 40 * ms, true, true }, InputCase { 40 * ms, false, false }));

TEST_F(PacedWindow, InputGapIsAThirdOfAPeriod)
{
    EXPECT_EQ(pacing.input_gap_ns(), period() / 3);
}

// A frame with input counts as a frame for the ticks too: a tick's change
// just after it waits a whole period, so the ball's frames keep the
// display's rate however often the pointer moves.
TEST_F(PacedWindow, TickChangesAfterAnInputFrameWaitAWholePeriod)
{
    now += 30 * ms;
    move_paddle();
    ASSERT_EQ(frames, 2);
    auto const input_frame_at = now;
    now += ms;
    pacing.picture_changed();
    EXPECT_EQ(pacing.scheduled_at(), input_frame_at + period());
}

// Input that would run into the next tick waits until just after it, and
// more input meanwhile does not hurry that frame.
TEST_F(PacedWindow, InputPaintWaitsForATickItWouldHoldUp)
{
    paint_cost = 2 * ms;
    now += 30 * ms;
    move_paddle();
    ASSERT_EQ(frames, 2);
    now += 20 * ms;
    next_tick = now + ms;
    move_paddle();
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(pacing.scheduled_at(), *next_tick + ms);
    EXPECT_EQ(frame_timer, *next_tick + ms);
    now += ms / 2;
    move_paddle();
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(pacing.scheduled_at(), *next_tick + ms);
}

// A second of play with the ball ticking every 11 ms and the mouse reporting
// at a common (125 Hz) and a fast (1000 Hz) rate, the front end's frame timer
// run when it falls due: a move waits for nothing but what is left of the
// input gap when the next report comes (none of it at 125 Hz) and a tick the
// frame would hold up, the window paints at most three times the display's
// rate, and no frame runs across a tick.
class MouseRate : public PacedWindow, public testing::WithParamInterface<int> { };

TEST_P(MouseRate, MovesWaitOnlyForTheGapFramesAtMostThriceTheRefreshRateNoneAcrossATick)
{
    std::int64_t const report = 1000 * ms / GetParam();
    std::int64_t const tick = 11 * ms;
    paint_cost = ms / 4;
    std::int64_t const start = now + 20 * ms;
    std::int64_t const end = start + 1000 * ms;
    std::int64_t next_report = start;
    std::int64_t next_due_tick = start + tick / 2;
    next_tick = next_due_tick;
    std::vector<std::int64_t> unshown_moves;
    std::int64_t slowest_move = 0;
    int const frames_before = frames;
    frame_starts.clear();
    while (true) {
        ASSERT_EQ(frame_timer, pacing.scheduled_at()) << "the front end's timer is not the one the pacing set";
        auto const timer = frame_timer.value_or(end);
        auto const step = std::min({ next_report, next_due_tick, timer });
        if (step >= end)
            break;
        now = std::max(now, step);
        int const painted = frames;
        if (timer == step) {
            pacing.frame_boundary();
        } else if (next_due_tick == step) {
            next_due_tick += tick;
            next_tick = next_due_tick;
            pacing.picture_changed();
        } else {
            next_report += report;
            unshown_moves.push_back(now);
            move_paddle();
        }
        if (frames != painted) {
            for (auto const moved_at : unshown_moves)
                slowest_move = std::max(slowest_move, frame_starts.back() - moved_at);
            unshown_moves.clear();
        }
    }
    // The wait for a tick: the paint and its margin, then a millisecond.
    auto const tick_wait = paint_cost + 2 * ms;
    EXPECT_LE(slowest_move, std::max<std::int64_t>(pacing.input_gap_ns() - report, 0) + tick_wait);
    EXPECT_LE(frames - frames_before, 3 * 60 + 1);
    auto const first_due = start + tick / 2;
    for (auto const frame_start : frame_starts) {
        auto const since_first_due = std::max<std::int64_t>(frame_start - first_due, 0);
        auto const next_due = first_due + (since_first_due + tick - 1) / tick * tick;
        EXPECT_GE(next_due, frame_start + paint_cost) << "the frame at " << frame_start << " ran across a tick";
    }
}

INSTANTIATE_TEST_SUITE_P(FramePacing, MouseRate, testing::Values(125, 1000),
    [](testing::TestParamInfo<int> const& info) { return std::to_string(info.param) + "Hz"; });

// A paint that would run into the next tick waits until just after it;
// when ticks come faster than frames, it waits once and then paints.
TEST_F(PacedWindow, PaintWaitsForATickItWouldHoldUpOnce)
{
    paint_cost = 2 * ms;
    now += 20 * ms;
    pacing.input_handled();
    pacing.picture_changed();
    pacing.frame_boundary();
    ASSERT_EQ(frames, 2);
    now += period();
    next_tick = now + ms;
    pacing.picture_changed();
    pacing.frame_boundary();
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(pacing.scheduled_at(), *next_tick + ms);
    now = *next_tick + ms;
    next_tick = now + ms / 2;
    pacing.frame_boundary();
    EXPECT_EQ(frames, 3);
}

TEST_F(PacedWindow, TickFarEnoughAwayDoesNotHoldThePaint)
{
    paint_cost = 2 * ms;
    now += period();
    next_tick = now + 3 * ms;
    pacing.picture_changed();
    pacing.frame_boundary();
    EXPECT_EQ(frames, 2);
}

TEST_F(PacedWindow, HiddenWindowSetsNoFrameTimer)
{
    visible = false;
    now += period();
    pacing.picture_changed();
    EXPECT_EQ(pacing.scheduled_at(), std::nullopt);
    EXPECT_EQ(frame_timer, std::nullopt);
    pacing.input_handled();
    EXPECT_EQ(frames, 1);
}

// A frame painted for another reason (the window system's own, a second
// window's) shows every change so far: the timer set for them is cancelled.
TEST_F(PacedWindow, AnyFramePaintedCancelsTheFrameTimer)
{
    now += 5 * ms;
    pacing.picture_changed();
    ASSERT_TRUE(frame_timer);
    paint_now();
    EXPECT_EQ(frame_timer, std::nullopt);
    EXPECT_EQ(pacing.scheduled_at(), std::nullopt);
    pacing.frame_boundary();
    EXPECT_EQ(frames, 2) << "painted again with nothing changed";
}

struct RateCase {
    double rate;
    std::int64_t period;
};

void PrintTo(RateCase const& c, std::ostream* os)
{
    *os << c.rate << " Hz";
}

class RefreshRate : public testing::TestWithParam<RateCase> { };

// A display that tells no rate (zero, or a nonsense one) is taken at 60 Hz.
TEST_P(RefreshRate, GivesThePeriodAndSixtyHertzWhenUnknown)
{
    EXPECT_EQ(FramePacing::period_of_rate(GetParam().rate), GetParam().period);
}

INSTANTIATE_TEST_SUITE_P(FramePacing, RefreshRate,
    testing::Values(RateCase { 60, 16'666'666 }, RateCase { 59.94, 16'683'350 }, RateCase { 144, 6'944'444 },
        RateCase { 0, 16'666'666 }, RateCase { -1, 16'666'666 }));

}
