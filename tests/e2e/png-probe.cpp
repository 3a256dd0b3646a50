// Counts pixels of a screenshot for the whole-program checks, in the game's logical 480 x 320 units:
//   png-probe <png> <x> <y> <w> <h> lit              pixels of the rectangle that are not black
//   png-probe <png> <x> <y> <w> <h> <rrggbb> [tol]   pixels within tol (default 6) of the colour in
//                                                    every channel
// Prints the count; exit status 2 with a reason on bad arguments or an unreadable picture.
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

int fail(const std::string& reason) {
    std::fprintf(stderr, "png-probe: %s\n", reason.c_str());
    return 2;
}

bool number(const char* text, long& value, int base = 10) {
    char* end = nullptr;
    value = std::strtol(text, &end, base);
    return *text && !*end;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 7 && argc != 8) return fail("usage: png-probe <png> <x> <y> <w> <h> lit|<rrggbb> [tol]");
    long rect[4];
    for (int i = 0; i < 4; ++i)
        if (!number(argv[2 + i], rect[i]) || rect[i] < 0) return fail(std::string("bad number ") + argv[2 + i]);
    const bool lit = std::string(argv[6]) == "lit";
    long colour = 0, tolerance = 6;
    if (!lit && (!number(argv[6], colour, 16) || colour > 0xFFFFFF)) return fail(std::string("bad colour ") + argv[6]);
    if (argc == 8 && !number(argv[7], tolerance)) return fail(std::string("bad tolerance ") + argv[7]);

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, argv[1])) return fail(std::string(argv[1]) + ": " + image.message);
    image.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr))
        return fail(std::string(argv[1]) + ": " + image.message);

    const double sx = image.width / 480.0, sy = image.height / 320.0;
    const long x0 = long(rect[0] * sx), x1 = long((rect[0] + rect[2]) * sx);
    const long y0 = long(rect[1] * sy), y1 = long((rect[1] + rect[3]) * sy);
    long count = 0;
    for (long y = y0; y < y1 && y < long(image.height); ++y)
        for (long x = x0; x < x1 && x < long(image.width); ++x) {
            const unsigned char* p = &pixels[(y * image.width + x) * 3];
            bool hit = true;
            for (int c = 0; c < 3; ++c) {
                const long wanted = (colour >> (16 - 8 * c)) & 0xFF;
                hit = hit && (lit ? p[c] == 0 : std::labs(p[c] - wanted) <= tolerance);
            }
            count += lit ? !hit : hit;
        }
    std::printf("%ld\n", count);
    return 0;
}
