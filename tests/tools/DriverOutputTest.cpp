/*
 * Runs the built driver as a child process, with a script file as its standard input and a
 * descriptor the test chooses as its standard output. When that output cannot be written, the test
 * checks the exit status and the sentence on standard error. SetUp writes a script of 200
 * dump-and-advance pairs, and TearDown removes it. run_driver spawns the child, reads its standard
 * error through a pipe until end of file, and then waits for it to exit.
 */
#include "Simulator.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// The driver run as a shell runs it, its standard input a script file, its
// standard output `out_fd`.
struct DriverRun {
    int status = -1;
    std::string errors;
};

// Loops until read returns 0 at end of file or a negative value on error. Either one ends the
// loop, so an error yields whatever was read up to that point.
std::string read_all(int fd)
{
    std::string text;
    std::array<char, 4096> buffer {};
    for (ssize_t got; (got = ::read(fd, buffer.data(), buffer.size())) > 0;)
        text.append(buffer.data(), static_cast<std::size_t>(got));
    return text;
}

DriverRun run_driver(std::string const& script_path, int out_fd, std::vector<char const*> arguments = {})
{
    int error_pipe[2];
    EXPECT_EQ(::pipe(error_pipe), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, script_path.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out_fd, 1);
    posix_spawn_file_actions_adddup2(&actions, error_pipe[1], 2);
    // The child closes its copy of the read end, so that only the parent holds it.
    posix_spawn_file_actions_addclose(&actions, error_pipe[0]);
    std::vector<char*> argv { const_cast<char*>(ALIENBALL_SIM) };
    for (auto const* argument : arguments)
        argv.push_back(const_cast<char*>(argument));
    argv.push_back(nullptr);
    pid_t child = 0;
    EXPECT_EQ(posix_spawn(&child, ALIENBALL_SIM, &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(error_pipe[1]);
    DriverRun run;
    run.errors = read_all(error_pipe[0]);
    ::close(error_pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child killed by a signal is reported as 128 plus the signal number, the way a shell
    // reports it. An exit in the normal way gives the exit code itself.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

class DriverOutput : public testing::Test {
protected:
    void SetUp() override
    {
        std::ofstream script(m_script);
        for (int i = 0; i < 200; ++i)
            script << "dump\nadvance 10\n";
    }
    void TearDown() override { std::remove(m_script.c_str()); }

    std::string m_script = testing::TempDir() + "dumps.txt";
};

// Output lost to a full disk is a failure, said as one.
TEST_F(DriverOutput, AFullDiskIsAFailureWithASentence)
{
    // /dev/full can be opened for writing, but every write to it fails for lack of space, which
    // gives the expected 'No space left on device' sentence.
    int const full = ::open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    auto const run = run_driver(m_script, full);
    ::close(full);
    EXPECT_EQ(run.status, 4);
    EXPECT_EQ(run.errors, "alienball-sim: cannot write to standard output: No space left on device.\n");
}

// `alienball-sim < script | head -1`: the reader left.
TEST_F(DriverOutput, AReaderThatLeftIsAFailureWithASentence)
{
    int out_pipe[2];
    ASSERT_EQ(::pipe(out_pipe), 0);
    ::close(out_pipe[0]);
    auto const run = run_driver(m_script, out_pipe[1]);
    ::close(out_pipe[1]);
    EXPECT_EQ(run.status, 4);
    EXPECT_EQ(run.errors, "alienball-sim: cannot write to standard output: Broken pipe.\n");
}

TEST_F(DriverOutput, VerifysSummaryLostToAFullDiskIsAFailureToo)
{
    // The recording is one dump followed by the state of a fresh Simulator, so verification itself
    // matches. Standard input is /dev/null, so the only output is the summary, and writing it to
    // /dev/full is what fails.
    std::ofstream(m_script) << "dump\n#= " << Simulator().dump() << "\n";
    int const full = ::open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    auto const run = run_driver("/dev/null", full, { "--verify", m_script.c_str() });
    ::close(full);
    EXPECT_EQ(run.status, 4);
    EXPECT_EQ(run.errors, "alienball-sim: cannot write to standard output: No space left on device.\n");
}

}
