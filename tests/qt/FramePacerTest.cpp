#include "FramePacer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace {

constexpr std::int64_t ms = 1'000'000;

// A widget paced on a clock the test moves, its frame timer a real QTimer.
// What the pacing decides is tested on its own (tests/desktop); here, what
// the widget and Qt bring to it.
class FramePacerWidget : public testing::Test {
protected:
    class Surface final : public QWidget {
    public:
        explicit Surface(FramePacerWidget& test)
            : m_test(test)
        {
        }

    protected:
        void paintEvent(QPaintEvent*) override
        {
            ++m_test.frames;
            m_test.pacer.frame_painted(m_test.now, m_test.now);
        }

    private:
        FramePacerWidget& m_test;
    };

    FramePacerWidget()
    {
        surface.resize(40, 30);
        surface.show();
        for (int round = 0; round < 3 && frames == 0; ++round)
            QCoreApplication::processEvents();
        EXPECT_EQ(frames, 1) << "the window was never painted on show";
    }

    // Runs the event loop until the widget has painted `count` frames, or
    // for long enough to be sure that it never will.
    void wait_for_frames(int count)
    {
        QDeadlineTimer const patience(10'000);
        while (frames < count && !patience.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    }

    std::int64_t now = 1000 * ms;
    int frames = 0;
    Surface surface { *this };
    FramePacer pacer { surface, [this] { return now; }, [] { return std::nullopt; }, [this] { surface.repaint(); } };
};

// The QTimer runs the boundary the pacing set, and the widget's repaint
// paints the frame: the tick's change reaches the screen a period later.
TEST_F(FramePacerWidget, FrameTimerPaintsTheChangeAtTheBoundary)
{
    now += ms;
    pacer.picture_changed();
    ASSERT_TRUE(pacer.scheduled_at());
    EXPECT_EQ(frames, 1);
    wait_for_frames(2);
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(pacer.scheduled_at(), std::nullopt);
}

TEST_F(FramePacerWidget, PeriodIsTheScreensRefreshPeriod)
{
    auto const rate = surface.screen()->refreshRate();
    EXPECT_EQ(pacer.frame_period_ns(), static_cast<std::int64_t>(1e9 / (rate > 0 ? rate : 60)));
}

TEST_F(FramePacerWidget, HiddenWindowSetsNoFrameTimer)
{
    surface.hide();
    now += pacer.frame_period_ns();
    pacer.picture_changed();
    EXPECT_EQ(pacer.scheduled_at(), std::nullopt);
    pacer.input_handled();
    EXPECT_EQ(frames, 1);
}

}
