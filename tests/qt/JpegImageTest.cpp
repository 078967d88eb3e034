/*
 * Checks the embedded alien picture and decode_jpeg. The embedded bytes must form a baseline JPEG
 * that decodes to a 30 by 30 RGB888 image. That image must equal a stored pixel dump byte for
 * byte, and sampled landmarks must come near their drawn colours. Inputs built by cutting or
 * altering the same bytes must raise PictureError with a named cause. A last test starts the game
 * binary with Qt's plugin folder emptied and reads standard error for the missing-plugin sentence.
 */
#include "AlienPicture.h"
#include "JpegImage.h"
#include "PictureError.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace {

// Channels are plain ints, each 0 to 255 after pixel_at, so the differences EXPECT_NEAR takes stay
// signed.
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

// Searches the whole sequence for the pair 0xFF, code, not only at segment starts; an empty span
// gives false.
bool contains_marker(std::span<const std::uint8_t> bytes, std::uint8_t code)
{
    const std::array<std::uint8_t, 2> marker{0xFF, code};
    return std::search(bytes.begin(), bytes.end(), marker.begin(), marker.end()) != bytes.end();
}

TEST(AlienPicture, EmbeddedBytesAreABaselineJpeg)
{
    const auto bytes = assets::alien_jpeg();
    // At least two bytes keeps bytes[0] and bytes[1] in range; 0xFF 0xD8 is the JPEG
    // start-of-image marker.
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

// Packs only width * 3 bytes of each scan line, dropping the padding QImage adds to align lines to
// 4 bytes: at width 30 a line holds 92 bytes, 90 of them pixels. This relies on Format_RGB888,
// which DecodesToThirtyByThirty checks.
std::vector<std::uint8_t> rgb_bytes(QImage const& picture)
{
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < picture.height(); ++y) {
        auto const* line = picture.constScanLine(y);
        bytes.insert(bytes.end(), line, line + picture.width() * 3);
    }
    return bytes;
}

// The reference was decoded by libjpeg-turbo with its accurate integer
// transform; the page's tests hold the browser's decoding to it as well.
TEST(AlienPicture, DecodesToTheReferencePixelsExactly)
{
    // A missing reference file reads as empty and fails the size check below rather than the
    // comparison.
    std::ifstream file(ALIENBALL_ALIEN_PIXELS, std::ios::binary);
    std::vector<std::uint8_t> const reference { std::istreambuf_iterator<char>(file), {} };
    // 30 × 30 pixels × 3 bytes = 2,700 bytes, rows top to bottom with no padding, the layout
    // rgb_bytes produces.
    ASSERT_EQ(reference.size(), 30u * 30u * 3u);
    // EXPECT_TRUE on == reports a mismatch without printing both 2,700-byte vectors.
    EXPECT_TRUE(rgb_bytes(decode_jpeg(assets::alien_jpeg())) == reference);
}

struct ColourSample {
    std::string where;
    int x = 0;
    int y = 0;
    Rgb expected;
};

// Googletest prints parameters with this, so a failure reads as, e.g., "pilot at (15, 12)".
std::ostream& operator<<(std::ostream& out, const ColourSample& sample)
{
    return out << sample.where << " at (" << sample.x << ", " << sample.y << ")";
}

class AlienPictureColour : public testing::TestWithParam<ColourSample> {};

// JPEG is lossy, so each channel only has to come within a small tolerance.
TEST_P(AlienPictureColour, IsNearTheDrawnColour)
{
    // Per channel: a decoded 100 passes for any expected value from 84 to 116.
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

// 512 deterministic bytes; (i * 37 + 11) % 251 stays within 0 to 250, so no byte is 0xFF and no
// JPEG marker, not even the start of image, appears. i = 0 gives 11, i = 1 gives 48.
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
    // Keeps size / 2 bytes, rounded down: a 1,001-byte file keeps 500, and the end of the file is
    // lost.
    return {bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2)};
}

std::vector<std::uint8_t> alien_with_damaged_scan()
{
    const auto bytes = assets::alien_jpeg();
    std::vector<std::uint8_t> damaged(bytes.begin(), bytes.end());
    // XORs 20 bytes from the midpoint with 0x5A, which changes each of them; in a 1,000-byte file
    // bytes 500 to 519 change. The length stays the same.
    for (std::size_t i = damaged.size() / 2; i < damaged.size() / 2 + 20; ++i) {
        damaged[i] ^= 0x5A;
    }
    return damaged;
}

// The frame header's height and width, both claiming 20,000 pixels.
std::vector<std::uint8_t> alien_claiming_twenty_thousand_pixels()
{
    const auto bytes = assets::alien_jpeg();
    std::vector<std::uint8_t> claiming(bytes.begin(), bytes.end());
    const std::array<std::uint8_t, 2> frame_header { 0xFF, 0xC0 };
    // EmbeddedBytesAreABaselineJpeg checks that this pair is present in the embedded bytes.
    const auto at = std::search(claiming.begin(), claiming.end(), frame_header.begin(), frame_header.end());
    // After the marker come a two-byte length and a one-byte precision, so the height sits at
    // offsets 5 and 6 and the width at 7 and 8, big-endian; 0x4E 0x20 is 20,000.
    for (const std::ptrdiff_t offset : { 5, 7 }) {
        at[offset] = 0x4E;
        at[offset + 1] = 0x20;
    }
    return claiming;
}

class MalformedJpeg : public testing::TestWithParam<Malformed> {};

// A picture that cannot be shown is a start-up failure of its own, with a
// message that says so, not one of the game's run-time errors.
TEST_P(MalformedJpeg, ThrowsPictureErrorNamingTheCause)
{
    // FAIL() records a fatal failure and returns, so a decode that succeeds fails the case; an
    // exception of another type escapes and googletest reports it.
    try {
        decode_jpeg(GetParam().bytes);
        FAIL() << "decoded";
    } catch (const PictureError& error) {
        EXPECT_THAT(error.what(), testing::StartsWith("cannot decode the JPEG picture: "));
        // Text must follow the fixed prefix, so a bare prefix with no cause fails.
        EXPECT_GT(std::string(error.what()).size(), std::string("cannot decode the JPEG picture: ").size());
    }
}

// Each case is named by its name field, which may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Inputs, MalformedJpeg,
    testing::Values(Malformed { "empty", {} }, Malformed { "garbage", garbage() },
        Malformed { "truncated_to_half", first_half_of_alien() },
        Malformed { "damaged_scan", alien_with_damaged_scan() },
        Malformed { "claiming_20000_a_side", alien_claiming_twenty_thousand_pixels() }),
    [](const testing::TestParamInfo<Malformed>& info) { return info.param.name; });

// Qt reads JPEG through a plugin. The game, copied beside a qt.conf that
// points Qt at an empty plugin folder (but for the offscreen platform), must
// say that the plugin is missing before any window, not show empty boxes.
TEST(AlienPicture, WithoutQtsJpegPluginStartUpSaysSo)
{
    // The temporary folder, with the copied game, qt.conf and the empty plugin folder, is removed
    // when the test ends.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QString const game = folder.filePath("alienball");
    ASSERT_TRUE(QFile::copy(ALIENBALL_GAME, game));
    ASSERT_TRUE(QDir(folder.path()).mkdir("no-plugins"));
    // A qt.conf beside the executable redirects Qt's Plugins path to the empty no-plugins folder.
    std::ofstream(folder.filePath("qt.conf").toStdString())
        << "[Paths]\nPlugins = " << folder.filePath("no-plugins").toStdString() << "\n";

    QProcess process;
    auto environment = QProcessEnvironment::systemEnvironment();
    // QT_PLUGIN_PATH could add plugin folders back; the platform plugin path points at the
    // installed platforms folder, so the offscreen platform loads while the JPEG plugin does not.
    environment.remove("QT_PLUGIN_PATH");
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("QT_QPA_PLATFORM_PLUGIN_PATH", QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms");
    process.setProcessEnvironment(environment);
    process.setReadChannel(QProcess::StandardError);
    process.start(game, {});
    // The sentence comes on standard error, perhaps after Qt's own notes;
    // then a message box waits for the player, which the test does not.
    std::string said;
    // Returns the first line starting with "alienball: " up to its newline, or empty until that
    // newline has arrived, so a half-read line never counts.
    auto const sentence = [&said] {
        auto const at = said.find("alienball: ");
        auto const end = at == std::string::npos ? at : said.find('\n', at);
        return end == std::string::npos ? std::string() : said.substr(at, end - at);
    };
    // Reads until that line is complete, or until 30 s pass with nothing new on standard error.
    while (sentence().empty() && process.waitForReadyRead(30000))
        said += process.readAllStandardError().toStdString();
    // The game then waits on its box, so it is killed and reaped before the checks.
    process.kill();
    process.waitForFinished();
    EXPECT_THAT(sentence(),
        testing::StartsWith("alienball: cannot decode the JPEG picture: Qt's JPEG plugin is not installed"));
    // On failure all of standard error is printed, Qt's notes included.
    EXPECT_THAT(sentence(), testing::HasSubstr("libqt6gui6")) << said;
}
}
