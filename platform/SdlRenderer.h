// The engine's renderer over an SDL_Renderer (a window's, or a software renderer drawing into a surface).
#pragma once

#include "engine/render/Renderer.h"
#include "platform/Fonts.h"
#include "platform/PictureCache.h"

#include <SDL.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>

namespace platform {

/// Draws with SDL, rasterises SVG and PNG assets with SDL_image and texts with SDL_ttf.
class SdlRenderer final : public engine::Renderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer) : renderer(renderer) {}
    ~SdlRenderer() override;

    void SetOutputSize(int width, int height) {
        outputWidth = width;
        outputHeight = height;
    }
    int OutputWidth() const override { return outputWidth; }
    int OutputHeight() const override { return outputHeight; }
    void Clear(engine::Color color) override;
    void FillRect(const engine::Rect& rect, float rotation, engine::Vec2 center, engine::Color color) override;
    void DrawTexture(engine::Texture& texture, const engine::Rect& rect, float rotation, engine::Vec2 center,
                     engine::Color tint) override;
    void DrawTexturePart(engine::Texture& texture, const engine::Rect& source, const engine::Rect& rect,
                         engine::Color tint) override;
    void SetClip(const engine::Rect* clip) override;
    std::shared_ptr<engine::Texture> LoadImage(std::string_view name, int pixelWidth, int pixelHeight) override;
    std::shared_ptr<engine::Texture> LoadImagePart(std::string_view name, int fullWidth, int fullHeight,
                                                   const engine::Rect& part) override;
    std::shared_ptr<engine::Texture> RenderText(std::string_view utf8, const engine::TextStyle& style) override;
    engine::Vec2 MeasureText(std::string_view utf8, const engine::TextStyle& style) override;
    void ReleaseFontsExcept(int face) override;
    /// The font faces (for tests and measurements).
    const Fonts& FontFaces() const { return fonts; }

    /// Whether `texture` (one of this renderer's) is drawn without blending when at full alpha.
    static bool IsOpaque(const engine::Texture& texture);
    /// Writes what has been drawn so far to a PNG file.
    bool SavePng(const std::string& path);
    SDL_Renderer* Raw() const { return renderer; }

private:
    /// A texture of `surface` (freed), cached under `key`; nullptr when it cannot be made.
    std::shared_ptr<engine::Texture> Keep(const PictureCache::Key& key, SDL_Surface* surface);
    SDL_Surface* RenderTextSurface(std::string_view utf8, const engine::TextStyle& style);

    SDL_Renderer* renderer;
    int outputWidth = 540;
    int outputHeight = 960;
    Fonts fonts;
    /// Rasterised pictures kept across scenes: about four full screens of pictures at 1080×1920.
    static constexpr size_t pictureBudgetBytes = 32u << 20;
    PictureCache pictures{pictureBudgetBytes};
    std::set<std::string> missing; // asked for and not found: not looked for again
};

} // namespace platform
