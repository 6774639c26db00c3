// Alpha and input switches that apply to a node and everything under it.
#pragma once

#include "engine/ui/Component.h"

namespace engine {

/// Multiplies the alpha of the subtree; `interactable` false disables its buttons; `blocksRaycasts` false lets
/// the pointer pass through the subtree as if it were not there.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }
};

/// Clips the drawing and the pointer hits of the node's descendants to the node's rectangle.
class Mask final : public Component {};

} // namespace engine
