#include "LineReader.h"
#include "Script.h"

#include <gtest/gtest.h>

#include <istream>
#include <sstream>
#include <streambuf>

namespace {

using session::LineReader;

// An endless stream of one byte that counts how much of it was asked for.
class EndlessBytes final : public std::streambuf {
public:
    std::size_t handed_out = 0;

protected:
    std::streamsize xsgetn(char* into, std::streamsize count) override
    {
        std::fill(into, into + count, 'a');
        handed_out += static_cast<std::size_t>(count);
        return count;
    }
};

TEST(LineReader, ALineTooLongIsRefusedHavingReadNoMoreThanTheLimit)
{
    EndlessBytes bytes;
    std::istream in(&bytes);
    LineReader lines(in);
    try {
        lines.next();
        FAIL() << "an endless line was read";
    } catch (session::ScriptLineError const& error) {
        EXPECT_EQ(error.line, 1);
        EXPECT_EQ(error.reason, "the line is longer than 1 MiB");
    }
    EXPECT_LE(bytes.handed_out, LineReader::max_line + 65536);
}

TEST(LineReader, ALineOfExactlyTheLimitIsRead)
{
    std::istringstream in("dump\n" + std::string(LineReader::max_line, 'x') + "\nadvance 5");
    LineReader lines(in);
    EXPECT_EQ(lines.next(), "dump");
    EXPECT_EQ(lines.next()->size(), LineReader::max_line);
    EXPECT_EQ(lines.next(), "advance 5");
    EXPECT_EQ(lines.number(), 3);
    EXPECT_EQ(lines.next(), std::nullopt);
}

TEST(LineReader, EmptyLinesCountAndTheLastLineFeedEndsNoLine)
{
    std::istringstream in("\n\nx\n");
    LineReader lines(in);
    EXPECT_EQ(lines.next(), "");
    EXPECT_EQ(lines.next(), "");
    EXPECT_EQ(lines.next(), "x");
    EXPECT_EQ(lines.next(), std::nullopt);
    EXPECT_EQ(lines.number(), 3);
}

// A stream of more than 2^31 lines (a pipe that never ends) still names
// each line by its own number; counted from lines before it, so that the
// test need not read them all.
TEST(LineReader, LineNumbersPastTheIntRangeDoNotWrap)
{
    std::istringstream in("\n" + std::string(LineReader::max_line + 1, 'x'));
    LineReader lines(in, std::int64_t(1) << 31);
    EXPECT_EQ(lines.next(), "");
    EXPECT_EQ(lines.number(), (std::int64_t(1) << 31) + 1);
    try {
        lines.next();
        FAIL() << "a line too long was read";
    } catch (session::ScriptLineError const& error) {
        EXPECT_EQ(error.line, (std::int64_t(1) << 31) + 2);
        EXPECT_EQ(error.message(), "script error, line 2147483650: the line is longer than 1 MiB");
    }
}

TEST(LineReader, ALastLineWithoutItsLineFeedIsCut)
{
    std::istringstream in("dump\nadv");
    LineReader lines(in);
    EXPECT_EQ(lines.next(), "dump");
    EXPECT_FALSE(lines.cut());
    EXPECT_EQ(lines.next(), "adv");
    EXPECT_TRUE(lines.cut());
}

}
