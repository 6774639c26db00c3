// One illustration picture with its short appearing animation (also the story viewer's page picture).
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Node.h"

namespace screens {

/// A picture node; `PlayAnimation` restarts its fade-and-settle animation from the start.
struct Illust {
    engine::Node* node = nullptr;
    engine::Image* image = nullptr;

    /// Stops the animation and plays it again from its start.
    void PlayAnimation() const;
    /// Shows or hides the picture.
    void SetActive(bool value) const {
        if (node) node->SetActive(value);
    }
};

/// The picture asset of illustration `index` ("art/illust/illust07").
std::string IllustSprite(int index);

} // namespace screens
