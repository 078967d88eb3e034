#include "AlienPicture.h"
#include "JpegImage.h"
#include "PictureError.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace {

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
};

Rgb pixel_at(const QImage& picture, int x, int y)
{
    const QColor colour = picture.pixelColor(x, y);
    return {colour.red(), colour.green(), colour.blue()};
}

bool contains_marker(std::span<const std::uint8_t> bytes, std::uint8_t code)
{
    const std::array<std::uint8_t, 2> marker{0xFF, code};
    return std::search(bytes.begin(), bytes.end(), marker.begin(), marker.end()) != bytes.end();
}

TEST(AlienPicture, EmbeddedBytesAreABaselineJpeg)
{
    const auto bytes = assets::alien_jpeg();
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xD8);
    EXPECT_TRUE(contains_marker(bytes, 0xC0)) << "no baseline frame header";
    EXPECT_FALSE(contains_marker(bytes, 0xC2)) << "progressive frame header found";
}

TEST(AlienPicture, DecodesToThirtyByThirty)
{
    const QImage picture = decode_jpeg(assets::alien_jpeg());
    EXPECT_EQ(picture.size(), QSize(30, 30));
    EXPECT_EQ(picture.format(), QImage::Format_RGB888);
}

struct ColourSample {
    std::string where;
    int x = 0;
    int y = 0;
    Rgb expected;
};

std::ostream& operator<<(std::ostream& out, const ColourSample& sample)
{
    return out << sample.where << " at (" << sample.x << ", " << sample.y << ")";
}

class AlienPictureColour : public testing::TestWithParam<ColourSample> {};

// JPEG is lossy, so each channel only has to come within a small tolerance.
TEST_P(AlienPictureColour, IsNearTheDrawnColour)
{
    constexpr int tolerance = 16;
    const ColourSample& sample = GetParam();
    const QImage picture = decode_jpeg(assets::alien_jpeg());
    const Rgb actual = pixel_at(picture, sample.x, sample.y);
    EXPECT_NEAR(actual.r, sample.expected.r, tolerance);
    EXPECT_NEAR(actual.g, sample.expected.g, tolerance);
    EXPECT_NEAR(actual.b, sample.expected.b, tolerance);
}

INSTANTIATE_TEST_SUITE_P(Samples, AlienPictureColour,
                         testing::Values(ColourSample{"background, bottom left", 0, 29, {22, 23, 24}},
                                         ColourSample{"background, bottom right", 29, 29, {22, 23, 24}},
                                         ColourSample{"disc, left", 3, 15, {106, 117, 239}},
                                         ColourSample{"disc, right", 24, 14, {106, 117, 239}},
                                         ColourSample{"dome, top", 15, 2, {54, 232, 243}},
                                         ColourSample{"dome, beside the pilot", 10, 8, {54, 232, 243}},
                                         ColourSample{"pilot", 15, 12, {206, 122, 38}}));

struct Malformed {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

std::ostream& operator<<(std::ostream& out, const Malformed& input)
{
    return out << input.name << " (" << input.bytes.size() << " bytes)";
}

std::vector<std::uint8_t> garbage()
{
    std::vector<std::uint8_t> bytes(512);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>((i * 37 + 11) % 251);
    }
    return bytes;
}

std::vector<std::uint8_t> first_half_of_alien()
{
    const auto bytes = assets::alien_jpeg();
    return {bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2)};
}

class MalformedJpeg : public testing::TestWithParam<Malformed> {};

// A picture that cannot be shown is a start-up failure of its own, with a
// message that says so, not one of the game's run-time errors.
TEST_P(MalformedJpeg, ThrowsPictureErrorNamingTheCause)
{
    try {
        decode_jpeg(GetParam().bytes);
        FAIL() << "decoded";
    } catch (const PictureError& error) {
        EXPECT_THAT(error.what(), testing::StartsWith("cannot decode the JPEG picture: "));
        EXPECT_GT(std::string(error.what()).size(), std::string("cannot decode the JPEG picture: ").size());
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, MalformedJpeg,
                         testing::Values(Malformed{"empty", {}}, Malformed{"garbage", garbage()},
                                         Malformed{"truncated_to_half", first_half_of_alien()}),
                         [](const testing::TestParamInfo<Malformed>& info) { return info.param.name; });

}
