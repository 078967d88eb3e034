#include "FramePacer.h"

#include <QCoreApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>

namespace {

constexpr std::int64_t ms = 1'000'000;

// A window whose every paint takes `paint_cost` on a clock the test moves.
class PacedWindow : public testing::Test {
protected:
    class Surface final : public QWidget {
    public:
        explicit Surface(PacedWindow& test)
            : m_test(test)
        {
        }

    protected:
        void paintEvent(QPaintEvent*) override
        {
            auto const from = m_test.now;
            ++m_test.frames;
            m_test.now += m_test.paint_cost;
            m_test.pacer.frame_painted(from, m_test.now);
        }

    private:
        PacedWindow& m_test;
    };

    PacedWindow()
    {
        surface.resize(40, 30);
        surface.show();
        for (int round = 0; round < 3 && frames == 0; ++round)
            QCoreApplication::processEvents();
        EXPECT_EQ(frames, 1) << "the window was never painted on show";
        first_frame = now;
    }

    std::int64_t period() const { return pacer.frame_period_ns(); }

    std::int64_t now = 1000 * ms;
    std::int64_t paint_cost = 0;
    int frames = 0;
    std::int64_t first_frame = 0;
    std::optional<std::int64_t> next_tick;
    Surface surface { *this };
    FramePacer pacer { surface, [this] { return now; }, [this] { return next_tick; }, [this] { surface.repaint(); } };
};

// However many ticks change the picture within a period, it is painted once,
// at the boundary.
TEST_F(PacedWindow, TickChangesWaitForTheFrameBoundaryAndMakeOneFrame)
{
    now += 5 * ms;
    for (int change = 0; change < 3; ++change)
        pacer.picture_changed();
    EXPECT_EQ(pacer.scheduled_at(), first_frame + period());
    EXPECT_EQ(frames, 1);
    now = first_frame + period();
    pacer.frame_boundary();
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(pacer.scheduled_at(), std::nullopt);
    pacer.frame_boundary();
    EXPECT_EQ(frames, 2) << "painted with nothing changed";
}

TEST_F(PacedWindow, ChangeAfterAQuietPeriodIsScheduledAtOnce)
{
    now += 3 * period();
    pacer.picture_changed();
    EXPECT_EQ(pacer.scheduled_at(), now);
}

// The paddle follows the pointer: input paints in its own turn once the
// last frame is a full period old.
struct InputCase {
    std::int64_t since_last_frame;
    bool changed;
    int frames_after;
};

void PrintTo(InputCase const& c, std::ostream* os)
{
    *os << c.since_last_frame << " ns" << (c.changed ? " changed" : " unchanged") << " -> " << c.frames_after
        << (c.frames_after == 1 ? " frame" : " frames");
}

class InputPainting : public PacedWindow, public testing::WithParamInterface<InputCase> { };

TEST_P(InputPainting, PaintsAtOnceOnlyAfterAFullPeriodWithAChange)
{
    auto const [since_last_frame, changed, frames_after] = GetParam();
    now = first_frame + since_last_frame;
    if (changed)
        pacer.picture_changed();
    pacer.input_handled();
    EXPECT_EQ(frames, frames_after);
}

INSTANTIATE_TEST_SUITE_P(FramePacer, InputPainting,
    testing::Values(InputCase { 5 * ms, true, 1 }, InputCase { 16'666'666 - 1, true, 1 },
        InputCase { 16'666'666, true, 2 }, InputCase { 40 * ms, true, 2 }, InputCase { 40 * ms, false, 1 }));

// A paint that would run into the next tick waits until just after it;
// when ticks come faster than frames, it waits once and then paints.
TEST_F(PacedWindow, PaintWaitsForATickItWouldHoldUpOnce)
{
    paint_cost = 2 * ms;
    now += 20 * ms;
    pacer.input_handled();
    pacer.picture_changed();
    pacer.frame_boundary();
    ASSERT_EQ(frames, 2);
    now += period();
    next_tick = now + ms;
    pacer.picture_changed();
    pacer.frame_boundary();
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(pacer.scheduled_at(), *next_tick + ms);
    now = *next_tick + ms;
    next_tick = now + ms / 2;
    pacer.frame_boundary();
    EXPECT_EQ(frames, 3);
}

TEST_F(PacedWindow, TickFarEnoughAwayDoesNotHoldThePaint)
{
    paint_cost = 2 * ms;
    now += period();
    next_tick = now + 3 * ms;
    pacer.picture_changed();
    pacer.frame_boundary();
    EXPECT_EQ(frames, 2);
}

TEST_F(PacedWindow, HiddenWindowSetsNoFrameTimer)
{
    surface.hide();
    now += period();
    pacer.picture_changed();
    EXPECT_EQ(pacer.scheduled_at(), std::nullopt);
    pacer.input_handled();
    EXPECT_EQ(frames, 1);
}

}
