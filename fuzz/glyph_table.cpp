// Any bytes as a glyph table: reading never crashes, a font has its full table of glyphs or none,
// and any text measures and draws.

#include <cstdint>
#include <string>

#include "FuzzScene.h"
#include "Framework/Render_Manager/Font.h"

using namespace Framework;

namespace {

RenderManager* sRenderer = nullptr;
std::string sEveryByte;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    sRenderer = &startFuzzScene("Fonts/F", PngPicture{64, 32, PNG_COLOR_TYPE_RGB_ALPHA});
    for (int c = 0; c < 256; ++c) sEveryByte += static_cast<char>(c);
    writeSeed("font.fnt", glyphTable({{'A', 0, 0, 20, 24}, {'*', 20, 0, 6, 22}, {'<', 26, 0, 8, 14},
                                      {'\n', 0, 0, 0, 22}, {255, 0, 0, 1, 1}, {' ', 40, 0, 7, 7}}));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Font font;
    loadInput(font, "Fonts/F", "Fonts/F.fnt", data, size);
    if (!font.mGlyphs.empty() && font.mGlyphs.size() != static_cast<size_t>(Font::GLYPH_CODES)) __builtin_trap();
    if (font.mLineHeight < 0 || font.mLineHeight > 127 || font.getStringWidth(sEveryByte) < 0) __builtin_trap();

    GLint depth = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    sRenderer->pushState();
    sRenderer->setClip(0, 0, 4, 4);  // drawn for real, but few pixels to fill
    sRenderer->drawText(&font, sEveryByte, 240, 160, ALIGN_CENTER);
    sRenderer->drawTextScaled(&font, "A,\n*<", 10, 10, 3, ALIGN_RIGHT | ALIGN_BOTTOM);
    sRenderer->popState();
    checkMatrixStack(depth);
    return 0;
}
