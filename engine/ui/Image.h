// A picture or a plain colour filling its node's rectangle.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/Component.h"

#include <memory>
#include <string>

namespace engine {

/// Draws `sprite` (an image asset name) tinted by `color`, or a rectangle of `color` when no sprite is set.
class Image : public Component {
public:
    explicit Image(std::string sprite = {}, Color color = {}) : sprite(std::move(sprite)), color(color) {}

    std::string sprite;
    Color color;
    /// Whether the pointer can hit this image (and so reach the handlers on it and its ancestors).
    bool raycastTarget = true;
    /// Keep the picture's aspect ratio inside the rectangle.
    bool preserveAspect = false;
    /// Extra tint set by a button for its pressed or disabled state.
    Color stateTint;

    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    // Cache of the rasterised picture, owned by the drawing code.
    std::shared_ptr<Texture> texture;
    std::string textureSprite;
    int textureWidth = 0;
    int textureHeight = 0;
};

} // namespace engine
