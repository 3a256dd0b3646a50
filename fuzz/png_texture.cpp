// The PNG texture loader fed with any bytes as the file it reads, uploading into a real GL context.

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Framework/Render_Manager/Image.h"
#include "support/GlContext.h"
#include "support/PngFile.h"

namespace {

int sInput = -1;  // an in-memory file holding the current input
std::string sPath;

void writeSeeds(const std::string& folder) {
    const PngPicture seeds[] = {
        {1, 1, PNG_COLOR_TYPE_RGB, 8},         {3, 5, PNG_COLOR_TYPE_RGB_ALPHA, 8},
        {5, 3, PNG_COLOR_TYPE_PALETTE, 8},     {4, 4, PNG_COLOR_TYPE_RGB, 16},
        {2, 2, PNG_COLOR_TYPE_GRAY_ALPHA, 8},
    };
    int i = 0;
    for (const PngPicture& seed : seeds) writeFile(folder + "/seed" + std::to_string(i++) + ".png", pngBytes(seed));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static GlContext* gl = new GlContext();  // current for the whole run
    if (!gl->ok()) std::abort();
    sInput = memfd_create("png-input", 0);
    if (sInput < 0) std::abort();
    sPath = "/proc/self/fd/" + std::to_string(sInput);
    if (const char* folder = std::getenv("TOLVO_FUZZ_SEED_DIR")) writeSeeds(folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (ftruncate(sInput, 0) != 0 || pwrite(sInput, data, size, 0) != static_cast<ssize_t>(size)) std::abort();
    int width = 0, height = 0;
    float textureWidth = 0, textureHeight = 0;
    unsigned int texture = 0;
    if (bbutil_load_texture(sPath.c_str(), &width, &height, &textureWidth, &textureHeight, &texture) != 0) return 0;
    // A loaded picture fits its texture, whose sides are powers of two.
    auto powerOfTwo = [](float side) {
        const unsigned n = static_cast<unsigned>(side);
        return n >= 1 && (n & (n - 1)) == 0;
    };
    if (width < 1 || height < 1 || textureWidth < width || textureHeight < height || !powerOfTwo(textureWidth) ||
        !powerOfTwo(textureHeight) || !glIsTexture(texture))
        std::abort();
    glDeleteTextures(1, &texture);
    return 0;
}
