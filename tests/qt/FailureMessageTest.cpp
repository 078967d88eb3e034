#include "FailureMessage.h"
#include "GameProcess.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <ostream>
#include <string>
#include <string_view>

namespace {

// A caption a replayed script set, quoted by a run-time error: as rich
// text it would be a heading, a table taller than the screen and a link.
constexpr char const* markup = "<h1>Lives</h1><table height=5000><tr><td><a href='https://example.com'>x</a>";

TEST(FailureMessage, TheBoxShowsTheMessageAsPlainText)
{
    std::string const message = std::string("Run-time error: type mismatch: \"") + markup + "\" is not a number.";
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (label) {
            shown = label->text();
            format = label->textFormat();
        }
        box->reject();
    });
    FailureMessage(message).show_box();
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(shown.toStdString(), message);
}

TEST(FailureMessage, AMessageOfMegabytesIsCutShort)
{
    auto const line = FailureMessage("type mismatch: \"" + std::string(3 << 20, '9') + "x\"").line();
    EXPECT_EQ(line, "alienball: type mismatch: \"" + std::string(FailureMessage::longest - 16, '9') + "...\n");
}

// What a file or a script says reaches standard error as printable text,
// whichever program reads it: a caption or a file name may hold terminal
// escapes (here one that retitles the terminal), shown as \xHH.
constexpr char const* escape = "\x1b]0;owned\x07";
constexpr char const* shown_escape = "\\x1b]0;owned\\x07";

struct HostileWords {
    char const* name;
    char const* program;
    // The arguments, given the folder of the test's files.
    std::function<QStringList(QTemporaryDir const&)> arguments;
    // What standard error says, given the folder.
    std::function<std::string(QTemporaryDir const&)> told;
    int status;
};

void PrintTo(HostileWords const& c, std::ostream* os)
{
    *os << c.name;
}

bool printable(std::string const& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c == '\n' || (c >= 0x20 && c < 0x7f); });
}

QString hostile_path(QTemporaryDir const& folder)
{
    return folder.filePath(QStringLiteral("game%1.txt").arg(escape));
}

std::string shown_path(QTemporaryDir const& folder)
{
    return folder.filePath("game").toStdString() + shown_escape + ".txt";
}

QString script(QTemporaryDir const& folder, std::string const& text)
{
    auto const path = folder.filePath("script.txt");
    std::ofstream(path.toStdString(), std::ios::binary) << text;
    return path;
}

// Puts a caption in Lives, then makes the game read it as a number.
std::string lives_read_as_a_number(std::string const& caption)
{
    return "set Lives.Caption " + caption + "\nset Ball.Top 7600\nset tmrDown.Enabled 0\ntick tmrDown\n";
}

class HostileWordsOnStandardError : public testing::TestWithParam<HostileWords> { };

TEST_P(HostileWordsOnStandardError, AreShownAsPrintableText)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    GameProcess program(GetParam().program, GetParam().arguments(folder));
    auto const told = GetParam().told(folder);
    EXPECT_TRUE(program.tells(told)) << program.errors();
    // Only the game's run-time error has a box that waits for the player;
    // every other case ends by itself (a signal could reach it while it
    // exits, before it listens for signals, and kill it).
    if (std::string_view(GetParam().program) == ALIENBALL_GAME && GetParam().status == 1)
        program.signal(SIGTERM);
    EXPECT_EQ(program.status(), GetParam().status);
    EXPECT_TRUE(printable(program.errors())) << program.errors();
}

INSTANTIATE_TEST_SUITE_P(Words, HostileWordsOnStandardError,
    testing::Values(HostileWords { "ACaptionInARunTimeError", ALIENBALL_GAME,
                        [](auto const& folder) {
                            return QStringList { "--replay", script(folder, lives_read_as_a_number(escape)) };
                        },
                        [](auto const&) {
                            return "alienball: Run-time error in the tick of tmrDown: type mismatch: \""
                                + std::string(shown_escape) + "\" is not a number.\n";
                        },
                        1 },
        HostileWords { "TheNameOfAScriptToReplay", ALIENBALL_GAME,
            [](auto const& folder) {
                return QStringList { "--replay", hostile_path(folder) };
            },
            [](auto const& folder) {
                return "alienball: cannot read the script to replay, " + shown_path(folder)
                    + ": No such file or directory.\n";
            },
            2 },
        HostileWords { "TheNameOfARecordingToWrite", ALIENBALL_GAME,
            [](auto const& folder) {
                return QStringList { "--record", hostile_path(folder) + "/game.txt" };
            },
            [](auto const& folder) {
                return "alienball: cannot write the recording to " + shown_path(folder)
                    + "/game.txt: No such file or directory.\n";
            },
            2 },
        HostileWords { "TheNameOfARecordingToVerify", ALIENBALL_SIM,
            [](auto const& folder) {
                return QStringList { "--verify", hostile_path(folder) };
            },
            [](auto const& folder) {
                return "alienball-sim: cannot read the recording " + shown_path(folder)
                    + ": No such file or directory.\n";
            },
            2 },
        HostileWords { "TheNameOfARecordingThatDiffers", ALIENBALL_SIM,
            [](auto const& folder) {
                std::ofstream(hostile_path(folder).toStdString()) << "dump\n#= {\"Lives\":\"1\"}\n";
                return QStringList { "--verify", hostile_path(folder) };
            },
            [](auto const& folder) { return shown_path(folder) + ", line 2: "; }, 1 }),
    [](testing::TestParamInfo<HostileWords> const& info) { return std::string(info.param.name); });

}
