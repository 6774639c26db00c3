// Builds the nodes of the in-game scene: positions, sizes, fonts and pictures. No behaviour lives here.
#include "game/ingame/IngameLayout.h"
#include "engine/ui/Focus.h"

#include "game/ingame/ColorSet.h"
#include "game/ingame/IngameLandscape.h"
#include "game/ingame/IngameTexts.h"
#include "game/ingame/ThemeChrome.h"
#include "game/ingame/explain/ExplainLayout.h"

#include <string>

namespace ingame {

using engine::Color;
using engine::Node;
using engine::Vec2;

namespace {
// Top subtracts half of this width to turn x into an offset from the canvas centre. The board and
// the number pad also use it to work out their left edge.
constexpr float kCanvasWidth = 1080;
// Texts on the light panels, whatever the theme.
constexpr Color kPanelInk = Color::Hex(0x1C2B5E);

// A child placed by its top-left corner (x, y) and size inside a parent laid out from its top-left corner.
Node& Box(Node& parent, std::string name, float x, float y, float w, float h) {
    Node& node = parent.AddChild(std::move(name));
    // Both anchors sit on one point, so the size is absolute and does not follow the parent. The
    // position refers to the pivot in the middle, hence the added half sizes: an 84 by 84 icon at
    // (18, 18) gets position (60, 60), the centre of a 120 wide button.
    node.rect.anchorMin = node.rect.anchorMax = {0, 0};
    node.rect.pivot = {0.5f, 0.5f};
    node.rect.position = {x + w / 2, y + h / 2};
    node.rect.size = {w, h};
    return node;
}

// A top-level node of the canvas, centred horizontally: x is measured on the 1080-wide reference.
Node& Top(Node& canvas, std::string name, float x, float y, float w, float h) {
    Node& node = canvas.AddChild(std::move(name));
    // The anchor is the middle of the parent's top edge, so the nodes keep together around the
    // centre line when the canvas is wider than the reference. A header with x 30 and width 1020
    // gets 30 + 510 - 540 = 0, exactly centred. The parent may also be a panel that fills the
    // canvas.
    node.rect.anchorMin = node.rect.anchorMax = {0.5f, 0};
    node.rect.pivot = {0.5f, 0.5f};
    node.rect.position = {x + w / 2 - kCanvasWidth / 2, y + h / 2};
    node.rect.size = {w, h};
    return node;
}

// A child stretched over its whole parent.
Node& Fill(Node& parent, std::string name) {
    Node& node = parent.AddChild(std::move(name));
    node.rect.Stretch();
    return node;
}

// Gives every text the same starting settings. Callers change the returned label where they need
// more: sentences turn wrap on and set a minimum font size, while the digits of cells and keys
// turn bestFit off to stay at their given size.
engine::Text& Label(Node& node, std::string text, float size, Color color, bool bold = false) {
    auto& label = node.Add<engine::Text>(std::move(text), size, color);
    label.bold = bold;
    label.wrap = false;
    label.wrapBeforeShrink = true;
    return label;
}

// For icons, which must keep their proportions inside their box. Cards and wide buttons add their
// image directly instead and turn preserveAspect off, so that the panel picture fills the whole
// rectangle.
engine::Image& Picture(Node& node, std::string sprite, Color color = {}) {
    auto& image = node.Add<engine::Image>(std::move(sprite), color);
    image.preserveAspect = true;
    return image;
}

// An invisible hit area: an image of alpha 0 still takes the pointer.
engine::Image& HitArea(Node& node) { return node.Add<engine::Image>("", Color{1, 1, 1, 0}); }

// A button whose node is only a hit area: a soft grey plate over it shows while the mouse rests on it (hover) or
// presses it, and is not drawn otherwise. Its icon keeps its own colours.
void HoverPlate(Node& node, engine::Button& button) {
    // The node must already have its image, so HitArea has to run before this; the pointer is used
    // without a check. The plate's own colour becomes opaque here, which leaves the button's state
    // colours to decide how much of it is seen: alpha 0 at rest, 0.16 hovered and 0.28 pressed.
    auto& plate = *node.Get<engine::Image>();
    plate.sprite = "art/ui/panel-white.svg";
    plate.color = Color{0.5f, 0.52f, 0.58f, 1};
    button.colors.normal = {1, 1, 1, 0};
    button.colors.hovered = {1, 1, 1, 0.16f};
    button.colors.pressed = {1, 1, 1, 0.28f};
    button.colors.disabled = {1, 1, 1, 0};
}

// The hit area covers the full 120 by 120 square, while the icon is 84 wide with a margin of 18 on
// each side. The icon does not take the pointer, so a press on it reaches the node that holds the
// button.
HeaderButtonView HeaderButton(Node& header, std::string name, std::string sprite, float x) {
    HeaderButtonView view;
    view.node = &Box(header, std::move(name), x, 0, 120, 120);
    HitArea(*view.node);
    view.button = &view.node->Add<engine::Button>();
    HoverPlate(*view.node, *view.button);
    Node& icon = Box(*view.node, "Icon", 18, 18, 84, 84);
    view.icon = &Picture(icon, std::move(sprite));
    view.icon->raycastTarget = false;
    return view;
}

// The play controls: eight slots side by side under the board.
constexpr float kControlWidth = 130;
// The height divides into an icon from 4 to 84 and a label from 88 to 176, which leaves the two
// lines of text 88 units.
constexpr float kControlHeight = 176;
constexpr float kControlIcon = 80;

// The control in slot `slot` (0 at the left).
ControlView Control(Node& controls, std::string name, std::string sprite, std::string text, int slot) {
    ControlView view;
    // Slot 3, for example, starts at x 390 and has its centre at 455. These positions hold for a
    // row of eight; with extra controls RespaceControls replaces them and goes by the order in
    // which the controls were added.
    view.node = &Box(controls, std::move(name), float(slot) * kControlWidth, 0, kControlWidth, kControlHeight);
    HitArea(*view.node);
    view.button = &view.node->Add<engine::Button>();
    HoverPlate(*view.node, *view.button);
    Node& icon = Box(*view.node, "Icon", (kControlWidth - kControlIcon) / 2, 4, kControlIcon, kControlIcon);
    view.picture = &Picture(icon, std::move(sprite));
    view.picture->raycastTarget = false;
    // Room for two lines under the icon: a long label wraps before it shrinks, and stays readable (14 px on
    // the smallest window) when it must shrink.
    Node& label = Box(*view.node, "Label", 2, 88, kControlWidth - 4, kControlHeight - 88);
    view.label = &Label(label, std::move(text), 30, {});
    view.label->minFontSize = 28;
    return view;
}

void BuildHeader(Node& canvas, IngameView& view) {
    // The contents share the 1020 units without overlapping sideways: back button to 120, timer
    // from 130 to 300, stage number from 300 to 540, then four buttons of 120 that end at the
    // right edge. A wider part or another button needs room taken from its neighbours.
    Node& header = Top(canvas, "Header", 30, 52, 1020, 132);
    view.back = HeaderButton(header, "Back", "art/ui/icon-back.svg", 0);
    view.pause = HeaderButton(header, "Pause", "art/ui/icon-pause.svg", 540);
    view.tutorial = HeaderButton(header, "Tutorial", "art/ui/icon-tutorial.svg", 660);
    view.color = HeaderButton(header, "Color", "art/ui/icon-palette.svg", 780);
    view.options = HeaderButton(header, "Options", "art/ui/icon-options.svg", 900);
    Node& label = Box(header, "StageLabel", 300, 0, 240, 44);
    view.stageLabel = &Label(label, LocalText("IngameStage", "STAGE"), 34, {}, true);
    Node& stage = Box(header, "Stage", 300, 36, 240, 96);
    view.stageText = &Label(stage, "1", 84, {}, true);
    // The time spent on the board, between the back button and the stage number.
    Node& timer = Box(header, "Timer", 130, 40, 170, 64);
    view.timerText = &Label(timer, "0:00", 44, {}, true);

    // The pill belongs to the canvas, not to the header, so moving the header does not carry it
    // along. It starts at 198, which is 14 below the header's lower edge at 184.
    Node& pill = Top(canvas, "Level", 420, 198, 240, 60);
    view.levelPill = &pill.Add<engine::Image>("art/ui/button-white.svg", Color{});
    view.levelPill->raycastTarget = false;
    Node& levelText = Fill(pill, "Text");
    view.levelText = &Label(levelText, "Easy", 34, {}, true);
}

void BuildCell(Node& board, CellView& cell, int cellNum) {
    // CellCentre gives a centre while Box wants a top-left corner, so half a cell is taken off
    // here and Box adds it again.
    Vec2 centre = layout::CellCentre(cellNum);
    float half = layout::kCellSize / 2;
    cell.node = &Box(board, "Cell" + std::to_string(cellNum), centre.x - half, centre.y - half, layout::kCellSize,
                     layout::kCellSize);
    // This image shares the node with the pointer handler and is what the pointer hits. The other
    // images inside the cell have raycastTarget off, so that they do not take the press away from
    // it.
    cell.boardImage = &cell.node->Add<engine::Image>("", Color{});
    cell.press = &cell.node->Add<engine::PointerHandler>();
    constexpr float noteCell = layout::kCellSize / 3;
    // Index k stands for digit k + 1, laid out in rows of three. Digit 6 has k = 5, so column 2
    // and row 1: the right end of the middle row. Each note starts hidden, and its node is the one
    // to activate.
    for (int k = 0; k < 9; ++k) {
        Node& note = Box(*cell.node, "Note" + std::to_string(k + 1), float(k % 3) * noteCell, float(k / 3) * noteCell,
                         noteCell, noteCell);
        cell.noteList[k] = &Label(note, std::to_string(k + 1), 27, {}, false);
        cell.noteList[k]->bestFit = false;
        note.SetActive(false);
    }
    // The order of these children is also their drawing order: the digit comes after the corner
    // mark and the ring and stays readable over them, and the flash lies over the whole cell.
    Node& hintMark = Box(*cell.node, "HintMark", layout::kCellSize - 30, 0, 30, 30);
    cell.hintMark = &hintMark.Add<engine::Image>("art/ui/mark-hint.svg", Color{});
    cell.hintMark->raycastTarget = false;
    hintMark.SetActive(false);
    Node& ring = Box(*cell.node, "WrongMark", 8, 8, layout::kCellSize - 16, layout::kCellSize - 16);
    cell.wrongMark = &ring.Add<engine::Image>("art/ui/mark-ring.svg", Color{});
    cell.wrongMark->raycastTarget = false;
    ring.SetActive(false);
    Node& digit = Fill(*cell.node, "Digit");
    cell.mainText = &Label(digit, "", 70, {}, false);
    cell.mainText->bestFit = false;
    Node& flash = Fill(*cell.node, "Flash");
    // Starts fully transparent, so the node can stay active without showing anything until its
    // alpha is raised.
    cell.effectImage = &flash.Add<engine::Image>("", Color{1, 1, 1, 0});
    cell.effectImage->raycastTarget = false;
}

void BuildBoard(Node& canvas, IngameView& view) {
    float left = (kCanvasWidth - layout::kBoardSize) / 2;
    Node& board = Top(canvas, "Board", left, layout::kBoardTop, layout::kBoardSize, layout::kBoardSize);
    view.boardNode = &board;
    view.boardFrame = &board.Add<engine::Image>("", Color{});
    // The boxes leave kThickLine free around and between them, and the board's own image shows
    // through there as the thick lines. Box 5 is in column 2 and row 1, so two steps of box plus
    // line to the right and one down. They are added before the cells so that they lie behind
    // them.
    for (int b = 0; b < 9; ++b) {
        float x = layout::kThickLine + float(b % 3) * (layout::kBoxSize + layout::kThickLine);
        float y = layout::kThickLine + float(b / 3) * (layout::kBoxSize + layout::kThickLine);
        Node& box = Box(board, "Box" + std::to_string(b), x, y, layout::kBoxSize, layout::kBoxSize);
        view.boxImages[b] = &box.Add<engine::Image>("", Color{});
    }
    // Cells are children of the board, not of their box, so their positions are in board
    // coordinates. The index runs row by row: cell 9 is the first cell of the second row.
    for (int i = 0; i < 81; ++i)
        BuildCell(board, view.cells[i], i);

    // This covers the whole board and lies over the cells, so both the image and the group let the
    // pointer through. Otherwise no cell could be pressed even while the glow is transparent.
    Node& glow = Fill(board, "ClearEffect");
    view.clearBoardEffectImage = &glow.Add<engine::Image>("", Color{1, 1, 1, 0});
    view.clearBoardEffectImage->raycastTarget = false;
    glow.Add<engine::CanvasGroup>().blocksRaycasts = false;

    // At 1.6 cells wide, the effect reaches 0.3 of a cell past each side when it is centred on a
    // cell. It is built at the board's corner and fully transparent.
    Node& hint = Box(board, "HintEffect", 0, 0, layout::kCellSize * 1.6f, layout::kCellSize * 1.6f);
    view.hintEffectObject = &hint;
    view.hintEffectImage = &hint.Add<engine::Image>("art/ui/fx-hint.svg", Color{1, 1, 1, 0});
    view.hintEffectImage->raycastTarget = false;

    // Swallows every touch on the board once it is solved.
    Node& block = Fill(board, "ClearBlock");
    // Being added after the cells, the block gets the pointer before they do once it is active. It
    // is built inactive because even a transparent hit area would stop play.
    HitArea(block);
    block.SetActive(false);
    view.clearBlockObject = &block;
}

// Shares the row's width among its `count` controls (a free-play board has one more).
void RespaceControls(Node& controls, int count) {
    // The row stays 1040 wide in total: nine controls get about 115.6 each and ten get 104. The
    // count must be above zero and match the number of children, or the row ends short of its
    // width or runs past it.
    const float width = 8 * kControlWidth / float(count);
    int slot = 0;
    for (auto& child : controls.Children()) {
        Node& control = *child;
        control.rect.position.x = float(slot) * width + width / 2;
        control.rect.size.x = width;
        for (auto& part : control.Children()) {
            // Parts are recognised by the names that Control gives them. Renaming "Icon" or
            // "Label" there would send them to the last branch, where they would be shifted like
            // badges instead of centred.
            if (part->name == "Icon")
                part->rect.position.x = width / 2;
            else if (part->name == "Label") {
                part->rect.position.x = width / 2;
                part->rect.size.x = width - 4;
            } else {
                // This shift is relative, unlike the lines above, so it assumes parts still placed
                // for a width of 130, and a second call would move them again. With ten controls
                // the count badge moves left by 26: its right edge goes from 126 to 100, still 4
                // units inside the control.
                part->rect.position.x += width - kControlWidth; // the badges keep to the right edge
            }
        }
        ++slot;
    }
}

void BuildControls(Node& canvas, IngameView& view, bool freePlay, bool ownEntry) {
    Node& controls = Top(canvas, "Controls", 20, 1344, 8 * kControlWidth, kControlHeight);
    // Free play: another puzzle comes first in the row; while the player's own puzzle is typed, Paste and Play.
    int extra = 0;
    // Own entry wins when both flags are set, so the row then has no New puzzle control. View
    // fields of controls that are not built keep their initial state.
    if (ownEntry) {
        view.paste = Control(controls, "Paste", "art/ui/icon-paste.svg", LocalText("OwnPaste", "Paste"), 0);
        view.usePuzzle = Control(controls, "UsePuzzle", "art/ui/icon-play.svg", LocalText("OwnUse", "Play it"), 1);
        extra = 2;
    } else if (freePlay) {
        view.newPuzzle =
            Control(controls, "NewPuzzle", "art/ui/icon-play.svg", LocalText("FreePlayNew", "New puzzle"), 0);
        extra = 1;
    }
    // The slots start at 0 again even when extra controls were added, so at this point they
    // overlap. RespaceControls sorts that out at the end from the child order, which is why the
    // extra controls must be created first.
    view.undo = Control(controls, "Undo", "art/ui/icon-undo.svg", LocalText("IngameUndo", "Undo"), 0);
    view.redo = Control(controls, "Redo", "art/ui/icon-redo.svg", LocalText("IngameRedo", "Redo"), 1);
    view.erase = Control(controls, "Erase", "art/ui/icon-erase.svg", LocalText("IngameErase", "Erase"), 2);
    view.mode = Control(controls, "Mode", "art/ui/icon-notes-off.svg", LocalText("IngamePlayMode", "Notes off"), 3);
    view.fillNotes =
        Control(controls, "FillNotes", "art/ui/icon-notes-fill.svg", LocalText("IngameFillNotes", "Fill notes"), 4);
    view.deleteNotes = Control(controls, "DeleteNotes", "art/ui/icon-notes-clear.svg",
                               LocalText("IngameDeleteNotes", "Clear notes"), 5);
    view.explainControl =
        Control(controls, "Explain", "art/ui/icon-explain.svg", LocalText("IngameExplain", "Explain"), 6);
    view.hint = Control(controls, "Hint", "art/ui/icon-hint.svg", LocalText("IngameHint", "Hint"), 7);
    // The group sits on the control's node, so it acts on the icon, the label and both badges
    // together.
    view.hintCG = &view.hint.node->Add<engine::CanvasGroup>();

    Node& count = Box(*view.hint.node, "Count", kControlWidth - 60, 0, 56, 56);
    auto& countImage = count.Add<engine::Image>("art/ui/badge-count.svg", Color{});
    countImage.raycastTarget = false;
    view.hintCountImage = &count;
    Node& countText = Fill(count, "Text");
    view.hintCountText = &Label(countText, "3", 32, Color::Hex(0x1C2B5E), true);
    // Up to three digits: the count shrinks to fit the badge on one line.
    view.hintCountText->wrap = false;
    view.hintCountText->minFontSize = 12;

    // This badge shares the upper right corner with the count, so showing both would make them
    // overlap. It starts hidden and the count starts visible.
    Node& video = Box(*view.hint.node, "Video", kControlWidth - 64, -4, 64, 64);
    auto& videoImage = video.Add<engine::Image>("art/ui/badge-video.svg", Color{});
    videoImage.raycastTarget = false;
    video.SetActive(false);
    view.hintShowImage = &video;
    // Has to come after the badges are added, because it moves them along with the icons and
    // labels. A plain row of eight already has the right positions and is left alone.
    if (extra > 0) RespaceControls(controls, 8 + extra);
}

void BuildNumberPad(Node& canvas, IngameView& view) {
    constexpr float buttonW = 104, gap = 8, height = 224;
    // Nine keys and eight gaps make 936 + 64 = 1000, which leaves 40 on each side of the reference
    // width.
    float width = 9 * buttonW + 8 * gap;
    Node& pad = Top(canvas, "NumberPad", (kCanvasWidth - width) / 2, 1572, width, height);
    for (int k = 0; k < 9; ++k) {
        auto& b = view.numberButtons[k];
        b.node = &Box(pad, "Number" + std::to_string(k + 1), float(k) * (buttonW + gap), 0, buttonW, height);
        // The key's node is only the hit area and holds the button; what the player sees are the
        // children. Their images do not take the pointer, so shadow, face and bar do not get in
        // the way of a press.
        HitArea(*b.node);
        b.button = &b.node->Add<engine::Button>();
        // Added before the face and set 6 units lower, so that just its lower edge shows beneath
        // the key.
        Node& shadow = Box(*b.node, "Shadow", 0, 6, buttonW, height);
        shadow.Add<engine::Image>("art/ui/panel-white.svg", Color::Hex(0x0F1A3C, 0.14f)).raycastTarget = false;
        Node& face = Box(*b.node, "Face", 0, 0, buttonW, height);
        b.face = &face.Add<engine::Image>("art/ui/panel-white.svg", Color{});
        b.face->raycastTarget = false;
        b.face->tintFromParent = true; // pressed and hovered looks of the key
        Node& digit = Box(*b.node, "Digit", 0, 14, buttonW, 170);
        b.buttonText = &Label(digit, std::to_string(k + 1), 100, {}, false);
        b.buttonText->bestFit = false;
        Node& left = Box(*b.node, "Left", buttonW - 44, 4, 40, 40);
        b.leftText = &Label(left, "9", 30, {}, true);
        b.leftText->bestFit = false;
        // Placed by hand because Box would put the pivot in the middle. With the pivot at the left
        // end, a change of scale.x makes the bar grow to the right from x 18. It is 68 wide at
        // scale 1 and 34 at 0.5, and it starts empty at 0.
        Node& bar = b.node->AddChild("Bar");
        bar.rect.anchorMin = bar.rect.anchorMax = {0, 0};
        bar.rect.pivot = {0, 0.5f};
        bar.rect.position = {18, height - 30};
        bar.rect.size = {buttonW - 36, 10};
        bar.scale = {0, 1};
        b.barNode = &bar;
        b.buttonBar = &bar.Add<engine::Image>("", Color{});
        b.buttonBar->raycastTarget = false;
    }
}

void BuildColorPanel(Node& canvas, IngameView& view) {
    Node& panel = Fill(canvas, "ColorPanel");
    view.colorPanel = &panel;
    view.colorCG = &panel.Add<engine::CanvasGroup>();
    // The panel is hidden through its group and stays active, unlike the pause cover and the
    // no-hints panel. Opening it therefore means changing alpha, interactable and blocksRaycasts
    // together; with alpha alone it would be visible but dead, and presses would go through to the
    // board.
    view.colorCG->alpha = 0;
    view.colorCG->interactable = false;
    view.colorCG->blocksRaycasts = false;
    panel.Add<engine::FocusPanel>();
    Node& backdrop = Fill(panel, "Backdrop");
    // The backdrop takes the pointer, so while the panel blocks raycasts a press beside the card
    // does not reach the scene behind it.
    backdrop.Add<engine::Image>("", Color::Hex(0x000000, 0.55f));

    Node& card = Top(panel, "Card", 110, 600, 860, 700);
    // The card starts at scale zero, so raising the group's alpha alone would show the backdrop
    // without it. Its pivot is in the middle, so it grows from its centre.
    card.scale = {0, 0};
    view.colorRT = &card;
    view.colorCard = &card.Add<engine::Image>("art/ui/panel-white.svg", Color{});
    view.colorCard->preserveAspect = false;
    Node& title = Box(card, "Title", 0, 40, 860, 80);
    view.colorTitle = &Label(title, LocalText("ColorTitle", "Board colour"), 52, kPanelInk, true);

    // The three lists are read with the index that is also cast to ThemeIndex, so their order must
    // follow that enum. If kThemeCount grows without new entries here, the missing ones are null
    // pointers and building their names fails.
    const char* names[kThemeCount] = {"White", "Gray", "Black", "Contrast"};
    const char* ids[kThemeCount] = {"ColorWhite", "ColorGray", "ColorBlack", "ColorContrast"};
    const char* fallbacks[kThemeCount] = {"White", "Grey", "Black", "High contrast"};
    // The swatch width follows from the tiles: 6 + 78 + 4 + 78 + 6 = 172. Changing one of these
    // numbers means changing the others.
    constexpr float buttonW = 190, swatch = 172, tile = 78;
    for (int t = 0; t < kThemeCount; ++t) {
        // Buttons start every 198 units: the fourth runs from 628 to 818 on a card 860 wide. A
        // fifth would start at 826 and stick out of the card.
        Node& button = Box(card, names[t], 34 + float(t) * (buttonW + 8), 160, buttonW, 330);
        // The button's own picture is its selection mark: a ring around the swatch.
        auto& mark = button.Add<engine::Image>("art/ui/panel-white.svg", Color::Hex(0xF4C95D, 0));
        // The mark starts with alpha 0, so no theme looks selected yet. The same image takes the
        // pointer for the button, since the swatch and its tiles let it through.
        view.colorMarks[t] = &mark;
        view.colorButtonList[t] = &button.Add<engine::Button>();
        const ColorSet& set = ColorSetOf(static_cast<ThemeIndex>(t));
        const ThemeChrome& chrome = ChromeOf(static_cast<ThemeIndex>(t));
        Node& swatchNode = Box(button, "Swatch", (buttonW - swatch) / 2, 14, swatch, swatch);
        swatchNode.Add<engine::Image>("", chrome.frame).raycastTarget = false;
        // A little 2x2 board preview: a given, an entry, a conflict on the theme's backgrounds.
        const Color backs[4] = {set.cellBgColor, set.selectGroupColor, set.selectCellColor, set.selectWrongNumColor};
        // Backgrounds, inks and digits go together by index. Tile 3 repeats the 3 of tile 1, which
        // is straight above it, so the preview shows a real conflict within a column.
        const Color inks[4] = {set.firstNumColor, set.correctNumColor, set.correctNumColor, set.wrongNumColor};
        const char* digits[4] = {"5", "3", "8", "3"};
        for (int q = 0; q < 4; ++q) {
            // The index splits into column q % 2 and row q / 2. Tile 3 lands at (88, 88) and ends
            // at 166, leaving the same margin of 6 as at the top left; the frame colour shows in
            // the margins and gaps.
            Node& tileNode = Box(swatchNode, "Tile" + std::to_string(q), 6 + float(q % 2) * (tile + 4),
                                 6 + float(q / 2) * (tile + 4), tile, tile);
            tileNode.Add<engine::Image>("", backs[q]).raycastTarget = false;
            Label(tileNode, digits[q], 50, inks[q], q == 0).bestFit = false;
        }
        Node& name = Box(button, "Name", 0, 210, buttonW, 100);
        view.colorNames[t] = &Label(name, LocalText(ids[t], fallbacks[t]), 36, kPanelInk, false);
        view.colorNames[t]->wrap = true;
        view.colorNames[t]->minFontSize = 24;
    }
    Node& close = Box(card, "Close", 250, 540, 360, 110);
    close.Add<engine::Image>("art/ui/button-blue.svg", Color{}).preserveAspect = false;
    view.colorCloseButton = &close.Add<engine::Button>();
    Node& closeText = Fill(close, "Text");
    view.colorCloseText = &Label(closeText, LocalText("ColorClose", "Close"), 44, Color::Hex(0xFFFFFF), true);
}
// A child of a full-canvas node, placed by its centre's offset from the canvas centre (both layouts keep it there).
Node& Centred(Node& parent, std::string name, float dy, float w, float h) {
    Node& node = parent.AddChild(std::move(name));
    node.rect.anchorMin = node.rect.anchorMax = {0.5f, 0.5f};
    node.rect.pivot = {0.5f, 0.5f};
    // A negative dy lies above the middle and a positive one below. On the pause cover the icon
    // spans -400 to -200, the title -160 to -50, the time -40 to 50 and Resume 120 to 250, so the
    // parts do not touch.
    node.rect.position = {0, dy};
    node.rect.size = {w, h};
    return node;
}

// The pause cover: the page's colour over everything, so nothing of the board shows, with the time and Resume.
void BuildPauseCover(Node& canvas, IngameView& view) {
    Node& cover = Fill(canvas, "Pause");
    view.pauseNode = &cover;
    view.pauseFace = &cover.Add<engine::Image>("", Color::Hex(0x1C2B5E));
    view.pauseCoverButton = &cover.Add<engine::Button>();
    // White for pressed and hovered keeps the cover from changing its tint under the pointer; it
    // is a button as large as the screen, and Resume is a separate one on top of it.
    view.pauseCoverButton->colors.pressed = Color{1, 1, 1, 1};
    view.pauseCoverButton->colors.hovered = Color{1, 1, 1, 1};
    Picture(Centred(cover, "Icon", -300, 200, 200), "art/ui/icon-pause.svg", {}).raycastTarget = false;
    view.pauseTitle =
        &Label(Centred(cover, "Title", -105, 800, 110), LocalText("IngamePaused", "Paused"), 76, {}, true);
    view.pauseTime = &Label(Centred(cover, "Time", 5, 400, 90), "0:00", 56, {}, false);
    Node& resume = Centred(cover, "Resume", 185, 440, 130);
    resume.Add<engine::Image>("art/ui/button-blue.svg", Color{}).preserveAspect = false;
    view.resumeButton = &resume.Add<engine::Button>();
    Node& resumeText = Fill(resume, "Text");
    Label(resumeText, LocalText("IngameResume", "Resume"), 48, Color::Hex(0xFFFFFF), true);
    // The focus enters on Resume and comes back to what paused (the header button) when the cover goes.
    cover.Add<engine::FocusPanel>().mainAction = &resume;
    cover.SetActive(false);
}

// While a free-play puzzle is made: a veil over the board that takes its presses, a turning moon and a line.
void BuildMakingCover(IngameView& view) {
    // A child of the board, so it follows the board when a layout moves it. This needs
    // view.boardNode, which BuildBoard sets.
    Node& cover = Fill(*view.boardNode, "Making");
    view.makingNode = &cover;
    // The veil's image keeps taking the pointer, and that is what holds presses back from the
    // cells while it is active.
    cover.Add<engine::Image>("", Color::Hex(0xFFFFFF, 0.82f));
    // The moon is centred across the board with its middle 60 above the board's centre. It ends 30
    // below that centre, and the text starts at 60 below.
    Node& spinner = Box(cover, "Spinner", layout::kBoardSize / 2 - 90, layout::kBoardSize / 2 - 150, 180, 180);
    view.spinner = &Picture(spinner, "art/ui/loading-moon.svg");
    view.spinner->raycastTarget = false;
    Node& text = Box(cover, "Text", 40, layout::kBoardSize / 2 + 60, layout::kBoardSize - 80, 90);
    view.makingText = &Label(text, LocalText("FreePlayMaking", "Making a new puzzle…"), 44, kPanelInk, true);
    cover.SetActive(false);
}

// A line over the board's lower part: what the player's own puzzle needs, or why it cannot be played.
void BuildOwnMessage(IngameView& view) {
    // The strip keeps 30 units from the left, right and lower edges of the board. Its face lets
    // the pointer through, so the message does not turn the cells behind it into a dead area.
    Node& message = Box(*view.boardNode, "OwnMessage", 30, layout::kBoardSize - 200, layout::kBoardSize - 60, 170);
    auto& face = message.Add<engine::Image>("art/ui/panel-white.svg", Color::Hex(0x1C2B5E, 0.92f));
    face.preserveAspect = false;
    face.raycastTarget = false;
    Node& text = Box(message, "Text", 30, 10, layout::kBoardSize - 120, 150);
    view.ownMessage = &Label(text, "", 40, Color::Hex(0xFFFFFF), true);
    view.ownMessage->wrap = true;
    view.ownMessage->minFontSize = 30;
    message.SetActive(false);
}

void BuildNoHintsPanel(Node& canvas, IngameView& view) {
    Node& panel = Fill(canvas, "NoHints");
    view.noHintsPanel = &panel;
    Node& backdrop = Fill(panel, "Backdrop");
    // Takes the presses outside the card, so the scene behind cannot be played while the panel is
    // active.
    backdrop.Add<engine::Image>("", Color::Hex(0x000000, 0.55f));
    Node& card = Top(panel, "Card", 110, 640, 860, 640);
    auto& face = card.Add<engine::Image>("art/ui/panel-white.svg", Color{});
    face.preserveAspect = false;
    Node& icon = Box(card, "Icon", 380, 40, 100, 100);
    Picture(icon, "art/ui/icon-video.svg", kPanelInk).raycastTarget = false;
    Node& text = Box(card, "Text", 60, 150, 740, 280);
    auto& message = Label(text,
                          LocalText("IngameNoHints", "No hints left. Hints come back when you watch a short video, "
                                                     "but you chose not to see ads."),
                          40, kPanelInk, false);
    message.wrap = true;
    message.minFontSize = 26;
    // The two buttons run from 60 to 410 and from 450 to 800, which gives equal margins of 60 on
    // the card and a gap of 40.
    Node& close = Box(card, "Close", 60, 470, 350, 110);
    close.Add<engine::Image>("art/ui/button-white.svg", Color::Hex(0xEEF2FA)).preserveAspect = false;
    view.noHintsCloseButton = &close.Add<engine::Button>();
    Label(Fill(close, "Text"), LocalText("IngameNoHintsClose", "Not now"), 40, kPanelInk, true);
    Node& allow = Box(card, "Allow", 450, 470, 350, 110);
    allow.Add<engine::Image>("art/ui/button-blue.svg", Color{}).preserveAspect = false;
    view.noHintsAllowButton = &allow.Add<engine::Button>();
    Node& allowText = Fill(allow, "Text");
    // On a stretched node the size is the difference from the parent, so this leaves 20 units free
    // left and right and 5 above and below: a text area of 310 by 100 in the 350 by 110 button.
    allowText.rect.size = {-40, -10};
    auto& allowLabel =
        Label(allowText, LocalText("IngameAdsChange", "Change ads answer"), 34, Color::Hex(0xFFFFFF), true);
    allowLabel.minFontSize = 22;
    allowLabel.wrap = true;
    panel.SetActive(false);
}
} // namespace

// Expects a cell number from 0 to 80 and answers in board coordinates from the top-left corner.
// Cell 50 is in row 5 and column 5, so along each axis it has one full box before it and two cells
// before it within its own box.
engine::Vec2 layout::CellCentre(int cellNum) {
    int row = cellNum / 9, column = cellNum % 9;
    auto along = [](int index) {
        int box = index / 3, inBox = index % 3;
        return kThickLine + float(box) * (kBoxSize + kThickLine) + float(inBox) * (kCellSize + kThinLine) +
               kCellSize / 2;
    };
    // The column gives x and the row gives y; both axes use the same formula because the board is
    // square.
    return {along(column), along(row)};
}

// The order of the calls matters twice. Later nodes lie over earlier ones, so the page comes first
// and the panels last, and the explain panel, the making cover and the own message need the board
// node that BuildBoard stores. The returned view holds pointers to nodes of the scene, so it must
// not be used after they are gone.
IngameView BuildIngameLayout(engine::Scene& scene, bool freePlay, bool ownEntry) {
    IngameView view;
    Node& canvas = scene.AddCanvas("Canvas", 0, 0.5f);
    view.canvasNode = &canvas;
    view.mainCanvas = canvas.Get<engine::Canvas>();
    Node& page = Fill(canvas, "Background");
    view.page = &page.Add<engine::Image>("", Color{});
    BuildHeader(canvas, view);
    BuildBoard(canvas, view);
    BuildControls(canvas, view, freePlay, ownEntry);
    BuildNumberPad(canvas, view);
    // Receives the same cell geometry that BuildCell uses, so that both work on one grid.
    view.explain = explain::BuildExplainPanel(canvas, *view.boardNode, layout::CellCentre, layout::kCellSize);
    BuildMakingCover(view);
    BuildOwnMessage(view);
    BuildPauseCover(canvas, view);
    BuildColorPanel(canvas, view);
    BuildNoHintsPanel(canvas, view);
    // Runs last because it takes the filled view, with the portrait positions already in place as
    // the layout to return to.
    InstallIngameLayouts(view);
    return view;
}

} // namespace ingame
