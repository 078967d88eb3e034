/*
 * Runs the game with bad, help and version command lines and checks the status it ends with and
 * what it writes to each stream. Each case goes through run_program, whose result says whether the
 * program ended and holds its status and both output streams. The CommandLineMistake suite writes
 * four small scripts into one temporary folder before its first case and deletes the folder after
 * its last. Arguments and expected texts name those files with a leading '@', which is swapped for
 * a full path at run time. TheSharedTexts builds its expected texts with the shared helpers
 * instead of writing them out.
 */
#include "CommandLine.h"
#include "ProgramRun.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>

namespace {

ProgramRun run_game(QStringList const& arguments)
{
    return run_program(ALIENBALL_GAME, arguments);
}

// Begins with two newlines, so the usage block must come after a blank line that follows the
// one-sentence error.
std::string const usage_start = "\n\nUsage: alienball [options]\n";

struct BadCommandLine {
    char const* name;
    QStringList arguments;
    // What standard error says first; the usage follows where `with_usage`.
    std::string told;
    // When true, only the start of standard error is compared, because the long usage text
    // follows; otherwise standard error must be exactly `told` plus one newline.
    bool with_usage = false;
};

// Makes googletest print a failing case by its name.
void PrintTo(BadCommandLine const& c, std::ostream* os)
{
    *os << c.name;
}

class CommandLineMistake : public testing::TestWithParam<BadCommandLine> {
protected:
    // Runs once before the first case, so every case reads the same four scripts; game.txt, the
    // recording path, is never created here.
    static void SetUpTestSuite()
    {
        folder = new QTemporaryDir;
        std::ofstream(path("bad-line.txt")) << "advance 5\nmousemove 1 0 100\nadvance 5\n";
        std::ofstream(path("unknown.txt")) << "# a recording\nadvance 5\nleap 3\n";
        std::ofstream(path("fixture.txt")) << "advance 5\nset Lives.Caption 0\nadvance 5\n";
        std::ofstream(path("tick.txt")) << "advance 5\n\ntick tmrDown\n";
    }
    static void TearDownTestSuite()
    {
        delete folder;
        folder = nullptr;
    }

public:
    // Only valid between SetUpTestSuite and TearDownTestSuite, because folder is null outside
    // them.
    static std::string path(char const* name) { return (folder->path() + "/" + name).toStdString(); }
    static inline QTemporaryDir* folder = nullptr;
};

// Files named relative to the suite's own folder.
QString in_folder(char const* name)
{
    return QString::fromStdString(CommandLineMistake::path(name));
}

TEST_P(CommandLineMistake, EndsWithStatus2AndOneSentenceBeforeAnyWindow)
{
    auto arguments = GetParam().arguments;
    // An argument "@name" becomes the path of name in the suite folder. A bare "@" becomes the
    // folder itself with a trailing slash, and the ReplayOfAFolder case uses that to hand the game
    // a directory.
    for (auto& argument : arguments)
        if (argument.startsWith("@"))
            argument = in_folder(argument.mid(1).toUtf8().constData());
    auto const run = run_game(arguments);
    // If the game did not end, it went on to start, and the status and text checks below would
    // mean nothing.
    ASSERT_TRUE(run.ended) << "the game started instead";
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    auto told = GetParam().told;
    // Only the first '@' in the expected text is replaced, up to the next ':'. For "@missing.txt:
    // No such file", the name between is missing.txt, and it goes through the same path() as the
    // argument above, so both sides match.
    auto const at = told.find('@');
    if (at != std::string::npos)
        told.replace(at, told.find(':', at) - at,
            CommandLineMistake::path(told.substr(at + 1, told.find(':', at) - at - 1).c_str()));
    if (GetParam().with_usage) {
        EXPECT_TRUE(run.errors.starts_with(told + usage_start)) << run.errors;
    } else {
        EXPECT_EQ(run.errors, told + "\n");
    }
}

// Each case is named by its name field, which must be unique and a valid googletest name.
INSTANTIATE_TEST_SUITE_P(Alienball, CommandLineMistake,
    testing::Values(BadCommandLine { "UnknownOption", { "--fast" }, "alienball: Unknown option 'fast'.", true },
        BadCommandLine { "MissingArgument", { "--record" }, "alienball: Missing value after '--record'.", true },
        BadCommandLine { "StrayArgument", { "game.txt" }, "alienball: Unexpected argument 'game.txt'.", true },
        BadCommandLine { "UnreadableReplayFile", { "--replay", "@missing.txt" },
            "alienball: cannot read the script to replay, @missing.txt: No such file or directory." },
        BadCommandLine {
            "ReplayOfAFolder", { "--replay", "@" }, "alienball: cannot read the script to replay, @: Is a directory." },
        BadCommandLine { "UnwritableRecordPath", { "--record", "@no-such-folder/game.txt" },
            "alienball: cannot write the recording to @no-such-folder/game.txt: No such file or directory." },
        // Qt's own options pass through to the application untouched.
        BadCommandLine { "UnwritableRecordPathAfterQtsOptions",
            { "-platform", "offscreen", "-display", ":0", "-reverse", "--record", "@no-such-folder/game.txt" },
            "alienball: cannot write the recording to @no-such-folder/game.txt: No such file or directory." },
        BadCommandLine { "ReplayScriptWithAShortLine", { "--replay", "@bad-line.txt" },
            "script error, line 2: 'mousemove' takes 4 values" },
        BadCommandLine { "ReplayScriptWithAnUnknownCommand", { "--record", "@game.txt", "--replay", "@unknown.txt" },
            "script error, line 3: unknown command 'leap'" },
        // Played but not recorded, they would leave a recording that does
        // not verify.
        BadCommandLine { "RecordedReplayOfASet", { "--record", "@game.txt", "--replay", "@fixture.txt" },
            "alienball: cannot record the replay of @fixture.txt: its line 2 is a 'set' line, which a recording does "
            "not hold." },
        BadCommandLine { "RecordedReplayOfATick", { "--replay", "@tick.txt", "--record", "@game.txt" },
            "alienball: cannot record the replay of @tick.txt: its line 3 is a 'tick' line, which a recording does "
            "not hold." }),
    [](testing::TestParamInfo<BadCommandLine> const& info) { return std::string(info.param.name); });

struct PlainMistake {
    char const* name;
    QStringList arguments;
    std::string told;
};

void PrintTo(PlainMistake const& m, std::ostream* os)
{
    *os << m.name;
}

class TheSharedTexts : public testing::TestWithParam<PlainMistake> { };

// Qt's parser words the mistakes as the plain texts every desktop tells
// them in (desktop/CommandLine), which a parser of its own follows.
TEST_P(TheSharedTexts, TellQtsMistakesWordForWord)
{
    auto const run = run_game(GetParam().arguments);
    EXPECT_EQ(run.status, 2);
    // The helpers from CommandLine.h produce the expected sentence, so the game's wording must
    // equal the shared wording, whatever that is.
    EXPECT_EQ(run.errors, mistake_text(GetParam().told));
}

INSTANTIATE_TEST_SUITE_P(Alienball, TheSharedTexts,
    testing::Values(PlainMistake { "UnknownOption", { "--fast" }, unknown_option("fast") },
        PlainMistake { "MissingValue", { "--record" }, missing_value("--record") },
        PlainMistake { "MissingValueOfASingleDashWord", { "-replay" }, missing_value("-replay") },
        PlainMistake { "UnexpectedArgument", { "game.txt" }, unexpected_argument("game.txt") }),
    [](testing::TestParamInfo<PlainMistake> const& info) { return std::string(info.param.name); });

TEST(CommandLine, HelpAndVersionAnswerAndEnd)
{
    // --help answers on standard output with status 0, and the text must list both file options.
    auto const help = run_game({ "--help" });
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("Usage: alienball [options]\n")) << help.out;
    EXPECT_NE(help.out.find("--record FILE"), std::string::npos);
    EXPECT_NE(help.out.find("--replay FILE"), std::string::npos);
    auto const version = run_game({ "--version" });
    EXPECT_EQ(version.status, 0);
    // The expected line joins the literal with the ALIENBALL_VERSION macro at compile time.
    EXPECT_EQ(version.out, "alienball " ALIENBALL_VERSION "\n");
}

}
