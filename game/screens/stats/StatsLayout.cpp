// Nodes of the statistics screen on the 1080x1920 reference canvas.
#include "game/screens/stats/StatsScreen.h"

#include "game/screens/boot/UiBuild.h"
#include "game/screens/main/ScreenStyle.h"

#include <string>

namespace screens {

namespace {
namespace st = style;
using engine::Vec2;

constexpr Vec2 cardSize{1040, 1500};
constexpr float headingY = -640;
constexpr float levelsY = -500;
constexpr float firstRowY = -380;
constexpr float rowPitch = 140;
constexpr float labelX = -250;
constexpr float firstValueX = 90;
constexpr float valuePitch = 150;
constexpr float closeY = 640;
} // namespace

StatsView BuildStatsLayout(engine::Node& canvas) {
    StatsView view;
    auto& panel = st::OverlayPanel(canvas, view.group);
    view.panel = &panel;

    auto& card = ui::Place(panel.AddChild("Card"), {0, 0}, cardSize);
    view.card = &card;
    card.Add<engine::Image>("", st::night); // plain: the night picture's moon would sit behind the numbers
    view.heading = &st::Label(card, "Heading", "", {0, headingY}, {800, 100}, st::headingSize, st::goldLight);
    view.heading->bold = true;
    for (int level = 0; level < 3; ++level) {
        view.levelNames[size_t(level)] =
            &st::Label(card, "Level" + std::to_string(level), "", {firstValueX + valuePitch * float(level), levelsY},
                       {150, 70}, 30, st::gold); // the longest name (むずかしい) at 14 px on a 540x960 window
        view.levelNames[size_t(level)]->bold = true;
    }
    for (int row = 0; row < kStatsRowCount; ++row) {
        auto& node =
            ui::Place(card.AddChild("Row" + std::to_string(row)), {0, firstRowY + rowPitch * float(row)}, {960, 124});
        node.Add<engine::Image>("", engine::Color::Hex(0xFFFFFF, row % 2 ? 0.04f : 0.1f)).raycastTarget = false;
        auto& label = st::Label(node, "Label", "", {labelX, 0}, {420, 110}, 34, st::cream);
        label.hAlign = engine::HAlign::Left;
        label.wrap = true;
        view.rowLabels[size_t(row)] = &label;
        for (int level = 0; level < 3; ++level) {
            auto& value = st::Label(node, "Value" + std::to_string(level), "",
                                    {firstValueX + valuePitch * float(level), 0}, {146, 90}, 40, st::cream);
            value.bold = true;
            value.wrap = false;
            view.values[size_t(row)][size_t(level)] = &value;
        }
    }
    view.closeButton = &st::PillButton(card, "Close", "", {0, closeY}, {440, 112});
    view.closeLabel = view.closeButton->GetNode().Child("Label")->Get<engine::Text>();
    return view;
}

} // namespace screens
