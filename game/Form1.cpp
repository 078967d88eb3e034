#include "Form1.h"

#include "Form2.h"
#include "Numbers.h"
#include "Program.h"
#include "Project1.h"
#include "WindowFonts.h"

#include <cmath>

using rt::False;
using rt::Integer;
using rt::number;
using rt::single;
using rt::True;

namespace {

rt::WindowDesign const window_design {
    .caption = "Form1",
    .client_width = 9885,
    .client_height = 7335,
    .key_preview = true,
    .font = fonts::window,
};

constexpr Integer first_alien = 0;
constexpr Integer last_alien = Form1::alien_count - 1;

// An object's name as the runtime keeps it.
std::string named(std::string_view name)
{
    return std::string(name);
}

constexpr Integer keypad_4 = 100;
constexpr Integer keypad_6 = 102;
constexpr Integer left_button = 1;
constexpr Integer right_button = 2;

}

Form1::Form1(Project1& project, rt::Picture alien_picture)
    : rt::Window(project, named(design_name), window_design)
    , AliensRight(
          *this, named(timer_names[0]), { .enabled = false, .interval = 200 }, [this] { on_AliensRight_tick(); })
    , AliensLeft(*this, named(timer_names[1]), { .enabled = true, .interval = 200 }, [this] { on_AliensLeft_tick(); })
    , Alien(alien_count, last_alien,
          [&](Integer index) {
              auto const start = alien_start[static_cast<std::size_t>(index)];
              return std::make_unique<rt::PictureBox>(*this, alien_name(index),
                  rt::Bounds { start.left, start.top, alien_size, alien_size }, alien_picture);
          })
    , tmrDown(*this, named(timer_names[2]), { .enabled = true, .interval = 11 }, [this] { on_tmrDown_tick(); })
    , tmrUp(*this, named(timer_names[3]), { .enabled = false, .interval = 11 }, [this] { on_tmrUp_tick(); })
    , tmrRight(*this, named(timer_names[4]), { .enabled = false, .interval = 11 }, [this] { on_tmrRight_tick(); })
    , tmrLeft(*this, named(timer_names[5]), { .enabled = true, .interval = 11 }, [this] { on_tmrLeft_tick(); })
    , Kill(*this, named(label_names[0]), { { 1560, 6840, 1935, 375 }, "0", {} })
    , wave(*this, named(label_names[1]), { { 3720, 6840, 1935, 375 }, "1", {} })
    , TheDead(*this, named(label_names[2]), { { 5880, 6840, 1575, 375 }, "0", {} })
    , Label1(*this, named(label_names[3]), { { 7800, 6840, 1215, 375 }, "Lives :", fonts::large })
    , Lives(*this, named(label_names[4]), { { 9120, 6840, 615, 375 }, "5", fonts::large })
    , Padle(*this, named(shape_names[0]), { 5040, 6480, 1215, 255 },
          { rt::ShapeForm::Oval, { 0, 0, 0 }, rt::Outline::Thin })
    , Ball(*this, named(shape_names[1]), { 5760, 6000, 250, 250 },
          { rt::ShapeForm::Circle, { 128, 128, 128 }, rt::Outline::None })
    , m_project(project)
{
}

// The window keeps one outer size whatever the player does to its frame.
// Each write that changes the size raises this event again inside it; the
// write that finds its value in place raises none, which ends the nesting.
void Form1::on_resize()
{
    m_project.form1().Width = 10005;
    m_project.form1().Height = 7845;
}

// ---- The formation -------------------------------------------------------

// The timer's name is the side the formation marches away from: its tick
// moves every alien to the right.
void Form1::on_AliensLeft_tick()
{
    for (Integer i = first_alien; i <= last_alien; ++i) {
        lift_formation_if_too_low(i);
        if (Alien(i).Visible == True && single(2 * Alien(i).Width + Alien(i).Left) > m_project.form1().Width) {
            drop_formation();
            AliensLeft.Enabled = False;
            AliensRight.Enabled = True;
        }
        Alien(i).Left = Alien(i).Left + 100;
    }
}

void Form1::on_AliensRight_tick()
{
    for (Integer i = first_alien; i <= last_alien; ++i) {
        lift_formation_if_too_low(i);
        if (Alien(i).Visible == True && single(Alien(i).Left - Alien(i).Width) < 0) {
            drop_formation();
            AliensLeft.Enabled = True;
            AliensRight.Enabled = False;
        }
        Alien(i).Left = Alien(i).Left - 100;
    }
}

// Hidden aliens count too: a destroyed alien still marches with the others.
void Form1::lift_formation_if_too_low(Integer index)
{
    if (Alien(index).Top > 6000) {
        for (Integer j = first_alien; j <= last_alien; ++j)
            Alien(j).Top = Alien(j).Top - m_project.form1().Width / 2;
    }
}

void Form1::drop_formation()
{
    for (Integer j = first_alien; j <= last_alien; ++j)
        Alien(j).Top = Alien(j).Height / 2 + Alien(j).Top;
}

// ---- The ball --------------------------------------------------------------
// Each tick moves the ball 100 twips on its own axis, tests the wall on that
// side and ends with the alien pass; no step cuts a tick short. The right
// wall and the bottom edge are the window's outer size, so the ball passes
// out of sight there before it turns.

void Form1::on_tmrLeft_tick()
{
    Ball.Left = Ball.Left - 100;
    if (Ball.Left < 0)
        turn_right();
    hit_aliens(Travel::Left);
}

void Form1::on_tmrRight_tick()
{
    Ball.Left = Ball.Left + 100;
    if (single(Ball.Left + Ball.Width / 2) > m_project.form1().Width)
        turn_left();
    hit_aliens(Travel::Right);
}

void Form1::on_tmrUp_tick()
{
    Ball.Top = Ball.Top - 100;
    if (Ball.Top < 0)
        turn_downward();
    hit_aliens(Travel::Up);
}

void Form1::on_tmrDown_tick()
{
    Ball.Top = Ball.Top + 100;
    if (single(Ball.Top + Ball.Height) > m_project.form1().Height) {
        turn_upward();
        Lives.Caption = number(Lives.Caption) - 1;
    }
    bounce_off_paddle();
    hit_aliens(Travel::Down);
}

// A turn sets both timers of a pair, so turning the same way twice in one
// tick (a wall and an alien, or two aliens) is the same as turning once.
void Form1::turn_right()
{
    tmrLeft.Enabled = False;
    tmrRight.Enabled = True;
}

void Form1::turn_left()
{
    tmrLeft.Enabled = True;
    tmrRight.Enabled = False;
}

void Form1::turn_downward()
{
    tmrUp.Enabled = False;
    tmrDown.Enabled = True;
}

void Form1::turn_upward()
{
    tmrUp.Enabled = True;
    tmrDown.Enabled = False;
}

// A band one ball deep along the paddle's top edge. At the left end the
// ball's centre must be over the paddle; at the right end its left edge is
// enough.
void Form1::bounce_off_paddle()
{
    auto const& B = Ball;
    auto const& P = Padle;
    if (single(B.Top + B.Height) > P.Top && B.Top < P.Top && single(B.Left + B.Width / 2) > P.Left
        && single(P.Left + P.Width) > B.Left)
        turn_upward();
}

// The ball does not move during a pass, so every alien is tested against the
// same position, in index order, and every one that meets it is destroyed.
void Form1::hit_aliens(Travel travel)
{
    for (Integer index = first_alien; index <= last_alien; ++index) {
        auto& A = Alien(index);
        if (A.Visible == True && ball_meets(A, travel))
            destroy(A, travel);
    }
}

// Each direction looks for the ball in a band along the side of the alien it
// meets when travelling that way. The bands are not mirror images of each
// other (the right band is half a ball wider than the left, the vertical
// ones two balls deep), and aliens are square, so their Width serves as
// their height.
bool Form1::ball_meets(rt::PictureBox const& A, Travel travel) const
{
    auto const& B = Ball;
    switch (travel) {
    case Travel::Left:
        return single(A.Left + A.Width - B.Width) < B.Left && single(A.Left + A.Width) > B.Left
            && single(B.Top + B.Width / 2) > A.Top && single(A.Top + A.Width) > B.Top;
    case Travel::Right:
        return single(B.Left + B.Width / 2) > A.Left && single(A.Left + B.Width) > B.Left
            && single(B.Top + B.Width / 2) > A.Top && single(A.Top + A.Width) > B.Top;
    case Travel::Up:
        return single(A.Top + A.Width - 2 * B.Height) < B.Top && single(A.Top + A.Width) > B.Top
            && single(B.Left + B.Width / 2) > A.Left && single(A.Left + A.Width) > B.Left;
    case Travel::Down:
        return single(B.Top + B.Height) > A.Top && single(A.Top + 2 * B.Height) > single(B.Top + B.Height)
            && single(B.Left + B.Width / 2) > A.Left && single(A.Left + A.Width) > B.Left;
    }
    return false;
}

// A destroyed alien is hidden and moved 3000 twips up, never removed; the
// next wave puts it back in its place.
void Form1::destroy(rt::PictureBox& A, Travel travel)
{
    A.Visible = False;
    A.Top = A.Top - 3000;
    switch (travel) {
    case Travel::Left:
        turn_right();
        break;
    case Travel::Right:
        turn_left();
        break;
    case Travel::Up:
        turn_downward();
        break;
    case Travel::Down:
        turn_upward();
        break;
    }
    TheDead.Caption = number(TheDead.Caption) + 1;
    Kill.Caption = number(Kill.Caption) + 1;
}

// ---- The player ----------------------------------------------------------

// Every step runs whatever the ones before it found: a life lost or a wave
// cleared in a tick takes effect at the next movement of the mouse.
void Form1::on_mouse_move(Integer Button, Integer /*Shift*/, float X, float /*Y*/)
{
    place_paddle(X);
    speed_up(Button);
    slow_down(Button);
    end_game_if_no_lives_left();
    start_next_wave_if_cleared();
}

// The paddle's centre follows the pointer, unclamped.
void Form1::place_paddle(float X)
{
    Padle.Left = std::floor(X) - Padle.Width / 2;
}

// Only tmrLeft's interval is tested, once, and all four change together, so
// the ball keeps its speed through every turn.
void Form1::speed_up(Integer Button)
{
    if (tmrLeft.Interval > 1 && Button == left_button) {
        for (auto* timer : { &tmrLeft, &tmrRight, &tmrUp, &tmrDown })
            timer->Interval = timer->Interval - 5;
    }
}

void Form1::slow_down(Integer Button)
{
    if (Button == right_button) {
        for (auto* timer : { &tmrLeft, &tmrRight, &tmrUp, &tmrDown })
            timer->Interval = timer->Interval + 5;
    }
}

// With 0 lives the game goes on. The game window is only hidden, so its
// timers keep running behind the game-over window.
void Form1::end_game_if_no_lives_left()
{
    if (number(Lives.Caption) < 0) {
        m_project.form1().Hide();
        m_project.form2().Show();
    }
}

void Form1::start_next_wave_if_cleared()
{
    if (number(TheDead.Caption) > 27) {
        for (Integer i = first_alien; i <= last_alien; ++i)
            Alien(i).Left = alien_start[static_cast<std::size_t>(i)].left;
        for (Integer i = first_alien; i <= last_alien; ++i)
            Alien(i).Top = alien_start[static_cast<std::size_t>(i)].top;
        for (Integer i = first_alien; i <= last_alien; ++i)
            Alien(i).Visible = True;
        TheDead.Caption = "0";
        wave.Caption = number(wave.Caption) + 1;
        Lives.Caption = number(Lives.Caption) + 1;
    }
}

// Both guards test the paddle where it stands before the step, so a step can
// carry it past the edge it guards; the right guard is the window's outer
// width.
void Form1::on_key_down(Integer KeyCode, Integer /*Shift*/)
{
    if (KeyCode == keypad_4 && Padle.Left > 0)
        Padle.Left = Padle.Left - Padle.Width / 2;
    if (KeyCode == keypad_6 && single(Padle.Width + Padle.Left) < m_project.form1().Width)
        Padle.Left = Padle.Left + Padle.Width / 2;
}
