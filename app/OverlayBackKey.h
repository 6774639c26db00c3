// The back key over the overlays that sit above every scene: they take it before the scene does.
#pragma once

#include "engine/scene/Behaviour.h"

#include <functional>
#include <vector>

/// A persistent manager (updated before the scene) that offers each frame's back key to the open overlays,
/// topmost first. An overlay that is open takes the key, so the scene below never sees it.
class OverlayBackKey : public engine::Behaviour {
public:
    /// An overlay: whether it is open, and what the back key does to it (nothing, for a question that must be
    /// answered).
    struct Overlay {
        std::function<bool()> isOpen;
        std::function<void()> onBack;
    };
    /// Adds an overlay; later ones are treated as lying above earlier ones.
    void Add(Overlay overlay) { overlays.push_back(std::move(overlay)); }
    void Update() override;

private:
    std::vector<Overlay> overlays;
};
