// SDL drawing, picture rasterising and text rendering with line breaking.
#include "platform/SdlRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "platform/SvgCrop.h"
#include "platform/TextLayout.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <malloc.h>
#include <sstream>

namespace platform {

namespace {
// Draws rectangles, pictures and text through an SDL_Renderer. A picture request becomes a cache
// key and is answered from the cache, from the picture worker, or by a job run on the spot; Keep
// then turns the surface into a cached SdlTexture. Jobs handle only files and surfaces, while
// textures are made by the renderer's own methods. SdlTexture remembers the modulation, blend and
// scale modes last set on its SDL texture, so these must be changed through its methods. Drawing
// between BeginLayer and EndLayer lands in a texture that DrawLayer copies back.
class SdlTexture final : public engine::Texture {
public:
    // Takes over `texture`: the destructor destroys it, so no one else may.
    SdlTexture(SDL_Texture* texture, int w, int h) : texture(texture), w(w), h(h) {}
    /// Sets the colour and alpha modulation, only when they change (a change costs the software renderer).
    void Modulate(Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
        // One number for the four channels, so one comparison finds a change: 255, 128, 0, 255
        // packs to 0xFF8000FF.
        Uint32 packed = Uint32(r) << 24 | Uint32(g) << 16 | Uint32(b) << 8 | a;
        // The flag is needed because `modulation` starts at 0, which is also the packed value of
        // fully transparent black; without it a first call with that tint would be skipped.
        if (hasModulation && packed == modulation) return;
        SDL_SetTextureColorMod(texture, r, g, b);
        SDL_SetTextureAlphaMod(texture, a);
        modulation = packed;
        hasModulation = true;
    }
    /// Blends only where it shows: an opaque picture drawn at full alpha is copied (the software renderer blends
    /// pixel by pixel, a copy is a fraction of that).
    void ChooseBlend(Uint8 alpha) {
        SDL_BlendMode mode = opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        // `blend` starts as SDL_BLENDMODE_BLEND, so whoever creates the texture must set that mode
        // on it first (Keep and RenderText do), or this early return would leave a wrong mode in
        // place.
        if (mode == blend) return;
        SDL_SetTextureBlendMode(texture, mode);
        blend = mode;
    }
    /// Nearest-pixel or linear stretching, set only when it changes.
    void Stretch(bool quick) {
        SDL_ScaleMode mode = quick ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
        if (mode == scaleMode) return;
        SDL_SetTextureScaleMode(texture, mode);
        scaleMode = mode;
    }
    SDL_ScaleMode scaleMode = SDL_ScaleModeLinear; // as made under SDL_HINT_RENDER_SCALE_QUALITY "1"
    Uint32 modulation = 0;
    bool hasModulation = false;
    bool opaque = false;                       // every pixel of the picture has full alpha
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND; // as set on the texture
    ~SdlTexture() override { SDL_DestroyTexture(texture); }
    int Width() const override { return w; }
    int Height() const override { return h; }
    SDL_Texture* texture;
    int w, h;
};

// Width in pixels of one line of text.
int LineWidth(TTF_Font* font, const std::string& line) {
    int w = 0, h = 0;
    if (line.empty()) return 0;
    TTF_SizeUTF8(font, line.c_str(), &w, &h);
    return w;
}

// Whether a copy into `dst` of a `w`×`h` source differs from one at 1:1 by less than a pixel each way.
bool NearlyOneToOne(const SDL_FRect& dst, float w, float h) {
    // The limit is strict: a 100×50 source drawn at 100.6×49.5 passes, at 101×50 it does not.
    return std::fabs(dst.w - w) < 1.f && std::fabs(dst.h - h) < 1.f;
}

// Clamps, then rounds to the nearest step: 0.5 gives 128, and 1.2 gives 255 instead of wrapping
// round.
Uint8 Channel(float v) { return Uint8(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

// Whether every pixel of a 32-bit surface has full alpha (a picture without any transparency).
bool FullyOpaque(SDL_Surface* surface) {
    // A colour key makes pixels transparent without showing in their alpha.
    if (SDL_HasColorKey(surface)) return false;
    // Without an alpha mask there is nothing to scan. A format that has one but is not four bytes
    // wide is reported as not opaque, which costs only blending.
    if (surface->format->BytesPerPixel != 4 || surface->format->Amask == 0) return surface->format->Amask == 0;
    Uint32 mask = surface->format->Amask;
    for (int y = 0; y < surface->h; ++y) {
        // The pitch counts bytes and may include padding, so the row is stepped to in bytes before
        // the cast to pixels.
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            if ((row[x] & mask) != mask) return false;
    }
    return true;
}

// Tries the name as given, then with `.svg`, then with `.png`: where both files exist, a name
// without an extension gets the SVG.
std::optional<std::filesystem::path> FindPicture(std::string_view name) {
    if (auto found = engine::Resources::Find(name)) return found;
    for (const char* ext : {".svg", ".png"})
        if (auto found = engine::Resources::Find(std::string(name) + ext)) return found;
    return std::nullopt;
}
} // namespace

// The layer belongs to the SDL renderer, which is not destroyed here; this object has to go while
// that renderer still exists.
SdlRenderer::~SdlRenderer() { ReleaseLayer(); }

// A failed query counts as not keeping the frame, so callers fall back to assuming that old pixels
// are lost.
bool SdlRenderer::KeepsFrame() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

bool SdlRenderer::BeginLayer(engine::Color background) {
    // A layer is reused only at the exact output size; after a resize the old one is dropped and
    // made anew below.
    if (layer && (layerWidth != outputWidth || layerHeight != outputHeight)) ReleaseLayer();
    if (!layer) {
        if (!SDL_RenderTargetSupported(renderer)) return false;
        layer =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, outputWidth, outputHeight);
        if (!layer) return false;
        SDL_SetTextureBlendMode(layer, SDL_BLENDMODE_NONE); // copied as drawn: it is opaque
        layerWidth = outputWidth;
        layerHeight = outputHeight;
    }
    // The target is switched before the clear, which would otherwise wipe the output. Clear writes
    // full alpha, and that is what allows the layer to be copied without blending.
    if (SDL_SetRenderTarget(renderer, layer) != 0) return false;
    Clear(background);
    return true;
}

// Goes back to `outputTarget`, not simply to the window: off-screen the output is itself a
// texture. The clip is lifted after the switch, so drawing goes on unclipped.
void SdlRenderer::EndLayer() {
    SDL_SetRenderTarget(renderer, outputTarget);
    SDL_RenderSetClipRect(renderer, nullptr);
}

void SdlRenderer::DrawLayer() {
    if (!layer) return;
    SDL_Rect all{0, 0, layerWidth, layerHeight};
    SDL_RenderCopy(renderer, layer, nullptr, &all);
}

// Resetting the pointer makes a second call harmless and lets BeginLayer create a new layer later.
void SdlRenderer::ReleaseLayer() {
    if (!layer) return;
    SDL_DestroyTexture(layer);
    layer = nullptr;
    layerWidth = layerHeight = 0;
}

// The colour's alpha is ignored, and any clip set before stays lifted afterwards.
void SdlRenderer::Clear(engine::Color color) {
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, Channel(color.r), Channel(color.g), Channel(color.b), 255);
    SDL_RenderClear(renderer);
}

// `rotation` is in degrees about `center`, given in output pixels. Turns under 0.01 degrees take
// the plain rectangle path; larger ones are drawn as triangles.
void SdlRenderer::FillRect(const engine::Rect& rect, float rotation, engine::Vec2 center, engine::Color color) {
    // Opaque fills need no blending, which the software renderer does pixel by pixel.
    SDL_SetRenderDrawBlendMode(renderer, color.a >= 0.999f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (std::fabs(rotation) < 0.01f) {
        SDL_SetRenderDrawColor(renderer, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
        SDL_FRect r{rect.x, rect.y, rect.w, rect.h};
        SDL_RenderFillRectF(renderer, &r);
        return;
    }
    float rad = rotation * 3.14159265f / 180.f, c = std::cos(rad), s = std::sin(rad);
    SDL_Color col{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    engine::Vec2 corners[4] = {
        {rect.x, rect.y}, {rect.x + rect.w, rect.y}, {rect.x + rect.w, rect.y + rect.h}, {rect.x, rect.y + rect.h}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        float dx = corners[i].x - center.x, dy = corners[i].y - center.y;
        // With y pointing down, positive angles turn clockwise: at 90 degrees a corner 10 pixels
        // right of the centre (dx 10, dy 0) lands 10 pixels below it.
        v[i].position = {center.x + dx * c - dy * s, center.y + dx * s + dy * c};
        v[i].color = col;
        v[i].tex_coord = {0, 0};
    }
    // Two triangles that share the diagonal from corner 0 to corner 2.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, nullptr, v, 4, indices, 6);
}

void SdlRenderer::DrawTexture(engine::Texture& texture, const engine::Rect& rect, float rotation, engine::Vec2 center,
                              engine::Color tint) {
    // The cast is unchecked: only textures made by this renderer may be passed in.
    auto& sdl = static_cast<SdlTexture&>(texture);
    sdl.Modulate(Channel(tint.r), Channel(tint.g), Channel(tint.b), Channel(tint.a));
    // Uses the same rounded alpha as the modulation, so a tint alpha of 0.999 becomes 255 and an
    // opaque picture is still copied.
    sdl.ChooseBlend(Channel(tint.a));
    SDL_FRect dst{rect.x, rect.y, rect.w, rect.h};
    if (std::fabs(rotation) < 0.01f) {
        if (NearlyOneToOne(dst, float(sdl.w), float(sdl.h))) {
            // A plain copy: faster than a stretch, and the same pixels however a clip cuts it.
            SDL_Rect whole{int(std::lround(dst.x)), int(std::lround(dst.y)), sdl.w, sdl.h};
            SDL_RenderCopy(renderer, sdl.texture, nullptr, &whole);
            return;
        }
        sdl.Stretch(quickStretch);
        SDL_RenderCopyF(renderer, sdl.texture, nullptr, &dst);
        return;
    }
    sdl.Stretch(quickStretch);
    // SDL wants the pivot relative to the target's top left corner: a centre at x 150 in a
    // rectangle starting at x 100 gives 50.
    SDL_FPoint pivot{center.x - rect.x, center.y - rect.y};
    SDL_RenderCopyExF(renderer, sdl.texture, nullptr, &dst, rotation, &pivot, SDL_FLIP_NONE);
}

void SdlRenderer::DrawTexturePart(engine::Texture& texture, const engine::Rect& source, const engine::Rect& rect,
                                  engine::Color tint) {
    auto& sdl = static_cast<SdlTexture&>(texture);
    sdl.Modulate(Channel(tint.r), Channel(tint.g), Channel(tint.b), Channel(tint.a));
    sdl.ChooseBlend(Channel(tint.a));
    // SDL takes the source in whole pixels, so it is rounded first, and the one-to-one test below
    // compares against the rounded size.
    SDL_Rect src{int(std::lround(source.x)), int(std::lround(source.y)), int(std::lround(source.w)),
                 int(std::lround(source.h))};
    SDL_FRect dst{rect.x, rect.y, rect.w, rect.h};
    if (NearlyOneToOne(dst, float(src.w), float(src.h))) {
        SDL_Rect whole{int(std::lround(dst.x)), int(std::lround(dst.y)), src.w, src.h};
        SDL_RenderCopy(renderer, sdl.texture, &src, &whole);
        return;
    }
    sdl.Stretch(quickStretch);
    SDL_RenderCopyF(renderer, sdl.texture, &src, &dst);
}

// A clip stays in force until the next SetClip, Clear or EndLayer.
void SdlRenderer::SetClip(const engine::Rect* clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer, nullptr);
        return;
    }
    SDL_Rect r{int(std::floor(clip->x)), int(std::floor(clip->y)), int(std::ceil(clip->w)), int(std::ceil(clip->h))};
    SDL_RenderSetClipRect(renderer, &r);
}

std::shared_ptr<engine::Texture> SdlRenderer::LoadImage(std::string_view name, int pixelWidth, int pixelHeight) {
    engine::PictureRequest request{std::string(name), pixelWidth, pixelHeight, false, {}};
    return Make(KeyOf(request), request);
}

std::shared_ptr<engine::Texture> SdlRenderer::Make(const PictureCache::Key& key,
                                                   const engine::PictureRequest& request) {
    if (auto cached = pictures.Find(key)) return cached;
    if (worker.Has(key)) return Keep(key, worker.Take(key)); // being made: waited for, not made twice
    auto job = PictureJob(request);
    if (!job) return nullptr;
    // Counts only pictures made on the spot, not those from the cache or the worker; a job that
    // then fails is counted too.
    ++madeInFrame;
    return Keep(key, job());
}

// Owns `surface` from here on and frees it on every path. A null one, from a failed job, gives a
// null texture and caches nothing.
std::shared_ptr<engine::Texture> SdlRenderer::Keep(const PictureCache::Key& key, SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    // Size and opacity are read before the surface is freed.
    int w = surface->w, h = surface->h;
    bool opaque = FullyOpaque(surface);
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    // A new texture takes its blend mode from the surface, so it is set to the one SdlTexture
    // assumes at the start.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    auto result = std::make_shared<SdlTexture>(texture, w, h);
    result->opaque = opaque;
    // The cost is counted at four bytes a pixel: a 540×960 picture takes 2,073,600 bytes, so two
    // fit in the default budget of 4 MiB.
    pictures.Insert(key, result, size_t(w) * size_t(h) * 4);
    return result;
}

// For a part, the full size and offset go into the name and the part's rounded size into the
// numbers: a 100×50 part at 10,20 of `board` at 540×960 is keyed `board#540x960@10,20`, 100, 50.
// The same area cut from another full size thus gets its own entry.
PictureCache::Key SdlRenderer::KeyOf(const engine::PictureRequest& request) {
    if (!request.part) return {request.sprite, request.width, request.height};
    const auto& part = request.area;
    std::ostringstream id;
    id << request.sprite << '#' << request.width << 'x' << request.height << '@' << part.x << ',' << part.y;
    return {id.str(), int(std::lround(part.w)), int(std::lround(part.h))};
}

// The file lookup and `missing` are handled here, on the caller's thread. The returned job
// captures copies and touches no member, which is what lets it run on the picture thread.
PictureWorker::Job SdlRenderer::PictureJob(const engine::PictureRequest& request) {
    const std::string& name = request.sprite;
    // A name is warned about once; afterwards it yields no job, even if the file turns up later.
    if (missing.count(name)) return nullptr;
    auto found = FindPicture(name);
    if (!found) {
        engine::Log::Warning("picture not found: " + name);
        missing.insert(name);
        return nullptr;
    }
    std::string file = found->string();
    bool svg = found->extension() == ".svg";
    if (request.part) {
        int pw = int(std::lround(request.area.w)), ph = int(std::lround(request.area.h));
        // Only an SVG can be cropped before rasterising, so a part of a PNG gets no job.
        if (!svg || request.width <= 0 || request.height <= 0 || pw <= 0 || ph <= 0) return nullptr;
        return [file, request, pw, ph]() -> SDL_Surface* {
            std::ifstream in(file, std::ios::binary);
            std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            std::string cropped = CropSvg(text, double(request.width), double(request.height), request.area);
            if (cropped.empty()) return nullptr;
            // The stream reads `cropped` in place, so the string has to outlive it; the stream is
            // closed before the job returns.
            SDL_RWops* rw = SDL_RWFromConstMem(cropped.data(), int(cropped.size()));
            SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, pw, ph) : nullptr;
            if (rw) SDL_RWclose(rw);
            return surface;
        };
    }
    // The requested size applies to an SVG only. A PNG comes in its own size and is stretched when
    // drawn.
    return [file, svg, w = request.width, h = request.height]() -> SDL_Surface* {
        SDL_Surface* surface = nullptr;
        if (svg) {
            SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rbe");
            if (rw) surface = IMG_LoadSizedSVG_RW(rw, w, h);
            if (rw) SDL_RWclose(rw);
        } else {
            surface = IMG_Load(file.c_str());
        }
        // The failure is not noted in `missing`, so a later request tries the file again.
        if (!surface) engine::Log::Warning("cannot load picture " + file + ": " + IMG_GetError());
        return surface;
    };
}

std::shared_ptr<engine::Texture> SdlRenderer::LoadImagePart(std::string_view name, int fullWidth, int fullHeight,
                                                            const engine::Rect& part) {
    // Checks the rounded size, as that is what gets rasterised: a part 0.4 pixels wide is refused.
    if (fullWidth <= 0 || fullHeight <= 0 || std::lround(part.w) <= 0 || std::lround(part.h) <= 0) return nullptr;
    engine::PictureRequest request{std::string(name), fullWidth, fullHeight, true, part};
    return Make(KeyOf(request), request);
}

void SdlRenderer::Prefetch(const engine::PictureRequest& request) {
    auto key = KeyOf(request);
    // Skips what is cached or already with the worker, so a picture is not rasterised twice.
    if (pictures.Find(key) || worker.Has(key)) return;
    if (auto job = PictureJob(request)) worker.Submit(key, std::move(job));
}

int SdlRenderer::TakePrefetched(double waitSeconds) {
    PictureCache::Key key;
    SDL_Surface* surface = nullptr;
    // Takes in at most one picture a call, which bounds the texture work done at a time; the
    // returned pending count tells the caller whether to come back.
    if (worker.TakeFinished(key, surface, waitSeconds)) Keep(key, surface);
    return worker.Pending();
}

// Looks only in the cache: a picture the worker has finished but TakePrefetched has not taken in
// is not ready yet.
bool SdlRenderer::IsReady(const engine::PictureRequest& request) { return pictures.Find(KeyOf(request)) != nullptr; }

SDL_Surface* SdlRenderer::RenderTextSurface(std::string_view utf8, const engine::TextStyle& style) {
    TTF_Font* font = fonts.For(style.face, style.pixelSize, utf8, style.bold);
    if (!font) return nullptr;
    auto measure = [font](const std::string& line) { return LineWidth(font, line); };
    auto lines = BreakLines(utf8, style.wrapWidth, measure);
    int lineSkip = TTF_FontLineSkip(font);
    // Starts at 1, like the height below, so a surface of zero size is never asked for.
    int width = 1;
    for (auto& line : lines)
        width = std::max(width, measure(line));
    int height = std::max(1, lineSkip * int(lines.size()));
    SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!block) return nullptr;
    // The style's alpha is not used here; transparency comes from the tint when the texture is
    // drawn.
    SDL_Color ink{Channel(style.color.r), Channel(style.color.g), Channel(style.color.b), 255};
    // Transparent, but in the ink's colour: linear stretching mixes neighbouring pixels, and a
    // black background would darken the edges of the letters.
    SDL_FillRect(block, nullptr, SDL_MapRGBA(block->format, ink.r, ink.g, ink.b, 0));
    int y = 0;
    for (auto& line : lines) {
        if (!line.empty()) {
            if (SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, line.c_str(), ink)) {
                int x = 0;
                // In a block 100 wide, a line of 61 starts at 19 when centred and at 39 when
                // aligned right.
                if (style.align == engine::HAlign::Center) x = (width - rendered->w) / 2;
                if (style.align == engine::HAlign::Right) x = width - rendered->w;
                // Copies the letters' alpha into the block as it is, instead of blending it.
                SDL_SetSurfaceBlendMode(rendered, SDL_BLENDMODE_NONE);
                SDL_Rect dst{x, y, rendered->w, rendered->h};
                SDL_BlitSurface(rendered, nullptr, block, &dst);
                SDL_FreeSurface(rendered);
            }
        }
        // Advances for empty lines too, which keeps blank lines in the text visible.
        y += lineSkip;
    }
    return block;
}

// Not cached: each call makes a new texture that the caller holds. Its `opaque` stays false, so
// text is always blended.
std::shared_ptr<engine::Texture> SdlRenderer::RenderText(std::string_view utf8, const engine::TextStyle& style) {
    if (utf8.empty()) return nullptr;
    SDL_Surface* surface = RenderTextSurface(utf8, style);
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    int w = surface->w, h = surface->h;
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return std::make_shared<SdlTexture>(texture, w, h);
}

// Uses the same font choice, line breaking and line skip as RenderTextSurface; the two must change
// together, or texts will not fit the space laid out for them.
engine::Vec2 SdlRenderer::MeasureText(std::string_view utf8, const engine::TextStyle& style) {
    if (utf8.empty()) return {};
    // Colour and alignment are left out, as they do not affect the size.
    auto key = std::make_tuple(std::string(utf8), style.face, style.pixelSize, style.bold, style.wrapWidth);
    if (auto it = measured.find(key); it != measured.end()) return it->second;
    TTF_Font* font = fonts.For(style.face, style.pixelSize, utf8, style.bold);
    if (!font) return {};
    auto measure = [font](const std::string& line) { return LineWidth(font, line); };
    auto lines = BreakLines(utf8, style.wrapWidth, measure);
    int width = 0;
    for (auto& line : lines)
        width = std::max(width, measure(line));
    engine::Vec2 size{float(width), float(TTF_FontLineSkip(font) * int(lines.size()))};
    // Emptied whole rather than entry by entry; the sizes are simply measured again.
    if (measured.size() >= measuredLimit) measured.clear();
    measured.emplace(std::move(key), size);
    return size;
}

void SdlRenderer::ReleaseFontsExcept(int face) {
    fonts.ReleaseExcept(face);
#ifndef SUDOKU_WEB  // a page's memory never shrinks: nothing to give back there
    malloc_trim(0); // a closed face frees several megabytes: give them back to the system
#endif
}

bool SdlRenderer::IsOpaque(const engine::Texture& texture) { return static_cast<const SdlTexture&>(texture).opaque; }

// Reads the current render target from its top left corner, so between BeginLayer and EndLayer it
// would save the layer instead of the output.
bool SdlRenderer::SavePng(const std::string& path) {
    // The output may be a part of a larger off-screen surface.
    int w = outputWidth, h = outputHeight;
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) return false;
    SDL_Rect area{0, 0, w, h};
    bool ok = SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0 &&
              IMG_SavePNG(shot, path.c_str()) == 0;
    SDL_FreeSurface(shot);
    return ok;
}

} // namespace platform
