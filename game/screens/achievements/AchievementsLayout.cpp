// Nodes of the achievements screen on the 1080x1920 reference canvas.
#include "game/screens/achievements/AchievementsLayout.h"

#include "game/screens/boot/UiBuild.h"
#include "game/screens/main/ScreenStyle.h"

#include <string>

namespace screens {

namespace {
namespace st = style;
using engine::Vec2;

// Positions are centres measured from the card's centre, with y growing downwards, so the heading
// is negative and the close button positive.
constexpr Vec2 cardSize{1040, 1860};
constexpr float headingY = -835;
constexpr Vec2 rowSize{960, 128};
constexpr float firstRowY = -720;
// Rows of 128 at this pitch leave gaps of 10. The eleventh is centred at -720 + 10 * 138 = 660 and
// ends at 724, above the close button's top edge at 759; a larger pitch or another row must be
// checked against that.
constexpr float rowPitch = 138;
constexpr float closeY = 815;
constexpr Vec2 closeSize{440, 112};

// A left-aligned text of a row.
engine::Text& RowText(engine::Node& row, std::string name, Vec2 position, Vec2 size, float fontSize) {
    auto& text = st::Label(row, std::move(name), "", position, size, fontSize);
    text.hAlign = engine::HAlign::Left;
    // Keeps a long translation on one line, as the title and description boxes sit close together.
    text.wrap = false;
    return text;
}

// Builds one row with empty texts and the locked look. The view only points into the node tree, so
// it is valid no longer than those nodes.
AchievementRowView BuildRow(engine::Node& rows, int index) {
    AchievementRowView view;
    auto& row =
        ui::Place(rows.AddChild("Row" + std::to_string(index)), {0, firstRowY + rowPitch * float(index)}, rowSize);
    view.node = &row;
    view.background = &row.Add<engine::Image>("", achievementstyle::lockedRow);
    view.background->raycastTarget = false;
    view.picture = &st::Picture(row, "Picture", "art/illust/locked", {-417, 0}, {84, 112});
    view.title = &RowText(row, "Title", {-85, -26}, {560, 58}, 40);
    view.title->bold = true;
    view.description = &RowText(row, "Description", {-85, 30}, {560, 46}, 30);
    // Check and lock share one spot and neither is hidden here, so the code that fills the row has
    // to switch one of them off.
    view.check = &st::Picture(row, "Check", "art/ui/icon-check", {334, -34}, {48, 48}, st::gold).GetNode();
    view.lock = &st::Picture(row, "Lock", "art/ui/icon-lock", {334, -34}, {48, 48}, st::grey).GetNode();
    // Two lines ("Unlocked on" and the date) at 14 px on a 540x960 window.
    view.state = &st::Label(row, "State", "", {334, 26}, {280, 84}, 28);
    return view;
}
} // namespace

AchievementsView BuildAchievementsLayout(engine::Node& canvas) {
    AchievementsView view;
    auto& panel = st::OverlayPanel(canvas, view.group);
    view.panel = &panel;

    auto& card = ui::Place(panel.AddChild("Card"), {0, 0}, cardSize);
    view.card = &card;
    card.Add<engine::Image>("art/ui/bg-night");
    st::Picture(card, "Icon", "art/ui/icon-achievements", {-330, headingY}, {88, 88}, st::gold);
    view.heading = &st::Label(card, "Heading", "", {0, headingY}, {560, 100}, st::headingSize, st::goldLight);
    view.heading->bold = true;

    // Same centre and size as the card, so row positions can be read as card coordinates.
    auto& rows = ui::Place(card.AddChild("Rows"), {0, 0}, cardSize);
    for (int i = 0; i < int(view.rows.size()); ++i)
        view.rows[size_t(i)] = BuildRow(rows, i);

    view.closeButton = &st::PillButton(card, "Close", "", {0, closeY}, closeSize);
    // Found by name: the button's node must have a child "Label" that carries the text.
    view.closeLabel = view.closeButton->GetNode().Child("Label")->Get<engine::Text>();
    return view;
}

} // namespace screens
