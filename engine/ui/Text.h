// A UTF-8 text drawn inside its node's rectangle: size, colour, alignment, wrapping and shrink-to-fit.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A text label. The rendered texture is cached and redrawn only when the text, size or layout changes.
class Text final : public Component {
public:
    explicit Text(std::string text = {}, float fontSize = 48, Color color = {})
        : text(std::move(text)), fontSize(fontSize), color(color) {}

    std::string text;
    float fontSize = 48; ///< in canvas units
    Color color;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Middle;
    bool wrap = true;
    bool bold = false;
    /// Shrink the font (down to `minFontSize`) until the text fits the rectangle.
    bool bestFit = true;
    float minFontSize = 16;
    /// For a one-line label (`wrap` off): when the line is too wide, try two lines at the same size before
    /// shrinking.
    bool wrapBeforeShrink = false;
    /// Texts that share this label's size (e.g. every page of a story): when set, shrink-to-fit picks the largest
    /// size at which each of them fits the rectangle, so the type stays the same from page to page.
    std::vector<std::string> fitGroup;
    bool raycastTarget = false;

    void SetText(std::string value) { text = std::move(value); }
    /// Sets the texts that share one size; the size is measured again only when they change.
    void SetFitGroup(std::vector<std::string> texts) {
        if (texts == fitGroup) return;
        fitGroup = std::move(texts);
        groupPixelSize = 0;
    }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    // Cache, owned by the drawing code.
    std::shared_ptr<Texture> texture;
    std::string cachedText;
    TextStyle cachedStyle;
    int cachedBoxHeight = -1;
    int cachedBoxWidth = -1;
    /// The pixel size the text was last drawn at (after shrink-to-fit); 0 before it is drawn.
    int drawnPixelSize = 0;
    int cachedFace = -1;
    /// The size shared by `fitGroup` for the cached box and style; 0 when it must be measured again.
    int groupPixelSize = 0;
};

} // namespace engine
