#include "PagePictures.h"

#include "Picture.h"
#include "PictureError.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// clang-format off
// A browser decodes JPEG only asynchronously, so the page decodes the
// program's pictures before the game starts (page.js, decode_pictures).
EM_JS(int, js_decoded_side, (std::uint8_t const* jpeg), { return Module.page.decoded_side(jpeg); });
EM_JS(bool, js_has_picture, (std::uint8_t const* jpeg, int side), { return Module.page.has_picture(jpeg, side); });
EM_JS(void, js_picture_drawn, (std::uint8_t const* jpeg, int side, std::uint8_t const* rgb), {
    Module.page.picture_drawn(jpeg, side, rgb);
});
// clang-format on

}

void PagePictures::check_decoded(rt::Picture const& picture)
{
    if (picture.jpeg.empty())
        throw PictureError("cannot decode the JPEG picture: there are no bytes");
    if (js_decoded_side(picture.jpeg.data()) == 0)
        throw PictureError("cannot decode the JPEG picture: the browser could not decode it");
}

PagePictures::Image PagePictures::at_ratio(rt::Picture const& picture, double device_pixel_ratio)
{
    std::uint8_t const* jpeg = picture.jpeg.data();
    int const own_side = js_decoded_side(jpeg);
    int const side = side_at(own_side, device_pixel_ratio);
    if (side == own_side || !picture.draw)
        return { jpeg, 0 };
    if (!js_has_picture(jpeg, side)) {
        std::vector<std::uint8_t> const rgb = picture.draw(side);
        js_picture_drawn(jpeg, side, rgb.data());
    }
    return { jpeg, side };
}

// 1e-9 keeps ratios such as 1.25 that reach the page as 1.2499999 on their
// intended size, as the desktop does.
int PagePictures::side_at(int own_side, double device_pixel_ratio)
{
    return std::max(1, static_cast<int>(std::lround(own_side * device_pixel_ratio + 1e-9)));
}
