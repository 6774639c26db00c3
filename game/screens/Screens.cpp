// The list of screens of this library (the title and the game screen register themselves elsewhere).
#include "game/screens/Screens.h"

#include "game/screens/main/MainScene.h"
#include "game/screens/story/StoryScene.h"
#include "game/screens/terms/TermsScene.h"

void RegisterScreens() {
    RegisterTermsScene();
    RegisterMainScene();
    RegisterStoryScene();
}
