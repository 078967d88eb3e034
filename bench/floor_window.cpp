// The floor for the game's start-up: the least a Qt 6 widget program does
// to put a window of the game's size on the screen. It paints one frame,
// reports it with the line the game writes on alienball.frames, and exits.

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace {

// With ALIENBALL_FLOOR_TEXT set it also draws one line of text in the
// game's face, the least a window with counters on it must do before its
// first frame: read the font configuration, load a font, lay out text.
class FloorWindow final : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        paint();
        timespec now {};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::fprintf(stderr, "frame at=%lld\n", (now.tv_sec * 1'000'000'000LL + now.tv_nsec) / 1000);
        QTimer::singleShot(0, qApp, &QApplication::quit);
    }

private:
    void paint()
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

    bool const m_text = qEnvironmentVariableIsSet("ALIENBALL_FLOOR_TEXT");
};

}

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    FloorWindow window;
    window.setAttribute(Qt::WA_OpaquePaintEvent);
    window.resize(659, 489);
    window.show();
    return application.exec();
}
