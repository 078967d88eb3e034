/*
 * Checks that a missing or unreachable display is reported in one sentence before Qt fails on it.
 * UnreachableDisplay calls unreachable_display directly with an argument list and an environment.
 * GameWithoutDisplay starts the real game under the same kind of environment and reads its exit
 * and its standard error. Both build the environment from PATH, a fresh runtime folder and the
 * case's variables only, and both skip their cases when display :59 has a socket. The last test
 * checks that DisplayFailureGuard holds the messages logged while it lives and hands them to the
 * earlier handler once it is gone.
 */
#include "DisplayCheck.h"

#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Variables = std::vector<std::pair<QString, QString>>;

// A display number nothing listens on, unless some other program made it.
QString const silent_display = QStringLiteral(":59");

bool silent_display_is_silent()
{
    // Only the local socket file for :59 is looked at; a server reachable at :59 some other way is
    // not seen here.
    return !QFile::exists(QStringLiteral("/tmp/.X11-unix/X59"));
}

struct Start {
    std::string name;
    QStringList arguments;
    Variables variables;
    // What the sentence names, or empty when the game may start.
    std::string reason;
};

std::ostream& operator<<(std::ostream& out, Start const& start)
{
    return out << start.name;
}

// A stale Wayland socket is looked for under a runtime folder of its own.
class Environment {
public:
    // Starts from an empty QProcessEnvironment, so DISPLAY, WAYLAND_DISPLAY, XDG_SESSION_TYPE and
    // QT_QPA_PLATFORM from the test's own session never reach the check. The case's variables are
    // inserted last, so they replace PATH or XDG_RUNTIME_DIR if they name either one.
    explicit Environment(Variables const& variables)
    {
        m_environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
        m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        for (auto const& [name, value] : variables)
            m_environment.insert(name, value);
    }
    QProcessEnvironment const& get() const { return m_environment; }

private:
    // Removed together with the Environment, so the environment returned by get() is only
    // meaningful while its owner lives.
    QTemporaryDir m_runtime;
    QProcessEnvironment m_environment;
};

class UnreachableDisplay : public testing::TestWithParam<Start> {};

TEST_P(UnreachableDisplay, NamesWhatCannotBeReached)
{
    // A real server on :59 would let the start succeed, so the case is skipped instead of failed.
    if (!silent_display_is_silent())
        GTEST_SKIP() << "something listens on display " << silent_display.toStdString();
    Start const& start = GetParam();
    Environment const environment(start.variables);
    // The program name goes first, as it would in argv, so options such as -display are read from
    // the entries after it.
    auto const problem = unreachable_display(QStringList { QStringLiteral("alienball") } + start.arguments, environment.get());
    // An empty reason marks a start that may go ahead, as with the offscreen and minimal
    // platforms.
    if (start.reason.empty()) {
        EXPECT_EQ(problem, std::nullopt);
        return;
    }
    ASSERT_TRUE(problem.has_value());
    EXPECT_THAT(*problem, testing::StartsWith("there is no display to open the game window on ("));
    EXPECT_THAT(*problem, testing::HasSubstr(start.reason));
}

// wayland_session_without_compositor sets no WAYLAND_DISPLAY, yet its reason names wayland-0.
// offscreen_after_unreachable_xcb lists xcb first and is still accepted, because offscreen comes
// after it.
INSTANTIATE_TEST_SUITE_P(Starts, UnreachableDisplay,
    testing::Values(Start { "nothing_set", {}, {}, "DISPLAY is not set" },
        Start { "no_server_at_display", {}, { { "DISPLAY", silent_display } }, "nothing answers at DISPLAY=:59" },
        Start { "no_server_at_command_line_display", { "-display", silent_display }, {},
            "nothing answers at DISPLAY=:59" },
        Start { "xcb_without_display", {}, { { "QT_QPA_PLATFORM", "xcb" } }, "DISPLAY is not set" },
        Start { "stale_wayland_display", {}, { { "WAYLAND_DISPLAY", "wayland-59" } },
            "nothing answers at WAYLAND_DISPLAY=wayland-59; DISPLAY is not set" },
        Start { "wayland_session_without_compositor", {}, { { "XDG_SESSION_TYPE", "wayland" } },
            "nothing answers at WAYLAND_DISPLAY=wayland-0" },
        Start { "offscreen", {}, { { "QT_QPA_PLATFORM", "offscreen" } }, "" },
        Start { "offscreen_on_the_command_line", { "-platform", "offscreen" }, {}, "" },
        Start { "offscreen_with_two_dashes", { "--platform", "offscreen" }, { { "DISPLAY", silent_display } }, "" },
        Start { "offscreen_after_unreachable_xcb", {}, { { "QT_QPA_PLATFORM", "xcb;offscreen" } }, "" },
        Start { "minimal_with_options", {}, { { "QT_QPA_PLATFORM", "minimal:enable_fonts" } }, "" }),
    [](testing::TestParamInfo<Start> const& info) { return info.param.name; });

// The game itself, started where no display answers: one sentence on
// standard error and status 1, never Qt's page about plugins and an abort.
class GameWithoutDisplay : public testing::TestWithParam<Start> {};

TEST_P(GameWithoutDisplay, SaysSoInOneSentenceAndEndsWithStatusOne)
{
    if (!silent_display_is_silent())
        GTEST_SKIP() << "something listens on display " << silent_display.toStdString();
    Environment const environment(GetParam().variables);
    QProcess game;
    // The game sees only the built environment, not the test runner's.
    game.setProcessEnvironment(environment.get());
    game.start(QStringLiteral(ALIENBALL_GAME), GetParam().arguments);
    // A game that found a display would open its window and keep running, and it would fail here
    // after 20000 ms.
    ASSERT_TRUE(game.waitForFinished(20000)) << "the game is still running";
    // A normal exit rules out death by a signal; only after one does exitCode have a meaning.
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit) << "the game crashed or aborted";
    EXPECT_EQ(game.exitCode(), 1);
    std::string const said = game.readAllStandardError().toStdString();
    // MatchesRegex must match the whole text, and [^\n]* keeps the parenthesised reason on one
    // line, so standard error holds exactly one line.
    EXPECT_THAT(said, testing::MatchesRegex("alienball: there is no display to open the game window on \\([^\n]*\\)\n"));
    EXPECT_THAT(said, testing::HasSubstr(GetParam().reason));
}

INSTANTIATE_TEST_SUITE_P(Starts, GameWithoutDisplay,
    testing::Values(Start { "nothing_set", {}, {}, "DISPLAY is not set" },
        Start { "no_server_at_display", {}, { { "DISPLAY", silent_display } }, "DISPLAY=:59" },
        Start { "no_server_at_tcp_display", {}, { { "DISPLAY", "localhost:59" } }, "DISPLAY=localhost:59" },
        Start { "xcb_without_display", {}, { { "QT_QPA_PLATFORM", "xcb" } }, "DISPLAY is not set" },
        Start { "xcb_to_no_server", {}, { { "QT_QPA_PLATFORM", "xcb" }, { "DISPLAY", silent_display } },
            "DISPLAY=:59" },
        Start { "stale_wayland_display", {}, { { "WAYLAND_DISPLAY", "wayland-59" } }, "WAYLAND_DISPLAY=wayland-59" },
        Start { "no_server_at_command_line_display", { "-display", silent_display }, {}, "DISPLAY=:59" }),
    [](testing::TestParamInfo<Start> const& info) { return info.param.name; });

// What the platform says while the guard holds its messages comes from more
// than one thread (Qt's X platform reads its connection on a thread of its
// own); each message reaches whoever listened before, once.
std::atomic<int> messages_passed_on = 0;

void count_message(QtMsgType, QMessageLogContext const&, QString const&)
{
    // Atomic, because the handler runs on whichever thread logged the message.
    ++messages_passed_on;
}

TEST(DisplayFailureGuard, PassesOnWhatEveryThreadSaidOnTheWay)
{
    QLoggingCategory const platform("qt.qpa.test");
    constexpr int threads = 4;
    constexpr int messages_each = 20000;
    // Installed before the guard exists, so count_message is the handler the guard finds in place
    // and must pass messages on to; the old handler is kept so it can be put back.
    auto* const before = qInstallMessageHandler(count_message);
    messages_passed_on = 0;
    {
        char name[] = "alienball";
        char* argv[] = { name, nullptr };
        // An argc of 1 with only the program name. The guard holds messages until the closing
        // brace destroys it.
        DisplayFailureGuard const guard(1, argv);
        std::vector<std::thread> speakers;
        // Four threads log 20000 warnings each at the same time, 80000 in all, through the
        // qt.qpa.test category.
        for (int speaker = 0; speaker < threads; ++speaker)
            speakers.emplace_back([&platform] {
                for (int message = 0; message < messages_each; ++message)
                    qCWarning(platform) << "the platform says" << message;
            });
        for (auto& speaker : speakers)
            speaker.join();
        // The threads have been joined, so all logging is done; any count above zero means a
        // message got through while it should have been held.
        EXPECT_EQ(messages_passed_on, 0) << "held while the platform starts";
    }
    // Once the guard is gone, the count must equal 4 × 20000 = 80000.
    EXPECT_EQ(messages_passed_on, threads * messages_each);
    // Puts back the earlier handler so that later tests log as before.
    qInstallMessageHandler(before);
}
}
