// A window being resized keeps drawing: its pictures are stretched from their old rasters until the picture thread
// has made them at the new size, and texts are laid out again once the size has settled.
#include "../engine/EngineFixture.h"

#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRuntime.h"
#include "platform/SdlRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace {

class ResizeRasterTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_EQ(TTF_Init(), 0);
        engine::Resources::SetRoots({SUDOKU_ASSET_DIR});
        target = SDL_CreateRGBSurfaceWithFormat(0, 800, 800, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = SDL_CreateSoftwareRenderer(target);
        ASSERT_NE(sdl, nullptr);
        renderer = std::make_unique<platform::SdlRenderer>(sdl);
        SetSize(270, 480);
        engine::UiRuntime::SetRenderer(renderer.get());
        engine::UiRuntime::KeepRastersWhileResizing(true);
        engine::SceneManager::Register("Resized", [this](engine::Scene& scene) {
            auto& canvas = scene.AddCanvas("Canvas");
            auto& background = canvas.AddChild("Background");
            background.rect.Stretch();
            cover = &background.Add<engine::Image>("art/ui/bg-night");
            cover->cover = true;
            auto& button = canvas.AddChild("Button");
            button.rect.Center({0, 0}, {600, 200});
            picture = &button.Add<engine::Image>("art/ui/button");
            auto& label = button.AddChild("Label");
            label.rect.Stretch();
            text = &label.Add<engine::Text>("Play", 80, engine::Color::Hex(0x202040));
        });
        engine::SceneManager::LoadScene("Resized");
        Frame();
        renderer->TakeMadeCount();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        engine::UiRuntime::KeepRastersWhileResizing(false);
        engine::UiRuntime::SetRenderer(nullptr);
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(target);
        engine::Resources::SetRoots({});
        TTF_Quit();
    }
    void SetSize(int w, int h) {
        renderer->SetOutputSize(w, h);
        engine::Screen::width = w;
        engine::Screen::height = h;
        engine::Screen::safeArea = {0, 0, float(w), float(h)};
    }
    /// One frame as the application runs it: updates (a picture made in the background is taken in), drawing.
    bool Frame() {
        Frames(1);
        return engine::UiRuntime::DrawAll(engine::Color::Hex(0x0b1026));
    }

    SDL_Surface* target = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<platform::SdlRenderer> renderer;
    engine::Image* cover = nullptr;
    engine::Image* picture = nullptr;
    engine::Text* text = nullptr;
};

TEST_F(ResizeRasterTest, TheFirstFrameAtANewSizeStretchesTheOldRastersAndTheNewOnesFollow) {
    int oldWidth = picture->textureWidth, oldBox = text->cachedBoxWidth;
    auto oldTexture = picture->texture;
    ASSERT_GT(oldWidth, 0);
    SetSize(540, 800);
    engine::UiRuntime::NoteResize();
    EXPECT_TRUE(Frame());
    EXPECT_EQ(renderer->TakeMadeCount(), 0) << "the frame after a resize rasterised pictures itself";
    EXPECT_EQ(picture->texture, oldTexture) << "drawn from its old raster";
    EXPECT_TRUE(engine::UiRuntime::ResizeUnderWay());
    // The picture thread makes them; each one it finishes is taken in and swapped in.
    for (int i = 0; i < 600 && picture->textureWidth == oldWidth; ++i) {
        renderer->TakePrefetched(0.05);
        Frame();
    }
    EXPECT_GT(picture->textureWidth, oldWidth) << "never made at the new size";
    EXPECT_NE(cover->partWidth, 270) << "the background was not made again";
    EXPECT_EQ(renderer->TakeMadeCount(), 0) << "made on the main thread instead of the picture thread";
    // The text keeps its raster until the size has stayed for a moment, then is laid out for the new box.
    EXPECT_EQ(text->cachedBoxWidth, oldBox);
    for (int i = 0; i < 30; ++i)
        Frame();
    EXPECT_GT(text->cachedBoxWidth, oldBox);
    EXPECT_FALSE(engine::UiRuntime::ResizeUnderWay());
}

TEST_F(ResizeRasterTest, OffScreenEachSizeIsDrawnExactlyAtOnce) {
    engine::UiRuntime::KeepRastersWhileResizing(false);
    int oldWidth = picture->textureWidth, oldBox = text->cachedBoxWidth;
    SetSize(540, 800);
    engine::UiRuntime::NoteResize();
    Frame();
    EXPECT_GT(picture->textureWidth, oldWidth);
    EXPECT_GT(text->cachedBoxWidth, oldBox);
    EXPECT_FALSE(engine::UiRuntime::ResizeUnderWay());
}

} // namespace
