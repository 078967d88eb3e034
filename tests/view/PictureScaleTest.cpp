#include "Picture.h"
#include "PictureScale.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

namespace {

std::vector<std::uint8_t> grey(int side)
{
    return std::vector<std::uint8_t>(static_cast<std::size_t>(side) * side * 3, 0x80);
}

struct Choice {
    double ratio;
    bool has_drawing;
    // None where the decoded JPEG shows.
    std::optional<int> drawn_at;
};

std::ostream& operator<<(std::ostream& out, Choice const& choice)
{
    return out << choice.ratio << (choice.has_drawing ? " with a drawing" : " without a drawing");
}

class PictureAtRatio : public testing::TestWithParam<Choice> { };

// Every front end asks this one rule which pixels show the 30-pixel saucer:
// the JPEG where it fits one for one, the drawing anew at any other side.
TEST_P(PictureAtRatio, ShowsTheJpegOrTheDrawingAtItsSide)
{
    rt::Picture const picture { {}, GetParam().has_drawing ? &grey : nullptr };
    EXPECT_EQ(view::drawing_side(picture, 30, GetParam().ratio), GetParam().drawn_at);
}

INSTANTIATE_TEST_SUITE_P(PictureScale, PictureAtRatio,
    testing::Values(Choice { 1, true, std::nullopt }, Choice { 1.25, true, 38 }, Choice { 1.5, true, 45 },
        Choice { 2, true, 60 }, Choice { 1.0166, true, std::nullopt }, Choice { 0.5, true, 15 },
        Choice { 1.5, false, std::nullopt }, Choice { 2, false, std::nullopt }));

}
