/*
 * Checks that the browser decoded a picture's JPEG, and gets the picture for a device pixel ratio:
 * the decoded JPEG (side 0) when view::drawing_side gives no side, else the game's own drawing at
 * that side.
 */
#include "PagePictures.h"

#include "PageBridge.h"
#include "Picture.h"
#include "PictureError.h"
#include "PictureScale.h"

#include <vector>

void PagePictures::check_decoded(rt::Picture const& picture)
{
    if (picture.jpeg.empty())
        throw PictureError("cannot decode the JPEG picture: there are no bytes");
    if (page::decoded_side(picture.jpeg.data()) == 0)
        throw PictureError("cannot decode the JPEG picture: the browser could not decode it");
}

PagePictures::Image PagePictures::at_ratio(rt::Picture const& picture, double device_pixel_ratio)
{
    std::uint8_t const* jpeg = picture.jpeg.data();
    auto const side = view::drawing_side(picture, page::decoded_side(jpeg), device_pixel_ratio);
    if (!side)
        return { jpeg, 0 };
    // The page keeps drawings for good, so each side is drawn and handed over only once.
    if (!page::has_picture(jpeg, *side)) {
        std::vector<std::uint8_t> const rgb = picture.draw(*side);
        page::picture_drawn(jpeg, *side, rgb);
    }
    return { jpeg, *side };
}
