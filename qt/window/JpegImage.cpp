#include "JpegImage.h"

#include "JpegWarnings.h"
#include "PictureError.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QImageReader>

#include <string>

namespace {

// Far beyond any picture the game carries; a header claiming more is corrupt,
// and refusing it keeps a bad file from asking for gigabytes.
constexpr int largest_side = 16384;

[[noreturn]] void fail(std::string const& why)
{
    throw PictureError("cannot decode the JPEG picture: " + why);
}

// Qt reads JPEG through a plugin (libqjpeg.so, which Debian ships in
// libqt6gui6); without it every picture box would stay empty. Asked only
// when a picture could not be read: asking costs start-up the loading of
// every image plugin.
void require_jpeg_plugin()
{
    if (QImageReader::supportedImageFormats().contains("jpeg"))
        return;
    QStringList folders;
    for (QString const& folder : QCoreApplication::libraryPaths())
        folders << folder + QStringLiteral("/imageformats");
    fail("Qt's JPEG plugin is not installed (no libqjpeg.so in " + folders.join(QStringLiteral(", ")).toStdString()
        + "; it comes with the package libqt6gui6)");
}

void check_size(QSize const& size)
{
    if (size.width() <= 0 || size.height() <= 0 || size.width() > largest_side || size.height() > largest_side)
        fail("the picture claims an impossible size of " + std::to_string(size.width()) + " x "
            + std::to_string(size.height()));
}

}

QImage decode_jpeg(std::span<std::uint8_t const> bytes)
{
    if (bytes.empty())
        fail("there are no bytes");
    QByteArray const data
        = QByteArray::fromRawData(reinterpret_cast<char const*>(bytes.data()), qsizetype(bytes.size()));
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);

    JpegWarnings const warnings;
    // What the plugin said first names the cause best.
    auto const cause = [&warnings](std::string const& otherwise) {
        return warnings.said().empty() ? otherwise : warnings.said().front();
    };
    QImageReader reader(&buffer, "jpeg");
    QSize const size = reader.size();
    if (!size.isValid()) {
        require_jpeg_plugin();
        fail(cause("the bytes are not a JPEG picture"));
    }
    check_size(size);
    QImage picture;
    if (!reader.read(&picture))
        fail(cause(reader.errorString().toStdString()));
    if (!warnings.said().empty())
        fail(warnings.said().front());
    return picture.convertToFormat(QImage::Format_RGB888);
}
