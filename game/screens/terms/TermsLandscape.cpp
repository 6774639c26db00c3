// The terms scene's landscape shape: the logo smaller at the top, the popup larger below it.
#include "game/screens/terms/TermsLandscape.h"
#include "game/screens/boot/UiBuild.h"

namespace screens {

namespace {
// On a landscape window the canvas is 1920 units high: the logo takes the top 260 units, the popup (1180 units
// high as built) most of the rest, with a margin below.
constexpr float logoScale = 0.7f;
constexpr float logoCentre = 152;  // units below the top
constexpr float popupScale = 1.3f; // 1534 units high
constexpr float popupCentre = 97;  // units below the middle: from 290 to 1824
} // namespace

void PlaceTermsLandscape(engine::LayoutSwitch& sw, engine::Node& safeArea) {
    if (engine::Node* logo = ui::Part(safeArea, "Logo")) {
        sw.EditWithScale(*logo).position = {0, logoCentre};
        logo->scale = {logoScale, logoScale};
    }
    if (engine::Node* popup = ui::Part(safeArea, "Popup")) {
        sw.EditWithScale(*popup).position = {0, popupCentre};
        popup->scale = {popupScale, popupScale};
    }
}

} // namespace screens
