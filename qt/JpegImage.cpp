#include "JpegImage.h"

#include "PictureError.h"

#include <turbojpeg.h>

#include <memory>
#include <string>

namespace {

// Far beyond any picture the game carries; a header claiming more is corrupt,
// and refusing it keeps a bad file from asking for gigabytes.
constexpr int largest_side = 16384;

struct HandleCloser {
    void operator()(void* handle) const { tjDestroy(handle); }
};
using Decoder = std::unique_ptr<void, HandleCloser>;

[[noreturn]] void fail(const std::string& why)
{
    throw PictureError("cannot decode the JPEG picture: " + why);
}

Decoder open_decoder()
{
    Decoder decoder(tjInitDecompress());
    if (!decoder) {
        fail("the decoder could not be started");
    }
    return decoder;
}

// TurboJPEG keeps the libjpeg messages to itself (nothing reaches stderr) and
// hands them back here.
std::string last_error(const Decoder& decoder)
{
    return tjGetErrorStr2(decoder.get());
}

struct Size {
    int width = 0;
    int height = 0;
};

Size read_size(const Decoder& decoder, std::span<const std::uint8_t> bytes)
{
    Size size;
    int subsampling = 0;
    int colourspace = 0;
    // TurboJPEG's API predates const-correctness; it does not write the input.
    auto* data = const_cast<unsigned char*>(bytes.data());
    if (tjDecompressHeader3(decoder.get(), data, bytes.size(), &size.width, &size.height, &subsampling,
                            &colourspace)
        != 0) {
        fail(last_error(decoder));
    }
    if (size.width <= 0 || size.height <= 0 || size.width > largest_side || size.height > largest_side) {
        fail("the picture claims an impossible size of " + std::to_string(size.width) + " x "
             + std::to_string(size.height));
    }
    return size;
}

}

QImage decode_jpeg(std::span<const std::uint8_t> bytes)
{
    if (bytes.empty()) {
        fail("there are no bytes");
    }
    const Decoder decoder = open_decoder();
    const Size size = read_size(decoder, bytes);
    QImage picture(size.width, size.height, QImage::Format_RGB888);
    if (picture.isNull()) {
        fail("there is no memory for a picture of " + std::to_string(size.width) + " x " + std::to_string(size.height));
    }

    // A truncated or damaged file only raises a libjpeg warning and would be
    // padded with grey; stopping on warnings turns it into the error it is.
    auto* data = const_cast<unsigned char*>(bytes.data());
    if (tjDecompress2(decoder.get(), data, bytes.size(), picture.bits(), size.width, int(picture.bytesPerLine()),
                      size.height, TJPF_RGB, TJFLAG_ACCURATEDCT | TJFLAG_STOPONWARNING)
        != 0) {
        fail(last_error(decoder));
    }
    return picture;
}
