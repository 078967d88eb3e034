/*
 * Tests of the two checks that a mouse move runs on the game: the game-over check, which fires
 * when Lives is below zero, and the wave-complete check, which fires when TheDead reaches 28. Each
 * test writes captions and alien state straight into the game, drives the simulator with script
 * lines through run, and then reads the game, its timers and the game-over window. The game-over
 * window pointer stays null until the game-over check fires. The ending tests read the status and
 * output that run returns.
 */
#include "GameFixture.h"

namespace game_test {
namespace {

class WaveAndGameOver : public GameTest {
protected:
    // With the ball frozen, an advance moves only the formation unless a test sets the ball
    // timers' intervals itself.
    void SetUp() override { freeze_ball(); }

    // Indices 0 to 27 cover the 28 aliens; each one is compared with start_left and start_top.
    void expect_every_alien_at_its_start_and_visible()
    {
        for (int i = 0; i <= 27; ++i) {
            EXPECT_EQ(alien(i).Left.value(), start_left(i)) << "Alien(" << i << ")";
            EXPECT_EQ(alien(i).Top.value(), start_top(i)) << "Alien(" << i << ")";
            EXPECT_TRUE(visible(alien(i))) << "Alien(" << i << ")";
        }
    }
};

struct LivesCase {
    std::string name;
    std::string lives;
    bool ends;
};

void PrintTo(LivesCase const& c, std::ostream* os) { *os << "Lives " << c.lives << (c.ends ? " ends" : " plays on"); }

class GameOverTest : public WaveAndGameOver, public ::testing::WithParamInterface<LivesCase> { };

// Only lives below zero end the game, and only at a mouse move.
TEST_P(GameOverTest, LivesBelowZeroHideTheGameAndShowTheGameOverWindow)
{
    auto const& c = GetParam();
    // Captions are strings, so a case can give any text. Kill's leading zero in "07" shows that
    // the window copies the caption's text, not a number parsed from it.
    game().Lives.Caption = c.lives;
    game().Kill.Caption = "07";
    game().wave.Caption = "3";
    // The window must not exist yet, so that a non-null pointer afterwards can only come from this
    // mouse move.
    ASSERT_EQ(game_over(), nullptr);

    run("mousemove 0 0 3000 3000\n");

    EXPECT_EQ(game().visible(), !c.ends);
    ASSERT_EQ(game_over() != nullptr, c.ends);
    if (c.ends) {
        EXPECT_TRUE(game_over()->visible());
        EXPECT_EQ(game_over()->Kills.Caption.value(), "07");
        EXPECT_EQ(game_over()->Label4.Caption.value(), "3");
    }
    EXPECT_TRUE(running());
    // The check itself leaves Lives alone, and running stays true: hiding the game does not end
    // the program.
    EXPECT_EQ(lives(), c.lives);
}

// "0" plays on while "-1" ends, so the bound is strictly below zero.
INSTANTIATE_TEST_SUITE_P(Lives, GameOverTest,
    ::testing::Values(LivesCase { "One", "1", false }, LivesCase { "Zero", "0", false },
        LivesCase { "MinusOne", "-1", true }, LivesCase { "MinusThree", "-3", true }),
    CaseName {});

struct DeadCase {
    std::string name;
    std::string the_dead;
    bool rebuilds;
};

void PrintTo(DeadCase const& c, std::ostream* os) { *os << "TheDead " << c.the_dead << (c.rebuilds ? " rebuilds" : " waits"); }

class WaveCompleteTest : public WaveAndGameOver, public ::testing::WithParamInterface<DeadCase> { };

// A formation that has marched, turned, dropped and lost aliens is put back
// whole at its start; the march direction, the ball and Kill are left alone.
TEST_P(WaveCompleteTest, TheTwentyEighthKillRebuildsTheFormationAtTheNextMouseMove)
{
    auto const& c = GetParam();
    // After 3400 ms of marching the formation has moved from its start. The assert pins
    // AliensRight as the running march timer, so the later check that the direction is kept has
    // something to compare.
    run("advance 3400\n");
    ASSERT_TRUE(enabled(game().AliensRight));
    // Alien 3 is both hidden and moved, and alien 20 is only hidden, so a rebuild must restore
    // both position and visibility.
    alien(3).Visible = rt::False;
    alien(3).Top = -2000;
    alien(20).Visible = rt::False;
    place_ball(1260, 2300);
    set_travel(Travel::Right);
    set_travel(Travel::Up);
    set_ball_intervals(16);
    game().wave.Caption = "4";
    game().Lives.Caption = "2";
    game().Kill.Caption = "50";
    // The check reads this caption, not the count of hidden aliens: only two are hidden, yet "28"
    // rebuilds.
    game().TheDead.Caption = c.the_dead;
    // These are captured so that the waiting case can show that nothing was put back.
    auto const alien_3_top = alien(3).Top.value();
    auto const alien_9_left = alien(9).Left.value();

    run("mousemove 0 0 3000 3000\n");

    if (c.rebuilds) {
        expect_every_alien_at_its_start_and_visible();
        EXPECT_EQ(the_dead(), "0");
        // A rebuild adds one wave and one life: 4 becomes 5, and 2 becomes 3.
        EXPECT_EQ(wave(), "5");
        EXPECT_EQ(lives(), "3");
    } else {
        EXPECT_FALSE(visible(alien(3)));
        EXPECT_EQ(alien(3).Top.value(), alien_3_top);
        EXPECT_EQ(alien(9).Left.value(), alien_9_left);
        EXPECT_EQ(the_dead(), c.the_dead);
        EXPECT_EQ(wave(), "4");
        EXPECT_EQ(lives(), "2");
    }
    EXPECT_EQ(kill(), "50");
    EXPECT_TRUE(enabled(game().AliensRight));
    EXPECT_FALSE(enabled(game().AliensLeft));
    EXPECT_EQ(game().Ball.Left.value(), 1260);
    EXPECT_EQ(game().Ball.Top.value(), 2300);
    EXPECT_EQ(horizontal_travel(), Travel::Right);
    EXPECT_EQ(vertical_travel(), Travel::Up);
    EXPECT_EQ(interval(game().tmrLeft), 16);
    EXPECT_EQ(interval(game().tmrDown), 16);
}

// 27 waits while 28 and 30 rebuild, so the test is for at least 28.
INSTANTIATE_TEST_SUITE_P(TheDead, WaveCompleteTest,
    ::testing::Values(DeadCase { "TwentySevenWaits", "27", false }, DeadCase { "TwentyEightRebuilds", "28", true },
        DeadCase { "ThirtyRebuilds", "30", true }),
    CaseName {});

// The game-over test runs first: the game-over window copies the wave from
// before the rebuild, and the hidden game then gets its new wave and a life.
TEST_F(WaveAndGameOver, BothInOneMoveTheGameOverWindowKeepsTheValuesFromBeforeTheRebuild)
{
    game().Lives.Caption = "-1";
    game().TheDead.Caption = "28";
    game().wave.Caption = "3";
    game().Kill.Caption = "56";
    alien(0).Visible = rt::False;
    run("mousemove 0 0 3000 3000\n");

    ASSERT_NE(game_over(), nullptr);
    EXPECT_EQ(game_over()->Kills.Caption.value(), "56");
    EXPECT_EQ(game_over()->Label4.Caption.value(), "3");
    EXPECT_FALSE(game().visible());
    EXPECT_EQ(wave(), "4");
    // Lives goes from -1 to 0 through the rebuild's extra life after the window has copied its
    // values, so the window still shows wave 3.
    EXPECT_EQ(lives(), "0");
    EXPECT_EQ(the_dead(), "0");
    expect_every_alien_at_its_start_and_visible();
}

// Ticks, keys and time do not run the two tests; the next mouse move does.
TEST_F(WaveAndGameOver, WithoutAMouseMoveNeitherTestRuns)
{
    game().Lives.Caption = "-1";
    game().TheDead.Caption = "28";
    alien(0).Visible = rt::False;
    // Neither time, a keypad key nor direct ticks of the ball and march timers clears the pending
    // state set above.
    run("advance 1000\nkeydown 100 0\ntick tmrLeft\ntick AliensRight\n");

    EXPECT_TRUE(game().visible());
    EXPECT_EQ(game_over(), nullptr);
    EXPECT_EQ(the_dead(), "28");
    EXPECT_EQ(lives(), "-1");
    EXPECT_FALSE(visible(alien(0)));

    run("mousemove 0 0 3000 3000\n");
    EXPECT_FALSE(game().visible());
    ASSERT_NE(game_over(), nullptr);
    EXPECT_EQ(the_dead(), "0");
}

// The hidden game goes on: its timers tick, the ball still costs lives at
// the bottom edge, but no mouse or key event reaches it any more, and the
// game-over window keeps what it copied.
TEST_F(WaveAndGameOver, AfterGameOverTheHiddenGameRunsOnWithoutInput)
{
    game().Lives.Caption = "-1";
    game().Kill.Caption = "12";
    game().wave.Caption = "2";
    run("mousemove 0 0 3000 3000\n");
    ASSERT_FALSE(game().visible());
    set_ball_intervals(11);
    // With the paddle moved away, the ball placed low falls to the bottom edge within the advance
    // and costs a life: -1 becomes -2.
    paddle_out_of_play();
    place_ball(5000, 7000);
    auto const alien_left = alien(0).Left.value();

    run("advance 400\n");
    EXPECT_NE(game().Ball.Left.value(), 5000);
    EXPECT_EQ(alien(0).Left.value(), alien_left + 200);
    EXPECT_EQ(lives(), "-2");

    // A left-button move would change the ball's interval and key 102 would move the paddle;
    // neither happens, so no input reaches the hidden game.
    run("mousemove 1 0 100 0\nmousemove 1 0 100 0\nkeydown 102 0\n");
    game().Kill.Caption = "99";
    // With TheDead at 28, a mouse move that reached the game would rebuild it; the caption staying
    // at "28" shows it did not.
    game().TheDead.Caption = "28";
    run("mousemove 0 0 100 0\n");
    EXPECT_EQ(game().Padle.Left.value(), -5000);
    EXPECT_EQ(interval(game().tmrLeft), 11);
    EXPECT_EQ(the_dead(), "28");
    EXPECT_EQ(game_over()->Kills.Caption.value(), "12");
    EXPECT_EQ(game_over()->Label4.Caption.value(), "2");
    EXPECT_TRUE(game_over()->visible());
    EXPECT_TRUE(running());
}

struct EndingCase {
    std::string name;
    bool game_over_first;
    std::string command;
};

void PrintTo(EndingCase const& c, std::ostream* os)
{
    *os << c.command << (c.game_over_first ? " after game over" : " during play");
}

class Ending : public WaveAndGameOver, public ::testing::WithParamInterface<EndingCase> { };

// The program ends at once: nothing after the ending command runs.
TEST_P(Ending, TheProgramEndsWithStatusZero)
{
    auto const& c = GetParam();
    run("advance 250\n");
    if (c.game_over_first) {
        game().Lives.Caption = "-1";
        run("mousemove 0 0 3000 3000\n");
    }

    // A mouse move that ran after the ending command would move the paddle, so an unchanged Left
    // shows that nothing ran.
    auto const paddle_left = game().Padle.Left.value();

    auto const result = run(c.command + "\nadvance 1000\nmousemove 0 0 100 0\n");

    EXPECT_EQ(result.status, 0);
    // The end record's time is 250 because the advance of 1000 after the ending command never
    // runs.
    EXPECT_EQ(result.out, "{\"end\":\"end\",\"t\":250}\n");
    EXPECT_FALSE(running());
    EXPECT_EQ(game().Padle.Left.value(), paddle_left);
}

INSTANTIATE_TEST_SUITE_P(Commands, Ending,
    ::testing::Values(EndingCase { "ClickExit", true, "click EXIT" }, EndingCase { "CloseForm2", true, "close Form2" },
        EndingCase { "CloseForm1DuringPlay", false, "close Form1" }),
    CaseName {});

// Before the game is over there is no END button to click.
TEST_F(WaveAndGameOver, ClickingExitDuringPlayDoesNothing)
{
    // With no game-over window, neither clicking EXIT nor closing Form2 ends anything: the output
    // stays empty.
    auto const result = run("click EXIT\nclose Form2\nadvance 10\n");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "");
    EXPECT_TRUE(running());
    EXPECT_EQ(game_over(), nullptr);
}

}
}
