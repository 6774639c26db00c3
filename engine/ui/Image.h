// A picture or a plain colour filling its node's rectangle.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/Component.h"

#include <memory>
#include <string>

namespace engine {

/// Draws `sprite` (an image asset name) tinted by `color`, or a rectangle of `color` when no sprite is set.
class Image final : public Component {
public:
    explicit Image(std::string sprite = {}, Color color = {}) : sprite(std::move(sprite)), color(color) {}

    std::string sprite;
    Color color;
    /// Whether the pointer can hit this image (and so reach the handlers on it and its ancestors).
    bool raycastTarget = true;
    /// Keep the picture's aspect ratio inside the rectangle.
    bool preserveAspect = false;
    /// Cover the whole rectangle with the picture at its own aspect, cropping what runs over (backgrounds).
    bool cover = false;
    /// With `cover`: the point of the picture (fractions of its width and height) kept in view first; the
    /// crop centres on it as far as the picture's edges allow.
    Vec2 focus{0.5f, 0.5f};
    /// Nine-slice drawing: the size on screen (canvas units) of the picture's corners, which keep their shape
    /// while the edges and the middle stretch. 0 stretches the whole picture.
    float slice = 0;
    /// The part of the picture's width each corner takes (the picture is drawn at the size that makes its
    /// corners `slice` big).
    float sliceFraction = 0.3f;
    /// Extra tint set by a button for its pressed or disabled state.
    Color stateTint;
    /// Takes the state colours (pressed, hovered, disabled) of the button or toggle on its parent node: the face
    /// of a button whose own node is an invisible hit area.
    bool tintFromParent = false;

    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    // Cache of the rasterised picture, owned by the drawing code.
    std::shared_ptr<Texture> texture;
    std::string textureSprite;
    int textureWidth = 0;
    int textureHeight = 0;
    /// With `cover`: the part of the covering picture that shows, rasterised alone (null when the renderer cannot),
    /// and what it was made for.
    std::shared_ptr<Texture> partTexture;
    std::string partSprite;
    int partWidth = 0;
    Rect texturePart;
    /// The picture asked of the renderer ahead while a transparent group hides it, and its size.
    std::string prefetchSprite;
    int prefetchWidth = 0;
    int prefetchHeight = 0;
    /// The picture's own width/height, learnt when a cover picture is first drawn (0 unknown).
    float coverAspect = 0;
};

} // namespace engine
