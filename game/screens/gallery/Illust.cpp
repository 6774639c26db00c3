// The illustration's animation: a fade in while it settles from a slight zoom.
#include "game/screens/gallery/Illust.h"

#include "engine/anim/Tweens.h"

#include <cstdio>

namespace screens {

void Illust::PlayAnimation() const {
    if (!node || !image) return;
    engine::Tweens::KillNode(node);
    image->SetAlpha(0);
    node->scale = {1.04f, 1.04f};
    engine::Tweens::Fade(*image, 1, 0.45f);
    engine::Tweens::Scale(*node, 1, 0.8f).SetEase(engine::Ease::OutCubic);
}

std::string IllustSprite(int index) {
    char name[32];
    std::snprintf(name, sizeof name, "art/illust/illust%02d", index);
    return name;
}

} // namespace screens
