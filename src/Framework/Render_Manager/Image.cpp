#include "Framework/Render_Manager/Image.h"

#include <GLES/gl.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/mac/Paths.h"

namespace Framework {

Image::Image() : Resource("IMAGE") {}

bool Image::reset() { return true; }

bool Image::load() {
    std::printf("Image::load (%s)\n", mName.c_str());
    mTextureID = loadTexture(mName.c_str(), &mTextureSize);
    if (mTextureID == INVALID_TEXTURE) {
        mTextureSize = TextureSize{};
        mQuad = Quad(0.0f, 0.0f);
    } else {
        mQuad = Quad(Rect(0, 0, mTextureSize.width, mTextureSize.height), mTextureSize);
    }
    return true;
}

void Image::unload() {
    // Only a texture of our own: a deleted name may already belong to another image.
    if (mTextureID != 0 && mTextureID != INVALID_TEXTURE) {
        // What waits for the texture is drawn first, and the renderer no longer takes it as bound.
        if (RenderManager* renderer = RenderManager::spInstance) {
            renderer->flush();
            renderer->forgetGLState();
        }
        glDeleteTextures(1, &mTextureID);
    }
    mTextureID = INVALID_TEXTURE;
}

}  // namespace Framework

unsigned int loadTexture(char const* name, Framework::TextureSize* size) {
    const std::string path = ASSET_FOLDER + std::string(name) + ".png";
    std::printf("loadTexture: %s\n", path.c_str());
    int width = 0, height = 0;
    float textureWidth = 0, textureHeight = 0;
    unsigned int texture = 0;
    if (bbutil_load_texture(path.c_str(), &width, &height, &textureWidth, &textureHeight, &texture) != 0) {
        std::printf("error loading texture\n");
        return Framework::INVALID_TEXTURE;
    }
    *size = {static_cast<float>(width), static_cast<float>(height), textureWidth, textureHeight};
    std::fprintf(stderr, "texture id: %d\n", texture);
    std::fprintf(stderr, "loading: %s  w: %f h: %f  txx: %f txy: %f\n", name, size->width, size->height,
                 size->textureWidth, size->textureHeight);
    return texture;
}

namespace {

// Everything a decode holds; freed on every path.
struct PngDecode {
    FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    png_infop end = nullptr;
    unsigned char* pixels = nullptr;  // texWidth x texHeight texels, the picture in the top-left corner
    png_bytep* rows = nullptr;
    png_uint_32 width = 0, height = 0, texWidth = 0, texHeight = 0;
    GLenum format = 0;

    ~PngDecode() {
        if (png) png_destroy_read_struct(&png, &info, &end);
        std::free(rows);
        std::free(pixels);
        if (file) std::fclose(file);
    }
};

// Reads the open file into d.pixels. libpng reports its errors by a long jump back here, so this
// function holds nothing that needs destroying; d owns every allocation.
bool readPng(PngDecode& d, char const* path) {
    if (setjmp(png_jmpbuf(d.png))) {
        std::fprintf(stderr, "Unreadable PNG data in texture: %s\n", path);
        return false;
    }
    png_init_io(d.png, d.file);
    png_set_sig_bytes(d.png, 8);
    png_read_info(d.png, d.info);
    int bitDepth = 0, colorType = 0;
    png_get_IHDR(d.png, d.info, &d.width, &d.height, &bitDepth, &colorType, nullptr, nullptr, nullptr);

    int channels = 0;
    if (colorType == PNG_COLOR_TYPE_RGB) {
        d.format = GL_RGB;
        channels = 3;
    } else if (colorType == PNG_COLOR_TYPE_RGB_ALPHA) {
        d.format = GL_RGBA;
        channels = 4;
    } else {
        std::fprintf(stderr, "Unsupported PNG color type (%d) for texture: %s\n", colorType, path);
        return false;
    }
    if (bitDepth != 8) {
        std::fprintf(stderr, "Unsupported PNG bit depth (%d) for texture: %s\n", bitDepth, path);
        return false;
    }
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (d.width > static_cast<png_uint_32>(maxSize) || d.height > static_cast<png_uint_32>(maxSize)) {
        std::fprintf(stderr, "PNG of %u x %u is larger than a texture (%d) for texture: %s\n",
                     static_cast<unsigned>(d.width), static_cast<unsigned>(d.height), maxSize, path);
        return false;
    }

    png_set_interlace_handling(d.png);
    png_read_update_info(d.png, d.info);
    d.texWidth = Framework::nextPowerOfTwo(d.width);
    d.texHeight = Framework::nextPowerOfTwo(d.height);
    const size_t stride = static_cast<size_t>(d.texWidth) * channels;
    if (png_get_rowbytes(d.png, d.info) != static_cast<size_t>(d.width) * channels) {
        std::fprintf(stderr, "Unexpected PNG row size in texture: %s\n", path);
        return false;
    }
    // Zeroed, so that the padding right of and below the picture is clear when filtering samples it.
    d.pixels = static_cast<unsigned char*>(std::calloc(stride * d.texHeight, 1));
    d.rows = static_cast<png_bytep*>(std::malloc(sizeof(png_bytep) * d.height));
    if (!d.pixels || !d.rows) {
        std::fprintf(stderr, "Out of memory for texture: %s\n", path);
        return false;
    }
    // The top row of the file comes first: the screen's y axis grows downwards.
    for (png_uint_32 i = 0; i < d.height; ++i) d.rows[i] = d.pixels + i * stride;
    png_read_image(d.png, d.rows);
    return true;
}

}  // namespace

int bbutil_load_texture(char const* path, int* width, int* height, float* textureWidth, float* textureHeight,
                        unsigned int* texture) {
    if (!texture) return 1;
    PngDecode d;
    d.file = std::fopen(path, "rb");
    if (!d.file) {
        std::fprintf(stderr, "Cannot open texture file: %s\n", path);
        return 1;
    }
    png_byte header[8] = {};
    if (std::fread(header, 1, 8, d.file) != 8 || png_sig_cmp(header, 0, 8) != 0) {
        std::fprintf(stderr, "Not a PNG file: %s\n", path);
        return 1;
    }
    d.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (d.png) d.info = png_create_info_struct(d.png);
    if (d.info) d.end = png_create_info_struct(d.png);
    if (!d.end) {
        std::fprintf(stderr, "Cannot start the PNG reader for texture: %s\n", path);
        return 1;
    }
    if (!readPng(d, path)) return 1;

    // Errors left by earlier calls would be taken for this upload's.
    for (int i = 0; i < 8 && glGetError() != GL_NO_ERROR; ++i) {
    }
    // The renderer keeps track of the bound texture: the upload leaves the binding as it found it.
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, d.format, d.texWidth, d.texHeight, 0, d.format, GL_UNSIGNED_BYTE, d.pixels);
    const GLenum error = glGetError();
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
    if (error != GL_NO_ERROR) {
        std::fprintf(stderr, "GL error %i \n", static_cast<int>(error));
        glDeleteTextures(1, &name);
        return 1;
    }
    *texture = name;
    if (width) *width = static_cast<int>(d.width);
    if (height) *height = static_cast<int>(d.height);
    if (textureWidth) *textureWidth = static_cast<float>(d.texWidth);
    if (textureHeight) *textureHeight = static_cast<float>(d.texHeight);
    return 0;
}
