/*
 * Copies a window's pixels out of the X server and saves them as an 8-bit RGB PNG. writeScreenshot
 * drives the work: it fetches an XImage, has toRgb turn it into tightly packed rows, frees the
 * image, creates the file and passes both to writePng. The width and height it is given must match
 * the fetched image, since writePng works out its row addresses from them.
 */
#include "Screenshot.h"

#include <X11/Xutil.h>
#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace standin {

namespace {

// Counts the zero bits below the mask: 0xF800 gives 11. Testing the mask itself ends the loop for
// a mask of 0, which gives 0.
int shiftOf(unsigned long mask) {
    int shift = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

// The image as rows of 8-bit RGB, read straight from its rows: each pixel its whole bytes (a window
// that EGL draws into has 16, 24 or 32 bits a pixel) in the image's byte order, each colour its
// mask's bits scaled to 0..255.
std::vector<png_byte> toRgb(XImage* image) {
    const unsigned long masks[3] = {image->red_mask, image->green_mask, image->blue_mask};
    int shifts[3];
    unsigned long maxima[3];
    for (int c = 0; c < 3; ++c) {
        shifts[c] = shiftOf(masks[c]);
        maxima[c] = masks[c] >> shifts[c];
    }
    const int bytes = image->bits_per_pixel / 8;
    const bool mostFirst = image->byte_order == MSBFirst;
    std::vector<png_byte> rgb(size_t(image->width) * image->height * 3);
    png_byte* out = rgb.data();
    for (int y = 0; y < image->height; ++y) {
        // Each row starts from bytes_per_line, not from where the last one ended, because rows may
        // be padded.
        const auto* in = reinterpret_cast<const unsigned char*>(image->data) + size_t(y) * image->bytes_per_line;
        for (int x = 0; x < image->width; ++x, in += bytes) {
            unsigned long pixel = 0;
            for (int i = 0; i < bytes; ++i)
                pixel |= static_cast<unsigned long>(in[i]) << 8 * (mostFirst ? bytes - 1 - i : i);
            for (int c = 0; c < 3; ++c) {
                // A 5-bit red of 16 has a maximum of 31 and becomes 16 * 255 / 31 = 131. An empty
                // mask has a maximum of 0 and gives 0 instead of a division by zero.
                const unsigned long value = (pixel & masks[c]) >> shifts[c];
                *out++ = png_byte(maxima[c] == 255 ? value : maxima[c] ? value * 255 / maxima[c] : 0);
            }
        }
    }
    return rgb;
}

bool writePng(FILE* file, const std::vector<png_byte>& rgb, int width, int height) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // One test covers both failed allocations, as info stays null without png.
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    std::vector<png_bytep> rows(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) rows[size_t(y)] = const_cast<png_bytep>(&rgb[size_t(y) * width * 3]);
    // libpng reports an error by jumping back here, so rows is built beforehand and the jump skips
    // no constructor.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool writeScreenshot(Display* display, Window window, int width, int height, const std::string& path,
                     std::string& reason) {
    XImage* image = XGetImage(display, window, 0, 0, unsigned(width), unsigned(height), AllPlanes, ZPixmap);
    if (!image) {
        reason = "the window cannot be read (is it on screen?)";
        return false;
    }
    std::vector<png_byte> rgb = toRgb(image);
    XDestroyImage(image);

    // A new file only: whatever is there by now (a file, a link) stays as it is.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    FILE* file = fd < 0 ? nullptr : fdopen(fd, "wb");
    if (!file) {
        // The reason is taken before close, which may change errno.
        reason = std::strerror(errno);
        if (fd >= 0) close(fd);
        return false;
    }
    bool written = writePng(file, rgb, width, height);
    // fclose flushes the last buffered bytes, so a full disk may show only here; it runs after a
    // failed write too, to release the descriptor.
    if (std::fclose(file) != 0) written = false;
    if (!written) reason = "writing the PNG failed";
    return written;
}

}  // namespace standin
