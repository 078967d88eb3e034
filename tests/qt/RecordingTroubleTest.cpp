#include "GameProcess.h"

#include "support/TextFiles.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Whether the recording at `path` has its first state, which the game
// writes as it starts.
bool has_started(QString const& path)
{
    return QTest::qWaitFor([&] { return contents_of(path.toStdString()).find("\n#= ") != std::string::npos; }, 30000);
}

// Asked to stop from outside (a logout, Ctrl+C, the terminal closed,
// Ctrl+\), the game ends as if its window were closed: the recording ends
// with the state at that moment and the end, and the status is 0.
class StopSignal : public testing::TestWithParam<int> { };

TEST_P(StopSignal, EndsTheRecordingInOrder)
{
    QTemporaryDir folder;
    auto const recording = folder.filePath("game.txt");
    GameProcess game(ALIENBALL_GAME, { "--record", recording });
    ASSERT_TRUE(has_started(recording)) << game.errors();
    game.signal(GetParam());
    EXPECT_EQ(game.status(), 0) << game.errors();
    auto const lines = lines_of(contents_of(recording.toStdString()));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "close Form1");
    EXPECT_TRUE(lines.back().starts_with("#= {\"end\":\"end\",")) << lines.back();
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignal, testing::Values(SIGTERM, SIGINT, SIGHUP, SIGQUIT),
    [](auto const& info) { return std::string("SIG") + sigabbrev_np(info.param); });

// A recording that stops short is told in a sentence as it happens; the
// game goes on, and its exit status says the recording was cut.
constexpr int recording_cut_status = 3;

TEST(RecordingTrouble, AFullDiskIsToldAndTheStatusSaysTheRecordingWasCut)
{
    GameProcess game(ALIENBALL_GAME, { "--record", "/dev/full" });
    ASSERT_TRUE(game.tells("alienball: the recording in /dev/full stopped here (No space left on device); what it "
                           "holds so far replays, and the game goes on.\n"))
        << game.errors();
    EXPECT_TRUE(game.running());
    game.signal(SIGTERM);
    EXPECT_EQ(game.status(), recording_cut_status);
}

// `alienball --record /dev/stdout | head -c 100`: the reader leaves, and
// the game must not die of SIGPIPE.
TEST(RecordingTrouble, APipeWhoseReaderLeavesIsToldAndTheGameGoesOn)
{
    QTemporaryDir folder;
    auto const pipe_path = folder.filePath("pipe").toStdString();
    ASSERT_EQ(::mkfifo(pipe_path.c_str(), 0600), 0);
    GameProcess game(ALIENBALL_GAME, { "--record", QString::fromStdString(pipe_path) });
    int const reader = ::open(pipe_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    // Some of the recording, then the reader goes.
    char bytes[100];
    pollfd wanted { reader, POLLIN, 0 };
    bool const read_some = QTest::qWaitFor(
        [&] {
            return ::poll(&wanted, 1, 0) == 1 && (wanted.revents & POLLIN) && ::read(reader, bytes, sizeof bytes) > 0;
        },
        30000);
    ::close(reader);
    ASSERT_TRUE(read_some) << game.errors();
    ASSERT_TRUE(game.tells("alienball: the recording in " + pipe_path
        + " stopped here (Broken pipe); what it holds so far replays, and the game goes on.\n"))
        << game.errors();
    EXPECT_TRUE(game.running());
    game.signal(SIGTERM);
    EXPECT_EQ(game.status(), recording_cut_status) << game.errors();
}

// Deleted meanwhile, the recording is lost: the player hears of it at once,
// not when looking for the file after the game.
TEST(RecordingTrouble, AFileDeletedWhileTheGameWritesItIsTold)
{
    QTemporaryDir folder;
    auto const recording = folder.filePath("game.txt");
    GameProcess game(ALIENBALL_GAME, { "--record", recording });
    ASSERT_TRUE(has_started(recording)) << game.errors();
    ASSERT_EQ(std::remove(recording.toStdString().c_str()), 0);
    ASSERT_TRUE(game.tells("alienball: the recording " + recording.toStdString()
        + " was deleted by another program while the game wrote it; the game goes on without "
          "recording.\n"))
        << game.errors();
    EXPECT_TRUE(game.running());
    game.signal(SIGTERM);
    EXPECT_EQ(game.status(), recording_cut_status);
}

}
