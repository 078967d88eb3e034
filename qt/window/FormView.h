#pragma once

#include "DisplayList.h"
#include "FramePacer.h"
#include "FrameStateSync.h"
#include "InputEvent.h"
#include "WindowLook.h"
#include "WindowSystem.h"

#include <QImage>
#include <QRegion>
#include <QWidget>

#include <unordered_map>
#include <utility>
#include <vector>

class PictureImages;
class QPushButton;

namespace rt {
class CommandButton;
class Window;
}

// One window of the game on the desktop: paints the window's objects from
// the model, turns the player's mouse, keys and frame operations into the
// window's events, and keeps its frame in step with the model's Width,
// Height and window state (FrameStateSync).
class FormView final : public QWidget, public rt::WindowView {
public:
    // `pictures` are the pictures as every window of the program shows
    // them, decoded or drawn once for them all.
    FormView(rt::Window& window, PictureImages& pictures);

    void show() override;
    void hide() override;
    void frame_changed() override;
    void control_changed(rt::Control const& control) override;

    rt::Window& form() const { return m_window; }
    // The client size the model gives the window in the normal state.
    QSize model_client_size() const;
    QPushButton* button_of(rt::CommandButton const& button) const;
    // What the next frame will repaint.
    QRegion const& pending_repaint() const { return m_dirty; }
    FramePacer& pacer() { return m_pacer; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Hands the program what the player did to this window.
    void give(rt::InputEvent const& event);
    void add_button(rt::CommandButton& button);
    void mark_changed(rt::Control const& control);
    void paint_changes();
    void paint_region(QRegion const& region);

    rt::Window& m_window;
    view::WindowLook const m_look;
    // What the last frame drew, kept for its room.
    view::DisplayList m_display_list;
    std::vector<std::pair<rt::CommandButton const*, QPushButton*>> m_buttons;
    PictureImages& m_pictures;
    // Where each object was last drawn, and what the next frame must repaint.
    std::unordered_map<rt::Control const*, QRect> m_painted_at;
    QRegion m_dirty;
    // A child of this widget, which owns it.
    FrameStateSync* m_frame;
    FramePacer m_pacer;
};
