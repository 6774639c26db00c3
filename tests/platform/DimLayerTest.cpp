// Under a full-screen dim the scene is drawn once into a layer: the same pixels as drawing it all, and a change
// below shows at once.
#include "../engine/EngineFixture.h"

#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRuntime.h"
#include "platform/SdlRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>
#include <vector>

namespace {

/// Passes everything to the SDL renderer and counts what reaches the output.
class CountingRenderer final : public engine::Renderer {
public:
    // Holds a reference only, so the SDL renderer has to outlive this object; TearDown resets the
    // two in that order.
    explicit CountingRenderer(platform::SdlRenderer& inner) : inner(inner) {}
    int OutputWidth() const override { return inner.OutputWidth(); }
    int OutputHeight() const override { return inner.OutputHeight(); }
    void Clear(engine::Color color) override { inner.Clear(color); }
    void FillRect(const engine::Rect& rect, float rotation, engine::Vec2 center, engine::Color color) override {
        // The three drawing calls count alike, whether or not a layer is open at the time.
        // Clearing, clipping and loading are not counted.
        ++draws;
        inner.FillRect(rect, rotation, center, color);
    }
    void DrawTexture(engine::Texture& texture, const engine::Rect& rect, float rotation, engine::Vec2 center,
                     engine::Color tint) override {
        ++draws;
        inner.DrawTexture(texture, rect, rotation, center, tint);
    }
    void DrawTexturePart(engine::Texture& texture, const engine::Rect& source, const engine::Rect& rect,
                         engine::Color tint) override {
        ++draws;
        inner.DrawTexturePart(texture, source, rect, tint);
    }
    void SetClip(const engine::Rect* clip) override { inner.SetClip(clip); }
    std::shared_ptr<engine::Texture> LoadImage(std::string_view name, int w, int h) override {
        return inner.LoadImage(name, w, h);
    }
    std::shared_ptr<engine::Texture> LoadImagePart(std::string_view name, int w, int h,
                                                   const engine::Rect& part) override {
        return inner.LoadImagePart(name, w, h, part);
    }
    std::shared_ptr<engine::Texture> RenderText(std::string_view utf8, const engine::TextStyle& style) override {
        return inner.RenderText(utf8, style);
    }
    engine::Vec2 MeasureText(std::string_view utf8, const engine::TextStyle& style) override {
        return inner.MeasureText(utf8, style);
    }
    bool BeginLayer(engine::Color background) override { return inner.BeginLayer(background); }
    void EndLayer() override { inner.EndLayer(); }
    void DrawLayer() override {
        // Kept apart from draws, so a test can tell a copied layer from nodes that were drawn.
        ++layerCopies;
        inner.DrawLayer();
    }
    void ReleaseLayer() override { inner.ReleaseLayer(); }

    platform::SdlRenderer& inner;
    int draws = 0;
    int layerCopies = 0;
};

class DimLayerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_EQ(TTF_Init(), 0);
        engine::Resources::SetRoots({SUDOKU_ASSET_DIR});
        // With 32 bits a pixel, each pixel is one Uint32, which lets Shot return the picture as
        // plain words to compare.
        target = SDL_CreateRGBSurfaceWithFormat(0, 270, 480, 32, SDL_PIXELFORMAT_ARGB8888);
        // The software renderer draws straight into the surface's memory, so the pixels can be
        // read there without a read-back call.
        sdl = SDL_CreateSoftwareRenderer(target);
        ASSERT_NE(sdl, nullptr);
        sdlRenderer = std::make_unique<platform::SdlRenderer>(sdl);
        sdlRenderer->SetOutputSize(270, 480);
        counting = std::make_unique<CountingRenderer>(*sdlRenderer);
        engine::Screen::width = 270;
        engine::Screen::height = 480;
        engine::UiRuntime::SetRenderer(counting.get());
        // A screen of pictures and labels, a dim over all of it and a panel on the dim.
        engine::SceneManager::Register("Dimmed", [this](engine::Scene& scene) {
            auto& canvas = scene.AddCanvas("Canvas");
            auto& background = canvas.AddChild("Background");
            background.rect.Stretch();
            background.Add<engine::Image>("art/ui/bg-night").cover = true;
            for (int i = 0; i < 6; ++i) {
                auto& row = canvas.AddChild("Row" + std::to_string(i));
                // Row centres run from -700 to 700 in steps of 280; Row2, whose label the tests
                // change, sits at -140.
                row.rect.Center({0, -700 + 280 * float(i)}, {800, 200});
                row.Add<engine::Image>("art/ui/button");
                auto& label = row.AddChild("Label");
                label.rect.Stretch();
                label.Add<engine::Text>("Stage " + std::to_string(i + 1), 80, engine::Color::Hex(0x202040));
            }
            // Set when the scene is built, not when it is registered; both pointers stay null
            // until then and point into nodes the scene owns.
            below = canvas.Find("Row2/Label")->Get<engine::Text>();
            auto& dim = canvas.AddChild("Dim");
            dim.rect.Stretch();
            // Added after the rows and before the panel: this order puts the rows under the dim
            // and leaves the panel as the only node above it.
            dim.Add<engine::Image>("", engine::Color{0, 0, 0.1f, 0.6f});
            auto& panel = canvas.AddChild("Panel");
            panel.rect.Center({0, 0}, {700, 500});
            above = &panel.Add<engine::Image>("art/ui/panel");
        });
        engine::SceneManager::LoadScene("Dimmed");
        Frames(1);
    }
    void TearDown() override {
        // The scene goes first, then the runtime lets go of the renderer before it is destroyed.
        // The rest falls in reverse order of creation, since each object uses the one made before
        // it.
        EngineFixture::TearDown();
        engine::UiRuntime::SetRenderer(nullptr);
        counting.reset();
        sdlRenderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(target);
        engine::Resources::SetRoots({});
        TTF_Quit();
    }
    /// Draws a frame and returns the output's pixels.
    std::vector<Uint32> Shot() {
        // Both counters restart here, so they describe the latest frame only.
        counting->draws = 0;
        counting->layerCopies = 0;
        engine::UiRuntime::DrawAll(engine::Color::Hex(0x0b1026));
        auto* pixels = static_cast<const Uint32*>(target->pixels);
        // The pitch is in bytes, so a quarter of it is the words in a row: 1080 bytes give 270
        // words, and 480 rows give 129600.
        return {pixels, pixels + target->pitch / 4 * target->h};
    }
    /// The same frame drawn node by node, with nothing kept from before.
    std::vector<Uint32> DirectShot() {
        // Setting the renderer again, though it is the same one, makes the runtime drop its kept
        // layer. The frame goes through Shot and resets the counters, so counts of an earlier
        // frame must be checked before this call.
        engine::UiRuntime::SetRenderer(counting.get());
        auto pixels = Shot();
        EXPECT_EQ(counting->layerCopies, 0);
        return pixels;
    }
    /// A frame in which only the panel above the dim changes.
    void ChangeAbove(float shade) { above->color = {shade, shade, shade, 1}; }

    SDL_Surface* target = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<platform::SdlRenderer> sdlRenderer;
    std::unique_ptr<CountingRenderer> counting;
    engine::Text* below = nullptr;
    engine::Image* above = nullptr;
};

TEST_F(DimLayerTest, TheSceneUnderADimIsCopiedAndLooksTheSameAsDrawingIt) {
    // It takes three frames to see a copy: one that draws everything, one that fills the layer and
    // one that copies it. The panel gets a new shade before each later frame, so there is
    // something to redraw while all below stays the same.
    Shot();
    ChangeAbove(0.9f);
    Shot(); // the same below for a second frame: drawn into the layer
    ChangeAbove(0.8f);
    auto layered = Shot();
    EXPECT_EQ(counting->layerCopies, 1);
    // The dim is not among the draws either: it is part of the copied layer.
    EXPECT_EQ(counting->draws, 1) << "only the panel above the dim is drawn";
    EXPECT_TRUE(layered == DirectShot()) << "the layer shows what drawing every node shows";
}

TEST_F(DimLayerTest, AChangeUnderTheDimShowsAtOnce) {
    Shot();
    ChangeAbove(0.9f);
    auto before = Shot();
    ChangeAbove(0.8f);
    // By now the layer is filled and in use, so the text change that follows meets a layer that no
    // longer matches the scene.
    Shot();
    below->SetText("Changed");
    auto changed = Shot();
    EXPECT_EQ(counting->layerCopies, 0) << "drawn node by node in the frame it changes";
    EXPECT_FALSE(changed == before);
    ChangeAbove(0.7f);
    Shot(); // the new scene below goes into the layer
    ChangeAbove(0.6f);
    // The frame with the new text was the first of three again, so this third one copies the
    // refilled layer. The comparison shows that it holds the new text.
    auto again = Shot();
    EXPECT_EQ(counting->layerCopies, 1);
    EXPECT_TRUE(again == DirectShot());
}

TEST_F(DimLayerTest, WithoutADimEveryNodeIsDrawnAgain) {
    Shot();
    ChangeAbove(0.9f);
    Shot();
    // Switched off once two equal frames have prepared the layer, so the next frame would have
    // copied it had the dim stayed.
    engine::SceneManager::ActiveScene()->Find("Canvas/Dim")->SetActive(false);
    ChangeAbove(0.8f);
    auto undimmed = Shot();
    EXPECT_EQ(counting->layerCopies, 0);
    // The background, six rows, six labels and the panel make 14 nodes, so more than 10 draws
    // means that the scene below was not skipped.
    EXPECT_GT(counting->draws, 10);
    EXPECT_TRUE(undimmed == DirectShot());
}

} // namespace
