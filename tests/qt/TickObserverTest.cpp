#include "GameWindows.h"

#include "Timer.h"

#include <string>
#include <vector>

namespace {

// Records what the game looked like when each tick was announced.
class TickRecorder final : public rt::TickObserver {
public:
    struct Heard {
        std::string timer;
        rt::Milliseconds due;
        float ball_left;
    };

    explicit TickRecorder(Form1& game)
        : m_game(game)
    {
    }
    void tick_starting(rt::Timer const& timer, rt::Milliseconds due) override
    {
        heard.push_back({ timer.name(), due, m_game.Ball.Left.value() });
    }

    std::vector<Heard> heard;

private:
    Form1& m_game;
};

// The log's due times are the scheduler's, in delivery order, and each is
// announced before its handler has moved anything.
TEST_F(GameWindows, ObserverHearsEveryTickAtItsDueTimeBeforeItsHandler)
{
    TickRecorder recorder(game());
    project.set_tick_observer(&recorder);
    float const start_left = game().Ball.Left.value();
    project.run_timers_until(22, rt::Clock::Virtual);
    project.set_tick_observer(nullptr);
    project.run_timers_until(33, rt::Clock::Virtual);

    ASSERT_EQ(recorder.heard.size(), 4u);
    EXPECT_EQ(recorder.heard[0].timer, "tmrDown");
    EXPECT_EQ(recorder.heard[1].timer, "tmrLeft");
    for (std::size_t i = 0; i < recorder.heard.size(); ++i)
        EXPECT_EQ(recorder.heard[i].due, i < 2 ? 11 : 22) << i;
    EXPECT_EQ(recorder.heard[1].ball_left, start_left);
    EXPECT_NE(recorder.heard[3].ball_left, recorder.heard[1].ball_left);
}

}
