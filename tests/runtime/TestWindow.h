/*
 * Test doubles for the runtime: ProgramOn builds an rt::Program over a clock of the test's choice
 * and a headless window system, and TestWindow is an rt::Window whose load, resize and mouse-move
 * handlers call whatever function a test sets. TestWindow's timers record each tick. add_timer
 * creates a timer owned by the window and returns it, so a test can enable it or change its
 * interval later.
 */
#pragma once

#include "Program.h"
#include "Timer.h"
#include "VirtualClock.h"
#include "Window.h"
#include "WindowSystem.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A program with one window whose handlers record what happened, for testing
// the runtime's rules without the game.
struct Tick {
    std::string timer;
    // Program time from now() at the moment the handler ran.
    rt::Milliseconds at = 0;
    bool operator==(Tick const&) const = default;
};

// The clock comes first, so that it exists before the program takes it.
template<typename ClockKind>
struct WithClock {
    ClockKind clock;
};

template<typename ClockKind>
class ProgramOn : public WithClock<ClockKind>, public rt::Program {
public:
    ProgramOn()
        : rt::Program(m_headless, WithClock<ClockKind>::clock)
    {
    }
    using rt::Program::start;
    using WithClock<ClockKind>::clock;

private:
    // One headless window system per clock kind, shared by every ProgramOn of that kind; being
    // static, it exists before any base constructor runs.
    static inline rt::HeadlessWindowSystem m_headless;
};

using TestProgram = ProgramOn<rt::VirtualClock>;

class TestWindow : public rt::Window {
public:
    explicit TestWindow(rt::Program& program, rt::WindowDesign design = { "Test", 9885, 7335, false, {} })
        : rt::Window(program, "TestWindow", std::move(design))
    {
    }

    rt::Timer& add_timer(std::string name, rt::TimerDesign design)
    {
        // The handler captures the name by value, since the parameter is gone by the time the
        // timer ticks; it records the tick before calling on_tick, so on_tick finds its own tick
        // in ticks.
        auto* timer = new rt::Timer(*this, name, design, [this, name] {
            ticks.push_back({ name, program().now() });
            if (on_tick)
                on_tick(name);
        });
        // The window owns the timer, so the reference returned stays valid as long as the window
        // lives.
        m_timers.emplace_back(timer);
        return *timer;
    }

    std::vector<Tick> ticks;
    std::function<void(std::string const&)> on_tick;
    std::function<void()> on_load_handler;
    std::function<void()> on_resize_handler;
    std::function<void(rt::Integer, rt::Integer, float, float)> on_mouse_move_handler;

private:
    // An empty handler leaves the event with no effect.
    void on_load() override
    {
        if (on_load_handler)
            on_load_handler();
    }
    void on_resize() override
    {
        if (on_resize_handler)
            on_resize_handler();
    }
    void on_mouse_move(rt::Integer button, rt::Integer shift, float x, float y) override
    {
        if (on_mouse_move_handler)
            on_mouse_move_handler(button, shift, x, y);
    }

    std::vector<std::unique_ptr<rt::Timer>> m_timers;
};
