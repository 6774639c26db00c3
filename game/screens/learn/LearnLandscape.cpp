// The techniques book's landscape layout: a wide card keeps the board and the words large on a wide window.
#include "game/screens/learn/LearnLandscape.h"

#include <algorithm>

namespace screens {

namespace {
constexpr float cardW = 2300, cardH = 1240; // card units
constexpr float margin = 40;
constexpr float rightX = 430; // the centre of the right column
} // namespace

void PlaceLearnLandscape(engine::LayoutSwitch& sw, engine::Vec2 canvasSize, engine::Node& card) {
    const float scale = std::min(canvasSize.x / (cardW + 2 * margin), canvasSize.y / (cardH + 2 * margin));
    sw.EditWithScale(card).Center({0, 0}, {cardW, cardH});
    card.scale = {scale, scale};
    auto place = [&sw, &card](const char* name, engine::Vec2 at, engine::Vec2 size) {
        if (engine::Node* node = card.Child(name)) sw.Edit(*node).Center(at, size);
    };
    place("Board", {-620, 0}, {804, 804});
    place("Title", {rightX - 110, -520}, {1000, 100});
    place("Met", {rightX + 500, -520}, {220, 70});
    place("Text", {rightX, -250}, {1200, 400});
    place("Pad", {rightX, 90}, {940, 100});
    place("Step", {rightX - 260, 240}, {480, 110});
    place("Try", {rightX + 260, 240}, {480, 110});
    place("Previous", {rightX - 400, 390}, {320, 110});
    place("Page", {rightX, 390}, {260, 90});
    place("Next", {rightX + 400, 390}, {320, 110});
    place("Close", {rightX, 520}, {420, 110});
}

} // namespace screens
