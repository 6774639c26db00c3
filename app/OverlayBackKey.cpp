// Routing of the back key to the topmost open overlay.
#include "app/OverlayBackKey.h"

#include "engine/input/Input.h"

void OverlayBackKey::Update() {
    if (!engine::Input::GetButtonDown("Cancel")) return;
    for (auto it = overlays.rbegin(); it != overlays.rend(); ++it) {
        if (!it->isOpen || !it->isOpen()) continue;
        engine::Input::ConsumeButton("Cancel");
        if (it->onBack) it->onBack();
        return;
    }
}
