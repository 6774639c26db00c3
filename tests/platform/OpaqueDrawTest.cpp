// Opaque pictures are copied without blending at full alpha, and still blend when drawn translucent.
#include "engine/core/Resources.h"
#include "platform/SdlRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

namespace {

// Draws through SDL's software renderer into a 64 by 64 surface in memory, so the tests can read
// the resulting pixels without a window.
class OpaqueDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0);
        engine::Resources::SetRoots({SUDOKU_ASSET_DIR});
        target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = SDL_CreateSoftwareRenderer(target);
        ASSERT_NE(sdl, nullptr);
        renderer = std::make_unique<platform::SdlRenderer>(sdl);
        renderer->SetOutputSize(64, 64);
    }
    void TearDown() override {
        // Torn down in reverse order of creation: the wrapper uses the SDL renderer, which in turn
        // draws into the surface.
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(target);
        engine::Resources::SetRoots({});
        TTF_Quit();
    }
    /// The red channel of the output's centre pixel.
    int CentreRed() {
        // The pitch is in bytes and a pixel takes four, hence the division; a pitch of 256 gives
        // index 2080, row 32 and column 32.
        Uint32 pixel = static_cast<Uint32*>(target->pixels)[32 * target->pitch / 4 + 32];
        return int((pixel >> 16) & 0xff);
    }

    SDL_Surface* target = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<platform::SdlRenderer> renderer;
};

TEST_F(OpaqueDrawTest, ABackgroundIsOpaqueAndAButtonIsNot) {
    auto background = renderer->LoadImage("art/ui/bg-night", 64, 64);
    auto button = renderer->LoadImage("art/ui/button", 64, 32);
    ASSERT_TRUE(background && button);
    EXPECT_TRUE(platform::SdlRenderer::IsOpaque(*background));
    EXPECT_FALSE(platform::SdlRenderer::IsOpaque(*button));
}

TEST_F(OpaqueDrawTest, AnOpaquePictureDrawnAtHalfAlphaStillBlendsAfterAFullDraw) {
    auto background = renderer->LoadImage("art/ui/bg-night", 64, 64);
    ASSERT_NE(background, nullptr);
    engine::Rect all{0, 0, 64, 64};
    renderer->Clear(engine::Color{1, 0, 0, 1});
    // The full draw comes first so that any blend state it leaves on the texture would show up in
    // the translucent draw.
    renderer->DrawTexture(*background, all, 0, {32, 32}, engine::Color{1, 1, 1, 1});
    int copied = CentreRed();
    renderer->Clear(engine::Color{1, 0, 0, 1});
    renderer->DrawTexture(*background, all, 0, {32, 32}, engine::Color{1, 1, 1, 0.5f});
    // If the picture's red is 20, half of it plus half of 255 gives about 138, well over 80.
    // Copied without blending, it would stay near 20.
    EXPECT_GT(CentreRed(), copied + 60); // half of the red below shows through
}

} // namespace
