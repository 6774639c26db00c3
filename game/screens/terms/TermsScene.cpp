// The terms scene's factory: layout, then the canvas fitting and the popup.
#include "game/screens/terms/TermsScene.h"

#include "engine/scene/SceneManager.h"
#include "engine/ui/PictureWarmer.h"
#include "game/screens/terms/CanvasManager.h"
#include "game/screens/terms/TermsLayout.h"
#include "game/screens/terms/TermsOfServicePopup.h"

// Registers the builder for "+GDPR" and declares its backdrop picture. The layout must come first,
// since both behaviours are built from the view it returns, whose canvasRoot and safeArea must not
// be null.
void RegisterTermsScene() {
    engine::SceneManager::Register("+GDPR", [](engine::Scene& scene) {
        screens::TermsView view = screens::BuildTermsLayout(scene);
        scene.AddBehaviour<screens::CanvasManager>(*view.canvasRoot, *view.safeArea);
        scene.AddBehaviour<screens::TermsOfServicePopup>(view);
    });
    engine::PictureWarmer::DeclareBackdrop("+GDPR", "art/ui/bg-night");
}
