// SPDX-License-Identifier: MIT
// Writes composed frames as PNG files with libpng.
#include <png.h>

#include <cerrno>

#include "platform/host.h"
#include "platform/host_files.h"

bool writeFramePng(const std::string& utf8Path, const std::vector<uint32_t>& rgb) {
    if (rgb.size() != static_cast<size_t>(kFrameWidth) * kFrameHeight) {
        errno = EINVAL;
        return false;
    }
    std::vector<uint8_t> bytes(rgb.size() * 3);
    for (size_t i = 0; i < rgb.size(); ++i) {
        bytes[3 * i] = static_cast<uint8_t>(rgb[i] >> 16);
        bytes[3 * i + 1] = static_cast<uint8_t>(rgb[i] >> 8);
        bytes[3 * i + 2] = static_cast<uint8_t>(rgb[i]);
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = kFrameWidth;
    image.height = kFrameHeight;
    image.format = PNG_FORMAT_RGB;
    // Encoded in memory, then written as any file of the player's: a FIFO
    // or /dev/stdout works too, and a failed write has its reason.
    png_alloc_size_t size = 0;
    std::string encoded;
    bool ok = png_image_write_get_memory_size(image, size, 0, bytes.data(), kFrameWidth * 3, nullptr) != 0;
    if (ok) {
        encoded.resize(size);
        ok = png_image_write_to_memory(&image, encoded.data(), &size, 0, bytes.data(), kFrameWidth * 3, nullptr) != 0;
        encoded.resize(size);
    }
    png_image_free(&image);
    if (!ok) {
        errno = ENOMEM;
        return false;
    }
    return writeHostOutputFile(utf8Path, encoded);
}
