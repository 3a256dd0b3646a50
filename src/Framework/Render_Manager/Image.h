#pragma once

#include "Framework/Quad.h"
#include "Framework/Resource_Manager/Resource.h"
#include "Framework/TextureSize.h"

namespace Framework {

// The texture name of an image whose load failed (all bits set).
constexpr unsigned int INVALID_TEXTURE = 0xFFFFFFFFu;

// One picture of the asset folder ("<name>.png"), uploaded once into a GL texture enlarged to
// powers of two, with the quad that draws the whole picture.
class Image : public Resource {
public:
    Image();
    bool reset() override;
    // Loads the texture. Returns true even when that failed: the texture name is then
    // INVALID_TEXTURE, the sizes are 0 and the picture is never drawn.
    bool load() override;
    // Deletes the texture; the image counts as not loaded until its next load.
    void unload() override;

    unsigned int getTextureID() const { return mTextureID; }
    char const* getFilename() const { return mName.c_str(); }
    Quad* getQuad() { return &mQuad; }
    int getWidth() const { return static_cast<int>(mTextureSize.width); }
    int getHeight() const { return static_cast<int>(mTextureSize.height); }
    int getTextureWidth() const { return static_cast<int>(mTextureSize.textureWidth); }
    int getTextureHeight() const { return static_cast<int>(mTextureSize.textureHeight); }
    TextureSize getTextureSize() const { return mTextureSize; }

private:
    TextureSize mTextureSize;
    Quad mQuad;
    unsigned int mTextureID = 0;
};

}  // namespace Framework

// Uploads "./app/native/assets/<name>.png"; returns the texture and fills size, or returns
// INVALID_TEXTURE and leaves size untouched.
unsigned int loadTexture(char const* name, Framework::TextureSize* size);

// Decodes an 8-bit RGB or RGBA PNG file and uploads it into a new texture of the next powers of two,
// the picture in its top-left corner and the rest cleared. Returns 0 with the out-values written
// (the size pointers may be null), or 1 after one line on standard error naming the file.
int bbutil_load_texture(char const* path, int* width, int* height, float* textureWidth, float* textureHeight,
                        unsigned int* texture);
