#include "FormView.h"

#include "ClassicLook.h"
#include "CommandButton.h"
#include "InputCodes.h"
#include "Label.h"
#include "PictureBox.h"
#include "Program.h"
#include "Shape.h"
#include "Twips.h"
#include "Window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QWindow>

namespace {

QColor qt_color(rt::Color const& color)
{
    return { color.red, color.green, color.blue };
}

QColor const button_face = qt_color(rt::classic::button_face);
QColor const shadow = qt_color(rt::classic::shadow);
QColor const dark_shadow = qt_color(rt::classic::dark_shadow);
QColor const highlight = qt_color(rt::classic::highlight);
QColor const light = qt_color(rt::classic::light);
constexpr double edge = rt::classic::edge_width;

Qt::WindowStates const frame_states = Qt::WindowMinimized | Qt::WindowMaximized;

QRectF pixels(rt::Bounds const& twips)
{
    return { rt::pixels_of_twips(twips.left), rt::pixels_of_twips(twips.top), rt::pixels_of_twips(twips.width),
        rt::pixels_of_twips(twips.height) };
}

QRectF pixels(rt::SceneObject const& object)
{
    return pixels(rt::Bounds { object.Left.value(), object.Top.value(), object.Width, object.Height });
}

// The design's face is not on Linux; Liberation Sans has its metrics. The
// families are tried in order by the font matcher, which spares start-up a
// walk through every installed font.
QStringList families_of(std::string const& face)
{
    if (face != "MS Sans Serif")
        return { QString::fromStdString(face) };
    return { QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans") };
}

QFont qt_font(rt::Font const& font, QWidget const& widget)
{
    QFont result;
    result.setFamilies(families_of(font.face));
    result.setPointSizeF(font.points * 96.0 / widget.logicalDpiY());
    result.setWeight(QFont::Weight(font.weight));
    result.setStyleStrategy(QFont::PreferAntialias);
    return result;
}

void fill_edge(QPainter& painter, QRectF const& box, QColor const& top_left, QColor const& bottom_right)
{
    painter.fillRect(QRectF(box.left(), box.top(), box.width(), edge), top_left);
    painter.fillRect(QRectF(box.left(), box.top(), edge, box.height()), top_left);
    painter.fillRect(QRectF(box.left(), box.bottom() - edge, box.width(), edge), bottom_right);
    painter.fillRect(QRectF(box.right() - edge, box.top(), edge, box.height()), bottom_right);
}

}

FormView::FormView(rt::Window& window)
    : m_window(window)
    , m_pacer(*this, [&clock = window.program().clock()] { return clock.elapsed_ns(); },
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
        m_painted_at[control] = area_of(*control);
    }
}

void FormView::add_button(rt::CommandButton& button)
{
    auto* push_button = new QPushButton(QString::fromStdString(button.Caption.value()), this);
    if (auto* classic = QStyleFactory::create("Windows")) {
        classic->setParent(push_button);
        push_button->setStyle(classic);
    }
    push_button->setGeometry(pixels(button.bounds()).toRect());
    push_button->setFont(qt_font(m_window.design().font, *this));
    push_button->setAutoDefault(true);
    push_button->setFocus();
    // The button is the only object of its window that takes the keyboard
    // focus: Tab, Shift+Tab and a click on the window's surface or a label
    // leave it there.
    setFocusPolicy(Qt::NoFocus);
    connect(push_button, &QPushButton::clicked, this,
        [&button] { button.user_click(); });
    m_buttons.emplace_back(&button, push_button);
}

QSize FormView::model_client_size() const
{
    return { qRound(rt::pixels_of_twips(m_window.normal_width() - rt::Window::frame_width)),
        qRound(rt::pixels_of_twips(m_window.normal_height() - rt::Window::frame_height)) };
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
    windowHandle()->installEventFilter(this);
    activateWindow();
}

void FormView::hide()
{
    QWidget::hide();
}

// Applied from the event loop: the model may resize the window from inside
// one of this widget's own event handlers.
void FormView::frame_changed()
{
    if (std::exchange(m_frame_pending, true))
        return;
    QMetaObject::invokeMethod(
        this, [this] {
            m_frame_pending = false;
            apply_frame();
        },
        Qt::QueuedConnection);
}

void FormView::apply_frame()
{
    QScopedValueRollback const applying(m_applying_frame, true);
    if (m_window.state() == rt::WindowState::Normal && (windowState() & frame_states)) {
        if (isVisible())
            showNormal();
        else
            setWindowState(windowState() & ~frame_states);
    }
    if (m_window.state() == rt::WindowState::Minimized && isVisible() && !(windowState() & Qt::WindowMinimized))
        showMinimized();
    if (m_window.state() == rt::WindowState::Maximized)
        return;
    m_resize_waits_for_normal_state = size_waits_for_normal_state();
    if (!m_resize_waits_for_normal_state)
        resize(model_client_size());
}

// A Wayland compositor takes a maximized window's size from its own
// configure, and ends the connection of a client that commits another size
// before it has configured the window back to normal. X11 takes the size
// at once. The frame's maximize button asks for the state before the
// compositor grants it, and the grant reaches this widget after Qt has
// already acknowledged it: a state asked for counts as one granted.
bool FormView::size_waits_for_normal_state() const
{
    auto const asked = windowHandle() ? windowHandle()->windowStates() : Qt::WindowStates();
    return ((m_configured_states | asked) & Qt::WindowMaximized)
        && QGuiApplication::platformName().startsWith("wayland");
}

void FormView::window_system_state_changed(Qt::WindowStates states)
{
    m_configured_states = states;
    if (m_resize_waits_for_normal_state && !size_waits_for_normal_state())
        frame_changed();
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
    auto const now = area_of(control);
    auto& before = m_painted_at[&control];
    m_dirty += before;
    m_dirty += now;
    before = now;
}

QRect FormView::area_of(rt::Control const& control)
{
    QRectF area;
    if (control.kind() == rt::ControlKind::Label)
        area = pixels(static_cast<rt::Label const&>(control).bounds());
    else if (control.kind() == rt::ControlKind::Shape || control.kind() == rt::ControlKind::PictureBox)
        area = pixels(static_cast<rt::SceneObject const&>(control));
    else
        return {};
    // A pixel more on each side for antialiased edges.
    return area.toAlignedRect().adjusted(-1, -1, 1, 1);
}

void FormView::paint_changes()
{
    repaint(std::exchange(m_dirty, QRegion()));
}

// Labels and shapes are drawn on the window's surface in design order;
// picture boxes are windows of their own, above all of them.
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
    painter.fillRect(region.boundingRect(), button_face);
    auto const in_region = [&region](rt::Control const& control) { return region.intersects(area_of(control)); };
    for (auto const* control : m_window.controls()) {
        if (!in_region(*control))
            continue;
        if (control->kind() == rt::ControlKind::Label)
            paint_label(painter, static_cast<rt::Label const&>(*control));
        else if (control->kind() == rt::ControlKind::Shape)
            paint_shape(painter, static_cast<rt::Shape const&>(*control));
    }
    for (auto const* control : m_window.controls())
        if (control->kind() == rt::ControlKind::PictureBox && in_region(*control))
            paint_picture_box(painter, static_cast<rt::PictureBox const&>(*control));
}

void FormView::paint_label(QPainter& painter, rt::Label const& label) const
{
    QRectF const box = pixels(label.bounds());
    painter.save();
    painter.setClipRect(box);
    painter.fillRect(box, button_face);
    painter.setPen(Qt::black);
    painter.setFont(font_of(label));
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, QString::fromStdString(label.Caption.value()));
    painter.restore();
}

QFont FormView::font_of(rt::Label const& label) const
{
    return qt_font(label.font().value_or(m_window.design().font), *this);
}

void FormView::paint_shape(QPainter& painter, rt::Shape const& shape) const
{
    auto const& look = shape.look();
    QRectF box = pixels(shape);
    if (look.form == rt::ShapeForm::Circle) {
        double const diameter = std::min(box.width(), box.height());
        box = QRectF(box.center().x() - diameter / 2, box.center().y() - diameter / 2, diameter, diameter);
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(qt_color(look.fill));
    if (look.outline == rt::Outline::Thin) {
        painter.setPen(QPen(Qt::black, 1));
        box.adjust(0.5, 0.5, -0.5, -0.5);
    } else {
        painter.setPen(Qt::NoPen);
    }
    painter.drawEllipse(box);
    painter.restore();
}

void FormView::paint_picture_box(QPainter& painter, rt::PictureBox const& box)
{
    if (box.Visible != rt::True)
        return;
    QRectF const outer = pixels(box);
    fill_edge(painter, outer, shadow, highlight);
    QRectF const inner_edge = outer.adjusted(edge, edge, -edge, -edge);
    fill_edge(painter, inner_edge, dark_shadow, light);
    QRectF const inside = inner_edge.adjusted(edge, edge, -edge, -edge);
    painter.fillRect(inside, button_face);
    if (!box.picture().jpeg.empty()) {
        painter.save();
        painter.setClipRect(inside);
        draw_crisp(painter, inside.topLeft(), box.picture());
        painter.restore();
    }
}

// The picture is drawn one device pixel for one of its own pixels, from a
// whole device pixel: at a ratio of 1 the JPEG the game carries, at any
// other the saucer drawn at that many pixels, so it fills its box at 1.25 or
// 1.5 as at 1 and stays crisp. Scaling the 30 pixels by the ratio would
// smear the saucer or give it columns of uneven width.
void FormView::draw_crisp(QPainter& painter, QPointF at, rt::Picture const& picture)
{
    // The painter's scale to device pixels is the screen's ratio, also when
    // the window is rendered into an image of another ratio.
    QTransform const to_device = painter.deviceTransform();
    QImage const& image = m_pictures.at_ratio(picture, to_device.m11());
    QPointF const device_at = to_device.map(at);
    painter.setWorldTransform(to_device.inverted(), true);
    painter.drawImage(QPointF(std::round(device_at.x()), std::round(device_at.y())), image);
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
    if (m_applying_frame || !isVisible() || (windowState() & frame_states) || event->size() == model_client_size())
        return;
    give(rt::client_resized(event->size().width(), event->size().height()));
}

void FormView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || m_applying_frame)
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

// The window system tells the window itself each state it configures, also
// one that this program asked for: the widget hears only of changes.
bool FormView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle() && event->type() == QEvent::WindowStateChange && event->spontaneous())
        window_system_state_changed(windowHandle()->windowStates());
    return QWidget::eventFilter(watched, event);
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
