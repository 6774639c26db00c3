// What the engine asks of a drawing backend: rectangles, pictures and cached text textures, in output pixels.
#pragma once

#include "engine/math/Geometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// A texture owned by the backend; released when the last reference goes.
class Texture {
public:
    virtual ~Texture() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    /// A number no other texture of the run has: tells a new texture from an old one at the same address.
    std::uint64_t Serial() const { return serial; }

private:
    static inline std::uint64_t nextSerial = 1;
    std::uint64_t serial = nextSerial++;
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

/// How one text is rendered: size in output pixels, wrap width in pixels (0: one line), alignment of lines.
struct TextStyle {
    int pixelSize = 32;
    int wrapWidth = 0;
    HAlign align = HAlign::Left;
    bool bold = false;
    /// Font face for the player's language: 0 Latin and Cyrillic, 1 Korean, 2 Japanese.
    int face = 0;
    /// The text's colour (its alpha is applied when drawn): rendered in it, the text is drawn without tinting.
    Color color;
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// One picture as the drawing code asks the backend for it: `LoadImage(sprite, width, height)`, or with `part`
/// set, `LoadImagePart(sprite, width, height, area)`.
struct PictureRequest {
    std::string sprite;
    int width = 0;
    int height = 0;
    bool part = false;
    Rect area;
    friend bool operator==(const PictureRequest&, const PictureRequest&) = default;
};

/// A drawing backend. All coordinates are output pixels; rotation is in degrees about `center`.
class Renderer {
public:
    virtual ~Renderer() = default;
    /// Size of the output in pixels.
    virtual int OutputWidth() const = 0;
    virtual int OutputHeight() const = 0;
    virtual void Clear(Color color) = 0;
    virtual void FillRect(const Rect& rect, float rotation, Vec2 center, Color color) = 0;
    virtual void DrawTexture(Texture& texture, const Rect& rect, float rotation, Vec2 center, Color tint) = 0;
    /// Draws the part `source` (texture pixels) of `texture` into `rect`, without rotation.
    virtual void DrawTexturePart(Texture& texture, const Rect& source, const Rect& rect, Color tint) = 0;
    /// Limits drawing to `clip` (pixels); nullptr draws everywhere.
    virtual void SetClip(const Rect* clip) = 0;
    /// A picture asset rasterised at (about) the given pixel size; nullptr when it cannot be loaded.
    virtual std::shared_ptr<Texture> LoadImage(std::string_view name, int pixelWidth, int pixelHeight) = 0;
    /// Only the part `part` (pixels, whole numbers) of the picture rasterised at `fullWidth`×`fullHeight`, at 1:1:
    /// a background that covers a window by cropping costs only what shows. nullptr when the backend cannot
    /// (the caller then crops the whole picture).
    virtual std::shared_ptr<Texture> LoadImagePart(std::string_view name, int fullWidth, int fullHeight,
                                                   const Rect& part) {
        (void)name, (void)fullWidth, (void)fullHeight, (void)part;
        return nullptr;
    }
    /// Text in `style.color` on transparency (drawn at the text's alpha, without tint); nullptr for empty text.
    virtual std::shared_ptr<Texture> RenderText(std::string_view utf8, const TextStyle& style) = 0;
    /// Pixel size of the text as `RenderText` would make it.
    virtual Vec2 MeasureText(std::string_view utf8, const TextStyle& style) = 0;
    /// The player's language now uses `face`: the backend may close the other faces (they reopen when asked for).
    virtual void ReleaseFontsExcept(int face) { (void)face; }
    /// Starts making `request`'s picture in the background, so that asking for it later finds it made; a backend
    /// that cannot does nothing (the picture is then made when asked for).
    virtual void Prefetch(const PictureRequest& request) { (void)request; }
    /// Takes in at most one picture made in the background (a small step for the frame), waiting up to
    /// `waitSeconds` for one when none is made yet; returns how many prefetched pictures are not taken in yet.
    virtual int TakePrefetched(double waitSeconds) {
        (void)waitSeconds;
        return 0;
    }
    /// Stretches pictures the quick way (nearest pixel) while `quick`: for the frames of a resize, which draw
    /// old rasters stretched until the new ones are made.
    virtual void SetQuickStretch(bool quick) { (void)quick; }
    /// Whether the output keeps what was drawn from one frame to the next, so that a frame may redraw only the
    /// parts that changed (a software surface does; a GL back buffer does not).
    virtual bool KeepsFrame() const { return false; }
    /// Whether a picture made in the background waits to be taken in (the next frame should run for it).
    virtual bool HasPrefetchedReady() { return false; }
    /// Starts drawing into the layer: an off-screen picture of the output's size (made, or kept from before),
    /// cleared to `background`. False when the backend has no layers (drawing then stays on the output).
    virtual bool BeginLayer(Color background) {
        (void)background;
        return false;
    }
    /// Ends drawing into the layer: drawing goes to the output again.
    virtual void EndLayer() {}
    /// Copies the layer over the whole output, as it was drawn.
    virtual void DrawLayer() {}
    /// Frees the layer (it is made again when next begun).
    virtual void ReleaseLayer() {}
    /// Whether `request`'s picture is made and kept, so that asking for it costs nothing.
    virtual bool IsReady(const PictureRequest& request) {
        (void)request;
        return false;
    }
};

} // namespace engine
