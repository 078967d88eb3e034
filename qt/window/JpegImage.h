#pragma once

#include <QImage>

#include <cstdint>
#include <span>

// Decodes a JPEG held in memory into 8-bit RGB. Throws PictureError, naming
// the cause, when the bytes are empty, corrupt or cut short; prints nothing.
QImage decode_jpeg(std::span<const std::uint8_t> bytes);
