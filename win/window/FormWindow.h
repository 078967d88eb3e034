#pragma once

#include "DisplayList.h"
#include "InputEvent.h"
#include "WinFramePacer.h"
#include "WindowLook.h"
#include "WindowSystem.h"

#include <windows.h>

#include <unordered_map>
#include <utility>
#include <vector>

namespace rt {
class CommandButton;
class Window;
}
class WinWindowSystem;

// One window of the game on Windows: a top-level window whose client area
// is the design's size at the screen's scale. It paints the window's
// objects from the model with GDI at the display's pace (WinFramePacer),
// turns the player's mouse, keys and frame operations into the window's
// events, and keeps its frame in step with the model's Width, Height and
// window state.
class FormWindow final : public rt::WindowView {
public:
    FormWindow(rt::Window& window, WinWindowSystem& system);
    ~FormWindow() override;
    FormWindow(FormWindow const&) = delete;
    FormWindow& operator=(FormWindow const&) = delete;

    void show() override;
    void hide() override;
    void frame_changed() override;
    void control_changed(rt::Control const& control) override;

    rt::Window& form() const { return m_window; }
    HWND handle() const { return m_handle; }
    // The device pixels a logical pixel takes on the window's screen.
    double ratio() const { return m_ratio; }
    // The client size the model gives the window in the normal state, in
    // device pixels.
    SIZE model_client_size() const;

private:
    static HWND create_window(rt::Window const& window);
    static LRESULT CALLBACK procedure(HWND handle, UINT message, WPARAM w, LPARAM l);
    static LRESULT CALLBACK button_procedure(HWND handle, UINT message, WPARAM w, LPARAM l);
    LRESULT handle_message(UINT message, WPARAM w, LPARAM l);

    // Hands the program what the player did to this window.
    void give(rt::InputEvent const& event);
    void add_button(rt::CommandButton& button);
    void place_buttons();
    void apply_frame();
    void resize_client(SIZE size);
    void centre_on_screen();
    void mark_changed(rt::Control const& control);
    RECT device_rect(view::PixelRect const& logical) const;
    void paint_changes();
    void paint();
    void size_changed(WPARAM kind, int width, int height);
    void mouse_moved(WPARAM buttons, LPARAM at);
    void key_pressed(WPARAM virtual_key);
    void dpi_changed(int dpi, RECT const& suggested);

    rt::Window& m_window;
    WinWindowSystem& m_system;
    view::WindowLook const m_look;
    view::DisplayList m_display_list;
    HWND m_handle;
    // What changed since the last frame, in device pixels: handed to
    // Windows to repaint when the pacer says a frame is due.
    HRGN m_unpainted = CreateRectRgn(0, 0, 0, 0);
    WinFramePacer m_pacer;
    double m_ratio = 1;
    struct Button {
        rt::CommandButton* control;
        HWND handle;
        WNDPROC procedure;
    };
    std::vector<Button> m_buttons;
    HFONT m_button_font = nullptr;
    // Where each object was last drawn, in logical pixels.
    std::unordered_map<rt::Control const*, view::PixelRect> m_painted_at;
    bool m_ever_shown = false;
    bool m_frame_pending = false;
    bool m_applying_frame = false;
    // The frame's state as the player last left it: a restore after a
    // minimize or maximize is told to the game.
    enum class FrameState { Normal, Minimized, Maximized };
    FrameState m_frame_state = FrameState::Normal;
};
