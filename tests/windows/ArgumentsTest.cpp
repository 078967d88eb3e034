/*
 * Checks that read_arguments turns a Windows argument vector into one of two results: a
 * CommandLineAnswer with a status and text for help, version and malformed lines, or a CommandLine
 * holding the file options. Two helpers pull one alternative out of the returned variant and give
 * a sentinel for the other, so a wrong kind shows as failed expectations rather than a crash.
 */
#include "Arguments.h"
#include "CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Arguments = std::vector<std::string>;

CommandLineAnswer answer_to(Arguments const& arguments)
{
    auto const read = read_arguments(arguments);
    auto const* answer = std::get_if<CommandLineAnswer>(&read);
    // The sentinel's status of -1 matches none of the statuses expected here, which are 0 or 2, so
    // a CommandLine returned in place of an answer fails every status check.
    return answer ? *answer : CommandLineAnswer { -1, "", false };
}

CommandLine line_of(Arguments const& arguments)
{
    auto const read = read_arguments(arguments);
    auto const* line = std::get_if<CommandLine>(&read);
    // A default CommandLine in place of an answer leaves the expected file fields unmatched.
    return line ? *line : CommandLine {};
}

TEST(WindowsCommandLine, HelpAndVersionAnswerWithStatusZero)
{
    for (auto const* help : { "--help", "-h", "-?", "/?" }) {
        auto const answer = answer_to({ "alienball.exe", help });
        EXPECT_EQ(answer.status, 0) << help;
        EXPECT_FALSE(answer.is_error);
        // rfind from position 0 returns 0 only when the text starts with the usage line, so this
        // is a prefix check.
        EXPECT_EQ(answer.text.rfind("Usage: alienball [options]\n", 0), 0u) << help;
    }
    auto const version = answer_to({ "alienball.exe", "--version" });
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.text, std::string("alienball ") + program_version() + "\n");
}

// Any Windows path, as UTF-8: spaces, a drive, letters beyond ASCII.
TEST(WindowsCommandLine, FilesAreTakenWhole)
{
    std::string const path = "C:\\Users\\J\xC3\xBCrgen\\My Games\\session \xE2\x9C\x93.txt";
    auto const recorded = line_of({ "alienball.exe", "--record", path });
    EXPECT_EQ(recorded.record, path);
    EXPECT_FALSE(recorded.replay);
    // Shows that `--replay=old.txt` and `--record new.txt` both give their values, so the option
    // and its value may be joined by '=' or come as two arguments.
    auto const both = line_of({ "alienball.exe", "--replay=old.txt", "--record", "new.txt" });
    EXPECT_EQ(both.replay, "old.txt");
    EXPECT_EQ(both.record, "new.txt");
}

struct MistakeCase {
    Arguments arguments;
    char const* told;
};

class CommandLineMistake : public testing::TestWithParam<MistakeCase> { };

TEST_P(CommandLineMistake, GivesTheUsageAndStatusTwo)
{
    auto const answer = answer_to(GetParam().arguments);
    EXPECT_EQ(answer.status, 2);
    EXPECT_TRUE(answer.is_error);
    // Requires the whole error layout: the program's prefix, the mistake, a blank line, then the
    // usage.
    EXPECT_EQ(answer.text.rfind(std::string("alienball: ") + GetParam().told + "\n\nUsage:", 0), 0u) << answer.text;
}

INSTANTIATE_TEST_SUITE_P(Mistakes, CommandLineMistake,
    testing::Values(MistakeCase { { "alienball.exe", "--record" }, "Missing value after '--record'." },
        MistakeCase { { "alienball.exe", "--frobnicate" }, "Unknown option 'frobnicate'." },
        MistakeCase { { "alienball.exe", "stray" }, "Unexpected argument 'stray'." }));

}
