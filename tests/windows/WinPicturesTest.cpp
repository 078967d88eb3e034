#include "AlienPicture.h"
#include "Picture.h"
#include "PictureError.h"
#include "WinPictures.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

std::string const cause_prefix = "cannot decode the JPEG picture: ";

// The picture's own drawing is never asked for at a ratio of 1.
std::vector<std::uint8_t> no_drawing(int)
{
    return {};
}

std::string decoding_error(std::vector<std::uint8_t> const& jpeg, bool ahead)
{
    WinPictures pictures;
    rt::Picture const picture { jpeg, no_drawing };
    try {
        if (ahead) {
            pictures.decode_ahead(picture);
            pictures.finish_decoding();
        } else {
            pictures.decoded(picture);
        }
    } catch (PictureError const& error) {
        return error.what();
    }
    return "decoded";
}

struct BadJpeg {
    char const* name;
    std::vector<std::uint8_t> bytes;
};

[[maybe_unused]] void PrintTo(BadJpeg const& jpeg, std::ostream* out)
{
    *out << jpeg.name;
}

class UndecodablePicture : public testing::TestWithParam<BadJpeg> { };

// The start ends with the same message whether the picture was decoded on
// the window thread or ahead on a thread of its own (whose COM the thread
// starts itself: this one has none).
TEST_P(UndecodablePicture, FailsAheadAsOnTheWindowThread)
{
    auto const ahead = decoding_error(GetParam().bytes, true);
    EXPECT_EQ(ahead.rfind(cause_prefix, 0), 0u) << ahead;
    EXPECT_GT(ahead.size(), cause_prefix.size());
    EXPECT_EQ(ahead, decoding_error(GetParam().bytes, false));
}

INSTANTIATE_TEST_SUITE_P(Jpegs, UndecodablePicture,
    testing::Values(BadJpeg { "no bytes", {} },
        BadJpeg { "text", { 'n', 'o', 't', ' ', 'a', ' ', 'J', 'P', 'E', 'G' } },
        BadJpeg { "a JPEG's first marker alone", { 0xFF, 0xD8, 0xFF } }),
    [](auto const& info) {
        std::string name = info.param.name;
        for (auto& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

// What the windows paint, whichever way it was decoded; asked for before
// the decoding ahead has finished, the picture waits for it.
TEST(AlienPicture, DecodedAheadIsTheSamePicture)
{
    rt::Picture const picture { assets::alien_jpeg(), no_drawing };
    WinPictures on_window_thread;
    auto const& expected = on_window_thread.decoded(picture);
    ASSERT_GT(expected.side, 0);

    WinPictures ahead;
    ahead.decode_ahead(picture);
    auto const& waited_for = ahead.decoded(picture);
    EXPECT_EQ(waited_for.side, expected.side);
    EXPECT_TRUE(waited_for.pixels == expected.pixels);
    ahead.finish_decoding();
    EXPECT_EQ(&ahead.at_ratio(picture, 1.0), &waited_for);
}

}
