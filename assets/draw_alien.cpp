// Draws the saucer picture every alien shows at its own 30 pixels and writes
// it as a baseline JPEG.
//
//     draw_alien <output.jpg>
//
// The game embeds the committed assets/alien.jpg; this program is kept so the
// picture can be redrawn. The output is deterministic: the same program always
// writes the same bytes (a test checks they are the committed ones).

#include "SaucerDrawing.h"

#include <turbojpeg.h>

#include <cstdint>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int size = 30;
constexpr int quality = 95;

// Baseline (TurboJPEG never writes progressive unless asked) with 4:4:4
// sampling: at 30 pixels chroma subsampling would smear the lights and dome.
std::vector<std::uint8_t> encode(const std::vector<std::uint8_t>& rgb)
{
    tjhandle handle = tjInitCompress();
    if (handle == nullptr) {
        throw std::runtime_error("cannot start the JPEG encoder");
    }
    unsigned char* jpeg = nullptr;
    unsigned long jpeg_size = 0;
    const int rc = tjCompress2(handle, rgb.data(), size, 0, size, TJPF_RGB, &jpeg, &jpeg_size,
                               TJSAMP_444, quality, TJFLAG_ACCURATEDCT);
    const std::string error = rc == 0 ? "" : tjGetErrorStr2(handle);
    tjDestroy(handle);
    if (rc != 0) {
        tjFree(jpeg);
        throw std::runtime_error("cannot encode the picture: " + error);
    }
    std::vector<std::uint8_t> bytes(jpeg, jpeg + jpeg_size);
    tjFree(jpeg);
    return bytes;
}

void write_file(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: draw_alien <output.jpg>\n";
        return 2;
    }
    try {
        const std::vector<std::uint8_t> bytes = encode(assets::draw_saucer(size));
        write_file(argv[1], bytes);
        std::cout << argv[1] << ": " << bytes.size() << " bytes\n";
    } catch (const std::exception& e) {
        std::cerr << "draw_alien: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
