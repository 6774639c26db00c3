// A picture made on the picture thread tells the application as soon as it is ready, so that a sleeping loop wakes
// for it instead of finding it only at its next frame.
#include "engine/core/Resources.h"
#include "platform/SdlRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

TEST(PictureWakeTest, APrefetchedPictureWakesTheLoopOnceReady) {
    ASSERT_EQ(TTF_Init(), 0);
    engine::Resources::SetRoots({SUDOKU_ASSET_DIR});
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(sdl, nullptr);
    {
        platform::SdlRenderer renderer(sdl);
        std::mutex mutex;
        std::condition_variable changed;
        int wakeUps = 0;
        renderer.SetPictureWakeUp([&] {
            std::lock_guard lock(mutex);
            ++wakeUps;
            changed.notify_all();
        });
        EXPECT_FALSE(renderer.HasPrefetchedReady());
        engine::PictureRequest request{"art/ui/bg-night", 200, 300, false, {}};
        renderer.Prefetch(request);
        {
            std::unique_lock lock(mutex);
            // Not a measure of speed: a bound on a hang, far beyond any rasterising of one picture.
            ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(30), [&] { return wakeUps > 0; }))
                << "the picture thread finished without a wake-up";
        }
        EXPECT_TRUE(renderer.HasPrefetchedReady()) << "woken before the picture could be taken in";
        EXPECT_FALSE(renderer.IsReady(request));
        EXPECT_EQ(renderer.TakePrefetched(0), 0);
        EXPECT_TRUE(renderer.IsReady(request));
        EXPECT_FALSE(renderer.HasPrefetchedReady());
        EXPECT_EQ(wakeUps, 1);
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(target);
    engine::Resources::SetRoots({});
    TTF_Quit();
}

} // namespace
