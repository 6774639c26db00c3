// Nodes of the statistics screen on the 1080x1920 reference canvas.
#include "game/screens/stats/StatsScreen.h"

#include "engine/ui/Focus.h"
#include "game/screens/boot/UiBuild.h"
#include "game/screens/main/ScreenStyle.h"

#include <string>

namespace screens {

namespace {
namespace st = style;
using engine::Vec2;

constexpr Vec2 cardSize{1040, 1500};
constexpr float headingY = -680;
constexpr float tabsY = -585;
constexpr float levelsY = -500;
constexpr float firstRowY = -380;
// Rows are 124 high, so 16 units stay free between them. The last row is centred at -380 + 6 * 140
// = 460 and ends at 522, above the close button's top edge at 584.
constexpr float rowPitch = 140;
constexpr float labelX = -250;
constexpr float firstValueX = 90;
// Columns fall at 90, 240 and 390. Their texts are 146 wide, so a larger width would make
// neighbours overlap.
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
    // Two sections: the story's levels and the free-play bands.
    auto tab = [&card](const char* name, float x, engine::Image*& face, engine::Text*& text) -> engine::Button& {
        auto& button = st::PillButton(card, name, "", {x, tabsY}, {380, 84}, "art/ui/button-blue", st::cream);
        face = button.GetNode().Get<engine::Image>();
        text = button.GetNode().Child("Label")->Get<engine::Text>();
        text->fontSize = 32;
        return button;
    };
    view.storyTab = &tab("Story", -200, view.storyTabFace, view.storyTabText);
    view.freePlayTab = &tab("FreePlay", 200, view.freePlayTabFace, view.freePlayTabText);
    for (int level = 0; level < 5; ++level) {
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
        for (int level = 0; level < 5; ++level) {
            auto& value = st::Label(node, "Value" + std::to_string(level), "",
                                    {firstValueX + valuePitch * float(level), 0}, {146, 90}, 40, st::cream);
            value.bold = true;
            value.wrap = false;
            view.values[size_t(row)][size_t(level)] = &value;
        }
    }
    view.techniques = &st::Label(card, "Techniques", "", {0, 552}, {960, 60}, 28, st::cream);
    view.techniques->minFontSize = 24;
    view.closeButton = &st::PillButton(card, "Close", "", {0, closeY}, {440, 112});
    view.closeLabel = view.closeButton->GetNode().Child("Label")->Get<engine::Text>();
    PlaceStatsColumns(view, 3);
    // The keyboard enters on Close, as before the sections' tabs were there.
    if (auto* focus = panel.Get<engine::FocusPanel>()) focus->mainAction = &view.closeButton->GetNode();
    InstallStatsShapes(canvas, view);
    return view;
}

void PlaceStatsColumns(StatsView& view, int count) {
    // The table has three columns in both shapes (the story's levels, the free-play bands on offer); the rest wait.
    for (int column = 0; column < 5; ++column) {
        const bool shown = column < count;
        view.levelNames[size_t(column)]->GetNode().SetActive(shown);
        for (auto& row : view.values)
            row[size_t(column)]->GetNode().SetActive(shown);
    }
}

namespace {
// The landscape card: wider than tall, its type large enough for 14 px on a 960x540 window, where the canvas
// shows the 1920 units of the design's height in 540 pixels.
constexpr Vec2 wideCard{2300, 1660};
constexpr float wideLabelX = -560, wideFirstValueX = 420, wideValuePitch = 300, wideRowPitch = 150;
constexpr float wideFirstRowY = -500;

struct FontSizes {
    float heading, level, label, value, tab;
};
constexpr FontSizes portraitFonts{st::headingSize, 30, 34, 40, 32};
constexpr FontSizes wideFonts{80, 52, 52, 58, 52};
constexpr float wideCloseFont = 56;

void SetFonts(const StatsView& view, const FontSizes& fonts, float closeFont) {
    view.heading->fontSize = fonts.heading;
    view.storyTabText->fontSize = fonts.tab;
    view.freePlayTabText->fontSize = fonts.tab;
    for (auto* name : view.levelNames)
        name->fontSize = fonts.level;
    for (int row = 0; row < kStatsRowCount; ++row) {
        view.rowLabels[size_t(row)]->fontSize = fonts.label;
        for (auto* value : view.values[size_t(row)])
            value->fontSize = fonts.value;
    }
    view.closeLabel->fontSize = closeFont;
    view.techniques->fontSize = fonts.label * 0.85f;
}
} // namespace

void InstallStatsShapes(engine::Node& canvas, const StatsView& view) {
    const float portraitClose = view.closeLabel->fontSize;
    // The tall card fits the design in portrait; a wide window gets a wide card of its own, so the type stays
    // large and the close button stays on screen after a live turn.
    ui::TwoShapes(canvas, [view](engine::LayoutSwitch& sw, Vec2) {
        sw.Edit(*view.card).Center({0, 0}, wideCard);
        sw.Edit(view.heading->GetNode()).Center({0, -wideCard.y / 2 + 110}, {1000, 130});
        // The sections' tabs at the heading's two sides.
        sw.Edit(view.storyTab->GetNode()).Center({-820, -wideCard.y / 2 + 110}, {440, 110});
        sw.Edit(view.freePlayTab->GetNode()).Center({820, -wideCard.y / 2 + 110}, {440, 110});
        for (int level = 0; level < 3; ++level)
            sw.Edit(view.levelNames[size_t(level)]->GetNode())
                .Center({wideFirstValueX + wideValuePitch * float(level), wideFirstRowY - 120}, {290, 100});
        for (int row = 0; row < kStatsRowCount; ++row) {
            engine::Node& line = *view.rowLabels[size_t(row)]->GetNode().Parent();
            sw.Edit(line).Center({0, wideFirstRowY + wideRowPitch * float(row)}, {wideCard.x - 100, 136});
            sw.Edit(view.rowLabels[size_t(row)]->GetNode()).Center({wideLabelX, 0}, {1000, 130});
            for (int level = 0; level < 3; ++level)
                sw.Edit(view.values[size_t(row)][size_t(level)]->GetNode())
                    .Center({wideFirstValueX + wideValuePitch * float(level), 0}, {290, 120});
        }
        sw.Edit(view.techniques->GetNode()).Center({0, 550}, {wideCard.x - 200, 110});
        sw.Edit(view.closeButton->GetNode()).Center({0, wideCard.y / 2 - 120}, {620, 150});
        sw.Edit(*view.closeButton->GetNode().Child("Label")).Center({0, -5}, {540, 120});
        SetFonts(view, wideFonts, wideCloseFont);
    });
    if (auto* sw = canvas.Get<engine::LayoutSwitch>()) {
        auto wide = sw->apply;
        sw->apply = [view, portraitClose, wide](bool landscape) {
            SetFonts(view, portraitFonts, portraitClose); // the landscape shape sets its own
            wide(landscape);
        };
    }
}

} // namespace screens
