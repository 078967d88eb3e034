/*
 * Feeds recordings built to break a reader to the ALIENBALL_SIM program's --verify and the game's
 * --replay, and checks that both turn each away the same way. Each parameterized case writes its
 * contents into a fresh temporary folder in SetUp; the test then runs both programs on that one
 * file and compares their exit status and standard error. The unparameterized tests check scripts
 * that must play. One starts with a byte-order mark and one arrives through a pipe. A million-line
 * script must be read as it plays, so the test reads the game's peak memory from /proc and sends
 * it SIGTERM partway.
 */
#include "ProgramRun.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <ostream>
#include <random>
#include <string>

#include <signal.h>

namespace {

// A recording is a file from someone else. Each of these is refused by
// both programs that read one, with status 2 and the same one printable
// line naming where the file went wrong, and nothing read past its limits.
struct HostileFile {
    // Doubles as the test's name through the suite's last argument and as what PrintTo shows, so
    // it must be unique and hold only letters, digits or underscores.
    char const* name;
    // A function, so each case builds its text, up to 50 MiB, only when its own SetUp writes the
    // file, not when the suite is instantiated.
    std::function<std::string()> contents;
    // What the line says, after "script error, line ".
    std::string told;
};

// gtest calls this to show a case, printing its name instead of the function and the long
// contents.
void PrintTo(HostileFile const& c, std::ostream* os)
{
    *os << c.name;
}

std::string nested_brackets(std::size_t depth)
{
    return "dump\n#= " + std::string(depth, '[') + std::string(depth, ']') + "\n";
}

std::string random_bytes()
{
    // A fixed seed writes the same bytes on every run, so the expected line-1 message stays the
    // same.
    std::mt19937 draw(20);
    std::string bytes(65536, '\0');
    // The cast keeps the low 8 bits of each 32-bit draw.
    std::generate(bytes.begin(), bytes.end(), [&draw] { return static_cast<char>(draw()); });
    return bytes;
}

std::string repeated(std::string const& line, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += line;
    return text;
}

bool printable_line(std::string const& text)
{
    // Exactly one newline, and it is the last character; every other byte lies in 0x20 to 0x7e.
    // Bytes from 0x80 up fail whether plain char is signed (negative, below 0x20) or unsigned (not
    // below 0x7f). An empty text fails ends_with.
    return text.ends_with('\n') && std::count(text.begin(), text.end(), '\n') == 1
        && std::all_of(text.begin(), text.end() - 1, [](char c) { return c >= 0x20 && c < 0x7f; });
}

class HostileRecording : public testing::TestWithParam<HostileFile> {
protected:
    void SetUp() override
    {
        // An ASSERT in SetUp stops the test before its body runs the programs.
        ASSERT_TRUE(m_folder.isValid());
        // The stream is a temporary, so the file is written and closed before the programs read
        // it; binary mode writes the NULs and other bytes unchanged.
        std::ofstream(path().toStdString(), std::ios::binary) << GetParam().contents();
    }
    QString path() const { return m_folder.filePath("hostile.txt"); }

private:
    QTemporaryDir m_folder;
};

TEST_P(HostileRecording, IsRefusedInOnePrintableLineWithStatus2)
{
    // Standard output must stay empty, and standard error must begin with "script error, line "
    // followed by the case's told text.
    auto const verified = run_program(ALIENBALL_SIM, { "--verify", path() });
    ASSERT_TRUE(verified.ended);
    EXPECT_EQ(verified.status, 2);
    EXPECT_EQ(verified.out, "");
    EXPECT_TRUE(verified.errors.starts_with("script error, line " + GetParam().told)) << verified.errors;
    EXPECT_TRUE(printable_line(verified.errors)) << verified.errors;

    auto const replayed = run_program(ALIENBALL_GAME, { "--replay", path() });
    // A run that does not end means the game accepted the file and kept playing.
    ASSERT_TRUE(replayed.ended) << "the game started instead";
    EXPECT_EQ(replayed.status, 2);
    // The game must print the very same text as the --verify run, byte for byte, not just the same
    // status.
    EXPECT_EQ(replayed.errors, verified.errors);
}

// The last argument names each test after its case. In JumpsPastTheClocksRange the 2148th jump is
// the first to pass the limit: 2147 × 2147483647 = 4610647390109 is still below 4611686018427 ms,
// while 2148 × 2147483647 = 4612794873756 is above it.
INSTANTIATE_TEST_SUITE_P(Files, HostileRecording,
    testing::Values(HostileFile { "NestedBrackets", [] { return nested_brackets(100000); },
                        "2: '#=' holds JSON nested deeper than 64 levels" },
        HostileFile { "AFiftyMegabyteLine", [] { return "advance 5\n" + std::string(50 << 20, 'a') + "\n"; },
            "2: the line is longer than 1 MiB" },
        HostileFile { "RandomBytes", random_bytes, "1: the line holds bytes that are not UTF-8 text" },
        HostileFile {
            "ANulByte", [] { return std::string("advance 5\nadv\0ance 5\n", 20); }, "2: the line holds a NUL byte" },
        HostileFile { "InvalidUtf8", [] { return std::string("advance 5\nset Lives.Caption \xc0\xaf\n"); },
            "2: the line holds bytes that are not UTF-8 text" },
        HostileFile { "ANumberOutOfRange", [] { return std::string("dump\n#= {\"t\":1e999999}\n"); },
            "2: '#=' holds a number out of the single-precision range" },
        HostileFile { "ANumberPastTheSingles", [] { return std::string("dump\n#= {\"t\":1e39}\n"); },
            "2: '#=' holds a number out of the single-precision range" },
        HostileFile { "AnUnterminatedString", [] { return std::string("dump\n#= {\"Lives\":\"5}\n"); },
            "2: '#=' is not followed by one line of JSON" },
        HostileFile { "AnUnknownFormatVersion",
            [] { return std::string("# alienball recording format 2, alienball 9.0, screen scale 1\nadvance 5\n"); },
            "1: this is a recording of format 2, and this alienball reads recordings of format 1 only" },
        HostileFile { "ATerminalEscapeInACommand", [] { return std::string("advance 5\n\x1b]0;owned\x07 5\n"); },
            "2: unknown command '\\x1b]0;owned\\x07'" },
        HostileFile { "AVeryLongWord", [] { return "advance 5\n" + std::string(5000, 'x') + "\n"; },
            "2: unknown command 'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...'" },
        HostileFile { "SixtyLongAdvances", [] { return repeated("advance 2147483647\n", 60); },
            "1: more than 1000 ms pass without a 'dump': a recording shows the state at least once a second" },
        HostileFile { "LongAdvancesThenANulByte",
            [] { return std::string("advance 2147483647\nadvance 2147483647\n\0\n", 40); },
            "1: more than 1000 ms pass without a 'dump': a recording shows the state at least once a second" },
        HostileFile { "JumpsPastTheClocksRange", [] { return repeated("jump 2147483647\n", 4296); },
            "2148: the program time would pass 4611686018427 ms, the longest the clock counts" },
        HostileFile { "AFormatTwoLineAfterABlankLine",
            [] { return std::string("\n# alienball recording format 2, alienball 9.0, screen scale 1\nadvance 5\n"); },
            "2: this is a recording of format 2, and this alienball reads recordings of format 1 only" },
        HostileFile { "ADuplicateKey", [] { return std::string("dump\n#= {\"t\":999999,\"t\":0}\n"); },
            "2: '#=' holds the key \"t\" twice" }),
    [](testing::TestParamInfo<HostileFile> const& info) { return std::string(info.param.name); });

}

namespace {

// A folder opens like a file and fails only when read.
TEST(HostileRecording, AFolderIsToldAsSuchWithStatus2)
{
    QTemporaryDir folder;
    // The folder's own path is given as the recording; the expected line names that path and the
    // system's error text.
    auto const verified = run_program(ALIENBALL_SIM, { "--verify", folder.path() });
    EXPECT_EQ(verified.status, 2);
    EXPECT_EQ(verified.errors,
        "alienball-sim: cannot read the recording " + folder.path().toStdString() + ": Is a directory.\n");
}

}

namespace {

// Notepad starts a file saved as UTF-8 with a byte-order mark.
TEST(Replay, SkipsAByteOrderMarkBeforeTheFirstLine)
{
    QTemporaryDir folder;
    auto const script = folder.filePath("notepad.txt");
    // The literal is split so the hex escape ends at \xbf; written as one literal, the following
    // 'a' would be read as a further hex digit of the escape.
    std::ofstream(script.toStdString(), std::ios::binary) << "\xef\xbb\xbf"
                                                             "advance 5\nclose Form1\n";
    auto const replayed = run_program(ALIENBALL_GAME, { "--replay", script });
    ASSERT_TRUE(replayed.ended);
    EXPECT_EQ(replayed.status, 0) << replayed.errors;
    // Status 0 and no "script error" anywhere show the mark was skipped and "close Form1" ended
    // the game normally.
    EXPECT_EQ(replayed.errors.find("script error"), std::string::npos) << replayed.errors;
}

// `alienball --replay <(...)`, or a script on standard input: a pipe is
// read once, and still plays whole.
TEST(Replay, PlaysAScriptFromAPipe)
{
    QProcess game;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    game.setProcessEnvironment(environment);
    // /dev/stdin makes the game read the script from the pipe QProcess writes into.
    game.start(QStringLiteral(ALIENBALL_GAME), { "--replay", "/dev/stdin" });
    ASSERT_TRUE(game.waitForStarted());
    game.write("advance 5\nclose Form1\n");
    // Closing the write channel gives the game end of file after the two lines.
    game.closeWriteChannel();
    bool const ended = game.waitForFinished(30000);
    // A game still running after 30 s is killed so it does not outlive the test.
    if (!ended)
        game.kill();
    ASSERT_TRUE(ended) << "the script was lost";
    EXPECT_EQ(game.exitCode(), 0) << game.readAllStandardError().toStdString();
}

long peak_resident_kib(qint64 process)
{
    // VmHWM is the peak resident size in kB. stol skips the spaces after the colon and stops at "
    // kB". Without such a line, for example when the process has already gone, the result is -1.
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stol(line.substr(6));
    return -1;
}

int lines_starting(std::string const& path, std::string const& start)
{
    // A file not yet created reads as no lines, so the count is 0, and the wait loop below treats
    // that as not written yet.
    std::ifstream file(path);
    int count = 0;
    for (std::string line; std::getline(file, line);)
        count += line.starts_with(start);
    return count;
}

#if defined(__SANITIZE_ADDRESS__)
// GCC defines __SANITIZE_ADDRESS__; Clang answers through __has_feature instead.
constexpr bool built_with_address_sanitizer = true;
#elif defined(__has_feature)
constexpr bool built_with_address_sanitizer = __has_feature(address_sanitizer);
#else
constexpr bool built_with_address_sanitizer = false;
#endif

// A script of a million moves at one millisecond: the file is read as it
// plays, not held whole, and the game answers a signal between its lines,
// so the recording ends with the moves played until then.
TEST(Replay, ReadsALongScriptAsItPlaysAndAnswersASignalMeanwhile)
{
    QTemporaryDir folder;
    auto const script = folder.filePath("moves.txt").toStdString();
    auto const recording = folder.filePath("recorded.txt").toStdString();
    int const moves = 1000000;
    {
        std::ofstream file(script, std::ios::binary);
        // One million lines whose x runs 100 to 1099 and then starts over, every 1000 lines.
        for (int i = 0; i < moves; ++i)
            file << "mousemove 0 0 " << 100 + i % 1000 << " 100\n";
    }
    QProcess game;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    game.setProcessEnvironment(environment);
    // --record makes the game write the moves it plays, which the last check counts.
    game.start(QStringLiteral(ALIENBALL_GAME),
        { "--replay", QString::fromStdString(script), "--record", QString::fromStdString(recording) });
    ASSERT_TRUE(game.waitForStarted());
    // The recording's first state is written as the replay begins.
    while (lines_starting(recording, "#= ") == 0 && game.state() == QProcess::Running)
        game.waitForFinished(10);
    // Read after the first state is recorded but before the signal, while the replay is under way.
    auto const peak_kib = peak_resident_kib(game.processId());
    ::kill(static_cast<pid_t>(game.processId()), SIGTERM);
    bool const ended = game.waitForFinished(30000);
    if (!ended)
        game.kill();
    ASSERT_TRUE(ended);
    // The game must answer SIGTERM by ending with status 0.
    EXPECT_EQ(game.exitCode(), 0) << game.readAllStandardError().toStdString();
    // AddressSanitizer keeps freed memory aside and maps its own shadow of
    // every byte, so a sanitized game's resident size says nothing of what
    // it holds.
    if (!built_with_address_sanitizer) {
        // 64 × 1024 KiB is a 64 MiB ceiling on the peak.
        EXPECT_LT(peak_kib, 64 * 1024) << "the script is held whole";
    }
    // Fewer recorded mousemove lines than the million written shows the game stopped partway
    // through instead of playing the rest first.
    EXPECT_LT(lines_starting(recording, "mousemove "), moves) << "the signal waited for the whole script";
}

}
