// Drawing of images and texts with their caches, clipping by masks, and layout of fitters and safe areas.
#include "engine/ui/UiRuntime.h"

#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CoverCrop.h"
#include "engine/ui/DirtyRegion.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Image.h"
#include "engine/ui/Node.h"
#include "engine/ui/PageScroll.h"
#include "engine/ui/PictureWarmer.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace engine {

namespace {
Renderer* renderer = nullptr;
int textFace = 0;

// One drawing call. A frame is recorded first and replayed only when it differs from the frame before:
// an idle screen is not drawn again.
struct DrawCommand {
    enum class Kind : std::uint8_t { Fill, Texture, TexturePart, Clip, NoClip } kind = Kind::Fill;
    Texture* texture = nullptr;
    std::uint64_t serial = 0;
    Rect rect;
    Rect source;
    float rotation = 0;
    Vec2 center;
    Color color;
    friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};
std::vector<DrawCommand> commands;
std::vector<DrawCommand> previousCommands;
// Textures drawn last frame stay alive until the next replay, so their serials stay unique.
std::vector<std::shared_ptr<Texture>> keepAlive;
std::vector<std::shared_ptr<Texture>> previousKeepAlive;
bool forceRedraw = true;
// The commands under the last full-screen dim of the frame before (the dim included), and whether the renderer's
// layer holds them drawn.
std::vector<DrawCommand> underlay;
bool layerHoldsUnderlay = false;
// Fewer commands than this under a dim are drawn again each frame: copying the layer would cost as much.
constexpr size_t minUnderlayCommands = 8;
// The parts of the output the last drawn frame changed; empty when it redrew the whole output.
DirtyRegion dirty;
// While the output is being resized, pictures keep their old rasters, stretched, until the picture thread has made
// them at the new size, and texts keep theirs until the size has stayed the same for `settleSeconds`.
bool keepRastersWhileResizing = false;
double resizedAt = -1e9;
constexpr double settleSeconds = 0.2;
int deferredPictures = 0; // pictures drawn stretched this frame while their new size is made
bool Settling() { return keepRastersWhileResizing && Time::Now() - resizedAt < settleSeconds; }

// Whether `request`'s picture should wait for the picture thread: a resize is under way, the node has a picture
// already and the new one is not made. Asks for it in the background then.
bool DeferPicture(const std::shared_ptr<Texture>& drawnNow, const PictureRequest& request) {
    if (!keepRastersWhileResizing || !drawnNow || resizedAt < 0) return false;
    if (renderer->IsReady(request)) return false;
    renderer->Prefetch(request);
    ++deferredPictures;
    return true;
}

// The picture `sprite` at `width`×`height` from the renderer, noted for the present scene's prefetch next time.
std::shared_ptr<Texture> LoadPicture(const std::string& sprite, int width, int height) {
    PictureWarmer::Record({sprite, width, height, false, {}});
    return renderer->LoadImage(sprite, width, height);
}

// The part `area` of `sprite` at `width`×`height` from the renderer, noted as `LoadPicture` does.
std::shared_ptr<Texture> LoadPicturePart(const std::string& sprite, int width, int height, const Rect& area) {
    PictureWarmer::Record({sprite, width, height, true, area});
    return renderer->LoadImagePart(sprite, width, height, area);
}

void RecordFill(const Rect& rect, float rotation, Vec2 center, Color color) {
    commands.push_back({DrawCommand::Kind::Fill, nullptr, 0, rect, {}, rotation, center, color});
}
void RecordTexture(const std::shared_ptr<Texture>& texture, const Rect& rect, float rotation, Vec2 center,
                   Color color) {
    commands.push_back(
        {DrawCommand::Kind::Texture, texture.get(), texture->Serial(), rect, {}, rotation, center, color});
    keepAlive.push_back(texture);
}
void RecordTexturePart(const std::shared_ptr<Texture>& texture, const Rect& source, const Rect& rect, Color color) {
    if (rect.w <= 0 || rect.h <= 0 || source.w <= 0 || source.h <= 0) return;
    commands.push_back({DrawCommand::Kind::TexturePart, texture.get(), texture->Serial(), rect, source, 0, {}, color});
    keepAlive.push_back(texture);
}
void RecordClip(const Rect* clip) {
    if (clip)
        commands.push_back({DrawCommand::Kind::Clip, nullptr, 0, *clip, {}, 0, {}, {}});
    else
        commands.push_back({DrawCommand::Kind::NoClip, nullptr, 0, {}, {}, 0, {}, {}});
}

// Applies fitters and safe areas before the tree is placed.
void PrepareLayout(Node& node) {
    if (!node.IsActiveSelf()) return;
    if (auto* safe = node.Get<SafeArea>()) safe->Apply();
    for (auto& child : node.Children())
        PrepareLayout(*child);
    if (auto* fitter = node.Get<ContentSizeFitter>()) fitter->Apply(); // after children: it may sum them
}

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The state tint a button or toggle gives the image on its node.
Color StateTint(const Node& node) {
    const ColorBlock* colors = nullptr;
    bool interactable = true;
    bool isPressed = false, isHovered = false;
    if (auto* button = node.Get<Button>()) {
        colors = &button->colors;
        interactable = button->IsInteractable();
        isPressed = button->isPressed;
        isHovered = button->isHovered;
    } else if (auto* toggle = node.Get<Toggle>()) {
        colors = &toggle->colors;
        interactable = toggle->IsInteractable();
        isPressed = toggle->isPressed;
        isHovered = toggle->isHovered;
    }
    if (!colors) return {};
    if (!interactable) return colors->disabled;
    if (isPressed) return colors->pressed;
    return isHovered ? colors->hovered : colors->normal;
}

struct Placement {
    Rect pixels; // axis-aligned before rotation
    float rotation = 0;
    Vec2 center;
};

Placement Place(const Node& node) {
    const Affine& world = node.WorldTransform();
    const Rect& local = node.LocalRect();
    Vec2 center = world.Apply(local.Center());
    Vec2 factors = world.ScaleFactors();
    float w = local.w * factors.x, h = local.h * factors.y;
    return {{center.x - w / 2, center.y - h / 2, w, h}, world.RotationDegrees(), center};
}

// Nine pieces: corners at their own size, edges stretched along, the middle stretched both ways.
void DrawSlicedImage(Image& image, const Rect& dst, Color color, float canvasScale) {
    float cornerPixels = std::max(1.f, image.slice * canvasScale);
    int w = std::max(3, int(std::lround(cornerPixels / std::clamp(image.sliceFraction, 0.05f, 0.5f))));
    if (image.textureSprite != image.sprite || image.textureWidth != w || image.textureHeight != 0) {
        if (image.textureSprite == image.sprite && DeferPicture(image.texture, {image.sprite, w, 0, false, {}})) {
            // The old pieces until the new ones are made: their corners keep their old size meanwhile.
        } else {
            image.texture = LoadPicture(image.sprite, w, 0); // its own aspect
            image.textureSprite = image.sprite;
            image.textureWidth = w;
            image.textureHeight = 0;
        }
    }
    if (!image.texture) return;
    float tw = float(image.texture->Width()), th = float(image.texture->Height());
    float c = std::min({cornerPixels, tw / 2, th / 2});             // corner in the picture
    float cx = std::min(c, dst.w / 2), cy = std::min(c, dst.h / 2); // corner on screen
    float sx[4] = {0, c, tw - c, tw}, sy[4] = {0, c, th - c, th};
    // Whole pixels, so that the pieces meet without seams.
    float dx[4] = {std::round(dst.x), std::round(dst.x + cx), std::round(dst.x + dst.w - cx),
                   std::round(dst.x + dst.w)};
    float dy[4] = {std::round(dst.y), std::round(dst.y + cy), std::round(dst.y + dst.h - cy),
                   std::round(dst.y + dst.h)};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            RecordTexturePart(image.texture, {sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]},
                              {dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]}, color);
}

// The picture at its own aspect, as small as covers `dst`, cropped around its focus point.
void DrawCoverImage(Image& image, const Rect& dst, Color color) {
    if (image.textureSprite != image.sprite && image.partSprite != image.sprite) image.coverAspect = 0; // a new one
    if (image.coverAspect <= 0) {
        // Its own aspect first: a picture loaded by width alone keeps it. A small probe is enough (rasterising at
        // the full width only to learn the aspect cost as much as a second background); the covering size below
        // is computed from it and the drawing from the real texture, so rounding cannot leave a gap.
        auto probe = LoadPicture(image.sprite, coverProbeWidth, 0);
        if (!probe || probe->Width() <= 0 || probe->Height() <= 0) return;
        image.coverAspect = float(probe->Width()) / float(probe->Height());
    }
    // Only the part that shows, rasterised at 1:1 where the renderer can: a 4:3 background in a portrait
    // window costs the window's pixels, not the whole picture's.
    CoverCrop crop = CoverPart(image.coverAspect, dst, image.focus);
    int w = crop.width;
    {
        if (image.partSprite != image.sprite || image.partWidth != crop.width || !(image.texturePart == crop.part)) {
            if (image.partSprite == image.sprite &&
                DeferPicture(image.partTexture, {image.sprite, crop.width, crop.height, true, crop.part})) {
                // The old part, stretched over the new output, until the new one is made.
            } else {
                image.partTexture = LoadPicturePart(image.sprite, crop.width, crop.height, crop.part);
                image.partSprite = image.sprite;
                image.partWidth = crop.width;
                image.texturePart = crop.part;
            }
        }
        if (image.partTexture) {
            RecordTexturePart(image.partTexture,
                              {0, 0, float(image.partTexture->Width()), float(image.partTexture->Height())}, dst,
                              color);
            return;
        }
    }
    if (image.textureSprite != image.sprite || image.textureWidth != w || image.textureHeight != 0) {
        image.texture = LoadPicture(image.sprite, w, 0);
        image.textureSprite = image.sprite;
        image.textureWidth = w;
        image.textureHeight = 0;
    }
    if (!image.texture) return;
    float tw = float(image.texture->Width()), th = float(image.texture->Height());
    if (tw <= 0 || th <= 0) return;
    // The window of the picture that fills the rectangle at one scale for both directions.
    float scale = std::max(dst.w / tw, dst.h / th);
    float sw = std::min(tw, dst.w / scale), sh = std::min(th, dst.h / scale);
    float sx = std::clamp(image.focus.x * tw - sw / 2, 0.f, tw - sw);
    float sy = std::clamp(image.focus.y * th - sh / 2, 0.f, th - sh);
    RecordTexturePart(image.texture, {sx, sy, sw, sh}, dst, color);
}

// A ring around the focused control, above everything.
void DrawFocusRing(const Node& node) {
    Rect b = node.WorldBounds();
    float t = std::max(3.f, std::round(float(std::min(Screen::width, Screen::height)) / 270));
    float gap = t;
    Rect r{std::round(b.x - gap - t), std::round(b.y - gap - t), std::round(b.w + 2 * (gap + t)),
           std::round(b.h + 2 * (gap + t))};
    // Gold inside a dark rim: the ring reads on the night screens and on white cards alike.
    auto band = [](Rect box, float width, Color color) {
        RecordFill({box.x, box.y, box.w, width}, 0, {}, color);
        RecordFill({box.x, box.y + box.h - width, box.w, width}, 0, {}, color);
        RecordFill({box.x, box.y + width, width, box.h - 2 * width}, 0, {}, color);
        RecordFill({box.x + box.w - width, box.y + width, width, box.h - 2 * width}, 0, {}, color);
    };
    band({r.x - t, r.y - t, r.w + 2 * t, r.h + 2 * t}, t, Focus::ringRimColor);
    band(r, t, Focus::ringColor);
}

// Whether a picture at `pixels` is on screen within `clip`, or at most one view away from it (the next page of a
// scroll, a panel about to slide in): pictures further away are neither rasterised nor drawn.
bool InViewOrNext(const Rect& pixels, const Rect* clip) {
    Rect view = clip ? *clip : Rect{0, 0, float(renderer->OutputWidth()), float(renderer->OutputHeight())};
    Rect ahead{view.x - view.w, view.y - view.h, view.w * 3, view.h * 3};
    return pixels.x < ahead.x + ahead.w && pixels.x + pixels.w > ahead.x && pixels.y < ahead.y + ahead.h &&
           pixels.y + pixels.h > ahead.y;
}

void DrawImage(Image& image, Node& node, float alpha, float canvasScale, const Rect* clip) {
    const Node& tinting = image.tintFromParent && node.Parent() ? *node.Parent() : node;
    Color color = Multiply(image.color, StateTint(tinting));
    color.a *= alpha;
    if (color.a <= 0.001f) return;
    Placement place = Place(node);
    if (place.pixels.w < 0.5f || place.pixels.h < 0.5f) return;
    if (!image.sprite.empty() && std::fabs(place.rotation) < 0.01f && !InViewOrNext(place.pixels, clip)) return;
    if (image.sprite.empty()) {
        RecordFill(place.pixels, place.rotation, place.center, color);
        return;
    }
    if (image.slice > 0) {
        DrawSlicedImage(image, place.pixels, color, canvasScale);
        return;
    }
    if (image.cover) {
        DrawCoverImage(image, place.pixels, color);
        return;
    }
    // Rasterise at the node's own size on screen; scale tweens stretch the cached picture.
    int w = std::max(1, int(std::lround(node.LocalRect().w * canvasScale)));
    int h = std::max(1, int(std::lround(node.LocalRect().h * canvasScale)));
    if (image.textureSprite != image.sprite || image.textureWidth != w || image.textureHeight != h) {
        if (image.textureSprite == image.sprite && DeferPicture(image.texture, {image.sprite, w, h, false, {}})) {
            // Drawn stretched from its old size until the new one is made.
        } else {
            image.texture = LoadPicture(image.sprite, w, h);
            image.textureSprite = image.sprite;
            image.textureWidth = w;
            image.textureHeight = h;
        }
    }
    if (!image.texture) return;
    Rect dst = place.pixels;
    if (image.preserveAspect && image.texture->Width() > 0 && image.texture->Height() > 0) {
        float aspect = float(image.texture->Width()) / float(image.texture->Height());
        float fitW = std::min(dst.w, dst.h * aspect);
        float fitH = fitW / aspect;
        dst = {dst.x + (dst.w - fitW) / 2, dst.y + (dst.h - fitH) / 2, fitW, fitH};
    }
    RecordTexture(image.texture, dst, place.rotation, place.center, color);
}

// Whether every space-separated word of `text` fits `width` on one line, so that wrapping breaks only between
// words. Words of scripts that break between any characters (CJK ideographs and kana) are not checked.
bool WordsFit(const std::string& text, const TextStyle& style, float width) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        std::string_view word(text.data() + start, end - start);
        bool breaksAnywhere = std::any_of(word.begin(), word.end(), [](char c) {
            auto b = static_cast<unsigned char>(c);
            return (b >= 0xE3 && b <= 0xE9) || b == 0xEF; // U+3000..U+9FFF and the full-width forms
        });
        if (!word.empty() && !breaksAnywhere && renderer->MeasureText(word, style).x > width + 0.5f) return false;
        start = end + 1;
    }
    return true;
}

// Renders (or reuses) the text's texture; returns the style used.
void UpdateTextTexture(Text& text, const Node& node, float canvasScale) {
    int boxW = std::max(1, int(std::lround(node.LocalRect().w * canvasScale)));
    int boxH = std::max(1, int(std::lround(node.LocalRect().h * canvasScale)));
    TextStyle style;
    style.pixelSize = std::max(4, int(std::lround(text.fontSize * canvasScale)));
    style.wrapWidth = text.wrap ? boxW : 0;
    style.align = text.hAlign;
    style.bold = text.bold;
    style.face = textFace;
    style.color = {text.color.r, text.color.g, text.color.b, 1};
    if (text.texture && text.cachedText == text.text && text.cachedStyle == style && text.cachedBoxHeight == boxH &&
        text.cachedBoxWidth == boxW && text.cachedFace == textFace)
        return;
    // While the output is being resized, the text keeps its raster, stretched, and is laid out again once the size
    // settles (shrinking to fit measures it many times).
    if (Settling() && text.texture && text.cachedText == text.text && text.cachedFace == textFace &&
        text.cachedStyle.color == style.color)
        return;
    // A new box or style measures the shared size again; a new page of the same group does not.
    if (!(text.cachedStyle == style) || text.cachedBoxHeight != boxH || text.cachedBoxWidth != boxW ||
        text.cachedFace != textFace)
        text.groupPixelSize = 0;
    text.cachedText = text.text;
    text.cachedStyle = style;
    text.cachedBoxHeight = boxH;
    text.cachedBoxWidth = boxW;
    text.cachedFace = textFace;
    TextStyle render = style;
    int minSize = std::max(4, int(std::lround(text.minFontSize * canvasScale)));
    auto fitsText = [&](const std::string& value, const TextStyle& s) {
        Vec2 size = renderer->MeasureText(value, s);
        return size.y <= float(boxH) + 0.5f && size.x <= float(boxW) + 0.5f;
    };
    if (text.bestFit && !text.fitGroup.empty()) {
        // One size for the whole group: the largest at which every member (and the current text) fits.
        if (text.groupPixelSize == 0) {
            for (int guard = 0; guard < 40; ++guard) {
                bool all = fitsText(text.text, render);
                for (size_t i = 0; all && i < text.fitGroup.size(); ++i)
                    all = fitsText(text.fitGroup[i], render);
                if (all || render.pixelSize <= minSize) break;
                render.pixelSize = std::max(minSize, int(float(render.pixelSize) * 0.92f));
            }
            text.groupPixelSize = render.pixelSize;
        }
        render.pixelSize = text.groupPixelSize;
    } else if (text.bestFit && !text.text.empty()) {
        // A wrapped size fits only if no word has to be broken inside it: a smaller size is tried first.
        auto fits = [&](const TextStyle& s) {
            if (!fitsText(text.text, s)) return false;
            if (s.wrapWidth == 0) return true;
            TextStyle oneLine = s;
            oneLine.wrapWidth = 0;
            return WordsFit(text.text, oneLine, float(boxW));
        };
        // Two lines at this size, when the label allows it: wrapped to the box and no taller than two lines.
        auto twoLines = [&](const TextStyle& s, TextStyle& out) {
            if (!text.wrapBeforeShrink || s.wrapWidth != 0) return false;
            out = s;
            out.wrapWidth = boxW;
            Vec2 one = renderer->MeasureText(text.text, s);
            Vec2 two = renderer->MeasureText(text.text, out);
            return two.y <= 2 * one.y + 0.5f && fits(out) && WordsFit(text.text, s, float(boxW));
        };
        for (int guard = 0; guard < 40; ++guard) {
            TextStyle wrapped;
            if (fits(render)) break;
            if (twoLines(render, wrapped)) {
                render = wrapped;
                break;
            }
            if (render.pixelSize <= minSize) break;
            render.pixelSize = std::max(minSize, int(float(render.pixelSize) * 0.92f));
        }
    }
    text.drawnPixelSize = text.text.empty() ? 0 : render.pixelSize;
    text.texture = text.text.empty() ? nullptr : renderer->RenderText(text.text, render);
}

void DrawText(Text& text, Node& node, float alpha, float canvasScale) {
    // Rendered in its colour: only its alpha is applied (a tint costs the software renderer a pass per pixel).
    Color color{1, 1, 1, text.color.a * alpha};
    if (color.a <= 0.001f || text.text.empty()) return;
    UpdateTextTexture(text, node, canvasScale);
    if (!text.texture) return;
    Placement place = Place(node);
    // Tween scale relative to the canvas scale stretches the cached texture.
    float stretchX = place.pixels.w / std::max(1e-3f, node.LocalRect().w * canvasScale);
    float stretchY = place.pixels.h / std::max(1e-3f, node.LocalRect().h * canvasScale);
    float w = float(text.texture->Width()) * stretchX;
    float h = float(text.texture->Height()) * stretchY;
    int boxW = std::max(1, int(std::lround(node.LocalRect().w * canvasScale)));
    if (text.cachedBoxWidth > 0 && text.cachedBoxWidth != boxW) {
        // Laid out for the size before a resize: stretched to the new box until the size settles.
        float grow = float(boxW) / float(text.cachedBoxWidth);
        w *= grow;
        h *= grow;
    }
    float x = place.pixels.x, y = place.pixels.y;
    switch (text.hAlign) {
    case HAlign::Left:
        break;
    case HAlign::Center:
        x += (place.pixels.w - w) / 2;
        break;
    case HAlign::Right:
        x += place.pixels.w - w;
        break;
    }
    switch (text.vAlign) {
    case VAlign::Top:
        break;
    case VAlign::Middle:
        y += (place.pixels.h - h) / 2;
        break;
    case VAlign::Bottom:
        y += place.pixels.h - h;
        break;
    }
    RecordTexture(text.texture, {std::round(x), std::round(y), w, h}, place.rotation, place.center, color);
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// Asks the renderer to make, in the background, the plain pictures of a subtree a transparent group hides (a panel
// that fades in), each once for its size, so that the fade starts with them made.
void PrefetchHidden(Node& node, float parentScale, const Rect* clip) {
    if (!node.IsActiveSelf()) return;
    float canvasScale = node.layoutScale ? parentScale * node.scale.x : parentScale;
    if (auto* image = node.Get<Image>(); image && !image->sprite.empty() && image->slice <= 0 && !image->cover) {
        int w = std::max(1, int(std::lround(node.LocalRect().w * canvasScale)));
        int h = std::max(1, int(std::lround(node.LocalRect().h * canvasScale)));
        bool drawn = image->textureSprite == image->sprite && image->textureWidth == w && image->textureHeight == h;
        bool asked = image->prefetchSprite == image->sprite && image->prefetchWidth == w && image->prefetchHeight == h;
        Placement place = Place(node);
        if (!drawn && !asked && std::fabs(place.rotation) < 0.01f && InViewOrNext(place.pixels, clip)) {
            renderer->Prefetch({image->sprite, w, h, false, {}});
            image->prefetchSprite = image->sprite;
            image->prefetchWidth = w;
            image->prefetchHeight = h;
        }
    }
    for (auto& child : node.Children())
        PrefetchHidden(*child, canvasScale, clip);
}

void DrawNode(Node& node, float parentAlpha, float parentScale, const Rect* clip) {
    if (!node.IsActiveSelf()) return;
    // A layout's scale is drawn at its final pixel size; a tween's stretches the cached pictures.
    float canvasScale = node.layoutScale ? parentScale * node.scale.x : parentScale;
    float alpha = parentAlpha;
    if (auto* group = node.Get<CanvasGroup>()) alpha *= group->alpha;
    if (alpha <= 0.001f) {
        if (parentAlpha > 0.001f) PrefetchHidden(node, parentScale, clip); // hidden by its own group
        return;
    }
    if (auto* image = node.Get<Image>()) DrawImage(*image, node, alpha, canvasScale, clip);
    if (auto* text = node.Get<Text>()) DrawText(*text, node, alpha, canvasScale);
    Rect childClip;
    const Rect* useClip = clip;
    if (node.Get<Mask>()) {
        childClip = clip ? Intersect(*clip, node.WorldBounds()) : node.WorldBounds();
        useClip = &childClip;
        RecordClip(useClip);
    }
    for (auto& child : node.Children())
        DrawNode(*child, alpha, canvasScale, useClip);
    if (useClip != clip) RecordClip(clip);
}

// Draws the recorded commands [first, last) through the renderer.
void Replay(const DrawCommand* first, const DrawCommand* last) {
    for (const DrawCommand* command = first; command != last; ++command) {
        switch (command->kind) {
        case DrawCommand::Kind::Fill:
            renderer->FillRect(command->rect, command->rotation, command->center, command->color);
            break;
        case DrawCommand::Kind::Texture:
            renderer->DrawTexture(*command->texture, command->rect, command->rotation, command->center, command->color);
            break;
        case DrawCommand::Kind::TexturePart:
            renderer->DrawTexturePart(*command->texture, command->source, command->rect, command->color);
            break;
        case DrawCommand::Kind::Clip:
            renderer->SetClip(&command->rect);
            break;
        case DrawCommand::Kind::NoClip:
            renderer->SetClip(nullptr);
            break;
        }
    }
}

// The output pixels a drawing command can touch (a rotated one: the box around its corners); none for clips.
Rect Bounds(const DrawCommand& command) {
    if (command.kind == DrawCommand::Kind::NoClip) return {};
    bool turns = command.kind == DrawCommand::Kind::Fill || command.kind == DrawCommand::Kind::Texture;
    if (!turns || std::fabs(command.rotation) < 0.01f) return command.rect;
    float rad = command.rotation * 3.14159265f / 180.f, c = std::cos(rad), s = std::sin(rad);
    const Rect& r = command.rect;
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (Vec2 corner : {Vec2{r.x, r.y}, Vec2{r.x + r.w, r.y}, Vec2{r.x + r.w, r.y + r.h}, Vec2{r.x, r.y + r.h}}) {
        float dx = corner.x - command.center.x, dy = corner.y - command.center.y;
        float x = command.center.x + dx * c - dy * s, y = command.center.y + dx * s + dy * c;
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Notes in `region` what differs between two frames' commands; false when the whole output must be redrawn (a
// clip came or went, which changes what everything after it shows).
bool FindChanges(const std::vector<DrawCommand>& before, const std::vector<DrawCommand>& now, DirtyRegion& region) {
    auto note = [&](const DrawCommand& a) {
        if (a.kind == DrawCommand::Kind::NoClip) return false;
        region.Add(Bounds(a));
        return true;
    };
    if (before.size() == now.size()) {
        // Command by command: a moving part changes its own commands only.
        for (size_t i = 0; i < now.size(); ++i)
            if (!(before[i] == now[i]) && (!note(before[i]) || !note(now[i]))) return false;
        return true;
    }
    // Something came or went: what lies between the common start and the common end.
    size_t first = 0;
    while (first < before.size() && first < now.size() && before[first] == now[first])
        ++first;
    size_t last = 0;
    while (last < before.size() - first && last < now.size() - first &&
           before[before.size() - 1 - last] == now[now.size() - 1 - last])
        ++last;
    for (size_t i = first; i < before.size() - last; ++i)
        if (!note(before[i])) return false;
    for (size_t i = first; i < now.size() - last; ++i)
        if (!note(now[i])) return false;
    return true;
}

// Whether the command stretches or turns its picture: a clip that cuts it changes where it samples (SDL's scaled
// copy starts its steps at the clip), so a part redrawn must hold such a command whole to match the frame drawn whole.
bool Stretched(const DrawCommand& command) {
    if (command.kind == DrawCommand::Kind::Texture)
        return std::fabs(command.rotation) >= 0.01f ||
               std::fabs(command.rect.w - float(command.texture->Width())) >= 1 ||
               std::fabs(command.rect.h - float(command.texture->Height())) >= 1;
    if (command.kind == DrawCommand::Kind::TexturePart)
        return std::fabs(command.rect.w - command.source.w) >= 1 || std::fabs(command.rect.h - command.source.h) >= 1;
    return false;
}

bool Holds(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// Grows the changed parts until every stretched picture they touch lies whole in one of them.
void GrowOverStretched(const std::vector<DrawCommand>& frame, DirtyRegion& region) {
    for (int round = 0; round < 8; ++round) {
        bool grown = false;
        for (const DrawCommand& command : frame) {
            if (!Stretched(command)) continue;
            Rect bounds = Bounds(command);
            for (const Rect& part : region.Rects())
                if (Overlap(bounds, part) && !Holds(part, bounds)) {
                    region.Add(bounds); // merges with the part it touches
                    grown = true;
                    break;
                }
        }
        if (!grown) return;
    }
}

// Draws the commands [first, last) that touch `limit`, clipped to it (their own clips within it).
void ReplayWithin(const Rect& limit, const DrawCommand* first, const DrawCommand* last) {
    renderer->SetClip(&limit);
    for (const DrawCommand* command = first; command != last; ++command) {
        switch (command->kind) {
        case DrawCommand::Kind::Clip: {
            float x0 = std::max(limit.x, command->rect.x), y0 = std::max(limit.y, command->rect.y);
            float x1 = std::min(limit.x + limit.w, command->rect.x + command->rect.w);
            float y1 = std::min(limit.y + limit.h, command->rect.y + command->rect.h);
            Rect both{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
            renderer->SetClip(&both);
            break;
        }
        case DrawCommand::Kind::NoClip:
            renderer->SetClip(&limit);
            break;
        default:
            if (Overlap(Bounds(*command), limit)) Replay(command, command + 1);
            break;
        }
    }
}

// How many commands lie under the frame's last full-screen dim, the dim included: a translucent fill over the
// whole output drawn outside any clip, with enough under it to be worth keeping drawn. 0 when there is none.
size_t UnderlayEnd(const std::vector<DrawCommand>& frame) {
    float w = float(renderer->OutputWidth()), h = float(renderer->OutputHeight());
    size_t end = 0;
    bool clipped = false;
    for (size_t i = 0; i < frame.size(); ++i) {
        const DrawCommand& command = frame[i];
        if (command.kind == DrawCommand::Kind::Clip) clipped = true;
        if (command.kind == DrawCommand::Kind::NoClip) clipped = false;
        bool dim = command.kind == DrawCommand::Kind::Fill && !clipped && std::fabs(command.rotation) < 0.01f &&
                   command.color.a > 0.001f && command.color.a < 0.999f && command.rect.x <= 0.5f &&
                   command.rect.y <= 0.5f && command.rect.x + command.rect.w >= w - 0.5f &&
                   command.rect.y + command.rect.h >= h - 0.5f;
        if (dim) end = i + 1;
    }
    return end > minUnderlayCommands ? end : 0;
}
} // namespace

void UiRuntime::SetRenderer(Renderer* value) {
    renderer = value;
    forceRedraw = true;
    underlay.clear();
    layerHoldsUnderlay = false;
    previousCommands.clear();
    previousKeepAlive.clear();
}
Renderer* UiRuntime::GetRenderer() { return renderer; }
void UiRuntime::SetTextFace(int face) {
    if (renderer && face != textFace) renderer->ReleaseFontsExcept(face);
    textFace = face;
}
int UiRuntime::TextFace() { return textFace; }

void UiRuntime::LayoutAll() {
    for (Node* root : SceneManager::DrawOrder()) {
        PrepareLayout(*root);
        if (auto* canvas = root->Get<Canvas>()) canvas->Layout();
    }
}

bool UiRuntime::DrawAll(Color background) {
    if (!renderer) return false;
    deferredPictures = 0;
    commands.clear();
    keepAlive.clear();
    for (Node* root : SceneManager::DrawOrder()) {
        auto* canvas = root->Get<Canvas>();
        float scale = canvas ? canvas->ScaleFactor() : 1.f;
        DrawNode(*root, 1.f, scale, nullptr);
    }
    if (Focus::RingVisible()) DrawFocusRing(*Focus::Current());
    bool unchanged = !forceRedraw && commands == previousCommands;
    if (unchanged) return false;
    renderer->SetQuickStretch(deferredPictures > 0); // old rasters over a new size: for a few frames only
    // Only the changed parts are drawn again where the output keeps the frame before.
    dirty.Reset(renderer->OutputWidth(), renderer->OutputHeight());
    bool partial = !forceRedraw && renderer->KeepsFrame() && FindChanges(previousCommands, commands, dirty);
    if (partial) GrowOverStretched(commands, dirty);
    partial = partial && !dirty.MostlyAll();
    forceRedraw = false;
    if (!partial) dirty.Reset(renderer->OutputWidth(), renderer->OutputHeight());
    size_t below = UnderlayEnd(commands);
    if (below == 0) {
        underlay.clear();
        layerHoldsUnderlay = false;
        renderer->ReleaseLayer();
    } else if (underlay.size() != below || !std::equal(underlay.begin(), underlay.end(), commands.begin())) {
        // What is under the dim changed (or just appeared): drawn directly until it stays the same for a frame.
        underlay.assign(commands.begin(), commands.begin() + std::ptrdiff_t(below));
        layerHoldsUnderlay = false;
    } else if (!layerHoldsUnderlay && renderer->BeginLayer(background)) {
        Replay(commands.data(), commands.data() + below);
        renderer->EndLayer();
        layerHoldsUnderlay = true;
    }
    if (partial) {
        bool layered = below > 0 && layerHoldsUnderlay;
        for (const Rect& part : dirty.Rects()) {
            renderer->SetClip(&part);
            if (layered)
                renderer->DrawLayer();
            else
                renderer->FillRect(part, 0, {}, background.WithAlpha(1));
            const DrawCommand* from = commands.data() + (layered ? below : 0);
            ReplayWithin(part, from, commands.data() + commands.size());
        }
    } else if (below > 0 && layerHoldsUnderlay) {
        renderer->DrawLayer();
        Replay(commands.data() + below, commands.data() + commands.size());
    } else {
        renderer->Clear(background);
        Replay(commands.data(), commands.data() + commands.size());
    }
    renderer->SetClip(nullptr);
    commands.swap(previousCommands);
    keepAlive.swap(previousKeepAlive);
    return true;
}

const std::vector<Rect>& UiRuntime::ChangedParts() { return dirty.Rects(); }

void UiRuntime::KeepRastersWhileResizing(bool keep) { keepRastersWhileResizing = keep; }

bool UiRuntime::ResizeUnderWay() { return Settling() || deferredPictures > 0; }

void UiRuntime::NoteResize() {
    resizedAt = Time::Now();
    RequestRedraw();
}

double UiRuntime::ResizeWorkSeconds() {
    if (!keepRastersWhileResizing) return std::numeric_limits<double>::infinity();
    double left = resizedAt + settleSeconds - Time::Now();
    return left > -0.5 ? std::max(0.0, left) : std::numeric_limits<double>::infinity();
}

void UiRuntime::RequestRedraw() {
    forceRedraw = true;
    layerHoldsUnderlay = false; // the output may have been lost, and with it the layer
}

Vec2 UiRuntime::PreferredTextSize(Text& text) {
    if (!renderer || text.text.empty()) return {};
    Node* root = &text.GetNode();
    float layout = root->layoutScale ? root->scale.x : 1.f; // measured at the size it is drawn at
    while (root->Parent()) {
        root = root->Parent();
        if (root->layoutScale) layout *= root->scale.x;
    }
    auto* canvas = root->Get<Canvas>();
    float scale = (canvas ? canvas->ScaleFactor() : 1.f) * layout;
    TextStyle style;
    style.pixelSize = std::max(4, int(std::lround(text.fontSize * scale)));
    style.bold = text.bold;
    style.face = textFace;
    Vec2 size = renderer->MeasureText(text.text, style);
    return {size.x / scale, size.y / scale};
}

float UiRuntime::GroupAlpha(const Node& node) {
    float alpha = 1;
    for (const Node* n = &node; n; n = n->Parent())
        if (auto* group = n->Get<CanvasGroup>()) alpha *= group->alpha;
    return alpha;
}

float UiRuntime::EffectiveAlpha(const Node& node) {
    float alpha = GroupAlpha(node);
    if (auto* image = node.Get<Image>()) return alpha * image->color.a;
    if (auto* text = node.Get<Text>()) return alpha * text->color.a;
    return alpha;
}

bool UiRuntime::IsVisible(const Node& node) { return node.IsActiveInHierarchy() && EffectiveAlpha(node) > 0.001f; }

} // namespace engine
