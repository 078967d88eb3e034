#pragma once

#include "WindowSystem.h"

#include <QPointer>

#include <functional>
#include <vector>

class FormView;
class TickPump;

// The desktop: every window of the program gets a FormView, and the end of
// the program hides them all and makes the event loop return.
class QtWindowSystem final : public rt::WindowSystem {
public:
    std::unique_ptr<rt::WindowView> create_view(rt::Window& window) override;
    void program_ended(rt::Program& program) override;

    // The view of a loaded window; null before the window is loaded.
    FormView* view_of(rt::Window const& window) const;
    void set_tick_pump(TickPump* pump) { m_pump = pump; }
    // Runs one input event on the game: the ticks due before it come first,
    // and the next wake-up is set after it, as the handler may have changed
    // the timers.
    void deliver_input(std::function<void()> const& input);

private:
    TickPump* m_pump = nullptr;
    std::vector<QPointer<FormView>> m_views;
};
