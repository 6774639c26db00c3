// The engine's renderer over an SDL_Renderer (a window's, or a software renderer drawing into a surface).
#pragma once

#include "engine/render/Renderer.h"
#include "platform/Fonts.h"
#include "platform/PictureCache.h"
#include "platform/PictureWorker.h"

#include <SDL.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>

namespace platform {

/// Draws with SDL, rasterises SVG and PNG assets with SDL_image and texts with SDL_ttf.
class SdlRenderer final : public engine::Renderer {
public:
    /// Draws with `renderer`, keeping up to `pictureBudget` bytes of pictures beyond those drawn.
    explicit SdlRenderer(SDL_Renderer* renderer, size_t pictureBudget = pictureBudgetBytes)
        : renderer(renderer), pictures(pictureBudget) {}
    ~SdlRenderer() override;

    void SetOutputSize(int width, int height) {
        outputWidth = width;
        outputHeight = height;
    }
    /// Where drawing goes outside layers: a texture of the output's size (off-screen), or nullptr for the window.
    void SetOutputTarget(SDL_Texture* target) { outputTarget = target; }
    /// Called on the picture thread whenever a picture made in the background is ready to be taken in.
    void SetPictureWakeUp(std::function<void()> wakeUp) { worker.SetOnFinished(std::move(wakeUp)); }
    bool HasPrefetchedReady() override { return worker.Finished() > 0; }
    /// SDL's software renderer draws into a surface that keeps its pixels (the window's framebuffer or the
    /// off-screen output).
    bool KeepsFrame() const override;
    void SetQuickStretch(bool quick) override { quickStretch = quick; }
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
    /// Queues the picture on the picture thread (nothing when it is kept or queued already).
    void Prefetch(const engine::PictureRequest& request) override;
    int TakePrefetched(double waitSeconds) override;
    bool IsReady(const engine::PictureRequest& request) override;
    /// The layer is a render-target texture; false when the SDL renderer cannot draw into textures.
    bool BeginLayer(engine::Color background) override;
    void EndLayer() override;
    void DrawLayer() override;
    void ReleaseLayer() override;
    /// Pictures rasterised on the main thread since the last call (those that were not prefetched), and restarts
    /// the count: a scene whose pictures were made ahead makes none in its first frame.
    int TakeMadeCount() { return std::exchange(madeInFrame, 0); }
    /// The font faces (for tests and measurements).
    const Fonts& FontFaces() const { return fonts; }

    /// Whether `texture` (one of this renderer's) is drawn without blending when at full alpha.
    static bool IsOpaque(const engine::Texture& texture);
    /// Writes what has been drawn so far to a PNG file.
    bool SavePng(const std::string& path);
    SDL_Renderer* Raw() const { return renderer; }

private:
    /// A texture of `surface` (freed), cached under `key`; nullptr when there is no surface or no texture.
    std::shared_ptr<engine::Texture> Keep(const PictureCache::Key& key, SDL_Surface* surface);
    /// The picture under `key`: kept, or taken from the picture thread, or else made now.
    std::shared_ptr<engine::Texture> Make(const PictureCache::Key& key, const engine::PictureRequest& request);
    /// The cache key of a request (a part is keyed by what it was cut from).
    static PictureCache::Key KeyOf(const engine::PictureRequest& request);
    /// A job that rasterises `request` on any thread; empty when the picture cannot be found or cropped.
    PictureWorker::Job PictureJob(const engine::PictureRequest& request);
    SDL_Surface* RenderTextSurface(std::string_view utf8, const engine::TextStyle& style);

    SDL_Renderer* renderer;
    int outputWidth = 540;
    int outputHeight = 960;
    Fonts fonts;
    /// Rasterised pictures kept across scenes beyond those drawn: about two full screens at 540×960. A scene shown
    /// again gets its pictures back through the prefetch while the loading overlay fades in.
    static constexpr size_t pictureBudgetBytes = 4u << 20;
    PictureCache pictures;
    std::set<std::string> missing; // asked for and not found: not looked for again
    int madeInFrame = 0;
    SDL_Texture* outputTarget = nullptr;
    bool quickStretch = false;
    SDL_Texture* layer = nullptr; // the off-screen layer, of `layerWidth`×`layerHeight`
    int layerWidth = 0;
    int layerHeight = 0;
    /// Sizes of texts measured before, by text, face, pixel size, boldness and wrap width: a scene built again and
    /// shrink-to-fit trying sizes ask for the same ones. Emptied when it grows past `measuredLimit`.
    std::map<std::tuple<std::string, int, int, bool, int>, engine::Vec2> measured;
    static constexpr size_t measuredLimit = 4096;
    PictureWorker worker; // last: its thread stops first
};

} // namespace platform
