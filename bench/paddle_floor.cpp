// The floor for the paddle's latency: the least a Qt 6 widget program does
// to keep a paddle under the pointer. A window of the game's size with the
// game's paddle (a black oval, 81 x 17 pixels, its top at 432) whose centre
// follows the pointer, repainted at once in mouseMoveEvent: no pacing, no
// timers, nothing else on the screen. bench/latency reads its pixels back.

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace {

class PaddleFloor final : public QWidget {
public:
    PaddleFloor()
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(true);
        resize(659, 489);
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
        QRect const before = paddle().toAlignedRect();
        m_centre = event->position().x();
        repaint(QRegion(before) + paddle().toAlignedRect());
    }

private:
    QRectF paddle() const { return { m_centre - 40.5, 432, 81, 17 }; }

    double m_centre = 336;
};

}

int main(int argc, char** argv)
{
    // The game's own frame transport (see qt/main.cpp), so that the two
    // differ only in when they paint.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication application(argc, argv);
    PaddleFloor window;
    window.show();
    return application.exec();
}
