#pragma once

#include <QObject>
#include <QSize>
#include <QWidget>

#include <functional>

namespace rt {
class Window;
}

// Keeps a window's frame in step with the model's Width, Height and window
// state (normal, minimized, maximized), and learns which state the window
// system has configured. Wayland makes this careful work: a compositor takes
// a maximized window's size from its own configure, and ends the connection
// of a client that commits another size before the window is configured
// back to normal.
class FrameStateSync final : public QObject {
public:
    // The states in which the frame, not the model, decides the window's size.
    static constexpr Qt::WindowStates frame_states { Qt::WindowMinimized | Qt::WindowMaximized };

    // `model_client_size` is the client size the model gives the window in
    // the normal state.
    FrameStateSync(QWidget& widget, rt::Window const& window, std::function<QSize()> model_client_size);

    // Listens to the window system's configures; called once the widget has
    // its native window, when it is first shown.
    void watch_window_system();
    // The model's frame changed: applied from the event loop, since the model
    // may resize the window from inside one of the widget's own handlers.
    void frame_changed();
    // Whether the frame is being applied now: the widget's own resize and
    // state events then come from this program, not from the player.
    bool applying() const { return m_applying; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply();
    bool size_waits_for_normal_state() const;
    void window_system_state_changed(Qt::WindowStates states);

    QWidget& m_widget;
    rt::Window const& m_window;
    std::function<QSize()> m_model_client_size;
    // A change is posted to the event loop once however often it is told.
    bool m_posted = false;
    bool m_applying = false;
    // The window's state as the window system last configured it, which a
    // request of this program changes only once the window system agrees.
    Qt::WindowStates m_configured_states;
    bool m_resize_waits_for_normal_state = false;
};
