// The main screen's factory: layout in drawing order, then the managers in creation order.
#include "game/screens/main/MainScene.h"

#include "engine/scene/SceneManager.h"
#include "engine/ui/PictureWarmer.h"
#include "game/screens/boot/UiBuild.h"
#include "game/screens/freeplay/FreePlayChooser.h"
#include "game/screens/gallery/GalleryLandscape.h"
#include "game/screens/gallery/GalleryLayout.h"
#include "game/screens/gallery/IllustManager.h"
#include "game/screens/main/DataEditor.h"
#include "game/screens/main/MainLandscape.h"
#include "game/screens/main/MainLayout.h"
#include "game/screens/main/MainManager.h"
#include "game/screens/main/ScreenHooks.h"
#include "game/screens/main/StageButtonManager.h"
#include "game/screens/options/MainOption.h"
#include "game/screens/options/OptionsLayout.h"
#include "game/text/StoryChapters.h"

namespace screens {

namespace {
void BuildMainScene(engine::Scene& scene) {
    MainView main = BuildMainLayout(scene);
    GalleryView gallery;
    BuildGalleryCard(*main.canvasRoot, game::StoryChapterCount, gallery);
    BuildLevelBoard(main);
    FreePlayView freePlay = BuildFreePlayChooser(*main.canvasRoot);
    BuildGalleryDetail(*main.canvasRoot, gallery);
    OptionsView options = BuildOptionsLayout(*main.canvasRoot);
    DataEditorView editor;
    if (developerMode) editor = BuildDataEditor(*main.canvasRoot);
    BuildGalleryFlash(*main.canvasRoot, gallery);
    auto& shapes =
        ui::TwoShapes(*main.canvasRoot, [root = main.canvasRoot](engine::LayoutSwitch& sw, engine::Vec2 size) {
            PlaceMainLandscape(*root, sw, size);
            PlaceGalleryDetailLandscape(*root, sw, size);
        });
    // The gallery card, the stage grid with its page bar and story button, and the detail view have shapes and
    // type sizes of their own for each layout.
    shapes.apply = [apply = std::move(shapes.apply), root = main.canvasRoot, canvas = main.canvas](bool wide) {
        apply(wide);
        if (engine::Node* card = root->Child("Gallery"); card && canvas)
            ShapeGalleryCard(*card, wide ? landscapeCard : PortraitCard(canvas->Size().y));
        ShapeMainGrid(*root, wide ? landscapeGrid : portraitGrid);
        SizeGalleryDetailType(*root, wide);
    };
    // The grid's pages changed width: it shows its page again at the new one.
    shapes.settle = [scroll = main.grid.scroll] { scroll->GoToPage(scroll->CurrentPage(), false); };

    // The gallery comes first: the grid hands it the unlocked illustrations when the scene starts.
    scene.AddBehaviour<IllustManager>(gallery);
    scene.AddBehaviour<FreePlayChooser>(freePlay); // before the manager: it takes the back key first
    auto& manager = scene.AddBehaviour<MainManager>(main);
    scene.AddBehaviour<StageButtonManager>(main.grid);
    auto& option = scene.AddBehaviour<MainOption>(options);
    option.onLanguageChanged = [&manager] { manager.RefreshTexts(); };
    if (developerMode) scene.AddBehaviour<DataEditor>(editor);
}
} // namespace

} // namespace screens

void RegisterMainScene() {
    engine::SceneManager::Register("02.Main", screens::BuildMainScene);
    engine::PictureWarmer::DeclareBackdrop("02.Main", "art/ui/bg-night");
}
