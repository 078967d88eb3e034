#include "FrameStateSync.h"

#include "Window.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScopedValueRollback>
#include <QWindow>

#include <utility>

FrameStateSync::FrameStateSync(QWidget& widget, rt::Window const& window, std::function<QSize()> model_client_size)
    : QObject(&widget)
    , m_widget(widget)
    , m_window(window)
    , m_model_client_size(std::move(model_client_size))
{
}

void FrameStateSync::watch_window_system()
{
    m_widget.windowHandle()->installEventFilter(this);
}

void FrameStateSync::frame_changed()
{
    if (std::exchange(m_posted, true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_posted = false;
            apply();
        },
        Qt::QueuedConnection);
}

void FrameStateSync::apply()
{
    QScopedValueRollback const applying(m_applying, true);
    if (m_window.state() == rt::WindowState::Normal && (m_widget.windowState() & frame_states)) {
        if (m_widget.isVisible())
            m_widget.showNormal();
        else
            m_widget.setWindowState(m_widget.windowState() & ~frame_states);
    }
    if (m_window.state() == rt::WindowState::Minimized && m_widget.isVisible()
        && !(m_widget.windowState() & Qt::WindowMinimized))
        m_widget.showMinimized();
    if (m_window.state() == rt::WindowState::Maximized)
        return;
    m_resize_waits_for_normal_state = size_waits_for_normal_state();
    if (!m_resize_waits_for_normal_state)
        m_widget.resize(m_model_client_size());
}

// X11 takes a size at once; Wayland only once the compositor has configured
// the window back to normal. The frame's maximize button asks for the state
// before the compositor grants it, and the grant reaches the widget after Qt
// has already acknowledged it: a state asked for counts as one granted.
bool FrameStateSync::size_waits_for_normal_state() const
{
    auto const* handle = m_widget.windowHandle();
    auto const asked = handle ? handle->windowStates() : Qt::WindowStates();
    return ((m_configured_states | asked) & Qt::WindowMaximized)
        && QGuiApplication::platformName().startsWith("wayland");
}

void FrameStateSync::window_system_state_changed(Qt::WindowStates states)
{
    m_configured_states = states;
    if (m_resize_waits_for_normal_state && !size_waits_for_normal_state())
        frame_changed();
}

// The window system tells the window itself each state it configures, also
// one that this program asked for: the widget hears only of changes.
bool FrameStateSync::eventFilter(QObject* watched, QEvent* event)
{
    auto* handle = m_widget.windowHandle();
    if (watched == handle && event->type() == QEvent::WindowStateChange && event->spontaneous())
        window_system_state_changed(handle->windowStates());
    return QObject::eventFilter(watched, event);
}
