#pragma once

// Small PNG files made with libpng, for test fixtures and fuzz seeds.

#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

// A picture of one sample value per channel: width x height x channels samples of bitDepth 8 or 16,
// colour channels from rgba (grey takes r; a paletted picture uses index 0 of a grey palette).
struct PngPicture {
    int width = 1, height = 1;
    int colorType = PNG_COLOR_TYPE_RGB;
    int bitDepth = 8;
    // Each pixel's colour, 0..255 per channel; null for rgba everywhere.
    uint32_t (*pixel)(int x, int y) = nullptr;
    uint8_t rgba[4] = {255, 255, 255, 255};
};

inline int pngChannels(int colorType) {
    switch (colorType) {
        case PNG_COLOR_TYPE_GRAY: return 1;
        case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
        case PNG_COLOR_TYPE_RGB: return 3;
        case PNG_COLOR_TYPE_RGB_ALPHA: return 4;
        default: return 1;  // palette index
    }
}

namespace png_file_detail {

inline void append(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

inline void flush(png_structp) {}

// Encodes rows that are already laid out; no C++ object lives across the long jump.
inline bool encode(std::vector<unsigned char>* out, const PngPicture& p, std::vector<png_bytep>* rows) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, out, append, flush);
    png_set_IHDR(png, info, p.width, p.height, p.bitDepth, p.colorType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color palette[256];
    for (int i = 0; i < 256; ++i) palette[i] = png_color{png_byte(i), png_byte(i), png_byte(i)};
    if (p.colorType == PNG_COLOR_TYPE_PALETTE) png_set_PLTE(png, info, palette, 256);
    png_write_info(png, info);
    png_write_image(png, rows->data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace png_file_detail

// The bytes of a PNG file of the picture; empty if libpng refused it.
inline std::vector<unsigned char> pngBytes(const PngPicture& p) {
    const int channels = pngChannels(p.colorType), bytes = p.bitDepth / 8;
    std::vector<unsigned char> pixels(static_cast<size_t>(p.width) * p.height * channels * bytes);
    std::vector<png_bytep> rows(p.height);
    const size_t stride = static_cast<size_t>(p.width) * channels * bytes;
    for (int y = 0; y < p.height; ++y) {
        rows[y] = pixels.data() + y * stride;
        for (int x = 0; x < p.width; ++x) {
            const uint32_t c = p.pixel ? p.pixel(x, y) : (uint32_t(p.rgba[3]) << 24 | uint32_t(p.rgba[0]) << 16 |
                                                          uint32_t(p.rgba[1]) << 8 | p.rgba[2]);
            const uint8_t argb[4] = {uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c), uint8_t(c >> 24)};
            for (int ch = 0; ch < channels; ++ch) {
                const uint8_t value = p.colorType == PNG_COLOR_TYPE_PALETTE ? 0
                                      : channels == 2                       ? argb[ch == 0 ? 0 : 3]
                                                                            : argb[ch];
                for (int b = 0; b < bytes; ++b) rows[y][(x * channels + ch) * bytes + b] = value;
            }
        }
    }
    std::vector<unsigned char> out;
    if (!png_file_detail::encode(&out, p, &rows)) out.clear();
    return out;
}

inline bool writeFile(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}
