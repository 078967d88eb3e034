#include "TestWindow.h"
#include "ProgramObserver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records each tick as it is announced, with how many handlers had run by
// then.
class TickRecorder final : public rt::ProgramObserver {
public:
    struct Heard {
        std::string timer;
        rt::Milliseconds due = 0;
        std::size_t handled_before = 0;
        bool operator==(Heard const&) const = default;
    };

    explicit TickRecorder(TestWindow const& window)
        : m_window(window)
    {
    }
    void tick_starting(rt::Timer const& timer, rt::Milliseconds due) override
    {
        heard.push_back({ timer.name(), due, m_window.ticks.size() });
    }

    std::vector<Heard> heard;

private:
    TestWindow const& m_window;
};

void PrintTo(TickRecorder::Heard const& heard, std::ostream* os)
{
    *os << heard.timer << " due " << heard.due << " after " << heard.handled_before << " handlers";
}

class TickObserverTest : public testing::Test {
protected:
    void SetUp() override { program.start(window); }

    TestProgram program;
    TestWindow window { program };
};

// The observer hears the scheduler's due times, in delivery order, each
// before its handler runs, and nothing once it has stopped observing.
TEST_F(TickObserverTest, HearsEveryTickAtItsDueTimeBeforeItsHandler)
{
    window.add_timer("first", { true, 11 });
    window.add_timer("second", { true, 11 });
    TickRecorder recorder(window);

    program.observe(recorder);
    program.clock.advance(22);
    program.stop_observing(recorder);
    program.clock.advance(11);

    EXPECT_EQ(recorder.heard,
        (std::vector<TickRecorder::Heard> {
            { "first", 11, 0 }, { "second", 11, 1 }, { "first", 22, 2 }, { "second", 22, 3 } }));
    EXPECT_EQ(window.ticks.size(), 6u);
}

}
