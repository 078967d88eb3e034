#pragma once

#include "FrameTimer.h"
#include "WinPictures.h"
#include "WindowSystem.h"

#include <functional>
#include <vector>

class FormWindow;

// Windows as the program's display: a top-level window for each of the
// game's windows, their frame timer, the message loop ended when the
// program ends.
class WinWindowSystem final : public rt::WindowSystem {
public:
    std::unique_ptr<rt::WindowView> create_view(rt::Window& window) override;
    // Hides every window and ends the message loop.
    void program_ended(rt::Program& program) override;

    FormWindow* view_of(rt::Window const& window) const;
    // What the event loop waits on for the windows' frames.
    FrameTimer& frame_timer() { return m_frame_timer; }
    // The pictures every window shows, each decoded or drawn once.
    WinPictures& pictures() { return m_pictures; }
    // What the player's logout asks of the game (WM_ENDSESSION): it ends
    // before the session does.
    void on_session_end(std::function<void()> end) { m_session_end = std::move(end); }
    void session_ending() const
    {
        if (m_session_end)
            m_session_end();
    }
    // What a window calls after each frame it painted: the frame log.
    void on_frame(std::function<void(FormWindow const&)> painted) { m_frame = std::move(painted); }
    void frame_painted(FormWindow const& view) const
    {
        if (m_frame)
            m_frame(view);
    }

private:
    FrameTimer m_frame_timer;
    WinPictures m_pictures;
    // The windows own their views; the program and its windows are gone
    // before the window system is.
    std::vector<FormWindow*> m_views;
    std::function<void()> m_session_end;
    std::function<void(FormWindow const&)> m_frame;
};
