/*
 * Turns pictures into square 32-bit images and caches them in m_images, keyed by the JPEG data's
 * address and a side. decoded returns the JPEG decoded through Windows Imaging Component, first
 * collecting any decode that decode_ahead began on another thread and left in m_decoding. at_ratio
 * swaps in an image the picture draws itself whenever view::drawing_side gives a side.
 */
#include "WinPictures.h"

#include "Picture.h"
#include "PictureError.h"
#include "PictureScale.h"

#include <wincodec.h>
#include <windows.h>

#include <memory>

namespace {

// Owns one COM reference. Each raw pointer is wrapped right after its check, so a later throw
// still releases it.
struct Release {
    void operator()(IUnknown* object) const { object->Release(); }
};
template<class T>
using Com = std::unique_ptr<T, Release>;

void check(HRESULT result, char const* what)
{
    if (FAILED(result))
        throw PictureError(std::string("cannot decode the JPEG picture: ") + what);
}

// COM on the calling thread for as long as it lives, in the multithreaded
// apartment, which needs no window of its own: a thread already in an
// apartment keeps it.
class ComOnThisThread {
public:
    ComOnThisThread()
        : m_started(SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED)))
    {
    }
    ~ComOnThisThread()
    {
        // SUCCEEDED also covers S_FALSE, returned for a thread already initialised the same way,
        // which still needs its own CoUninitialize.
        if (m_started)
            CoUninitialize();
    }
    ComOnThisThread(ComOnThisThread const&) = delete;
    ComOnThisThread& operator=(ComOnThisThread const&) = delete;

private:
    bool m_started;
};

}

WinPictures::Image WinPictures::decode_jpeg(std::uint8_t const* bytes, std::size_t size)
{
    if (size == 0)
        throw PictureError("cannot decode the JPEG picture: there are no bytes");
    // Declared before the COM objects, so it is destroyed only after they have all been released.
    ComOnThisThread const com;
    IWICImagingFactory* factory_raw = nullptr;
    check(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
              reinterpret_cast<void**>(&factory_raw)),
        "Windows has no imaging component");
    Com<IWICImagingFactory> const factory(factory_raw);
    IWICStream* stream_raw = nullptr;
    check(factory->CreateStream(&stream_raw), "no stream");
    Com<IWICStream> const stream(stream_raw);
    check(stream->InitializeFromMemory(const_cast<BYTE*>(bytes), static_cast<DWORD>(size)), "no stream");
    IWICBitmapDecoder* decoder_raw = nullptr;
    check(factory->CreateDecoderFromStream(stream.get(), nullptr, WICDecodeMetadataCacheOnDemand, &decoder_raw),
        "not a picture Windows reads");
    Com<IWICBitmapDecoder> const decoder(decoder_raw);
    IWICBitmapFrameDecode* frame_raw = nullptr;
    check(decoder->GetFrame(0, &frame_raw), "no frame");
    Com<IWICBitmapFrameDecode> const frame(frame_raw);
    IWICBitmapSource* converted_raw = nullptr;
    // 32bppBGR puts blue, green, red and an unused byte in each pixel, which read as one uint32 is
    // 0x00RRGGBB, the same layout that drawn() builds.
    check(WICConvertBitmapSource(GUID_WICPixelFormat32bppBGR, frame.get(), &converted_raw), "no conversion");
    Com<IWICBitmapSource> const converted(converted_raw);
    UINT width = 0;
    UINT height = 0;
    check(converted->GetSize(&width, &height), "no size");
    // Only square pictures are kept; a width of 0 is refused as well.
    if (width == 0 || width != height)
        throw PictureError("cannot decode the JPEG picture: it is not square");
    Image image { static_cast<int>(width), std::vector<std::uint32_t>(std::size_t(width) * height) };
    // Rows are width * 4 bytes apart, and the buffer's size is given in bytes.
    check(converted->CopyPixels(nullptr, width * 4, static_cast<UINT>(image.pixels.size() * 4),
              reinterpret_cast<BYTE*>(image.pixels.data())),
        "no pixels");
    return image;
}

WinPictures::Image const& WinPictures::at_ratio(rt::Picture const& picture, double device_pixel_ratio)
{
    Image const& own = decoded(picture);
    if (auto const side = view::drawing_side(picture, own.side, device_pixel_ratio))
        return drawn(picture, *side);
    return own;
}

WinPictures::Image const& WinPictures::decoded(rt::Picture const& picture)
{
    // Pictures are told apart by the address of their JPEG data; side 0 stands for the decoded
    // image.
    Key const key { picture.jpeg.data(), 0 };
    auto found = m_images.find(key);
    if (found != m_images.end())
        return found->second;
    // A decode that was started ahead is waited for rather than begun again.
    if (auto const begun = m_decoding.find(key); begun != m_decoding.end())
        return finish(begun);
    return m_images.emplace(key, decode_jpeg(picture.jpeg.data(), picture.jpeg.size())).first->second;
}

void WinPictures::decode_ahead(rt::Picture const& picture)
{
    Key const key { picture.jpeg.data(), 0 };
    if (m_images.contains(key) || m_decoding.contains(key))
        return;
    auto const jpeg = picture.jpeg;
    // std::launch::async runs each decode on its own thread at once.
    m_decoding.emplace(key, std::async(std::launch::async, [jpeg] { return decode_jpeg(jpeg.data(), jpeg.size()); }));
}

void WinPictures::finish_decoding()
{
    // finish erases each entry, so the loop ends. A failed decode throws out of the loop and
    // leaves later ones pending.
    while (!m_decoding.empty())
        finish(m_decoding.begin());
}

// Waits for a decoding begun ahead and keeps its picture; one that failed
// is forgotten, its PictureError thrown.
WinPictures::Image const& WinPictures::finish(std::map<Key, std::future<Image>>::iterator begun)
{
    // The key is copied and the entry erased before get(), so the iterator is not used after the
    // erase and a thrown error leaves no future behind.
    auto const key = begun->first;
    auto decoding = std::move(begun->second);
    m_decoding.erase(begun);
    return m_images.emplace(key, decoding.get()).first->second;
}

WinPictures::Image const& WinPictures::drawn(rt::Picture const& picture, int side)
{
    auto found = m_images.find(Key { picture.jpeg.data(), side });
    if (found == m_images.end()) {
        std::vector<std::uint8_t> const rgb = picture.draw(side);
        Image image { side, std::vector<std::uint32_t>(std::size_t(side) * side) };
        for (std::size_t i = 0; i < image.pixels.size(); ++i)
            image.pixels[i] = std::uint32_t(rgb[i * 3]) << 16 | std::uint32_t(rgb[i * 3 + 1]) << 8 | rgb[i * 3 + 2];
        // Kept under its side, so each side is drawn only once.
        found = m_images.emplace(std::pair { picture.jpeg.data(), side }, std::move(image)).first;
    }
    return found->second;
}
