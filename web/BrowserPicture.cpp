// The page's rt::decode_jpeg. A browser decodes JPEG only asynchronously,
// so the page decodes the program's pictures before the program is created
// (see page.js, decode_pictures) and this hands back its pixels; the browser
// uses libjpeg-turbo's accurate integer transform, as the desktop does, and
// the browser test compares the pixels with the desktop's.
#include "Picture.h"
#include "RuntimeError.h"

#include <emscripten.h>

namespace {

// clang-format off
EM_JS(int, js_decoded_width, (std::uint8_t const* bytes, std::size_t size), {
    const found = Module.decoded_pictures && Module.decoded_pictures.get(bytes + ":" + size);
    return found ? found.width : 0;
});
EM_JS(int, js_decoded_height, (std::uint8_t const* bytes, std::size_t size), {
    return Module.decoded_pictures.get(bytes + ":" + size).height;
});
EM_JS(void, js_copy_decoded, (std::uint8_t const* bytes, std::size_t size, std::uint8_t* rgb), {
    const found = Module.decoded_pictures.get(bytes + ":" + size);
    HEAPU8.set(found.rgb, rgb);
});
// clang-format on

}

namespace rt {

Picture decode_jpeg(std::span<const std::uint8_t> bytes)
{
    if (bytes.empty())
        throw RuntimeError("cannot decode the JPEG picture: there are no bytes");
    Picture picture;
    picture.width = js_decoded_width(bytes.data(), bytes.size());
    if (picture.width == 0)
        throw RuntimeError("cannot decode the JPEG picture: the browser could not decode it");
    picture.height = js_decoded_height(bytes.data(), bytes.size());
    picture.rgb.resize(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 3);
    js_copy_decoded(bytes.data(), bytes.size(), picture.rgb.data());
    return picture;
}

}
