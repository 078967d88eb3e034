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

    // The picture's JPEG decoded, once for all the windows that show it,
    // a decoding put off included. Throws PictureError when it cannot be
    // decoded.
    Image const& decoded(rt::Picture const& picture);

    // Puts off decoding the picture's JPEG until finish_decoding() (the
    // first window's show) or until it is first painted, on the window
    // thread. Not on a thread of its own while the windows are made: under
    // Wine its loading of COM and the imaging component waits on, and
    // holds up, the window thread's loading of the display driver, and the
    // first frame came later than with the two one after the other.
    void put_off_decoding(rt::Picture const& picture);
    // Decodes every picture put off; throws PictureError when one cannot
    // be decoded.
    void finish_decoding();

    // Decodes a JPEG, on any thread; throws PictureError when it cannot.
    static Image decode_jpeg(std::uint8_t const* bytes, std::size_t size);

private:
    Image const& drawn(rt::Picture const& picture, int side);

    // By the picture's JPEG bytes and side; side 0 is the decoded JPEG.
    using Key = std::pair<std::uint8_t const*, int>;
    std::map<Key, Image> m_images;
    // The decodings put off, until their pictures are taken.
    std::map<Key, std::future<Image>> m_decoding;

    Image const& finish(std::map<Key, std::future<Image>>::iterator begun);
};
