// The Keys page's landscape layout: the portrait card is tall and narrow, so that on a wide window its rows would
// be drawn small; two columns on a wide card keep them large.
#include "game/screens/keys/KeysLandscape.h"
#include "game/screens/boot/UiBuild.h"

#include <algorithm>
#include <string>

namespace screens {

namespace {
constexpr float cardW = 2300, cardH = 1240; // card units
constexpr float margin = 40;
constexpr float rowW = 1060, columnX = 550;
constexpr float keysX = -320, keysW = 400, actionX = 210, actionW = 640;
constexpr float rowsHeight = 880; // between the title and the close button
} // namespace

void PlaceKeysLandscape(engine::LayoutSwitch& sw, engine::Vec2 canvasSize, engine::Node& card) {
    float scale = std::min(canvasSize.x / (cardW + 2 * margin), canvasSize.y / (cardH + 2 * margin));
    sw.EditWithScale(card).Center({0, 0}, {cardW, cardH});
    card.scale = {scale, scale};
    if (engine::Node* title = ui::Part(card, "Title")) sw.Edit(*title).Center({0, -cardH / 2 + 90}, {1400, 100});
    int rows = 0;
    while (card.Child("Row" + std::to_string(rows))) // counts the rows
        ++rows;
    // The keys of play in the left column, the keys of menus and the window in the right one.
    const int leftRows = (rows + 1) / 2;
    const float rowH = std::min(110.f, rowsHeight / float(std::max(leftRows, 1)));
    for (int n = 0; n < rows; ++n) {
        engine::Node* row = ui::Part(card, "Row" + std::to_string(n));
        bool left = n < leftRows;
        float line = float(left ? n : n - leftRows);
        sw.Edit(*row).Center({left ? -columnX : columnX, -cardH / 2 + 175 + rowH / 2 + rowH * line}, {rowW, rowH});
        if (engine::Node* keys = ui::Part(*row, "Keys")) sw.Edit(*keys).Center({keysX, 0}, {keysW, rowH});
        if (engine::Node* action = ui::Part(*row, "Action")) sw.Edit(*action).Center({actionX, 0}, {actionW, rowH});
    }
    if (engine::Node* close = ui::Part(card, "Close")) sw.Edit(*close).Center({0, cardH / 2 - 100}, {420, 120});
}

} // namespace screens
