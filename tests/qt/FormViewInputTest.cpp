/*
 * Drives the game's Qt windows with synthetic mouse, key and window-state events and checks the
 * model exposed by the GameWindows fixture. Pointer moves set the paddle from x and turn held
 * buttons into a change of tmrLeft's interval; keypad 4 and 6 step the paddle. Window tests
 * resize, maximize, minimize and restore the frame and expect it back at 659 by 489 pixels with
 * the model's size unchanged. Game-over tests reach form2's END button through view_of and
 * button_of and check which keys, clicks and focus moves end the program.
 */
#include "GameWindows.h"
#include "TestNames.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

namespace {

// sendEvent delivers the event synchronously, so the model has already changed when it returns.
// The single-button field stays NoButton and only the held buttons vary, as in a real move.
void move_pointer(FormView& view, QPointF at, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = {})
{
    QMouseEvent move(QEvent::MouseMove, at, view.mapToGlobal(at), Qt::NoButton, buttons, modifiers);
    QApplication::sendEvent(&view, &move);
}

// The paddle's centre follows the pointer's whole twip, left of the window
// too; a half-pixel position is a real one.
TEST_F(GameWindows, PointerPlacesThePaddle)
{
    // Pixels become twips at 15 each, floored, then shifted by 607.5. For example, x = 16.5 gives
    // floor(247.5) = 247 and a left of -360.5, and x = 100 gives 1500 - 607.5 = 892.5.
    for (double const x : { 100.0, 16.5, 0.0, 658.0 }) {
        move_pointer(game_view(), { x, 50 }, Qt::NoButton);
        EXPECT_EQ(game().Padle.Left.value(), std::floor(x * 15) - 607.5) << x;
    }
    // Here the pointer is left of the window and below its 489-pixel height, with a button held;
    // the paddle still follows x through the same formula.
    move_pointer(game_view(), { -3.2, 500 }, Qt::LeftButton);
    EXPECT_EQ(game().Padle.Left.value(), std::floor(-3.2f * 15) - 607.5);
}

TEST_F(GameWindows, QtMouseMoveReachesTheGame)
{
    // 200 pixels is 3000 twips, so the expected left is 3000 - 607.5.
    QTest::mouseMove(&game_view(), QPoint(200, 300));
    EXPECT_EQ(game().Padle.Left.value(), 3000 - 607.5);
}

// Left speeds the ball up, right slows it down; with both held neither
// handler sees its own button alone.
TEST_F(GameWindows, ButtonsHeldDuringAMoveChangeTheBallsSpeed)
{
    struct Case {
        Qt::MouseButtons buttons;
        std::int64_t interval;
    };
    // Measured from 11, the left button brings the interval to 6 and the right to 16, a step of 5
    // either way; both buttons together, or the middle one, leave it at 11.
    for (auto const& [buttons, interval] : { Case { Qt::LeftButton, 6 }, Case { Qt::RightButton, 16 },
             Case { Qt::LeftButton | Qt::RightButton, 11 }, Case { Qt::MiddleButton, 11 } }) {
        auto const before = std::int64_t(game().tmrLeft.Interval);
        move_pointer(game_view(), { 100, 100 }, buttons);
        EXPECT_EQ(std::int64_t(game().tmrLeft.Interval) - before, interval - 11) << buttons.toInt();
        // Reset so that every case measures its change from the same 11.
        game().tmrLeft.Interval = 11;
    }
}

TEST_F(GameWindows, ShiftKeysDoNotChangeTheButtonSeen)
{
    move_pointer(game_view(), { 100, 100 }, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
    // The same 6 the left button gives on its own, so holding Shift and Control did not change
    // which button the game saw.
    EXPECT_EQ(std::int64_t(game().tmrLeft.Interval), 6);
}

// Only the numeric keypad steps the paddle: 4 and 6 on the main keyboard
// are other keys.
TEST_F(GameWindows, KeypadDigitsStepThePaddle)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        float left;
    };
    for (auto const& [key, modifiers, left] : {
             // Keypad 4 and 6 move the paddle 607.5 twips either way from 5040; without
             // KeypadModifier, or for the keypad's Left key, the paddle stays put.
             Case { Qt::Key_4, Qt::KeypadModifier, 5040 - 607.5 },
             Case { Qt::Key_6, Qt::KeypadModifier, 5040 + 607.5 },
             Case { Qt::Key_4, Qt::NoModifier, 5040 },
             Case { Qt::Key_6, Qt::NoModifier, 5040 },
             Case { Qt::Key_Left, Qt::KeypadModifier, 5040 },
         }) {
        // Set before each key so every case starts from 5040.
        game().Padle.Left = 5040;
        QTest::keyClick(&game_view(), key, modifiers);
        EXPECT_EQ(game().Padle.Left.value(), left) << key << " " << modifiers.toInt();
    }
}

TEST_F(GameWindows, HeldKeyRepeatsItsStep)
{
    for (int press = 0; press < 3; ++press) {
        // The last argument marks the second and third presses as auto-repeats; each still steps,
        // so three presses move 3 × 607.5 = 1822.5 twips from the 5040 the expectation assumes.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_6, Qt::KeypadModifier, "6", press > 0);
        QApplication::sendEvent(&game_view(), &repeat);
    }
    EXPECT_EQ(game().Padle.Left.value(), 5040 + 3 * 607.5);
}

TEST_F(GameWindows, ResizedWindowReturnsToItsFixedSize)
{
    game_view().resize(800, 300);
    settle();
    // The model keeps its 10005 by 7845 twips while the client area returns to 659 by 489 pixels.
    EXPECT_EQ(game_view().size(), QSize(659, 489));
    EXPECT_EQ(double(game().Width), 10005);
    EXPECT_EQ(double(game().Height), 7845);
}

// The game will not stay maximized: its resize handler writes the normal
// size back, which restores the window.
TEST_F(GameWindows, MaximizedWindowComesBackToNormal)
{
    game_view().showMaximized();
    settle();
    EXPECT_EQ(game().state(), rt::WindowState::Normal);
    EXPECT_FALSE(game_view().isMaximized());
    EXPECT_EQ(game_view().size(), QSize(659, 489));
}

TEST_F(GameWindows, MinimizeAndRestoreReachTheModel)
{
    game_view().showMinimized();
    // settle() lets the state change arrive as window events before the model is read.
    settle();
    EXPECT_EQ(game().state(), rt::WindowState::Minimized);
    game_view().showNormal();
    settle();
    EXPECT_EQ(game().state(), rt::WindowState::Normal);
    EXPECT_EQ(game_view().size(), QSize(659, 489));
}

// A frame dragged while minimized holds a size the model never heard of;
// when it comes back, directly or through a maximize, the model's resize
// handler writes sizes it already holds and nothing in it changes: the frame
// must still come back to the model's size.
struct Comeback {
    std::string name;
    std::function<void(FormView&)> restore;
};

std::ostream& operator<<(std::ostream& out, Comeback const& comeback)
{
    return out << comeback.name;
}

class DraggedWhileMinimized : public GameWindows, public testing::WithParamInterface<Comeback> {};

TEST_P(DraggedWhileMinimized, ComesBackAtTheModelsSize)
{
    game_view().showMinimized();
    settle();
    game_view().resize(500, 250);
    settle();
    GetParam().restore(game_view());
    settle();
    EXPECT_EQ(game().state(), rt::WindowState::Normal);
    EXPECT_FALSE(game_view().isMinimized() || game_view().isMaximized());
    EXPECT_EQ(game_view().size(), QSize(659, 489));
    EXPECT_EQ(double(game().Width), 10005);
    EXPECT_EQ(double(game().Height), 7845);
}

INSTANTIATE_TEST_SUITE_P(Comebacks, DraggedWhileMinimized,
    testing::Values(Comeback { "Restored", [](FormView& view) { view.showNormal(); } },
        Comeback { "MaximizedThenRestored",
            [](FormView& view) {
                view.showMaximized();
                // Lets the maximize take effect first, so showNormal restores from the maximized
                // state.
                QCoreApplication::processEvents();
                view.showNormal();
            } }),
    [](testing::TestParamInfo<Comeback> const& info) { return info.param.name; });

TEST_F(GameWindows, ClosingTheGameWindowEndsTheProgram)
{
    // close() ends the program right away, so the state is checked without settle().
    game_view().close();
    EXPECT_EQ(project.state(), rt::ProgramState::Ended);
    EXPECT_FALSE(game_view().isVisible());
}

// Losing the last life shows the game-over window at the next move.
TEST_F(GameWindows, GameOverWindowOpensAtTheMoveAfterTheLastLife)
{
    // Setting the caption shows nothing by itself; the next pointer move hides the game view and
    // shows form2.
    game().Lives.Caption = "-1";
    move_pointer(game_view(), { 100, 100 }, Qt::NoButton);
    EXPECT_FALSE(game_view().isVisible());
    auto& game_over = view_of(project.form2());
    EXPECT_TRUE(game_over.isVisible());
}

class GameOver : public GameWindows {
protected:
    // Shows form2 first, so that its view holds the END button that this returns.
    QPushButton& end_button()
    {
        project.form2().Show();
        return *view_of(project.form2()).button_of(project.form2().EXIT);
    }
};

class EndButton : public GameOver, public testing::WithParamInterface<Qt::Key> {};

TEST_P(EndButton, KeyOnTheFocusedButtonEndsTheProgram)
{
    QTest::keyClick(&end_button(), GetParam());
    EXPECT_EQ(project.state(), rt::ProgramState::Ended);
    EXPECT_FALSE(view_of(project.form2()).isVisible());
}

INSTANTIATE_TEST_SUITE_P(Keys, EndButton, testing::Values(Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter),
    [](testing::TestParamInfo<Qt::Key> const& info) { return key_name(info.param); });

TEST_F(EndButton, MouseClickEndsTheProgram)
{
    QTest::mouseClick(&end_button(), Qt::LeftButton);
    EXPECT_EQ(project.state(), rt::ProgramState::Ended);
}

// END is the only object of the game-over window that takes the focus:
// whatever the player does to move it, Return then still ends the program.
struct FocusMove {
    std::string name;
    std::function<void(FormView&)> move;
};

std::ostream& operator<<(std::ostream& out, FocusMove const& move)
{
    return out << move.name;
}

void press(FormView& view, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    // Sends the key to the widget holding the focus, as a player's key would go, or to the view
    // when nothing holds it.
    QTest::keyClick(view.focusWidget() ? view.focusWidget() : &view, key, modifiers);
}

void click_at_twips(FormView& view, double x, double y)
{
    // Twips become pixels at 15 each, truncated: 5000, 600 lands on pixel 333, 40.
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(int(x / 15), int(y / 15)));
}

class EndButtonFocus : public GameOver, public testing::WithParamInterface<FocusMove> {};

TEST_P(EndButtonFocus, StaysOnEndAndReturnEndsTheProgram)
{
    auto& button = end_button();
    auto& view = view_of(project.form2());
    view.activateWindow();
    settle();
    // END must hold the focus before any move; otherwise the checks after each move would prove
    // nothing.
    ASSERT_EQ(view.focusWidget(), &button);
    // Each move is made twice, and the focus must be on END after both.
    for (int time = 0; time < 2; ++time) {
        GetParam().move(view);
        EXPECT_EQ(view.focusWidget(), &button) << "after " << time + 1;
    }
    // No move, clicks included, may end the program; only the Return below does.
    EXPECT_EQ(project.state(), rt::ProgramState::Running);
    press(view, Qt::Key_Return);
    EXPECT_EQ(project.state(), rt::ProgramState::Ended);
}

INSTANTIATE_TEST_SUITE_P(Moves, EndButtonFocus,
    testing::Values(FocusMove { "Tab", [](FormView& view) { press(view, Qt::Key_Tab); } },
        FocusMove { "ShiftTab", [](FormView& view) { press(view, Qt::Key_Backtab, Qt::ShiftModifier); } },
        FocusMove { "ClickOnTheBackground", [](FormView& view) { click_at_twips(view, 5000, 600); } },
        FocusMove { "ClickOnGameOver", [](FormView& view) { click_at_twips(view, 2000, 400); } },
        FocusMove { "ClickOnTheKills", [](FormView& view) { click_at_twips(view, 1700, 1500); } }),
    [](testing::TestParamInfo<FocusMove> const& info) { return info.param.name; });

TEST_F(EndButton, OtherKeysLeaveItRunning)
{
    // A key that END does not handle leaves the program running.
    QTest::keyClick(&end_button(), Qt::Key_A);
    EXPECT_EQ(project.state(), rt::ProgramState::Running);
}

}

namespace {

// What a replayed script does to the model, the frame on the screen shows.
TEST_F(GameWindows, AScriptsMinimizeAndRestoreShowOnTheFrame)
{
    // Minimize and Restore go to the model as script input, not to the frame; the frame must
    // follow once events settle.
    game().program().input(game(), rt::InputEvent::of_kind(rt::InputEvent::Kind::Minimize));
    settle();
    EXPECT_TRUE(game_view().isMinimized());
    game().program().input(game(), rt::InputEvent::of_kind(rt::InputEvent::Kind::Restore));
    settle();
    EXPECT_FALSE(game_view().isMinimized());
    EXPECT_EQ(game().state(), rt::WindowState::Normal);
    EXPECT_EQ(game_view().size(), game_view().model_client_size());
}

}
