#include "GameWindows.h"
#include "TestNames.h"

#include "AlienPicture.h"
#include "JpegImage.h"
#include "SaucerDrawing.h"

#include <QPushButton>

#include <cmath>

namespace {

QColor const window_face { 0xc0, 0xc0, 0xc0 };
// A picture box's sunken edge, in pixels, before its picture starts.
constexpr double picture_edge = 2;

// The window as a player sees it on a screen of one device pixel ratio.
class Rendered {
public:
    Rendered(FormView& view, double ratio)
        : m_ratio(ratio)
        , m_image(QSize(int(std::ceil(view.width() * ratio)), int(std::ceil(view.height() * ratio))), QImage::Format_RGB32)
    {
        m_image.setDevicePixelRatio(ratio);
        m_image.fill(Qt::magenta);
        view.render(&m_image);
        if (qEnvironmentVariableIsSet("ALIENBALL_SAVE_RENDERS"))
            m_image.save(QString("/tmp/render-%1.png").arg(ratio));
    }

    QColor at_pixels(double x, double y) const { return m_image.pixelColor(int(x * m_ratio), int(y * m_ratio)); }
    QColor at_twips(double x, double y) const { return at_pixels(x / 15, y / 15); }

    // Device pixels inside a rectangle of twips that differ from the face.
    int ink_in(rt::Bounds const& box) const
    {
        int ink = 0;
        for (int y = int(box.top / 15 * m_ratio); y < int((box.top + box.height) / 15 * m_ratio); ++y)
            for (int x = int(box.left / 15 * m_ratio); x < int((box.left + box.width) / 15 * m_ratio); ++x)
                ink += m_image.pixelColor(x, y) != window_face;
        return ink;
    }

    QImage const& image() const { return m_image; }

private:
    double m_ratio;
    QImage m_image;
};

// What a player must see of the saucer at a device pixel ratio: at 1 the
// committed JPEG, decoded; at any other ratio the drawing program's own
// output at 30 × ratio pixels, rounded to a whole pixel.
QImage saucer_at(double ratio)
{
    if (ratio == 1)
        return decode_jpeg(assets::alien_jpeg());
    int const side = int(std::lround(30 * ratio));
    std::vector<std::uint8_t> const rgb = assets::draw_saucer(side);
    return QImage(rgb.data(), side, side, side * 3, QImage::Format_RGB888).copy();
}

::testing::AssertionResult near(QColor const& seen, QColor const& expected, int tolerance)
{
    int const worst = std::max({ std::abs(seen.red() - expected.red()), std::abs(seen.green() - expected.green()),
        std::abs(seen.blue() - expected.blue()) });
    if (worst <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "saw " << seen.name().toStdString() << ", expected "
                                         << expected.name().toStdString();
}

class FormViewPaint : public GameWindows, public testing::WithParamInterface<double> {
protected:
    Rendered render(FormView& view) { return Rendered(view, GetParam()); }

    QImage const saucer = saucer_at(GetParam());

    // The device pixel where the middle of pixel (x, y) of the 30-pixel
    // picture lies in an alien's box, and what the saucer has there.
    QPoint picture_point(rt::PictureBox const& alien, int x, int y) const
    {
        return device_rect(alien, picture_edge).topLeft() + saucer_point(x, y);
    }
    QColor picture_pixel(int x, int y) const { return saucer.pixelColor(saucer_point(x, y)); }
    QPoint saucer_point(int x, int y) const
    {
        double const scale = saucer.width() / 30.0;
        return QPoint(int((x + 0.5) * scale), int((y + 0.5) * scale));
    }

    // An alien's box less `inset` pixels on each side, in device pixels, with
    // its top-left corner where the painter puts the picture.
    QRect device_rect(rt::PictureBox const& alien, double inset) const
    {
        double const ratio = GetParam();
        double const left = alien.Left.value() / 15 + inset;
        double const top = alien.Top.value() / 15 + inset;
        double const width = alien.Width / 15 - 2 * inset;
        double const height = alien.Height / 15 - 2 * inset;
        QPoint const origin(int(std::round(left * ratio)), int(std::round(top * ratio)));
        QPoint const far_corner(int(std::floor((left + width) * ratio)) - 1, int(std::floor((top + height) * ratio)) - 1);
        return QRect(origin, far_corner);
    }
};

TEST_P(FormViewPaint, GameWindowHasTheDesignedClientSize)
{
    EXPECT_EQ(game_view().size(), QSize(659, 489));
    EXPECT_EQ(game_view().windowTitle(), "Form1");
    auto const shot = render(game_view());
    EXPECT_EQ(shot.image().width(), int(std::ceil(659 * GetParam())));
}

// A tick's step of 100 twips is two thirds of a pixel: the saucers must be
// where the model has them, not on the nearest whole pixel.
TEST_P(FormViewPaint, EveryAlienShowsTheSaucerWhereTheModelPutsIt)
{
    for (rt::Integer i = 0; i < game().Alien.count(); ++i)
        game().Alien(i).Left = game().Alien(i).Left + 100;
    auto const shot = render(game_view());
    for (rt::Integer i = 0; i < game().Alien.count(); ++i) {
        auto const& alien = game().Alien(i);
        SCOPED_TRACE(alien.name());
        EXPECT_EQ(shot.image().pixelColor(picture_point(alien, 4, 16)), picture_pixel(4, 16)) << "saucer's disc";
        EXPECT_EQ(shot.image().pixelColor(picture_point(alien, 2, 2)), picture_pixel(2, 2)) << "picture's sky";
        EXPECT_EQ(shot.at_twips(alien.Left - 200, alien.Top + 247), window_face) << "left of the box";
    }
}

// However the screen scales, the saucer fills the inside of its box, and
// every device pixel there is the drawing program's own pixel at that size
// (at a ratio of 1 the committed JPEG's): nothing resampled, smeared or of
// uneven width. Three sides of the inside are checked to their last pixel.
TEST_P(FormViewPaint, TheSaucerFillsItsBoxPixelForPixelAtEveryScale)
{
    for (rt::Integer const index : { 0, 13 }) {
        auto& alien = game().Alien(index);
        alien.Left = alien.Left + 100 * index;
        auto const shot = render(game_view());
        QRect const inside = device_rect(alien, picture_edge);
        SCOPED_TRACE(alien.name());
        EXPECT_GE(inside.width(), int(29 * GetParam()) - 1);
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x) {
                QPoint const in_saucer = QPoint(x, y) - inside.topLeft();
                ASSERT_TRUE(saucer.rect().contains(in_saucer)) << "the saucer ends before its box, at " << x << "," << y;
                ASSERT_EQ(shot.image().pixelColor(x, y), saucer.pixelColor(in_saucer))
                    << "saucer pixel " << in_saucer.x() << "," << in_saucer.y() << " at device " << x << "," << y;
            }
    }
}

// A frame repaints where the ball was and where it is, not the window.
TEST_P(FormViewPaint, AMovedBallRepaintsOnlyWhereItWasAndWhereItIs)
{
    auto& ball = game().Ball;
    QRect const before(int(ball.Left.value() / 15), int(ball.Top.value() / 15), 17, 17);
    ball.Left = ball.Left - 100;
    QRect const after(int(ball.Left.value() / 15), int(ball.Top.value() / 15), 17, 17);
    auto const& pending = game_view().pending_repaint();
    EXPECT_TRUE(pending.contains(before)) << "where it was";
    EXPECT_TRUE(pending.contains(after)) << "where it is";
    EXPECT_LT(pending.boundingRect().width() * pending.boundingRect().height(), 30 * 30);
}

TEST_P(FormViewPaint, HiddenAlienIsNotDrawn)
{
    auto& alien = game().Alien(7);
    alien.Visible = rt::False;
    auto const shot = render(game_view());
    EXPECT_EQ(shot.ink_in({ alien.Left.value(), alien.Top.value(), alien.Width, alien.Height }), 0);
    auto const& neighbour = game().Alien(8);
    EXPECT_GT(shot.ink_in({ neighbour.Left.value(), neighbour.Top.value(), neighbour.Width, neighbour.Height }), 0);
}

TEST_P(FormViewPaint, BallIsGreyAndPaddleBlack)
{
    auto const shot = render(game_view());
    auto const& ball = game().Ball;
    auto const& paddle = game().Padle;
    EXPECT_TRUE(near(shot.at_twips(ball.Left + ball.Width / 2, ball.Top + ball.Height / 2), QColor(128, 128, 128), 2));
    EXPECT_TRUE(near(shot.at_twips(paddle.Left + paddle.Width / 2, paddle.Top + paddle.Height / 2), Qt::black, 2));
    EXPECT_EQ(shot.at_twips(paddle.Left + paddle.Width / 2, paddle.Top - 60), window_face);
}

// Counters are shown by being stored: a longer number leaves more ink.
TEST_P(FormViewPaint, CounterLabelShowsItsCaption)
{
    auto const& label = game().Kill;
    int const ink_of_zero = render(game_view()).ink_in(label.bounds());
    EXPECT_GT(ink_of_zero, 0);
    game().Kill.Caption = 12345;
    EXPECT_GT(render(game_view()).ink_in(label.bounds()), 2 * ink_of_zero);
    EXPECT_GT(render(game_view()).ink_in(game().Label1.bounds()), 0) << "Lives :";
}

TEST_P(FormViewPaint, GameOverWindowHasTheEndButtonFocused)
{
    project.form2().Show();
    auto& view = view_of(project.form2());
    EXPECT_EQ(view.size(), QSize(416, 190));
    EXPECT_EQ(view.windowTitle(), "Form2");
    auto* button = view.button_of(project.form2().EXIT);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "END");
    EXPECT_EQ(button->geometry(), QRect(280, 120, 113, 49));
    EXPECT_EQ(view.focusWidget(), button);
    auto const shot = render(view);
    EXPECT_GT(shot.ink_in(project.form2().EXIT.bounds()), 0);
    EXPECT_GT(shot.ink_in(project.form2().Label1.bounds()), 0) << "GAME OVER";
}

INSTANTIATE_TEST_SUITE_P(PixelRatios, FormViewPaint, testing::Values(1.0, 1.25, 1.5, 2.0),
    [](testing::TestParamInfo<double> const& info) { return "x" + test_name(QString::number(info.param).toStdString()); });

// 247.5 twips is 16.5 pixels: on a 2x screen the paddle's left end starts
// half way through a pixel, which rounding to whole pixels would lose.
TEST_F(GameWindows, PaddleKeepsHalfPixelPositionsOnADoubleDensityScreen)
{
    game().Padle.Left = 247.5;
    Rendered const shot(game_view(), 2);
    double const middle = (game().Padle.Top + game().Padle.Height / 2) / 15;
    EXPECT_EQ(shot.at_pixels(16.25, middle), window_face);
    EXPECT_LT(shot.at_pixels(16.75, middle).lightness(), 96);
}

}
