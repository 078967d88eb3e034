#include "Form1.h"
#include "Simulator.h"
#include "Timer.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Writes down what it hears, with what the game looked like at that moment.
class Listener final : public rt::ProgramObserver {
public:
    explicit Listener(Form1& game)
        : m_game(game)
    {
    }
    void tick_starting(rt::Timer const& timer, rt::Milliseconds due) override
    {
        heard.push_back("tick " + timer.name() + " " + std::to_string(due) + " ball "
            + std::to_string(int(m_game.Ball.Left.value())));
    }
    void input_entering(rt::InputEvent const& event, rt::Milliseconds at) override
    {
        heard.push_back("input " + std::string(event.window) + " " + std::to_string(int(event.kind)) + " at "
            + std::to_string(at) + " x " + std::to_string(event.x) + " paddle "
            + std::to_string(int(m_game.Padle.Left.value())));
    }
    void jumped(rt::Milliseconds from, rt::Milliseconds to) override
    {
        heard.push_back("jump " + std::to_string(from) + " " + std::to_string(to));
    }
    void program_ended(rt::Program const& program) override { heard.push_back("end " + std::to_string(program.now())); }

    std::vector<std::string> heard;

private:
    Form1& m_game;
};

class ProgramObserverTest : public testing::Test {
protected:
    ProgramObserverTest() { sim.project().observe(listener); }
    ~ProgramObserverTest() override { sim.project().stop_observing(listener); }

    void run(std::string const& line)
    {
        std::ostringstream out;
        sim.execute(line, out);
    }

    Simulator sim;
    Listener listener { sim.project().form1() };
};

// Each tick is announced at its due time, in delivery order, before its
// handler has moved anything.
TEST_F(ProgramObserverTest, HearsEveryTickAtItsDueTimeBeforeItsHandler)
{
    run("advance 22");
    EXPECT_EQ(listener.heard,
        (std::vector<std::string> { "tick tmrDown 11 ball 5760", "tick tmrLeft 11 ball 5760",
            "tick tmrDown 22 ball 5660", "tick tmrLeft 22 ball 5660" }));
}

// An input enters after the ticks due up to its millisecond, before its
// handler, with its values as the game receives them.
TEST_F(ProgramObserverTest, HearsInputAfterTheTicksDueAndBeforeItsHandler)
{
    run("advance 10");
    run("mousemove 0 0 3000.25 5000");
    EXPECT_EQ(listener.heard, (std::vector<std::string> { "input Form1 0 at 10 x 3000.250000 paddle 5040" }));
}

TEST_F(ProgramObserverTest, HearsAJumpAndTheEnd)
{
    run("advance 5");
    run("jump 100");
    run("close Form1");
    ASSERT_EQ(listener.heard.size(), 5u);
    EXPECT_EQ(listener.heard[0], "jump 5 105");
    EXPECT_EQ(listener.heard[1], "tick tmrDown 105 ball 5760");
    EXPECT_EQ(listener.heard[3], "input Form1 7 at 105 x 0.000000 paddle 5040");
    EXPECT_EQ(listener.heard[4], "end 105");
}

}
