#include "FormView.h"

#include "ClassicLook.h"
#include "CommandButton.h"
#include "DisplayListPainter.h"
#include "InputCodes.h"
#include "Program.h"
#include "Twips.h"
#include "Window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>

namespace {

QColor const button_face = DisplayListPainter::color_of(view::classic::button_face);
}

FormView::FormView(rt::Window& window, PictureImages& pictures)
    : m_window(window)
    , m_look(window)
    , m_pictures(pictures)
    , m_frame(new FrameStateSync(*this, window, [this] { return model_client_size(); }))
    , m_pacer(
          *this, [&clock = window.program().clock()] { return clock.elapsed_ns(); },
          [&clock = window.program().clock()]() -> std::optional<std::int64_t> {
              // The game's ticks are the ones a paint must not hold up.
              auto const deadline = clock.deadline();
              return deadline ? std::optional(*deadline * rt::Clock::ns_per_ms) : std::nullopt;
          },
          [this] { paint_changes(); })
{
    setWindowTitle(QString::fromStdString(window.design().caption));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    QPalette face = palette();
    face.setColor(QPalette::Window, button_face);
    face.setColor(QPalette::Button, button_face);
    face.setColor(QPalette::ButtonText, Qt::black);
    setPalette(face);
    resize(model_client_size());
    for (auto* control : window.controls()) {
        if (control->kind() == rt::ControlKind::CommandButton)
            add_button(static_cast<rt::CommandButton&>(*control));
        m_painted_at[control] = DisplayListPainter::rect_of(view::WindowLook::repaint_area(*control));
    }
}

void FormView::add_button(rt::CommandButton& button)
{
    auto* push_button = new QPushButton(QString::fromStdString(button.Caption.value()), this);
    if (auto* classic = QStyleFactory::create("Windows")) {
        classic->setParent(push_button);
        push_button->setStyle(classic);
    }
    push_button->setGeometry(
        DisplayListPainter::rect_of(view::WindowLook::rounded(view::WindowLook::pixels_of(button.bounds()))));
    push_button->setFont(DisplayListPainter::font_of(m_window.design().font, logicalDpiY()));
    push_button->setAutoDefault(true);
    push_button->setFocus();
    // The button is the only object of its window that takes the keyboard
    // focus: Tab, Shift+Tab and a click on the window's surface or a label
    // leave it there.
    setFocusPolicy(Qt::NoFocus);
    connect(push_button, &QPushButton::clicked, this, [&button] { button.user_click(); });
    m_buttons.emplace_back(&button, push_button);
}

QSize FormView::model_client_size() const
{
    return DisplayListPainter::rect_of(m_look.client_area()).size();
}

QPushButton* FormView::button_of(rt::CommandButton const& button) const
{
    for (auto const& [control, push_button] : m_buttons)
        if (control == &button)
            return push_button;
    return nullptr;
}

void FormView::show()
{
    QWidget::show();
    m_frame->watch_window_system();
    activateWindow();
}

void FormView::hide()
{
    QWidget::hide();
}

void FormView::frame_changed()
{
    m_frame->frame_changed();
}

void FormView::control_changed(rt::Control const& control)
{
    if (control.kind() == rt::ControlKind::CommandButton) {
        auto const& button = static_cast<rt::CommandButton const&>(control);
        if (auto* push_button = button_of(button))
            push_button->setText(QString::fromStdString(button.Caption.value()));
        return;
    }
    mark_changed(control);
    m_pacer.picture_changed();
}

// A frame repaints only where something changed: the place each changed
// object left and the place it went. The ball's step is a few dozen pixels,
// the window over three hundred thousand.
void FormView::mark_changed(rt::Control const& control)
{
    auto const now = DisplayListPainter::rect_of(view::WindowLook::repaint_area(control));
    auto& before = m_painted_at[&control];
    m_dirty += before;
    m_dirty += now;
    before = now;
}

void FormView::paint_changes()
{
    repaint(std::exchange(m_dirty, QRegion()));
}

// Objects outside the region being repainted are skipped, so a frame that
// only moves the ball lays out no text and draws no saucer.
void FormView::paintEvent(QPaintEvent* event)
{
    auto const& clock = m_window.program().clock();
    auto const from = clock.elapsed_ns();
    paint_region(event->region());
    m_pacer.frame_painted(from, clock.elapsed_ns());
}

void FormView::paint_region(QRegion const& region)
{
    QPainter painter(this);
    DisplayListPainter display(painter, region.boundingRect(), logicalDpiY(), m_pictures);
    m_look.draw_if(display.ratio(), m_display_list, [&region](rt::Control const& control) {
        return region.intersects(DisplayListPainter::rect_of(view::WindowLook::repaint_area(control)));
    });
    display.draw(m_display_list);
}

void FormView::mouseMoveEvent(QMouseEvent* event)
{
    auto const at = event->position();
    give(rt::pointer_moved(buttons_of(event->buttons()), modifiers_of(event->modifiers()), at.x(), at.y()));
    m_pacer.input_handled();
}

// Without key preview a window hears only the keys that no control of it
// has the focus for.
void FormView::keyPressEvent(QKeyEvent* event)
{
    if (!m_window.design().key_preview && focusWidget() && focusWidget() != this)
        return QWidget::keyPressEvent(event);
    auto const key = key_of(event->key(), event->modifiers(), event->nativeVirtualKey());
    give(rt::key_pressed(key, modifiers_of(event->modifiers())));
    m_pacer.input_handled();
}

void FormView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_frame->applying() || !isVisible() || (windowState() & FrameStateSync::frame_states)
        || event->size() == model_client_size())
        return;
    give(rt::client_resized(event->size().width(), event->size().height()));
}

void FormView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || m_frame->applying())
        return;
    auto const state = windowState();
    if (state & Qt::WindowMinimized) {
        give(rt::InputEvent::of_kind(rt::InputEvent::Kind::Minimize));
    } else if (state & Qt::WindowMaximized) {
        auto const available = screen()->availableGeometry().size();
        give(rt::maximized_in(available.width(), available.height()));
    } else {
        give(rt::InputEvent::of_kind(rt::InputEvent::Kind::Restore));
    }
    // The model may already hold the size its resize handler writes, so
    // nothing in it changes and nothing tells the frame, which the window
    // manager may have restored to any size (one dragged while minimized,
    // the one before a maximize): the frame follows the model all the same.
    frame_changed();
}

// The model ends the program, which hides every window; Qt closes nothing.
void FormView::closeEvent(QCloseEvent* event)
{
    event->ignore();
    give(rt::InputEvent::of_kind(rt::InputEvent::Kind::Close));
}

void FormView::give(rt::InputEvent const& event)
{
    m_window.program().input(m_window, event);
}
