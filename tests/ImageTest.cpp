/*
 * Loads PNG pictures through the resource manager and checks the sizes, quad, log text and drawn
 * pixels that result. A test writes its picture with put, fetches it with request, which also
 * keeps the printed text, and may then draw the texture and read pixels back. The picture has to
 * be written before the first request of its name, since that request reads the file. A refused
 * file still yields an Image, counted as loaded but without a texture.
 */
#include <gtest/gtest.h>

#include <GLES/gl.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>

#include "Framework/Render_Manager/Image.h"
#include "Framework/Resource_Manager/ResourceManager.h"
#include "support/Captured.h"
#include "support/GlContext.h"
#include "support/PngFile.h"
#include "support/Registry.h"
#include "support/Renderer.h"
#include "support/RunFolder.h"

using namespace Framework;

namespace {

// A run folder with an empty asset folder, a GL context and the renderer ready on it.
class ImageTest : public testing::Test {
protected:
    // A failed assertion leaves SetUp before the renderer is readied without a context, and
    // googletest then skips the test body.
    void SetUp() override {
        ASSERT_TRUE(gl.ok());
        readyRenderer();
    }

    // The path is relative to the working directory, and any folder within the name is created
    // first. A failed assertion here returns only from put; the calling test runs on.
    static void put(const std::string& name, const std::vector<unsigned char>& bytes) {
        ASSERT_FALSE(bytes.empty());
        const std::filesystem::path path = "app/native/assets/" + name + ".png";
        std::filesystem::create_directories(path.parent_path());
        ASSERT_TRUE(writeFile(path.string(), bytes));
    }

    // Requests the image, keeping what it prints. A name's first request in a test reads the file
    // whatever an earlier run left registered under it.
    Image* request(const std::string& name) {
        // insert reports true only for a new name, so later requests in the same test meet the
        // image as the test left it. The unload stands outside printedBy, which keeps its output
        // out of the exact comparisons of mStdout.
        if (mRequested.insert(name).second) unloadRegistered("IMAGE", name);
        Image* image = nullptr;
        const Printed printed =
            printedBy([&] { image = static_cast<Image*>(ResourceManager::getInstance()->getResource("IMAGE", name)); });
        mStdout = printed.out;
        mStderr = printed.err;
        return image;
    }

    // Draws the quad with its texture, white and unblended, as the image path will.
    static void draw(unsigned int texture, const Quad& q) {
        // With blending off, clear texels overwrite what is already on the target. With ordinary
        // alpha blending, the second draw of the padding test would leave the red of the first one
        // at (100, 318).
        glDisable(GL_BLEND);
        glColor4f(1, 1, 1, 1);
        glBindTexture(GL_TEXTURE_2D, texture);
        // GL reads through these pointers at glDrawArrays and keeps them afterwards, when a
        // caller's local quad may be gone, so each later draw has to set its own.
        glVertexPointer(3, GL_FLOAT, sizeof(QuadVertex), &q.mVertices[0].x);
        glTexCoordPointer(2, GL_FLOAT, sizeof(QuadVertex), &q.mVertices[0].u);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        glEnable(GL_BLEND);
    }

    RunFolder folder;
    GlContext gl;
    std::string mStdout, mStderr;
    std::set<std::string> mRequested;
};

// Left half red, right half green, bottom-right quarter blue.
uint32_t quarters(int x, int y) {
    // Colours are packed as alpha, red, green, blue from the high byte down, so 0xFF0000FF is
    // opaque blue. This case has to come first, because the next line would make the same quarter
    // green.
    if (x >= 240 && y >= 160) return 0xFF0000FF;
    return x < 240 ? 0xFFFF0000 : 0xFF00FF00;
}

const Pixel RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, BLUE{0, 0, 255, 255}, BLACK{0, 0, 0, 255};

}  // namespace

TEST_F(ImageTest, NonPowerOfTwoPictureIsPaddedWithClearTexels) {
    put("Pics/Screen", pngBytes(PngPicture{480, 320, PNG_COLOR_TYPE_RGB, 8, quarters}));
    Image* image = request("Pics/Screen");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(mStdout, "Image::load (Pics/Screen)\nloadTexture: ./app/native/assets/Pics/Screen.png\n");
    EXPECT_NE(image->getTextureID(), INVALID_TEXTURE);
    EXPECT_EQ(image->getWidth(), 480);
    EXPECT_EQ(image->getHeight(), 320);
    EXPECT_EQ(image->getTextureWidth(), 512);
    EXPECT_EQ(image->getTextureHeight(), 512);
    EXPECT_STREQ(image->getFilename(), "Pics/Screen");
    // Vertex 3 ends the triangle strip and is the bottom right corner. Its texture coordinates
    // stop where the picture does: 480 / 512 = 0.9375 and 320 / 512 = 0.625.
    const QuadVertex& corner = image->getQuad()->mVertices[3];
    EXPECT_EQ(corner.x, 480);
    EXPECT_EQ(corner.y, 320);
    EXPECT_FLOAT_EQ(corner.u, 0.9375f);
    EXPECT_FLOAT_EQ(corner.v, 0.625f);

    // The image's quad covers the logical screen with the picture, top row at the top.
    draw(image->getTextureID(), *image->getQuad());
    EXPECT_EQ(gl.at(100, 80), RED);
    EXPECT_EQ(gl.at(400, 80), GREEN);
    EXPECT_EQ(gl.at(400, 300), BLUE);

    // The whole texture on the same area: texels right of and below the picture are clear (the
    // sanitizer build fills fresh memory, so uncleared padding would show in the first rows).
    Quad whole(480, 320);
    draw(image->getTextureID(), whole);
    EXPECT_EQ(gl.at(100, 80), RED);
    // Stretching 512 texels over 480 x 320 units puts x 475 at 475 / 480 * 512 = 506.7 and y 318
    // at 508.8, both beyond the picture's 480 columns and 320 rows.
    EXPECT_EQ(gl.at(475, 0.2f), BLACK);  // texel column 506 of the first row
    EXPECT_EQ(gl.at(100, 318), BLACK);  // texel row 508
}

TEST_F(ImageTest, PowerOfTwoAndTinyPicturesKeepTheirSize) {
    // 256 x 64 with alpha: opaque left half white, transparent right half.
    put("Pics/Strip", pngBytes(PngPicture{256, 64, PNG_COLOR_TYPE_RGB_ALPHA, 8,
                                          [](int x, int) { return x < 128 ? 0xFFFFFFFFu : 0x00FFFFFFu; }}));
    put("Pics/Dot", pngBytes(PngPicture{1, 1, PNG_COLOR_TYPE_RGB, 8, nullptr, {0, 0, 255, 255}}));

    Image* strip = request("Pics/Strip");
    EXPECT_EQ(strip->getTextureWidth(), 256);
    EXPECT_EQ(strip->getTextureHeight(), 64);
    EXPECT_FLOAT_EQ(strip->getQuad()->mVertices[3].u, 1);
    EXPECT_FLOAT_EQ(strip->getQuad()->mVertices[3].v, 1);
    // Drawn by hand because draw turns blending off, and here the alpha has to take effect. The
    // quad is 256 units wide, so x 200 falls on texel 200, in the transparent half that starts at
    // 128.
    glBindTexture(GL_TEXTURE_2D, strip->getTextureID());
    glColor4f(1, 1, 1, 1);
    glVertexPointer(3, GL_FLOAT, sizeof(QuadVertex), &strip->getQuad()->mVertices[0].x);
    glTexCoordPointer(2, GL_FLOAT, sizeof(QuadVertex), &strip->getQuad()->mVertices[0].u);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    EXPECT_EQ(gl.at(50, 30), (Pixel{255, 255, 255, 255}));
    EXPECT_EQ(gl.at(200, 30), BLACK);  // alpha 0: the black clear shows through

    Image* dot = request("Pics/Dot");
    EXPECT_EQ(dot->getWidth(), 1);
    EXPECT_EQ(dot->getTextureWidth(), 1);
    EXPECT_EQ(dot->getTextureHeight(), 1);
    // Resizing a copy leaves the image's own quad as loaded, while the single texel is spread over
    // 100 x 100 units and can be sampled well inside.
    Quad big = *dot->getQuad();
    big.setSize(100, 100);
    draw(dot->getTextureID(), big);
    EXPECT_EQ(gl.at(50, 50), BLUE);
}

TEST_F(ImageTest, BadFilesAreRefusedNamingTheFileAndStayUndrawn) {
    auto picture = [](int colorType, int bitDepth) { return pngBytes(PngPicture{8, 4, colorType, bitDepth}); };
    std::vector<unsigned char> truncated = picture(PNG_COLOR_TYPE_RGB, 8);
    // Half the file still holds the whole PNG signature, so the failure comes from decoding and
    // not from the signature check.
    truncated.resize(truncated.size() / 2);
    GLint maxSize = 0;
    // The limit depends on the GL implementation, so the oversized picture is built from the value
    // read here: one texel too wide, and only one row high to stay small.
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    // The logged text is searched for as a part of stderr, so an entry may leave out the start of
    // its message, as Bad/Huge does. Bad/Short begins like a PNG but ends inside the eight-byte
    // signature.
    const struct {
        const char* name;
        std::vector<unsigned char> bytes;  // empty: no file
        std::string logged;
    } cases[] = {
        {"Bad/Missing", {}, "Cannot open texture file: ./app/native/assets/Bad/Missing.png"},
        {"Bad/Text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'},
         "Not a PNG file: ./app/native/assets/Bad/Text.png"},
        {"Bad/Short", {0x89, 'P', 'N'}, "Not a PNG file: ./app/native/assets/Bad/Short.png"},
        {"Bad/Truncated", truncated, "Unreadable PNG data in texture: ./app/native/assets/Bad/Truncated.png"},
        {"Bad/Palette", picture(PNG_COLOR_TYPE_PALETTE, 8),
         "Unsupported PNG color type (3) for texture: ./app/native/assets/Bad/Palette.png"},
        {"Bad/Grey", picture(PNG_COLOR_TYPE_GRAY, 8),
         "Unsupported PNG color type (0) for texture: ./app/native/assets/Bad/Grey.png"},
        {"Bad/GreyAlpha", picture(PNG_COLOR_TYPE_GRAY_ALPHA, 8),
         "Unsupported PNG color type (4) for texture: ./app/native/assets/Bad/GreyAlpha.png"},
        {"Bad/Deep", picture(PNG_COLOR_TYPE_RGB, 16),
         "Unsupported PNG bit depth (16) for texture: ./app/native/assets/Bad/Deep.png"},
        {"Bad/DeepAlpha", picture(PNG_COLOR_TYPE_RGB_ALPHA, 16),
         "Unsupported PNG bit depth (16) for texture: ./app/native/assets/Bad/DeepAlpha.png"},
        {"Bad/Huge", pngBytes(PngPicture{maxSize + 1, 1, PNG_COLOR_TYPE_RGB, 8}),
         "is larger than a texture (" + std::to_string(maxSize) + ") for texture: ./app/native/assets/Bad/Huge.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.bytes.empty()) put(c.name, c.bytes);
        Image* image = request(c.name);
        ASSERT_NE(image, nullptr);
        EXPECT_NE(mStderr.find(c.logged), std::string::npos) << mStderr;
        EXPECT_NE(mStdout.find("error loading texture\n"), std::string::npos) << mStdout;
        EXPECT_TRUE(image->mLoaded);  // counted as loaded: not read again
        EXPECT_EQ(image->getTextureID(), INVALID_TEXTURE);
        EXPECT_EQ(image->getWidth(), 0);
        EXPECT_EQ(image->getTextureWidth(), 0);
        for (const QuadVertex& v : image->getQuad()->mVertices) {
            EXPECT_EQ(v.x, 0);
            // With picture and texture sizes both 0, a plain division would be 0 / 0 and give NaN
            // coordinates.
            EXPECT_TRUE(std::isfinite(v.u) && std::isfinite(v.v));
        }
        EXPECT_EQ(request(c.name), image);
        // request replaces the kept output each time, so the empty text belongs to the second call
        // alone and shows that no new load was tried.
        EXPECT_EQ(mStdout, "");
    }
}

TEST_F(ImageTest, UploadIsNotBlamedForAnEarlierGlError) {
    // GL holds an error until glGetError fetches it, so a check made after the upload could pick
    // up this one and reject a good texture.
    glLineWidth(-1);  // leaves GL_INVALID_VALUE behind
    put("Pics/AfterError", pngBytes(PngPicture{4, 4, PNG_COLOR_TYPE_RGB, 8}));
    Image* image = request("Pics/AfterError");
    EXPECT_NE(image->getTextureID(), INVALID_TEXTURE) << mStderr;
    EXPECT_NE(mStderr.find("texture id: "), std::string::npos);
    EXPECT_NE(mStderr.find("loading: Pics/AfterError  w: 4.000000 h: 4.000000  txx: 4.000000 txy: 4.000000"),
              std::string::npos);
}

TEST_F(ImageTest, UnloadDeletesTheTextureOnceAndTheNextRequestLoadsAgain) {
    put("Pics/Unload", pngBytes(PngPicture{2, 2, PNG_COLOR_TYPE_RGB, 8}));
    Image* image = request("Pics/Unload");
    const unsigned int texture = image->getTextureID();
    ASSERT_TRUE(glIsTexture(texture));
    // stdoutOf keeps the unload's printing out of the test log; its text is not compared.
    stdoutOf([&] { image->forceUnload(); });
    EXPECT_FALSE(glIsTexture(texture));
    EXPECT_EQ(image->getTextureID(), INVALID_TEXTURE);
    image->unload();  // nothing left to delete

    // This name was already requested, so request does not unload it and the reload rests on the
    // state forceUnload left. The same Image object is filled again from the file still in the run
    // folder.
    EXPECT_EQ(request("Pics/Unload"), image);
    EXPECT_NE(image->getTextureID(), INVALID_TEXTURE);
    // The new id is not compared with the old one, since GL may hand out a deleted texture name
    // again.
    EXPECT_TRUE(glIsTexture(image->getTextureID()));
}

// No fixture is used, so there is no GL context or run folder here; every argument after the name
// is null, and the call has to return 1.
TEST(PngTexture, DecoderNeedsATextureOutValue) {
    EXPECT_EQ(bbutil_load_texture("whatever.png", nullptr, nullptr, nullptr, nullptr, nullptr), 1);
}
