// The floor for the paddle's latency: the least a Qt 6 widget program does
// to keep a paddle under the pointer. A window of the game's size with the
// game's paddle (a black oval, 81 x 17 pixels, its top at 432) whose centre
// follows the pointer, repainted at once in mouseMoveEvent: no pacing, no
// timers, nothing else on the screen. bench/latency reads its pixels back.
//
// With --on-update-request it paints the paddle only when the window system
// asks for the next frame (QWindow::requestUpdate; on Wayland the
// compositor's frame callback), the pacing a compositor offers instead of a
// timer.

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <QWindow>

#include <cstring>
#include <utility>

namespace {

class PaddleFloor final : public QWidget {
public:
    PaddleFloor()
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(true);
        // Fixed, as the game's window is: a compositor's shell may otherwise
        // give it another size.
        setFixedSize(659, 489);
    }

    // Call once the window is shown.
    void paint_on_update_requests()
    {
        m_on_update_request = true;
        windowHandle()->installEventFilter(this);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.fillRect(event->rect(), QColor(0xc0, 0xc0, 0xc0));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::black);
        painter.drawEllipse(paddle().adjusted(0.5, 0.5, -0.5, -0.5));
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        m_changed += paddle().toAlignedRect();
        m_centre = event->position().x();
        m_changed += paddle().toAlignedRect();
        if (m_on_update_request)
            windowHandle()->requestUpdate();
        else
            repaint(std::exchange(m_changed, QRegion()));
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::UpdateRequest && !m_changed.isEmpty())
            repaint(std::exchange(m_changed, QRegion()));
        return QWidget::eventFilter(watched, event);
    }

private:
    QRectF paddle() const { return { m_centre - 40.5, 432, 81, 17 }; }

    double m_centre = 336;
    QRegion m_changed;
    bool m_on_update_request = false;
};

}

int main(int argc, char** argv)
{
    // The game's own frame transport (see qt/shell/DesktopProcess.cpp), so that the two
    // differ only in when they paint.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication application(argc, argv);
    PaddleFloor window;
    window.show();
    if (argc > 1 && std::strcmp(argv[1], "--on-update-request") == 0)
        window.paint_on_update_requests();
    return application.exec();
}
