// A UTF-8 text drawn inside its node's rectangle: size, colour, alignment, wrapping and shrink-to-fit.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/Component.h"

#include <memory>
#include <string>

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
    bool raycastTarget = false;

    void SetText(std::string value) { text = std::move(value); }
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
};

} // namespace engine
