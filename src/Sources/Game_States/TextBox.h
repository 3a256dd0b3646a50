#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Framework/GUI_Manager/GuiItem.h"

namespace Framework {
class Font;
}

// A long text shown as word-wrapped lines, scrolled vertically by its owner or by dragging, drawn
// inside the fixed area (10, 70, 460 x 230). A line that begins with "^1" is a heading: it is drawn
// without the mark, in the highlight font and colour. The text is wrapped again only when it or the
// box's width changes.
class TextBox : public Framework::GuiItem {
public:
    enum Align {
        TEXTBOX_ALIGN_LEFT = 0,
        TEXTBOX_ALIGN_CENTER = 1,
        TEXTBOX_ALIGN_RIGHT = 2,
    };

    // Wraps the text at once, at width 0 (every space ends a line) until the box is sized. The flag
    // is not used.
    TextBox(Framework::Font* font, const std::string& text, Align align, bool unused);

    // Appends to the text and wraps it all again; the scroll range goes back to the text's.
    void addText(std::string more);
    int getLinesCount() const;
    // Lines x (line height + 1); 0 without lines.
    float getTextHeight() const;
    // The range that the scroll position stays in: from minimum to height - line height - 1.
    void setScrollLimits(float minimum, float height);
    void setScrollPosition(float position);
    // 1 at the top of the range, 0 at its bottom; the range must not be empty.
    float getScrollPercent() const;
    // Breaks the text into lines after the first space at or past the width (a word is never broken,
    // every broken line keeps its space) and at every "\n"; then resets this box's scroll range.
    void recalculateTextLines(Framework::Font* measure, std::string& source, int width, std::vector<std::string>& out);

    // The box's own alignment decides the anchor, whatever flags are passed: left and centred boxes
    // start at the point, right boxes end at it; the top is always at y.
    void setPosition(float x, float y, const unsigned& align) override;
    void setPosition(Framework::_TPoint<float> p, const unsigned& align) override;
    // Wraps again to the new width.
    void setSize(float w, float h) override;
    void onTouchBegin(Framework::_TPoint<float> p) override;
    // While enabled: tells the parent (GUI_MSG_SCROLLED) and moves the text by 0.8 of the finger's
    // vertical move.
    void onTouchMove(Framework::_TPoint<float> p) override;
    void update() override;
    void render(Framework::RenderManager& renderer) override;

    std::vector<std::string> lines;
    std::string text;
    Framework::Font* font;
    Framework::Font* highlightFont;  // the box's font until the owner sets one
    float scrollPos = 0;             // of the first line below the top; larger moves the text down
    float scrollMin = 0, scrollMax = 0;
    uint32_t color = 0xFFFFFFFFu;  // its alpha is not used: ordinary lines are opaque
    uint32_t highlightColor = 0xFFFFFFFFu;
    Align align;
    Framework::_TPoint<float> lastTouch;

private:
    void wrap();
    void clampScroll();
};
