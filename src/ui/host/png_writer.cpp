// Writes composed frames as PNG files with libpng.
#include <png.h>

#include "ui/host/host.h"

bool writeFramePng(const std::string& utf8Path, const std::vector<uint32_t>& rgb) {
    // The fields set below make libpng read kFrameWidth * kFrameHeight * 3 bytes, so a frame of
    // another size is refused before anything is written.
    if (rgb.size() != static_cast<size_t>(kFrameWidth) * kFrameHeight) return false;
    std::vector<uint8_t> bytes(rgb.size() * 3);
    for (size_t i = 0; i < rgb.size(); ++i) {
        // The red, green and blue bytes lie from high to low: 0x00FF8000 becomes FF, 80, 00.
        bytes[3 * i] = static_cast<uint8_t>(rgb[i] >> 16);
        bytes[3 * i + 1] = static_cast<uint8_t>(rgb[i] >> 8);
        bytes[3 * i + 2] = static_cast<uint8_t>(rgb[i]);
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = kFrameWidth;
    image.height = kFrameHeight;
    image.format = PNG_FORMAT_RGB;
    const bool ok = png_image_write_to_file(&image, utf8Path.c_str(), 0, bytes.data(), kFrameWidth * 3, nullptr) != 0;
    png_image_free(&image);
    return ok;
}
