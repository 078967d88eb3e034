#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <utility>
#include <vector>

namespace rt {
struct Picture;
}

// The pictures of the game's boxes as a screen shows them, one device pixel
// for one picture pixel at every scale, as on the other front ends: at a
// device pixel ratio of 1 the JPEG the program carries, decoded by Windows
// (WIC); at any other ratio the picture's own drawing at that many pixels,
// so the saucer fills its box and stays crisp. Nothing is resampled.
class WinPictures {
public:
    // 32-bit BGRX pixels, rows from the top, as GDI copies them.
    struct Image {
        int side = 0;
        std::vector<std::uint32_t> pixels;
    };

    // The picture at a device pixel ratio. Throws PictureError when its JPEG
    // cannot be decoded.
    Image const& at_ratio(rt::Picture const& picture, double device_pixel_ratio);

    // The picture's JPEG decoded, once for all the windows that show it;
    // waits for a decoding begun ahead. Throws PictureError when it cannot
    // be decoded.
    Image const& decoded(rt::Picture const& picture);

    // Begins decoding the picture's JPEG on a thread of its own, while the
    // windows are being made: Windows' imaging component and the COM it
    // needs take tens of milliseconds to load under Wine, and the decoding
    // as long again. The picture's bytes must outlive the decoding.
    void decode_ahead(rt::Picture const& picture);
    // Waits for every decoding begun ahead; throws PictureError when one
    // failed.
    void finish_decoding();

    // Decodes a JPEG, on any thread; throws PictureError when it cannot.
    static Image decode_jpeg(std::uint8_t const* bytes, std::size_t size);

private:
    Image const& drawn(rt::Picture const& picture, int side);

    // By the picture's JPEG bytes and side; side 0 is the decoded JPEG.
    using Key = std::pair<std::uint8_t const*, int>;
    std::map<Key, Image> m_images;
    // The decodings begun ahead, until their pictures are taken.
    std::map<Key, std::future<Image>> m_decoding;

    Image const& finish(std::map<Key, std::future<Image>>::iterator begun);
};
