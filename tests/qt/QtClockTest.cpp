#include "Controls.h"
#include "Form1.h"
#include "Project1.h"
#include "QtClock.h"
#include "QtWindowSystem.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The game on the desktop's own clock, started but never left to run.
class GameOnQtClock : public testing::Test {
protected:
    GameOnQtClock() { project.start(); }

    QtClock clock;
    QtWindowSystem windows;
    Project1 project { windows, clock };
};

// The first ticks are the ball's, 11 ms after start-up; once the program
// has ended nothing wakes it again.
TEST_F(GameOnQtClock, WakesForTheFirstTickAndNotAfterTheEnd)
{
    EXPECT_EQ(clock.deadline(), 11);
    project.input(project.form1(), rt::InputEvent::of_kind(rt::InputEvent::Kind::Close));
    EXPECT_EQ(clock.deadline(), std::nullopt);
}

TEST_F(GameOnQtClock, SleepsWhileNoTimerCanTick)
{
    auto& game = project.form1();
    for (auto* timer : session::controls_of_kind<rt::Timer>(game))
        timer->Enabled = rt::False;
    project.rearm();
    EXPECT_EQ(clock.deadline(), std::nullopt);
    game.AliensRight.Enabled = rt::True;
    project.rearm();
    EXPECT_EQ(clock.deadline(), 200);
}

// The timerfds this process holds, by number.
std::set<int> timer_fds()
{
    std::set<int> found;
    for (auto const& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code ignored;
        if (std::filesystem::read_symlink(entry.path(), ignored) == "anon_inode:[timerfd]")
            found.insert(std::stoi(entry.path().filename()));
    }
    return found;
}

// Puts a folder where the clock's timerfd was: setting it fails (EINVAL),
// and reading it, which the event loop finds always ready, fails (EISDIR).
void break_timer(int timer_fd)
{
    int const folder = ::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    ASSERT_EQ(::dup2(folder, timer_fd), timer_fd);
    ::close(folder);
}

struct Breakage {
    std::string name;
    // Whether the clock has set its first deadline when the timer breaks.
    bool after_arming;
    std::string said;
};

void PrintTo(Breakage const& c, std::ostream* os)
{
    *os << c.name;
}

class BrokenTimer : public testing::TestWithParam<Breakage> { };

// The timer fails inside the event loop's slots and in the program's
// destructor, where nothing may be thrown: the game goes on, woken by a Qt
// timer, and says why once.
TEST_P(BrokenTimer, TheGameGoesOnAndSaysWhyOnce)
{
    auto const before = timer_fds();
    QtClock clock;
    auto after = timer_fds();
    for (int const fd : before)
        after.erase(fd);
    ASSERT_EQ(after.size(), 1u);
    int const timer_fd = *after.begin();
    testing::internal::CaptureStderr();
    {
        QtWindowSystem windows;
        Project1 project(windows, clock);
        if (!GetParam().after_arming)
            break_timer(timer_fd);
        project.start();
        if (GetParam().after_arming)
            break_timer(timer_fd);
        // Two of the ball's ticks: the second on the Qt timer whichever way.
        EXPECT_TRUE(QTest::qWaitFor([&] { return project.now() >= 22; }, 10000));
    }
    clock.wake_at(5);
    // Qt may have spoken on standard error too; the game says its sentence
    // once, and nothing else.
    auto const said = testing::internal::GetCapturedStderr();
    auto const at = said.find(GetParam().said);
    EXPECT_NE(at, std::string::npos) << said;
    EXPECT_EQ(said.find("alienball: "), at) << said;
    EXPECT_EQ(said.rfind("alienball: "), at) << said;
}

INSTANTIATE_TEST_SUITE_P(Breakages, BrokenTimer,
    testing::Values(Breakage { "Setting", false,
                        "alienball: cannot set the game's timer: " + std::string(std::strerror(EINVAL))
                            + "; its wake-ups come from a Qt timer from now on.\n" },
        Breakage { "Reading", true,
            "alienball: cannot read the game's timer: " + std::string(std::strerror(EISDIR))
                + "; its wake-ups come from a Qt timer from now on.\n" }),
    [](auto const& info) { return info.param.name; });
}
