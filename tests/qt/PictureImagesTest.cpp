#include "AlienPicture.h"
#include "ApplicationIcon.h"
#include "JpegImage.h"
#include "Picture.h"
#include "PictureError.h"
#include "PictureImages.h"
#include "PictureScale.h"
#include "SaucerDrawing.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <vector>

namespace {

rt::Picture const alien { assets::alien_jpeg(), assets::draw_saucer };

QImage rgb32(QImage const& image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage drawn_saucer(int side)
{
    std::vector<std::uint8_t> const rgb = assets::draw_saucer(side);
    return rgb32(QImage(rgb.data(), side, side, side * 3, QImage::Format_RGB888));
}

struct Scale {
    double ratio;
    int side;
};

std::ostream& operator<<(std::ostream& out, Scale const& scale)
{
    return out << scale.ratio;
}

class SaucerAtScale : public testing::TestWithParam<Scale> { };

// The inside of an alien's box is 29 pixels of the window; the saucer is
// 30 at every scale a desktop offers, rounded to a whole device pixel.
TEST_P(SaucerAtScale, HasItsSideInDevicePixels)
{
    EXPECT_EQ(view::side_at_ratio(30, GetParam().ratio), GetParam().side);
}

// At 1 the committed JPEG, at any other scale the drawing program's own
// output at that side: never the 30 pixels resampled.
TEST_P(SaucerAtScale, IsTheJpegAtOneAndTheDrawingElsewhere)
{
    PictureImages images;
    QImage const& shown = images.at_ratio(alien, GetParam().ratio);
    ASSERT_EQ(shown.size(), QSize(GetParam().side, GetParam().side));
    QImage const expected
        = GetParam().ratio == 1 ? rgb32(decode_jpeg(assets::alien_jpeg())) : drawn_saucer(GetParam().side);
    EXPECT_EQ(rgb32(shown), expected);
}

INSTANTIATE_TEST_SUITE_P(DesktopScales, SaucerAtScale,
    testing::Values(Scale { 1, 30 }, Scale { 1.25, 38 }, Scale { 1.5, 45 }, Scale { 1.75, 53 }, Scale { 2, 60 },
        Scale { 2.25, 68 }, Scale { 2.5, 75 }, Scale { 2.75, 83 }, Scale { 3, 90 }),
    [](testing::TestParamInfo<Scale> const& info) {
        return "x" + test_name(QString::number(info.param.ratio).toStdString());
    });

// The drawing at 30 is the picture the JPEG was encoded from: the two differ
// only by what the encoder loses.
TEST(SaucerDrawing, AtThirtyPixelsIsTheCommittedPicture)
{
    QImage const jpeg = decode_jpeg(assets::alien_jpeg());
    QImage const drawn = drawn_saucer(30);
    int worst = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            QColor const a = jpeg.pixelColor(x, y);
            QColor const b = drawn.pixelColor(x, y);
            worst = std::max(
                { worst, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue()) });
        }
    EXPECT_LE(worst, 24);
}

TEST(PictureImages, APictureThatCannotBeDecodedRaisesPictureError)
{
    std::array<std::uint8_t, 4> const broken { 0xff, 0xd8, 0xff, 0x00 };
    PictureImages images;
    EXPECT_THROW(images.at_ratio(rt::Picture { broken, assets::draw_saucer }, 1.5), PictureError);
}

TEST(ApplicationIcon, CarriesTheSaucerAtOneAndTwoDevicePixelsAPixel)
{
    QIcon const icon = application_icon(PictureImages().decoded(alien));
    auto const sizes = icon.availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(30, 30)));
    EXPECT_TRUE(sizes.contains(QSize(60, 60)));
    QImage const jpeg = rgb32(decode_jpeg(assets::alien_jpeg()));
    EXPECT_EQ(rgb32(icon.pixmap(QSize(30, 30)).toImage()), jpeg);
    EXPECT_EQ(rgb32(icon.pixmap(QSize(60, 60)).toImage()), jpeg.scaled(60, 60));
}

}
