// The list of screens. Add a screen's registration below the stand-ins.
#include "game/screens/Screens.h"

#include "game/screens/main/MainScene.h"
#include "game/screens/placeholder/PlaceholderScenes.h"
#include "game/screens/story/StoryScene.h"
#include "game/screens/terms/TermsScene.h"

void RegisterScreens() {
    RegisterPlaceholderScenes();
    RegisterTermsScene();
    RegisterMainScene();
    RegisterStoryScene();
}
