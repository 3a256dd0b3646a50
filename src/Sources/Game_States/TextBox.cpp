/*
 * Turns one string into a list of drawable lines and slides that list vertically. Construction,
 * addText and setSize all go through wrap, which rebuilds lines and, unless the text is empty,
 * resets the scroll limits from the line count. Touch moves and the scroll setters change only the
 * position or its limits and end in clampScroll, and render draws the ready lines without
 * measuring them.
 */
#include "Sources/Game_States/TextBox.h"

#include "Framework/Render_Manager/Font.h"
#include "Framework/Render_Manager/RenderManager.h"

using namespace Framework;

namespace {

constexpr char HEADING[] = "^1";
constexpr float DRAG_FACTOR = 0.8f;
const Rect VIEW(10, 70, 460, 230);

// Per alignment: the flags that place the rectangle, and those that place each line on the anchor.
struct Placing {
    unsigned rectFlags;
    unsigned lineFlags;
};
// Indexed by Align, so the rows must keep the enum's order.
constexpr Placing PLACING[] = {
    {0, ALIGN_LEFT},              // TEXTBOX_ALIGN_LEFT
    {ALIGN_LEFT, ALIGN_CENTER},   // TEXTBOX_ALIGN_CENTER
    {ALIGN_RIGHT, ALIGN_RIGHT},   // TEXTBOX_ALIGN_RIGHT
};

}  // namespace

TextBox::TextBox(Font* font, const std::string& text, Align align, bool)
    : GuiItem("TextBox"), text(text), font(font), highlightFont(font), align(align) {
    wrap();
}

void TextBox::addText(std::string more) {
    text += more;
    // The whole text is wrapped because the new words may continue the last line; scrollPos is
    // kept and only clamped.
    wrap();
}

int TextBox::getLinesCount() const { return static_cast<int>(lines.size()); }

float TextBox::getTextHeight() const {
    return static_cast<float>(lines.size()) * static_cast<float>(font->mLineHeight + 1);
}

void TextBox::setScrollLimits(float minimum, float height) {
    scrollMin = minimum;
    // Ten lines of height 19 are 200 tall, which gives a maximum of 180, nine steps of 20; a
    // single line gives 0.
    scrollMax = height - static_cast<float>(font->mLineHeight) - 1;
    clampScroll();
}

void TextBox::setScrollPosition(float position) {
    scrollPos = position;
    clampScroll();
}

float TextBox::getScrollPercent() const { return (scrollMax - scrollPos) / (scrollMax - scrollMin); }

void TextBox::recalculateTextLines(Font* measure, std::string& source, int width, std::vector<std::string>& out) {
    out.clear();
    if (source.empty()) return;
    std::string line;
    int lineWidth = 0;
    for (char c : source) {
        if (c == '\n') {
            out.push_back(line);  // blank lines too
            line.clear();
            lineWidth = 0;
            continue;
        }
        lineWidth += measure->getStringWidth(std::string(1, c));
        line += c;
        // With width 100 and 10 per character, "aaaa bbbbbb cc" reaches 100 inside the second word
        // but breaks only after the space that follows, giving "aaaa bbbbbb " and "cc".
        if (lineWidth >= width && c == ' ') {
            out.push_back(line);
            line.clear();
            lineWidth = 0;
        }
    }
    // A final newline has already stored its line, so it adds no blank one here.
    if (!line.empty()) out.push_back(line);
    setScrollLimits(0, getTextHeight());
}

void TextBox::setPosition(float x, float y, const unsigned&) { GuiItem::setPosition(x, y, PLACING[align].rectFlags); }

void TextBox::setPosition(_TPoint<float> p, const unsigned& flags) { setPosition(p.x, p.y, flags); }

void TextBox::setSize(float w, float h) {
    // The base class goes first because wrap reads the new rect.w.
    GuiItem::setSize(w, h);
    wrap();
}

void TextBox::onTouchBegin(_TPoint<float> p) { lastTouch = p; }

void TextBox::onTouchMove(_TPoint<float> p) {
    if (!enabled) return;
    sendToParent(GUI_MSG_SCROLLED, 0, nullptr);
    scrollPos += (p.y - lastTouch.y) * DRAG_FACTOR;
    lastTouch = p;
    clampScroll();
}

void TextBox::update() {}

void TextBox::render(RenderManager& renderer) {
    if (lines.empty()) return;
    const Placing& placing = PLACING[align];
    const float anchorX = align == TEXTBOX_ALIGN_RIGHT ? rect.x + rect.w : rect.x;
    renderer.enableColorMultiply();
    renderer.pushState();
    renderer.setClip(VIEW);
    const float step = static_cast<float>(font->mLineHeight + 3);
    float y = rect.y + scrollPos;
    for (size_t i = 0; i < lines.size() && y < rect.y + rect.h; ++i, y += step) {
        if (y < rect.y) continue;
        const std::string& line = lines[i];
        // Only the first piece of a wrapped heading carries the mark, so its further lines are
        // drawn as ordinary text.
        if (line.compare(0, 2, HEADING) == 0) {
            renderer.setColor(Color(highlightColor));
            renderer.drawText(highlightFont, line.substr(2), anchorX, y, placing.lineFlags);
        } else {
            renderer.setColor(Color(color | 0xFF000000u));
            renderer.drawText(font, line, anchorX, y, placing.lineFlags);
        }
    }
    renderer.popState();
    renderer.disableColorMultiply();
}

void TextBox::wrap() { recalculateTextLines(font, text, static_cast<int>(rect.w), lines); }

void TextBox::clampScroll() {
    if (scrollPos < scrollMin) scrollPos = scrollMin;
    // Tested last, so the maximum wins if it lies below the minimum.
    if (scrollPos > scrollMax) scrollPos = scrollMax;
}
