// The story scene's factory: layout, then the viewer.
#include "game/screens/story/StoryScene.h"

#include "engine/scene/SceneManager.h"
#include "engine/ui/PictureWarmer.h"
#include "game/screens/story/StoryLayout.h"
#include "game/screens/story/StoryManager.h"
#include "game/text/StoryChapters.h"

// Registers a builder for "03.Story" that lays out the nodes first, because the behaviour takes
// the finished view in its constructor, and declares the scene's backdrop under the same name.
void RegisterStoryScene() {
    engine::SceneManager::Register("03.Story", [](engine::Scene& scene) {
        auto view = screens::BuildStoryLayout(scene, game::StoryChapterCount);
        scene.AddBehaviour<screens::StoryManager>(view);
    });
    engine::PictureWarmer::DeclareBackdrop("03.Story", "art/ui/bg-story");
}
