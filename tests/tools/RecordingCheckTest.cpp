/*
 * Tests check_recording, which replays a recording's commands and compares each printed line with
 * the '#=' line that follows the command. recorded() builds a genuine recording by running a
 * script through the Simulator, and the tests then damage it, cut it or malform it. They pin the
 * exit status and message for each outcome: 0 for a match, 1 for the first difference, 2 for a
 * script error and 3 when there is nothing to compare. Further tests read through a custom
 * streambuf that counts what was taken, and through a ByteSource served in slices.
 */
#include "RecordingCheck.h"
#include "ScriptLines.h"
#include "Simulator.h"

#include "support/CheckedRecording.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <istream>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>

namespace {

// What the driver itself prints for a script, each printed line put after
// the line that printed it as `#= `, the way a recording holds it.
std::string recorded(std::string const& script)
{
    Simulator simulator;
    std::istringstream lines(script);
    std::string recording;
    // Reading stops once the program has ended, so lines after the end are never executed or
    // recorded.
    for (std::string line; simulator.project().running() && std::getline(lines, line);) {
        std::ostringstream printed;
        simulator.execute(line, printed);
        recording += line + "\n";
        // A command that prints nothing gets no '#=' line. The printed text is appended as it is,
        // while the ending below has a newline added to it.
        if (!printed.str().empty())
            recording += "#= " + printed.str();
    }
    // When the session closed the game, the ending sentence becomes the last '#=' line.
    if (!simulator.project().running())
        recording += "#= " + simulator.ending() + "\n";
    return recording;
}

// The two dumps and the ending are the 3 recorded lines the summaries count. Program time reaches
// 500 + 800 + 20 = 1320 ms, and the second dump is taken at 1300.
std::string const session = "advance 500\nmousemove 1 0 3000 5000\ndump\nadvance 800\nset Lives.Caption -1\nmousemove 0 0 "
                            "100 100\ndump\nadvance 20\nclose Form2\n";

TEST(RecordingCheck, AMatchingRecordingPassesWithASummary)
{
    auto const checked = check(recorded(session));
    EXPECT_EQ(checked.status, 0);
    EXPECT_EQ(checked.out, "game.txt: all 3 recorded lines match, up to program time 1320 ms\n");
    EXPECT_EQ(checked.errors, "");
}

TEST(RecordingCheck, NumbersCompareAsTheSingleTheyStandFor)
{
    auto recording = recorded("set Ball.Left 0.1\ndump\n");
    // A Ball.Left of 0.1 is dumped as "Left":0.1, which is 11 characters and is the length the
    // replace call removes. The recording then says 0.100000001, which rounds to the same single,
    // so it must still match.
    auto const at = recording.find("\"Left\":0.1,");
    ASSERT_NE(at, std::string::npos);
    recording.replace(at, 11, "\"Left\":0.100000001,");
    EXPECT_EQ(check(recording).status, 0) << recording;
}

struct Damage {
    char const* name;
    // Text of the recording and what replaces it.
    std::string before;
    std::string after;
    std::string reported;
};

void PrintTo(Damage const& c, std::ostream* os) { *os << c.name; }

class DamagedRecording : public testing::TestWithParam<Damage> { };

// A difference gives status 1, nothing on out, and one line on errors: the file name, then the
// first difference.
TEST_P(DamagedRecording, ReportsTheFirstDifferenceWithStatus1)
{
    auto recording = recorded(session);
    auto const at = recording.find(GetParam().before);
    ASSERT_NE(at, std::string::npos) << recording;
    recording.replace(at, GetParam().before.size(), GetParam().after);
    auto const checked = check(recording);
    EXPECT_EQ(checked.status, 1);
    EXPECT_EQ(checked.out, "");
    EXPECT_EQ(checked.errors, "game.txt, " + GetParam().reported + "\n");
}

INSTANTIATE_TEST_SUITE_P(Lines, DamagedRecording,
    testing::Values(Damage { "APosition", "\"Padle\":{\"Left\":2392.5", "\"Padle\":{\"Left\":2392.25",
                        "line 4: Padle.Left is 2392.25 in the recording, 2392.5 in the replay" },
        Damage { "AnInterval", "\"tmrUp\":{\"Enabled\":-1,\"Interval\":6}", "\"tmrUp\":{\"Enabled\":-1,\"Interval\":11}",
            "line 4: Timers.tmrUp.Interval is 11 in the recording, 6 in the replay" },
        Damage { "AnAlien", "{\"Left\":560,\"Top\":360,\"Visible\":-1},{\"Left\":2000",
            "{\"Left\":560,\"Top\":360,\"Visible\":0},{\"Left\":2000",
            "line 4: Alien[0].Visible is 0 in the recording, -1 in the replay" },
        Damage { "ACaption", "\"Lives\":\"-1\"", "\"Lives\":\"-1 \"",
            "line 9: Captions.Lives is \"-1 \" in the recording, \"-1\" in the replay" },
        Damage { "TheGameOverWindow", "\"Form2\":null", "\"Form2\":{}",
            "line 4: Form2 is {} in the recording, null in the replay" },
        Damage { "AKey", "{\"t\":500,\"Form1\"", "{\"t\":500,\"Form3\"",
            "line 4: key 2 is \"Form3\" in the recording, \"Form1\" in the replay" },
        Damage { "TheEnd", "#= {\"end\":\"end\",\"t\":1320}", "#= {\"end\":\"end\",\"t\":1321}",
            "line 12: t is 1321 in the recording, 1320 in the replay" },
        Damage { "ALineTheReplayDoesNotPrint", "advance 20\nclose Form2\n", "advance 20\n#= {\"t\":1320}\nclose Form2\n",
            "line 11: the recording has {\"t\":1320}, the replay printed nothing" },
        Damage { "ALineTheRecordingDoesNotHold", "#= {\"end\":\"end\",\"t\":1320}\n", "",
            "line 11: the replay printed {\"end\":\"end\",\"t\":1320}, the recording has nothing more" },
        Damage { "AnInputMoved", "mousemove 1 0 3000 5000", "mousemove 1 0 3001 5000",
            "line 4: Padle.Left is 2392.5 in the recording, 2393.5 in the replay" }),
    [](testing::TestParamInfo<Damage> const& info) { return std::string(info.param.name); });

struct BadScript {
    char const* recording;
    char const* reported;
};

void PrintTo(BadScript const& c, std::ostream* os) { print_lines(c.recording, os); }

class BadRecording : public testing::TestWithParam<BadScript> { };

// A script error is status 2, and its whole sentence, newline included, goes to errors.
TEST_P(BadRecording, IsAScriptErrorWithStatus2)
{
    auto const checked = check(GetParam().recording);
    EXPECT_EQ(checked.status, 2);
    EXPECT_EQ(checked.errors, GetParam().reported);
}

INSTANTIATE_TEST_SUITE_P(Lines, BadRecording,
    testing::Values(BadScript { "advance 5\nleap 3\n", "script error, line 2: unknown command 'leap'\n" },
        BadScript { "dump\n#= {\"t\":0,\n", "script error, line 2: '#=' is not followed by one line of JSON\n" },
        BadScript { "advance 5\nmousemove 1 0 34\n", "script error, line 2: 'mousemove' takes 4 values\n" },
        BadScript { "advance 2147483647\nadvance 2147483647\n",
            "script error, line 1: more than 1000 ms pass without a 'dump': a recording shows the state at least "
            "once a second\n" },
        BadScript { "advance 600\njump 5000\nadvance 401\n",
            "script error, line 3: more than 1000 ms pass without a 'dump': a recording shows the state at least "
            "once a second\n" },
        BadScript { "\n# alienball recording format 2, alienball 9.0, screen scale 1\nadvance 5\n",
            "script error, line 2: this is a recording of format 2, and this alienball reads recordings of format 1 "
            "only\n" },
        BadScript { "dump\n#= {\"t\":999999,\"t\":0}\n", "script error, line 2: '#=' holds the key \"t\" twice\n" },
        BadScript {
            "dump\n#= {\"a\":{\"b\":1,\"b\":[]}}\n", "script error, line 2: '#=' holds the key \"b\" twice\n" }));

// Some 146 years of leaps are more than the clock counts; a machine asleep
// for a month between two lines is not.
TEST(RecordingCheck, JumpsPastTheClocksRangeAreAScriptError)
{
    std::string leaps;
    for (int i = 0; i < 4296; ++i)
        leaps += "jump 2147483647\n";
    auto const checked = check(leaps);
    EXPECT_EQ(checked.status, 2);
    EXPECT_EQ(checked.errors,
        "script error, line 2148: the program time would pass 4611686018427 ms, the longest the clock counts\n");
}

// A file of nothing but dumps never waits for its `#=` lines to be read
// all at once: the first dump without one is a difference, and the file is
// read no further.
class CountedDumps final : public std::streambuf {
public:
    // How many bytes the reader has taken so far. The test uses it to bound how far the check
    // read.
    std::size_t handed_out = 0;

protected:
    // Serves 'dump\n' over and over, resuming mid-line where the last call stopped, until total
    // bytes have been given. After that it returns 0, which the stream takes as the end of input.
    std::streamsize xsgetn(char* into, std::streamsize count) override
    {
        static constexpr std::string_view line = "dump\n";
        auto const left = static_cast<std::streamsize>(total - handed_out);
        auto const given = std::min(count, left);
        for (std::streamsize i = 0; i < given; ++i)
            into[i] = line[(handed_out + static_cast<std::size_t>(i)) % line.size()];
        handed_out += static_cast<std::size_t>(given);
        return given;
    }

private:
    // 2^20 bytes of dumps, far more than the 65536 the test allows the check to read.
    static constexpr std::size_t total = std::size_t(1) << 20;
};

TEST(RecordingCheck, ADumpWithoutItsStateIsADifferenceAtOnce)
{
    CountedDumps dumps;
    std::istream in(&dumps);
    std::ostringstream out, errors;
    EXPECT_EQ(check_recording(in, "game.txt", out, errors), 1);
    EXPECT_TRUE(errors.str().starts_with("game.txt, line 1: the replay printed {\"t\":0,")) << errors.str();
    EXPECT_TRUE(errors.str().ends_with(", the recording has no '#=' line for it\n")) << errors.str();
    // The check must stop within the first 65536 bytes instead of reading the whole stream before
    // it reports.
    EXPECT_LE(dumps.handed_out, std::size_t(65536));
}

struct Unchecked {
    char const* name;
    std::string recording;
};

void PrintTo(Unchecked const& c, std::ostream* os)
{
    *os << c.name;
}

class NothingToCompare : public testing::TestWithParam<Unchecked> { };

// A recording lost to a full disk is an empty file: it has not verified.
TEST_P(NothingToCompare, IsItsOwnStatus3InOneLine)
{
    // Status 3 says nothing on out and one sentence on errors. It is kept apart from a pass, so an
    // empty recording never counts as verified.
    auto const checked = check(GetParam().recording);
    EXPECT_EQ(checked.status, 3);
    EXPECT_EQ(checked.out, "");
    EXPECT_EQ(checked.errors, "game.txt: nothing to compare: the recording holds no '#=' line\n");
}

// A cut first state is not a complete '#=' line, so it counts as none, just like a file holding
// only the format line, or holding commands alone.
INSTANTIATE_TEST_SUITE_P(Files, NothingToCompare,
    testing::Values(Unchecked { "AnEmptyFile", "" },
        Unchecked { "OnlyTheFormatsLine", "# alienball recording format 1, alienball 0.1, screen scale 1\n" },
        Unchecked { "CommandsWithoutAState", "advance 500\nmousemove 1 0 3000 5000\nadvance 400\n" },
        Unchecked { "ACutFirstState", "dump\n#= {\"t\":0,\"Fo" }),
    [](testing::TestParamInfo<Unchecked> const& info) { return std::string(info.param.name); });

struct Cut {
    char const* name;
    // Where the recording is cut: just after the first appearance of this.
    std::string after;
    std::string summary;
};

void PrintTo(Cut const& c, std::ostream* os)
{
    *os << c.name;
}

class CutRecording : public testing::TestWithParam<Cut> { };

// Killed, or out of space, between two writes of a piece: the last line is
// cut, and what comes before it still verifies.
TEST_P(CutRecording, VerifiesAsFarAsItGoes)
{
    auto const recording = recorded(session);
    auto const at = recording.find(GetParam().after);
    ASSERT_NE(at, std::string::npos) << recording;
    // The recording ends just after the given text, so its last line lacks its end. The status
    // stays 0, and the summary counts only the lines before the cut.
    auto const checked = check(recording.substr(0, at + GetParam().after.size()));
    EXPECT_EQ(checked.status, 0) << checked.errors;
    EXPECT_EQ(checked.out, "game.txt: " + GetParam().summary + ", where the file was cut short\n");
    EXPECT_EQ(checked.errors, "");
}

// Cutting inside the second state leaves only the first dump matched, with the replay at 1300 ms.
// Cutting in the close command or in the ending leaves both dumps matched, with the advance to
// 1320 already replayed.
INSTANTIATE_TEST_SUITE_P(Lines, CutRecording,
    testing::Values(
        Cut { "InAState", "\"t\":1300,\"Form1\":{\"Vis", "all 1 recorded lines match, up to program time 1300 ms" },
        Cut { "InACommand", "close For", "all 2 recorded lines match, up to program time 1320 ms" },
        Cut { "InTheEndLine", "{\"end\":\"e", "all 2 recorded lines match, up to program time 1320 ms" }),
    [](testing::TestParamInfo<Cut> const& info) { return std::string(info.param.name); });

// Notepad starts a file saved as UTF-8 with a byte-order mark.
TEST(RecordingCheck, AByteOrderMarkBeforeTheFirstLineIsSkipped)
{
    // Three bytes come before the format line, and the summary must be the same as the one for the
    // plain recording.
    auto const checked
        = check("\xef\xbb\xbf# alienball recording format 1, alienball 0.1, screen scale 1\n" + recorded(session));
    EXPECT_EQ(checked.status, 0) << checked.errors;
    EXPECT_EQ(checked.out, "game.txt: all 3 recorded lines match, up to program time 1320 ms\n");
}

// The page's reader hands the check its file a slice at a time, through no
// C++ stream: the slices split lines anywhere, and a slice that cannot be
// read ends the check as a file that does not read, never as a pass.
class Slices final : public session::ByteSource {
public:
    // text is served in pieces of at most slice bytes. Once readable bytes have been given and
    // text remains, reading fails.
    Slices(std::string text, std::size_t slice, std::size_t readable)
        : m_text(std::move(text))
        , m_slice(slice)
        , m_readable(readable)
    {
    }

    std::optional<std::size_t> read(std::span<char> into) override
    {
        // At or past readable with text still left, every read fails. At the very end of the text
        // it returns 0 instead, so a source that is readable to its end finishes normally.
        if (m_at >= m_readable && m_at < m_text.size())
            return std::nullopt;
        // Takes the smallest of the caller's room, the slice size and what is left of the text.
        auto const count = std::min({ into.size(), m_slice, m_text.size() - m_at });
        std::memcpy(into.data(), m_text.data() + m_at, count);
        m_at += count;
        return count;
    }

private:
    std::string m_text;
    std::size_t m_slice;
    std::size_t m_readable;
    std::size_t m_at = 0;
};

TEST(RecordingCheck, ASourceReadInSlicesSaysWhatTheStreamDoes)
{
    auto const recording = recorded(session);
    // Slices of 1 and 7 bytes split lines at many different points. A single slice of the whole
    // recording is the other extreme, and all three must give the same verdict as the stream.
    for (std::size_t const slice : { std::size_t(1), std::size_t(7), recording.size() }) {
        Slices slices(recording, slice, recording.size());
        auto const verdict = check_recording(slices, "game.txt");
        EXPECT_EQ(verdict.status, 0) << "slices of " << slice;
        EXPECT_EQ(verdict.message, "game.txt: all 3 recorded lines match, up to program time 1320 ms");
    }
}

TEST(RecordingCheck, ASourceThatFailsToReadIsAFileThatDoesNotRead)
{
    auto const recording = recorded(session);
    auto const second_line = recording.find('\n') + 1;
    Slices slices(recording, 5, second_line + 3);
    auto const verdict = check_recording(slices, "game.txt");
    EXPECT_EQ(verdict.status, 2);
    EXPECT_EQ(verdict.message, "script error, line 2: the file cannot be read from here on");
}

}
