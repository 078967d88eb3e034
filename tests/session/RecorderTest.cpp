/*
 * Tests that a Recorder attached to a running Project1 writes a script that check() replays
 * without error. The script holds the inputs, plus "dump" lines, each followed by a "#= " JSON
 * state line. Sessions are driven in two ways: through the Simulator's own commands, or on a
 * LateClock whose moment each Step sets before it wakes the project or feeds it an input, as a
 * real clock would. Other cases save the sink's contents mid-session, fill the sink, and cut the
 * recording after each state line. The FileSink tests use a real file, a missing folder,
 * /dev/full, and a file that is truncated or removed while it is open.
 */
#include "Form1.h"
#include "Project1.h"
#include "Recorder.h"
#include "RecordingCheck.h"
#include "RecordingSink.h"
#include "Simulator.h"
#include "WindowSystem.h"

#include "support/CheckedRecording.h"
#include "support/LateClock.h"
#include "support/TextFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using session::Recorder;

// Exact whole-line matches; the tests use it to require that an input was recorded exactly once,
// not dropped or duplicated.
int count_of(std::vector<std::string> const& lines, std::string const& wanted)
{
    return static_cast<int>(std::count(lines.begin(), lines.end(), wanted));
}

// A session played through the driver's own commands, recorded as it runs.
std::string record_in_driver(std::vector<std::string> const& commands)
{
    Simulator simulator;
    std::ostringstream recording;
    session::StreamSink sink(recording);
    // The recorder sits in an optional so that reset() can destroy it at a chosen point, before
    // the text is read.
    std::optional<Recorder> recorder(std::in_place, simulator.project(), sink, "alienball test, screen scale 1");
    std::ostringstream ignored;
    // Once the program has ended, the remaining commands are skipped, so a close in the middle of
    // the list ends the session.
    for (auto const& command : commands)
        if (simulator.project().running())
            simulator.execute(command, ignored);
    // The recorder is destroyed before the text is taken, so anything it writes on the way out is
    // in the returned string.
    recorder.reset();
    return recording.str();
}

// Covers fractional mouse coordinates, both mouse buttons, key presses, a resize, and a maximize,
// minimize and restore; the advances add up to 5024 ms.
std::vector<std::string> const player_session {
    "advance 37",
    "mousemove 0 0 3000 5000",
    "advance 250",
    "mousemove 1 0 3100.5 5000",
    "mousemove 1 0 3200 4000",
    "keydown 100 0",
    "advance 1234",
    "keydown 102 1",
    "mousemove 2 0 6000 10",
    "resize 12000 9000",
    "advance 999",
    "window Form1 maximize 19200 14400",
    "advance 3",
    "window Form1 minimize",
    "advance 1",
    "window Form1 restore",
    "advance 2500",
    "mousemove 0 0 0 0",
};

TEST(Recorder, ADriverSessionRecordsAScriptThatReplaysIt)
{
    auto const recording = record_in_driver(player_session);
    auto const checked = check(recording);
    EXPECT_EQ(checked.status, 0) << checked.errors << recording;
    EXPECT_EQ(checked.errors, "");
    auto const lines = lines_of(recording);
    // The header line carries the recording format and the description passed to the Recorder.
    EXPECT_EQ(lines.front(), "# alienball recording format 1, alienball test, screen scale 1");
    // Each player input must appear once and verbatim, including the fractional 3100.5.
    EXPECT_EQ(count_of(lines, "keydown 102 1"), 1);
    EXPECT_EQ(count_of(lines, "mousemove 1 0 3100.5 5000"), 1);
    EXPECT_EQ(count_of(lines, "window Form1 maximize 19200 14400"), 1);
}

TEST(Recorder, ShowsTheStateAtLeastOnceASecondOfProgramTime)
{
    auto const lines = lines_of(record_in_driver(player_session));
    // 37 + 250 + 1234 + 999 + 3 + 1 + 2500 ms: the dumps at 0, 1000, ... 5000.
    EXPECT_EQ(count_of(lines, "dump"), 6);
    // Program time is rebuilt by summing the advance lines, because the recording itself holds no
    // clock.
    rt::Milliseconds time = 0, last_dump = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].starts_with("advance "))
            time += std::stoll(lines[i].substr(8));
        if (lines[i] == "dump") {
            // No gap between two dumps may exceed dump_interval; the first gap is measured from
            // time 0.
            EXPECT_LE(time - last_dump, Recorder::dump_interval) << "line " << i + 1;
            last_dump = time;
            // A dump can never be the last line, because its state line must follow it, carrying
            // the "t" reached by the advances so far.
            ASSERT_LT(i + 1, lines.size());
            EXPECT_TRUE(lines[i + 1].starts_with("#= {\"t\":" + std::to_string(time) + ",")) << lines[i + 1];
        }
    }
}

TEST(Recorder, AGameThatEndsEndsTheRecordingWithTheStateAndTheEndLine)
{
    // Time reaches 1500 + 20 = 1520 when the window is closed.
    auto const recording = record_in_driver({ "advance 1500", "mousemove 0 0 4000 100", "advance 20", "close Form1" });
    auto const lines = lines_of(recording);
    ASSERT_GE(lines.size(), 5u);
    // The state is dumped before the close line, at the same moment, and then the end line repeats
    // t 1520.
    EXPECT_EQ(lines[lines.size() - 5], "advance 20");
    EXPECT_EQ(lines[lines.size() - 4], "dump");
    EXPECT_TRUE(lines[lines.size() - 3].starts_with("#= {\"t\":1520,"));
    EXPECT_EQ(lines[lines.size() - 2], "close Form1");
    EXPECT_EQ(lines.back(), "#= {\"end\":\"end\",\"t\":1520}");
    EXPECT_EQ(check(recording).status, 0) << recording;
}

TEST(Recorder, TheGameOverWindowsEndIsRecordedToo)
{
    // The ball falls past the paddle six times; the next move shows Form2.
    std::vector<std::string> commands { "mousemove 0 0 100 100" };
    // Forty advances of 1000 ms, plus the final 300, make up the 40300 ms in the end line.
    for (int i = 0; i < 40; ++i)
        commands.push_back("advance 1000");
    commands.insert(commands.end(), { "mousemove 0 0 200 100", "advance 300", "click EXIT" });
    auto const recording = record_in_driver(commands);
    // Form2 must be visible (-1) in at least one recorded state before EXIT is clicked.
    ASSERT_NE(recording.find("\"Form2\":{\"Visible\":-1,"), std::string::npos) << recording;
    EXPECT_TRUE(recording.ends_with("click EXIT\n#= {\"end\":\"end\",\"t\":40300}\n")) << recording;
    EXPECT_EQ(check(recording).status, 0);
}

TEST(Recorder, ADriverJumpIsRecordedAsAJump)
{
    // The jump is written as the driver was given it, once, and the replay must accept it.
    auto const recording = record_in_driver({ "advance 30", "jump 480", "mousemove 0 0 2000 100", "advance 700" });
    auto const lines = lines_of(recording);
    EXPECT_EQ(count_of(lines, "jump 480"), 1) << recording;
    EXPECT_EQ(check(recording).status, 0) << recording;
}

// What the real clock does: wake the game at a moment, or bring one of the
// player's events at a moment.
struct Step {
    // Wake calls project.wake(); Move and FastMove send a mouse move at (3000, 5000) with the
    // first argument 0 or 1; Close sends a close event; DumpNow asks the recorder for a state at
    // that moment.
    enum Kind { Wake, Move, FastMove, Close, DumpNow } kind;
    rt::Milliseconds at;
};

struct RealSession {
    // Used as the test name.
    char const* name;
    std::vector<Step> steps;
    // Lines the recording must hold.
    std::vector<std::string> lines;
};

void PrintTo(RealSession const& c, std::ostream* os)
{
    *os << c.name;
}

// The recording on a clock the steps move; `saved` gets what the sink held
// right after each DumpNow step, as a front end would save it then.
std::string record_on_real_clock(std::vector<Step> const& steps, std::vector<std::string>* saved = nullptr)
{
    rt::HeadlessWindowSystem windows;
    LateClock clock;
    Project1 project(windows, clock);
    // The project is started before the Recorder is attached to it.
    project.start();
    std::ostringstream recording;
    session::StreamSink sink(recording);
    std::optional<Recorder> recorder(std::in_place, project, sink, "alienball test, screen scale 1");
    for (auto const& step : steps) {
        // The clock is set before each action, so the wake or input sees step.at as now.
        clock.at = step.at;
        switch (step.kind) {
        case Step::Wake:
            project.wake();
            break;
        case Step::Move:
            project.input(project.form1(), rt::InputEvent::mouse_move(0, 0, 3000, 5000));
            break;
        case Step::FastMove:
            project.input(project.form1(), rt::InputEvent::mouse_move(1, 0, 3000, 5000));
            break;
        case Step::Close:
            project.input(project.form1(), rt::InputEvent::of_kind(rt::InputEvent::Kind::Close));
            break;
        case Step::DumpNow:
            recorder->dump_now();
            // The snapshot is taken straight after dump_now, which is what a front end saving the
            // file at that moment would hold.
            if (saved)
                saved->push_back(recording.str());
            break;
        }
    }
    recorder.reset();
    return recording.str();
}

class RealClockSession : public testing::TestWithParam<RealSession> { };

TEST_P(RealClockSession, ReplaysInTheDriverTickForTick)
{
    // check() replays the recording in the driver; each expected line must appear exactly once.
    auto const recording = record_on_real_clock(GetParam().steps);
    auto const checked = check(recording);
    EXPECT_EQ(checked.status, 0) << checked.errors << recording;
    auto const lines = lines_of(recording);
    for (auto const& line : GetParam().lines)
        EXPECT_EQ(count_of(lines, line), 1) << line << " in\n" << recording;
}

// Wakes at 11, 22, … up to end; for 2500 that is 227 wakes, the last at 2497.
std::vector<Step> every_11_ms_until(rt::Milliseconds end)
{
    std::vector<Step> steps;
    for (rt::Milliseconds at = 11; at <= end; at += 11)
        steps.push_back({ Step::Wake, at });
    return steps;
}

// a is taken by value, so the steps of b are appended to a copy and neither argument changes.
std::vector<Step> operator+(std::vector<Step> a, std::vector<Step> const& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The ball's timers fall due every 11 ms from 0, the formation's every 200.
INSTANTIATE_TEST_SUITE_P(Clock, RealClockSession,
    testing::Values(RealSession { "WakeUpsOnTime", every_11_ms_until(2500) + std::vector<Step> { { Step::Move, 2501 } },
                        { "advance 501", "mousemove 0 0 3000 5000" } },
        RealSession { "WakeUpsUpTo50MsLate",
            { { Step::Wake, 60 }, { Step::Move, 61 }, { Step::Wake, 111 }, { Step::Wake, 1150 } }, { "advance 61" } },
        RealSession { "AStallCollapsesTheBacklog",
            { { Step::Wake, 11 }, { Step::Move, 15 }, { Step::Wake, 900 }, { Step::Wake, 2411 }, { Step::Move, 2412 } },
            { "advance 15", "jump 885", "jump 1511" } },
        RealSession { "InputAfterAStall", { { Step::Wake, 11 }, { Step::Move, 1300 }, { Step::Wake, 1311 } },
            { "advance 11", "jump 1289" } },
        // Each move with the left button held shortens the ball's interval
        // by 5, so a period already run out is overdue at the move.
        RealSession { "OverdueTicksAfterASpeedUp",
            { { Step::Wake, 990 }, { Step::FastMove, 999 }, { Step::FastMove, 1000 }, { Step::FastMove, 1000 },
                { Step::Wake, 1001 }, { Step::Wake, 1003 }, { Step::Close, 1003 } },
            { "advance 0", "close Form1" } },
        RealSession { "CloseAtTheMomentOfADump",
            { { Step::Wake, 1000 }, { Step::FastMove, 1000 }, { Step::Close, 1000 } },
            { "close Form1", "#= {\"end\":\"end\",\"t\":1000}" } }),
    [](testing::TestParamInfo<RealSession> const& info) { return std::string(info.param.name); });

// Saving a recording at any moment: what the sink holds then ends with the
// state at that very moment, after the last input, and replays; the
// recording goes on and replays whole.
class SavedMidway : public testing::TestWithParam<RealSession> { };

TEST_P(SavedMidway, EndsWithTheStateOfThatMomentAndTheRecordingGoesOn)
{
    std::vector<std::string> saved;
    auto const recording = record_on_real_clock(GetParam().steps, &saved);
    // Exactly one DumpNow step is in each case.
    ASSERT_EQ(saved.size(), 1u);
    auto const lines = lines_of(saved.front());
    ASSERT_GE(lines.size(), 2u);
    // The saved text must end with a dump and then the state line for that moment, so a file saved
    // at that point replays up to the present.
    EXPECT_EQ(lines[lines.size() - 2], "dump") << saved.front();
    EXPECT_TRUE(lines.back().starts_with(GetParam().lines.front())) << saved.front();
    auto const checked_saved = check(saved.front());
    EXPECT_EQ(checked_saved.status, 0) << checked_saved.errors << saved.front();
    // Saving must not rewrite what is already in the sink: the final recording only extends the
    // saved text.
    EXPECT_TRUE(recording.starts_with(saved.front()));
    auto const checked = check(recording);
    EXPECT_EQ(checked.status, 0) << checked.errors << recording;
    EXPECT_TRUE(recording.ends_with("close Form1\n#= {\"end\":\"end\",\"t\":2500}\n")) << recording;
}

// The first expected line of each case is the prefix of the state at the DumpNow moment. For
// example, BetweenWakeUps saves at 1510 even though the last wake came at 1485.
INSTANTIATE_TEST_SUITE_P(Clock, SavedMidway,
    testing::Values(
        // Ticks due at 1496 and 1507 have not been delivered when it is saved.
        RealSession { "BetweenWakeUps",
            every_11_ms_until(1485)
                + std::vector<Step> { { Step::DumpNow, 1510 }, { Step::Wake, 1600 }, { Step::Move, 1700 },
                    { Step::Close, 2500 } },
            { "#= {\"t\":1510," } },
        RealSession { "RightAfterAMove",
            every_11_ms_until(990)
                + std::vector<Step> { { Step::Move, 995 }, { Step::DumpNow, 995 }, { Step::Wake, 1001 },
                    { Step::Close, 2500 } },
            { "#= {\"t\":995," } },
        // The moves shorten the ball's interval: a tick is overdue at once.
        RealSession { "WithATickOverdue",
            { { Step::Wake, 990 }, { Step::FastMove, 999 }, { Step::FastMove, 1000 }, { Step::FastMove, 1000 },
                { Step::DumpNow, 1000 }, { Step::Wake, 1003 }, { Step::Close, 2500 } },
            { "#= {\"t\":1000," } },
        RealSession { "AfterAStall",
            { { Step::Wake, 11 }, { Step::Move, 15 }, { Step::DumpNow, 900 }, { Step::Close, 2500 } },
            { "#= {\"t\":900," } },
        RealSession { "AtTheMomentOfADump",
            every_11_ms_until(1001) + std::vector<Step> { { Step::DumpNow, 1001 }, { Step::Close, 2500 } },
            { "#= {\"t\":1001," } }),
    [](testing::TestParamInfo<RealSession> const& info) { return std::string(info.param.name); });

// The second DumpNow at 505 must add nothing, so both snapshots are equal.
TEST(Recorder, SavingTwiceAtOneMomentWritesTheStateOnce)
{
    std::vector<std::string> saved;
    record_on_real_clock(
        every_11_ms_until(500) + std::vector<Step> { { Step::DumpNow, 505 }, { Step::DumpNow, 505 } }, &saved);
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0], saved[1]);
}

// A sink that takes the first pieces it is given and refuses the rest, as
// a disk that fills up.
class FillingSink final : public session::RecordingSink {
public:
    // room is the number of pieces the sink accepts.
    explicit FillingSink(int room)
        : m_room(room)
    {
    }
    bool write(std::string_view piece) override
    {
        // Post-decrement: with room 3, the first three pieces are taken, and every later one is
        // refused because m_room keeps falling below zero.
        if (m_room-- <= 0)
            return false;
        written += piece;
        return true;
    }
    // The text of a full disk, so the message passed to the callback can be compared.
    std::string failure() const override { return "No space left on device"; }
    std::string written;

private:
    int m_room;
};

TEST(Recorder, AFailedWriteIsToldOnceAndTheGameGoesOn)
{
    Simulator simulator;
    FillingSink sink(3);
    std::vector<std::string> told;
    // The last argument is called with the reason a write failed; told collects each call.
    Recorder recorder(
        simulator.project(), sink, "alienball test", [&told](std::string const& why) { told.push_back(why); });
    std::ostringstream ignored;
    for (auto const* line : { "advance 2500", "mousemove 0 0 5000 100", "advance 3000", "close Form1" })
        simulator.execute(line, ignored);
    // The failure is reported once, even though every later piece is refused as well.
    EXPECT_EQ(told, std::vector<std::string> { "No space left on device" });
    EXPECT_FALSE(recorder.writing());
    // The game runs to its end after recording has stopped.
    EXPECT_EQ(simulator.project().state(), rt::ProgramState::Ended);
    auto const checked = check(sink.written);
    // The three pieces that were taken form a recording that replays, with three dump lines.
    EXPECT_EQ(checked.status, 0) << checked.errors;
    EXPECT_EQ(count_of(lines_of(sink.written), "dump"), 3);
}

// A killed game leaves whatever pieces reached the file: each such prefix
// replays as far as it goes.
TEST(Recorder, EveryPrefixThatReachedTheSinkVerifies)
{
    auto const recording = record_in_driver(player_session);
    std::size_t checked_prefixes = 0;
    // Each prefix ends just after a state line: the search finds "\n#= ", and the next newline
    // ends that line.
    for (auto end = recording.find("\n#= "); end != std::string::npos; end = recording.find("\n#= ", end + 1)) {
        auto const line_end = recording.find('\n', end + 1);
        auto const prefix = recording.substr(0, line_end + 1);
        EXPECT_EQ(check(prefix).status, 0) << prefix;
        ++checked_prefixes;
    }
    // The six state lines of player_session, one for each of its six dumps.
    EXPECT_EQ(checked_prefixes, 6u);
}

TEST(FileSink, ANewFileHoldsTheWholePieces)
{
    auto const path = testing::TempDir() + "recorder-test.txt";
    {
        session::FileSink sink(path);
        ASSERT_TRUE(sink.is_open()) << sink.failure();
        EXPECT_TRUE(sink.write("advance 5\n"));
        EXPECT_TRUE(sink.write("dump\n"));
    }
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str(), "advance 5\ndump\n");
}

TEST(FileSink, AFolderThatDoesNotExistCannotBeOpened)
{
    session::FileSink sink(testing::TempDir() + "no-such-folder/game.txt");
    EXPECT_FALSE(sink.is_open());
    // The failure text is the system's text for a missing directory, and later writes are refused.
    EXPECT_EQ(sink.failure(), "No such file or directory");
    EXPECT_FALSE(sink.write("dump\n"));
}

TEST(FileSink, AFullDeviceRefusesTheFirstPiece)
{
    // /dev/full opens but refuses every write with "no space", so the very first piece fails and
    // so does every later one.
    session::FileSink sink("/dev/full");
    ASSERT_TRUE(sink.is_open());
    EXPECT_FALSE(sink.write("advance 5\n"));
    EXPECT_EQ(sink.failure(), "No space left on device");
    EXPECT_FALSE(sink.write("dump\n"));
}

// Another program empties the file while the game writes it: the next
// piece starts the file afresh, with no hole of NUL bytes up to where the
// last one ended.
TEST(FileSink, AFileEmptiedMeanwhileGoesOnFromItsNewEnd)
{
    auto const path = testing::TempDir() + "recorder-emptied.txt";
    session::FileSink sink(path);
    ASSERT_TRUE(sink.is_open()) << sink.failure();
    ASSERT_TRUE(sink.write(std::string(10000, 'a') + "\n"));
    // Truncated from outside, between two writes.
    std::ofstream(path, std::ios::trunc).close();
    EXPECT_TRUE(sink.write("dump\n"));
    // The file holds only the new piece, with no NUL bytes in front of it.
    EXPECT_EQ(contents_of(path), "dump\n");
}

// A file deleted while the game writes it is gone with all it would hold:
// the sink says so and takes nothing more.
TEST(FileSink, AFileDeletedMeanwhileStopsTheRecording)
{
    auto const path = testing::TempDir() + "recorder-deleted.txt";
    session::FileSink sink(path);
    ASSERT_TRUE(sink.is_open()) << sink.failure();
    ASSERT_TRUE(sink.write("advance 5\n"));
    // The file is removed while the sink still holds it open.
    ASSERT_EQ(std::remove(path.c_str()), 0);
    EXPECT_FALSE(sink.write("dump\n"));
    // The sink notices the removal itself, reports it in its own words, and refuses every later
    // piece.
    EXPECT_TRUE(sink.deleted());
    EXPECT_EQ(sink.failure(), "the file was deleted");
    EXPECT_FALSE(sink.write("dump\n"));
}
}
