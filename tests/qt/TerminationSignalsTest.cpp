#include "TerminationSignals.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryFile>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <iterator>
#include <stdexcept>
#include <string>

#include <signal.h>

namespace {

class TerminationSignal : public testing::TestWithParam<int> { };

TEST_P(TerminationSignal, EndsTheGameOnTheEventLoop)
{
    int ends = 0;
    TerminationSignals const termination([&] { ++ends; });
    std::raise(GetParam());
    EXPECT_EQ(ends, 0) << "not inside the signal handler";
    EXPECT_TRUE(QTest::qWaitFor([&] { return ends == 1; }, 5000));
}

// A logout, Ctrl+C, the terminal closed, Ctrl+\ (quit).
INSTANTIATE_TEST_SUITE_P(Signals, TerminationSignal, testing::Values(SIGTERM, SIGINT, SIGHUP, SIGQUIT),
    [](auto const& info) { return std::string("SIG") + sigabbrev_np(info.param); });

long open_files()
{
    auto const files = std::filesystem::directory_iterator("/proc/self/fd");
    return std::distance(begin(files), end(files));
}

bool caught(int signal)
{
    struct sigaction action { };
    sigaction(signal, nullptr, &action);
    return action.sa_handler != SIG_DFL;
}

// A signal that cannot be caught (SIGKILL) makes listening fail half-way: it
// leaves no socket open and no signal caught behind it.
TEST(TerminationSignals, ThatCannotBeListenedForLeaveNothingBehind)
{
    auto const files_before = open_files();
    EXPECT_THROW(TerminationSignals([] {}, { SIGTERM, SIGKILL }), std::runtime_error);
    EXPECT_EQ(open_files(), files_before);
    EXPECT_FALSE(caught(SIGTERM));
}

// A run-time error's message box waits for the player; a logout, a service
// manager or `timeout` does not, and must not have to kill the game.
TEST_P(TerminationSignal, ClosesARunTimeErrorsBoxAndTheErrorsStatusStands)
{
    QTemporaryFile script;
    ASSERT_TRUE(script.open());
    // The error comes while the game plays, a moment after start-up.
    script.write("advance 20\nset Lives.Caption lots\nset Ball.Top 7600\nset tmrDown.Enabled 0\ntick tmrDown\n");
    script.close();
    QProcess game;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    game.setProcessEnvironment(environment);
    game.setReadChannel(QProcess::StandardError);
    game.start(QStringLiteral(ALIENBALL_GAME), { "--replay", script.fileName() });
    // The error is told on standard error as its box opens.
    std::string const error
        = "alienball: Run-time error in the tick of tmrDown: type mismatch: \"lots\" is not a number.\n";
    std::string said;
    while (said.find(error) == std::string::npos && game.waitForReadyRead(20000))
        said += game.readAllStandardError().toStdString();
    ASSERT_THAT(said, testing::HasSubstr(error));
    ::kill(static_cast<pid_t>(game.processId()), GetParam());
    bool const ended = game.waitForFinished(10000);
    if (!ended)
        game.kill();
    ASSERT_TRUE(ended) << "the box stayed";
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 1);
}

}
