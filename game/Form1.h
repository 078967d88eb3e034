#pragma once

#include "ControlArray.h"
#include "Label.h"
#include "PictureBox.h"
#include "Shape.h"
#include "Timer.h"
#include "Window.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

class Project1;

// The game window: the formation of 28 aliens, the paddle, the ball and the
// counters along the bottom. Its objects are declared in design order, which
// is the order they are created, drawn and, for the timers, tie in.
class Form1 final : public rt::Window {
public:
    Form1(Project1& project, rt::Picture alien_picture);

    // The names the window and its objects were designed with, by kind in
    // design order: the objects below are made with them, and scripts,
    // recordings and dumps name the objects so, without building a game.
    static constexpr std::string_view design_name = "Form1";
    static constexpr std::array<std::string_view, 6> timer_names { "AliensRight", "AliensLeft", "tmrDown", "tmrUp",
        "tmrRight", "tmrLeft" };
    static constexpr std::array<std::string_view, 5> label_names { "Kill", "wave", "TheDead", "Label1", "Lives" };
    static constexpr std::array<std::string_view, 2> shape_names { "Padle", "Ball" };
    static constexpr rt::Integer alien_count = 28;
    // The aliens are one control array, `Alien(0)` to `Alien(27)`.
    static constexpr std::string_view alien_array_name = "Alien";
    static std::string alien_name(rt::Integer index)
    {
        return std::string(alien_array_name) + "(" + std::to_string(index) + ")";
    }

    struct Place {
        float left;
        float top;
    };
    // Where each alien stands when a wave begins: five rows, 720 twips apart,
    // of six and five aliens, the short rows over the gaps of the long ones.
    static constexpr std::array<Place, alien_count> alien_start { {
        { 360, 360 },
        { 1800, 360 },
        { 3240, 360 },
        { 4680, 360 },
        { 6120, 360 },
        { 7560, 360 },
        { 1080, 1080 },
        { 2520, 1080 },
        { 3960, 1080 },
        { 5400, 1080 },
        { 6840, 1080 },
        { 360, 1800 },
        { 1800, 1800 },
        { 3240, 1800 },
        { 4680, 1800 },
        { 6120, 1800 },
        { 7560, 1800 },
        { 1080, 2520 },
        { 2520, 2520 },
        { 3960, 2520 },
        { 5400, 2520 },
        { 6840, 2520 },
        { 360, 3240 },
        { 1800, 3240 },
        { 3240, 3240 },
        { 4680, 3240 },
        { 6120, 3240 },
        { 7560, 3240 },
    } };
    static constexpr float alien_size = 495;

    rt::Timer AliensRight;
    rt::Timer AliensLeft;
    rt::ControlArray<rt::PictureBox> Alien;
    rt::Timer tmrDown;
    rt::Timer tmrUp;
    rt::Timer tmrRight;
    rt::Timer tmrLeft;
    rt::Label Kill;
    rt::Label wave;
    rt::Label TheDead;
    rt::Label Label1;
    rt::Label Lives;
    rt::Shape Padle;
    rt::Shape Ball;

private:
    enum class Travel { Left, Right, Up, Down };

    void on_resize() override;
    void on_mouse_move(rt::Integer Button, rt::Integer Shift, float X, float Y) override;
    void on_key_down(rt::Integer KeyCode, rt::Integer Shift) override;

    // The formation.
    void on_AliensLeft_tick();
    void on_AliensRight_tick();
    void lift_formation_if_too_low(rt::Integer index);
    void drop_formation();

    // The ball.
    void on_tmrLeft_tick();
    void on_tmrRight_tick();
    void on_tmrUp_tick();
    void on_tmrDown_tick();
    void turn_right();
    void turn_left();
    void turn_downward();
    void turn_upward();
    void bounce_off_paddle();
    void hit_aliens(Travel travel);
    bool ball_meets(rt::PictureBox const& A, Travel travel) const;
    void destroy(rt::PictureBox& A, Travel travel);

    // The player and the course of the game.
    void place_paddle(float X);
    void speed_up(rt::Integer Button);
    void slow_down(rt::Integer Button);
    void end_game_if_no_lives_left();
    void start_next_wave_if_cleared();

    Project1& m_project;
};
