#include "PagePictures.h"

#include "Picture.h"
#include "PictureError.h"
#include "PictureScale.h"

#include <emscripten.h>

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
    auto const side = view::drawing_side(picture, js_decoded_side(jpeg), device_pixel_ratio);
    if (!side)
        return { jpeg, 0 };
    if (!js_has_picture(jpeg, *side)) {
        std::vector<std::uint8_t> const rgb = picture.draw(*side);
        js_picture_drawn(jpeg, *side, rgb.data());
    }
    return { jpeg, *side };
}
