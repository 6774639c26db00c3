// A scene change makes the target's pictures while the overlay fades in: its first frame rasterises none of them.
#include "../engine/EngineFixture.h"

#include "engine/core/PrefStore.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PictureWarmer.h"
#include "engine/ui/UiRuntime.h"
#include "game/screens/boot/GameManager.h"
#include "game/screens/boot/PreProcessManager.h"
#include "game/screens/boot/SceneLoadingManager.h"
#include "game/screens/boot/UiBuild.h"
#include "platform/SdlRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

using Marlowen::SceneLoadingManager;

namespace {

class ScenePrefetchTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_EQ(TTF_Init(), 0);
        engine::Resources::SetRoots({SUDOKU_ASSET_DIR});
        target = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = SDL_CreateSoftwareRenderer(target);
        ASSERT_NE(sdl, nullptr);
        // No pictures kept beyond those drawn: what a scene finds at once was made for it ahead.
        renderer = std::make_unique<platform::SdlRenderer>(sdl, 0);
        renderer->SetOutputSize(540, 960);
        engine::Screen::width = 540;
        engine::Screen::height = 960;
        engine::UiRuntime::SetRenderer(renderer.get());
        store = engine::MakeMemoryPrefStore();
        engine::PrefStore::SetInstance(store);
        engine::SceneManager::AddPersistent<GameManager>();
        engine::SceneManager::AddPersistent<SceneLoadingManager>();
        RegisterBootScenes();
        // Two screens with a backdrop and a button each; only the story's backdrop is declared.
        for (auto [name, backdrop, icon] : {std::tuple{"02.Main", "art/ui/bg-night", "art/ui/icon-close"},
                                            std::tuple{"03.Story", "art/ui/bg-title", "art/ui/icon-options"}})
            engine::SceneManager::Register(name, [backdrop, icon](engine::Scene& s) {
                auto& canvas = s.AddCanvas("Canvas");
                ui::Backdrop(canvas, backdrop);
                ui::Place(canvas.AddChild("Icon"), {0, 0}, {200, 200}).Add<engine::Image>(icon);
            });
        engine::PictureWarmer::DeclareBackdrop("03.Story", "art/ui/bg-title");
        // A panel that fades in over the screen, hidden by its group until then.
        engine::SceneManager::Register("Panel", [](engine::Scene& s) {
            auto& panel = ui::Stretch(s.AddCanvas("Canvas").AddChild("Panel"));
            panel.Add<engine::CanvasGroup>().alpha = 0;
            ui::Place(panel.AddChild("Picture"), {0, 0}, {800, 1000}).Add<engine::Image>("art/illust/illust00");
        });
    }
    void TearDown() override {
        EngineFixture::TearDown();
        engine::PictureWarmer::Reset();
        engine::UiRuntime::SetRenderer(nullptr);
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(target);
        engine::PrefStore::SetInstance(nullptr);
        engine::Resources::SetRoots({});
        TTF_Quit();
    }
    /// One frame, drawn; returns how many pictures it rasterised on the spot.
    int DrawnFrame() {
        renderer->TakeMadeCount();
        Frames(1);
        engine::UiRuntime::DrawAll({});
        return renderer->TakeMadeCount();
    }
    /// Changes to `scene` through the overlay; returns the pictures rasterised in the target's first frame.
    int ChangeTo(const std::string& scene) {
        SceneLoadingManager::LoadScene(scene);
        for (int frames = 0; frames < 600; ++frames) {
            int made = DrawnFrame();
            if (engine::SceneManager::ActiveScene()->Name() == scene) {
                while (SceneLoadingManager::Instance->isLoading)
                    DrawnFrame();
                return made;
            }
        }
        ADD_FAILURE() << "never reached " << scene;
        return -1;
    }
    /// Whether the picture of the node at `path` in the present scene is drawn.
    bool Drawn(const std::string& path) {
        auto* image = engine::SceneManager::ActiveScene()->Find(path)->Get<engine::Image>();
        return image->texture || image->partTexture;
    }

    SDL_Surface* target = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<platform::SdlRenderer> renderer;
    std::shared_ptr<engine::PrefStore> store;
};

TEST_F(ScenePrefetchTest, AFirstVisitFindsItsDeclaredBackdropMade) {
    engine::SceneManager::LoadScene("02.Main");
    EXPECT_GT(DrawnFrame(), 0); // loaded at once: made on the spot
    // The backdrop (its probe and its part) is made ahead; the undeclared button is made when drawn.
    EXPECT_EQ(ChangeTo("03.Story"), 1);
    EXPECT_TRUE(Drawn("Canvas/Background"));
}

TEST_F(ScenePrefetchTest, ASceneShownBeforeFindsEverythingItDrewMade) {
    engine::SceneManager::LoadScene("02.Main");
    DrawnFrame();
    ChangeTo("03.Story");
    // Nothing of the main screen is kept while the story shows: only what it drew last time brings it back.
    EXPECT_EQ(ChangeTo("02.Main"), 0);
    EXPECT_TRUE(Drawn("Canvas/Background"));
    EXPECT_TRUE(Drawn("Canvas/Icon"));
    EXPECT_EQ(ChangeTo("03.Story"), 0);
}

TEST_F(ScenePrefetchTest, APictureUnderATransparentGroupIsMadeBeforeTheGroupShows) {
    engine::SceneManager::LoadScene("Panel");
    for (int i = 0; i < 30; ++i)
        DrawnFrame(); // hidden: made on the picture thread meanwhile
    auto* panel = engine::SceneManager::ActiveScene()->Find("Canvas/Panel");
    panel->Get<engine::CanvasGroup>()->alpha = 0.1f; // the first frame of its fade
    EXPECT_EQ(DrawnFrame(), 0);
    EXPECT_TRUE(Drawn("Canvas/Panel/Picture"));
}

} // namespace
