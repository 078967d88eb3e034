// The floor for the game's start-up: the least a Qt 6 widget program does
// to put a window of the game's size on the screen. It paints one frame,
// reports it on alienball.frames exactly as the game does, and exits.

#include "FrameWatch.h"

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

// With ALIENBALL_FLOOR_TEXT set it also draws one line of text in the
// game's face, the least a window with counters on it must do before its
// first frame: read the font configuration, load a font, lay out text.
class FloorWindow final : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0xc0, 0xc0, 0xc0));
        if (m_text) {
            QFont font;
            font.setFamilies({ QStringLiteral("Liberation Sans") });
            font.setPixelSize(24);
            painter.setFont(font);
            painter.drawText(520, 470, QStringLiteral("Lives :   5"));
        }
    }

private:
    bool const m_text = qEnvironmentVariableIsSet("ALIENBALL_FLOOR_TEXT");
};

}

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    FloorWindow window;
    window.setAttribute(Qt::WA_OpaquePaintEvent);
    window.resize(659, 489);
    FrameWatch const watch(window, [](FrameWatch::Frame) { QTimer::singleShot(0, qApp, &QApplication::quit); });
    window.show();
    return application.exec();
}
