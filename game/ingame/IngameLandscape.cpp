// The in-game landscape layout: the board at full height beside a column with the header, the controls and a
// 3x3 number pad; the panels keep their portrait design, scaled to the height. No behaviour lives here.
#include "game/ingame/IngameLandscape.h"
#include "game/screens/boot/UiBuild.h"

#include "engine/ui/Canvas.h"
#include "game/ingame/IngameLayout.h"
#include "game/ingame/explain/ExplainLayout.h"

#include <algorithm>
#include <string_view>

namespace ingame {

using engine::Node;
using engine::RectTransform;
using engine::Vec2;

namespace {
constexpr float kControlW = 196, kControlH = 176;
constexpr float kColumnW = kControlW * landscape::kControlsPerRow;
constexpr float kGap = 70;
constexpr float kPadGap = 16;
// Panels built on the portrait design, shown scaled to the height, each with the band of the design's height
// (centred) that has to fit: the options card (1400 units) and the tutorial's card (1580 units) fill most of the
// height, the clear card (1110 units) and the colour card (700 units) are shown larger too, so that their texts stay
// readable on a landscape window; 0 fits the whole design.
struct PortraitPanel {
    std::string_view name;
    float band;
};
constexpr PortraitPanel kPortraitPanels[] = {
    {"ColorPanel", 1100}, {"ClearPanel", 1400}, {"OptionPanel", 1440}, {"Tutorial", 1620}, {"NoHints", 0}};

// Places `node` by its top-left corner (x, y) and size inside its parent's top-left corner.
void TopLeft(RectTransform& rect, float x, float y, float w, float h) {
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.pivot = {0.5f, 0.5f};
    rect.position = {x + w / 2, y + h / 2};
    rect.size = {w, h};
}

// Places a top-level node by its top-left corner in a canvas of `canvas` size.
void OnCanvas(engine::LayoutSwitch& sw, Node& node, Vec2 canvas, float x, float y, float w, float h) {
    RectTransform& rect = sw.Edit(node);
    rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
    rect.pivot = {0.5f, 0.5f};
    rect.position = {x + w / 2 - canvas.x / 2, y + h / 2 - canvas.y / 2};
    rect.size = {w, h};
}

void PlaceHeader(const IngameView& view, engine::LayoutSwitch& sw, Vec2 canvas, float left, float top) {
    Node& header = *view.back.node->Parent();
    OnCanvas(sw, header, canvas, left, top, kColumnW, 132);
    TopLeft(sw.Edit(*view.back.node), 0, 0, 120, 120);
    TopLeft(sw.Edit(*view.pause.node), kColumnW - 480, 0, 120, 120);
    TopLeft(sw.Edit(*view.tutorial.node), kColumnW - 360, 0, 120, 120);
    TopLeft(sw.Edit(*view.color.node), kColumnW - 240, 0, 120, 120);
    TopLeft(sw.Edit(*view.options.node), kColumnW - 120, 0, 120, 120);
    TopLeft(sw.Edit(view.stageLabel->GetNode()), 130, 0, kColumnW - 620, 44);
    TopLeft(sw.Edit(view.stageText->GetNode()), 130, 36, kColumnW - 620, 96);
    // The timer under the back button, level with the difficulty badge.
    TopLeft(sw.Edit(view.timerText->GetNode()), 0, 140, 200, 60);
    Node& levelPill = *view.levelText->GetNode().Parent();
    // The difficulty badge at the timer's right, under the stage number and the pause button.
    OnCanvas(sw, levelPill, canvas, left + 220, top + 140, 240, 60);
}

// A control in the wider landscape slot: its icon and badges centred as a group, its label as wide as the slot, so
// that fewer labels need a second line. The portrait rects are the starting point (kept by the layout switch).
void WidenControl(engine::LayoutSwitch& sw, Node& control) {
    Node* icon = control.Child("Icon");
    if (!icon) return;
    const RectTransform& iconRect = sw.Edit(*icon);
    float shift = (kControlW - iconRect.size.x) / 2 - (iconRect.position.x - iconRect.size.x / 2);
    for (auto& part : control.Children()) {
        RectTransform& rect = sw.Edit(*part);
        float left = rect.position.x - rect.size.x / 2, top = rect.position.y - rect.size.y / 2;
        if (part->name == "Label")
            TopLeft(rect, 2, top, kControlW - 4, rect.size.y);
        else
            TopLeft(rect, left + shift, top, rect.size.x, rect.size.y);
    }
}

// Every control in the row, the ones added later included, in rows of four; returns the rows' height.
float PlaceControls(const IngameView& view, engine::LayoutSwitch& sw, Vec2 canvas, float left, float top) {
    Node& controls = *view.undo.node->Parent();
    int count = 0;
    for (auto& child : controls.Children())
        if (child->Get<engine::Button>()) {
            int column = count % landscape::kControlsPerRow, row = count / landscape::kControlsPerRow;
            TopLeft(sw.Edit(*child), float(column) * kControlW, float(row) * kControlH, kControlW, kControlH);
            WidenControl(sw, *child);
            ++count;
        }
    int rows = std::max(1, (count + landscape::kControlsPerRow - 1) / landscape::kControlsPerRow);
    float height = float(rows) * kControlH;
    OnCanvas(sw, controls, canvas, left, top, kColumnW, height);
    return height;
}

void PlaceNumberPad(const IngameView& view, engine::LayoutSwitch& sw, Vec2 canvas, float left, float top,
                    float height) {
    Node& pad = *view.numberButtons[0].node->Parent();
    OnCanvas(sw, pad, canvas, left, top, kColumnW, height);
    float keyW = (kColumnW - 2 * kPadGap) / 3, keyH = (height - 2 * kPadGap) / 3;
    for (int k = 0; k < 9; ++k) {
        const NumberButtonView& b = view.numberButtons[size_t(k)];
        TopLeft(sw.Edit(*b.node), float(k % 3) * (keyW + kPadGap), float(k / 3) * (keyH + kPadGap), keyW, keyH);
        for (const char* name : {"Shadow", "Face", "Digit"})
            if (Node* part = ui::Part(*b.node, name)) {
                RectTransform& rect = sw.Edit(*part);
                rect.Stretch();
                if (std::string_view(name) == "Shadow") rect.position = {0, 6};
            }
        RectTransform& bar = sw.Edit(*b.barNode);
        bar.position = {18, keyH - 22};
        bar.size = {keyW - 36, 10};
    }
}
} // namespace

void PlaceIngameLandscape(const IngameView& view, engine::LayoutSwitch& sw) {
    engine::FitReference(*view.mainCanvas, landscape::kReference);
    Vec2 canvas = view.mainCanvas->Size();
    float board = layout::kBoardSize;
    float left = (canvas.x - (board + kGap + kColumnW)) / 2;
    float boardTop = (canvas.y - board) / 2;
    OnCanvas(sw, *view.boardNode, canvas, left, boardTop, board, board);

    float column = left + board + kGap;
    // The column runs a little past the board's edges: the header above its top, the pad below its bottom.
    float top = std::max(0.f, boardTop - 60);
    float bottom = std::min(canvas.y, boardTop + board + 60);
    PlaceHeader(view, sw, canvas, column, top);
    // The Explain panel over the column's header, its portrait design scaled to the column.
    explain::PlaceExplainPanel(view.explain, sw, canvas, column, top, kColumnW);
    float controlsTop = top + 216;
    float controlsHeight = PlaceControls(view, sw, canvas, column, controlsTop);
    float padTop = controlsTop + controlsHeight + 16;
    PlaceNumberPad(view, sw, canvas, column, padTop, std::max(300.f, bottom - padTop));

    for (const auto& [name, band] : kPortraitPanels)
        if (Node* panel = ui::Part(*view.canvasNode, name)) sw.FitDesign(*panel, canvas, {1080, 1920}, band);
}

namespace {
// Shares a tall portrait canvas's spare height above and below the board, the controls and the pad.
void ShareSpareHeight(const IngameView& view, engine::LayoutSwitch& sw) {
    // A window narrower than the design fits its width: the canvas is taller than the design. The board, the
    // controls and the pad move down by half the spare height, so that it is shared above and below them;
    // the header stays at the top.
    float spare = view.mainCanvas->Size().y - view.mainCanvas->referenceResolution.y;
    if (spare < 1) return;
    for (const char* name : {"Board", "Controls", "NumberPad"})
        if (Node* node = ui::Part(*view.canvasNode, name)) sw.Edit(*node).position.y += spare / 2;
}
} // namespace

void InstallIngameLayouts(const IngameView& view) {
    auto& sw = view.canvasNode->Add<engine::LayoutSwitch>();
    sw.apply = [view, &sw](bool landscape) {
        if (landscape) {
            PlaceIngameLandscape(view, sw);
            return;
        }
        // Portrait: a screen squarer than the 1080x1920 design matches its height, so that the board and the
        // pad keep inside; a taller one keeps the canvas as built.
        engine::Vec2 ref = view.mainCanvas->referenceResolution;
        if (float(engine::Screen::width) * ref.y > float(engine::Screen::height) * ref.x) view.mainCanvas->match = 1;
        ShareSpareHeight(view, sw);
    };
}

} // namespace ingame
