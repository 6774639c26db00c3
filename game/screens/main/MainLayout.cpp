// Nodes of the main screen on the 1080x1920 reference canvas.
#include "game/screens/main/MainLayout.h"

#include "engine/ui/Focus.h"
#include "game/screens/boot/UiBuild.h"
#include "game/screens/main/ScreenStyle.h"
#include "game/screens/main/StageFaces.h"

namespace screens {

namespace {
namespace st = style;
using engine::Vec2;

// The story button's design size: its icon and label are placed on it in proportion.
constexpr Vec2 storyDesign{600, 136};

// The header: back, difficulty and options.
void BuildHeader(engine::Node& canvas, MainView& view) {
    auto& header = st::Anchor(canvas.AddChild("Header"), {0.5f, 0}, {0, 110}, {1080, 180});
    view.backButton = &st::IconButton(header, "Back", "art/ui/icon-back", {-450, 0}, 104);
    view.optionButton = &st::IconButton(header, "Options", "art/ui/icon-options", {450, 0}, 104);
    view.statsButton = &st::IconButton(header, "Stats", "art/ui/icon-stats", {330, 0}, 96);
    view.learnButton = &st::IconButton(header, "Learn", "art/ui/icon-learn", {-330, 0}, 96);
    // Back, Learn and FreePlay on the left, Stats and Options on the right: the difficulty pill between them.
    auto& level = ui::Place(header.AddChild("Level"), {45, 0}, {350, 136});
    // The pill is centred at 45 and 350 wide, so it spans -130 to 220. That clears Stats, whose
    // left edge is at 330 - 48 = 282, and leaves the room from Learn's right edge at -282 to -130
    // for FreePlay.
    level.Add<engine::Image>("art/ui/button-blue");
    view.levelButton = &level.Add<engine::Button>();
    // The emblem ends at -122 + 42 = -80 and the label box starts at 40 - 115 = -75, so widening
    // either makes them overlap.
    view.mainLevelImage = &st::Picture(level, "Emblem", "art/ui/level-easy", {-122, -4}, {84, 84});
    view.mainLevelText = &st::Label(level, "Label", "", {40, -4}, {230, 96}, st::labelSize, st::cream);
    view.mainLevelText->bold = true;
}

// The stage buttons on pages of 15 (five columns, three rows) in a page-snapping scroll.
void BuildGrid(engine::Node& canvas, MainView& view) {
    auto& viewport = st::Anchor(canvas.AddChild("Grid"), {0.5f, 1}, {0, -560}, portraitGrid.page);
    viewport.Add<engine::Image>("", engine::Color{1, 1, 1, 0}); // takes drags between the buttons
    // The content is a strip of all pages side by side, much wider than the viewport; the mask
    // keeps the neighbouring pages from showing.
    viewport.Add<engine::Mask>();
    viewport.Add<engine::ArrowGroup>(); // the arrows move the keyboard's focus between the stages
    auto& scroll = viewport.Add<engine::PageScroll>();
    scroll.pageCount = stagePageCount;
    auto& content = viewport.AddChild("Content");
    // Pinned to the viewport's left edge and stretched over its height, with the pivot on that
    // edge, so that the first page starts at the left and the strip grows to the right. Its width
    // comes from ShapeMainGrid.
    content.rect.anchorMin = {0, 0};
    content.rect.anchorMax = {0, 1};
    content.rect.pivot = {0, 0.5f};
    scroll.content = &content;
    view.grid.scroll = &scroll;
    // Node names count from 1 and ShapeMainGrid finds the stages by them, so both places must
    // change together. Position and size stay zero here until that function sets them.
    for (int i = 0; i < stageCount; ++i) {
        auto& node = st::Anchor(content.AddChild("Stage" + std::to_string(i + 1)), {0, 0.5f}, {}, {});
        StageButtonView b;
        b.node = &node;
        b.buttonImage = &node.Add<engine::Image>("art/ui/stage-locked");
        b.button = &node.Add<engine::Button>();
        auto& number = node.AddChild("Number");
        b.buttonStageText = &number.Add<engine::Text>(std::to_string(i + 1), portraitGrid.numberFont, st::cream);
        b.buttonStageText->bold = true;
        b.buttonStageText->wrap = false;
        // Pushed in order, so buttons[i] is stage i + 1.
        view.grid.buttons.push_back(b);
    }
}

// Arrows and one dot per page under the grid.
void BuildPageBar(engine::Node& canvas, MainView& view) {
    auto& bar = st::Anchor(canvas.AddChild("PageBar"), {0.5f, 1}, {0, -245}, portraitGrid.bar);
    // Arrows and dots are made without a size, which depends on the orientation; ShapeMainGrid
    // looks them up as "Prev", "Next" and "Dot0" onwards.
    view.grid.prevButton = &st::IconButton(bar, "Prev", "art/ui/icon-arrow-left", {}, 0, st::arrowOn);
    view.grid.nextButton = &st::IconButton(bar, "Next", "art/ui/icon-arrow-right", {}, 0, st::arrowOn);
    view.grid.prevButtonImage = view.grid.prevButton->GetNode().Get<engine::Image>();
    view.grid.nextButtonImage = view.grid.nextButton->GetNode().Get<engine::Image>();
    auto& dots = ui::Place(bar.AddChild("Dots"), {0, 0}, {});
    // The index in pageIcons is the page number, counted from 0.
    for (int p = 0; p < stagePageCount; ++p)
        view.grid.pageIcons.push_back(&st::Picture(dots, "Dot" + std::to_string(p), "art/ui/page-dot-off", {}, {}));
}

void BuildStoryButton(engine::Node& canvas, MainView& view) {
    auto& node = st::Anchor(canvas.AddChild("Story"), {0.5f, 1}, {0, -110}, portraitGrid.storySize);
    node.Add<engine::Image>("art/ui/button");
    view.storyButton = &node.Add<engine::Button>();
    // Icon and label get their places and the label its final font in ShapeMainGrid, in proportion
    // to the button's width.
    st::Picture(node, "Icon", "art/ui/icon-story", {}, {}, st::ink);
    view.storyText = &st::Label(node, "Label", "", {}, {}, portraitGrid.storyFont, st::ink);
    view.storyText->bold = true;
}
} // namespace

const MainGridShape portraitGrid{{1080, 580}, 160, {190, 182}, 44,          {1080, 90},   80,
                                 470,         34,  40,         storyDesign, st::labelSize};
// The sizes and spacings are the portrait ones times 1.3, rounded: 1080 becomes 1404, 160 becomes
// 208 and 182 becomes 237 (from 236.6). A portrait measure changed alone puts the two layouts out
// of proportion.
const MainGridShape landscapeGrid{{1404, 754}, 208, {247, 237}, 56, {1404, 117}, 104, 611, 44, 52, {780, 177}, 52};

// Works on the built tree by node name and skips what it does not find. Each value is computed
// from `shape` and not from the node's present one, so it can be called again on every change of
// orientation without sizes adding up. Where the grid, the page bar and the story button
// themselves stand is left to the caller.
void ShapeMainGrid(engine::Node& canvasRoot, const MainGridShape& shape) {
    if (engine::Node* grid = canvasRoot.Child("Grid")) {
        grid->rect.size = shape.page;
        if (engine::Node* content = grid->Child("Content")) {
            // The height is 0 because the anchors already stretch the strip over the viewport; a
            // value here would be added to that.
            content->rect.size = {shape.page.x * float(stagePageCount), 0};
            // Five columns and three rows a page, the number in the button's upper part.
            float unit = shape.stageSize / 160;
            for (int i = 0; i < stageCount; ++i) {
                engine::Node* stage = content->Child("Stage" + std::to_string(i + 1));
                if (!stage) continue;
                // Stage17 has i = 16, so page 1 and k = 1: second column, top row. In portrait x =
                // 1080 + 540 + (1 - 2) * 190 = 1430 from the strip's left edge, and y = (0 - 1) *
                // 182 = -182, above the middle since y grows downwards. The 2 and the 1 are the
                // middle column and row of a five by three page, and must follow if those counts
                // change.
                int page = i / stagesPerPage, k = i % stagesPerPage;
                float x =
                    float(page) * shape.page.x + shape.page.x / 2 + float(k % stageColumns - 2) * shape.stageSpacing.x;
                float y = float(k / stageColumns - 1) * shape.stageSpacing.y;
                stage->rect.position = {x, y};
                stage->rect.size = {shape.stageSize, shape.stageSize};
                // `unit` is 1 for the portrait button of 160 and 208 / 160 = 1.3 in landscape, so
                // the number keeps its place on the art.
                st::PlaceChild(*stage, "Number", {0, -34 * unit}, {140 * unit, 64 * unit});
                st::SetChildFont(*stage, "Number", shape.numberFont);
            }
        }
    }
    if (engine::Node* bar = canvasRoot.Child("PageBar")) {
        bar->rect.size = shape.bar;
        st::PlaceChild(*bar, "Prev", {-shape.arrowX, 0}, {shape.arrowSize, shape.arrowSize});
        st::PlaceChild(*bar, "Next", {shape.arrowX, 0}, {shape.arrowSize, shape.arrowSize});
        if (engine::Node* dots = bar->Child("Dots")) {
            // The dots' area is 820 by 60 in portrait and 1066 by 78 in landscape.
            dots->rect.size = {shape.bar.x * 820 / 1080, shape.bar.y * 2 / 3};
            // Centres the row for any page count: four pages at a step of 40 would give -60, -20,
            // 20 and 60.
            for (int p = 0; p < stagePageCount; ++p)
                st::PlaceChild(*dots, "Dot" + std::to_string(p),
                               {(float(p) - float(stagePageCount - 1) / 2) * shape.dotStep, 0},
                               {shape.dotSize, shape.dotSize});
        }
    }
    if (engine::Node* story = canvasRoot.Child("Story")) {
        story->rect.size = shape.storySize;
        // Only the width sets the scale, 780 / 600 = 1.3 in landscape, so a new story size should
        // keep the proportions of storyDesign or the icon and label will no longer fit its height.
        float unit = shape.storySize.x / storyDesign.x;
        st::PlaceChild(*story, "Icon", {-220 * unit, -4 * unit}, {76 * unit, 76 * unit});
        st::PlaceChild(*story, "Label", {40 * unit, -4 * unit}, {420 * unit, 96 * unit});
        st::SetChildFont(*story, "Label", shape.storyFont);
    }
}

MainView BuildMainLayout(engine::Scene& scene) {
    MainView view;
    auto& canvas = scene.AddCanvas("Canvas", 0, 0);
    view.canvasRoot = &canvas;
    view.canvas = canvas.Get<engine::Canvas>();
    ui::Backdrop(canvas, "art/ui/bg-night", {0.5f, 0.5f});
    BuildHeader(canvas, view);
    BuildGrid(canvas, view);
    BuildPageBar(canvas, view);
    BuildStoryButton(canvas, view);
    // Must follow the builders, since it finds their nodes by name; until it runs the stages,
    // arrows and dots have no size.
    ShapeMainGrid(canvas, portraitGrid);
    return view;
}

// Needs the canvasRoot that BuildMainLayout put in the view, and adds its own nodes under that
// canvas.
void BuildLevelBoard(MainView& view) {
    auto& canvas = *view.canvasRoot;
    auto& hand = st::Anchor(canvas.AddChild("Hand"), {0.5f, 0}, {70, 250}, {130, 130});
    // The hand lies over things the player is to tap, so it must not take the tap itself.
    hand.Add<engine::Image>("art/ui/hand-pointer").raycastTarget = false;
    hand.SetActive(false);
    view.levelHand = &hand;

    auto& container = ui::Stretch(canvas.AddChild("LevelBoard"));
    // The board starts closed in several ways at once: inactive, fully transparent, deaf to input,
    // and with its panel at scale 0. Opening it has to undo each of them, or it stays invisible or
    // dead.
    container.SetActive(false);
    auto& group = container.Add<engine::CanvasGroup>();
    group.alpha = 0;
    group.interactable = false;
    group.blocksRaycasts = false;
    view.level.container = &container;
    view.level.group = &group;
    view.level.focus = &container.Add<engine::FocusPanel>(); // enters on the difficulty in use
    // The dimmed surround goes into the same list as the Close button below, so code that binds
    // the whole list treats both alike.
    view.level.backButtons.push_back(&st::Dim(container, "Dim"));

    auto& board = ui::Place(container.AddChild("Board"), {0, 0}, {900, 1180});
    board.Add<engine::Image>("art/ui/panel");
    board.scale = {0, 0};
    view.level.board = &board;
    view.level.title = &st::Label(board, "Title", "", {0, -470}, {640, 110}, st::titleSize, st::goldLight);
    view.level.title->bold = true;
    view.level.backButtons.push_back(&st::IconButton(board, "Close", "art/ui/icon-close", {360, -470}, 88));
    view.level.picture = &st::Picture(board, "Picture", "art/ui/level-easy", {0, -250}, {260, 260});
    const char* names[3] = {"Easy", "Normal", "Hard"};
    const char* emblems[3] = {"art/ui/level-easy", "art/ui/level-normal", "art/ui/level-hard"};
    // The index ties a row's name, emblem, button, selection picture and text together, so their
    // orders must match. Rows are centred at -20, 160 and 340; at a height of 150 that leaves 30
    // between them.
    for (int i = 0; i < 3; ++i) {
        auto& node = ui::Place(board.AddChild(names[i]), {0, -20 + 180 * float(i)}, {700, 150});
        node.Add<engine::Image>("art/ui/button-blue");
        view.level.levelButtons[size_t(i)] = &node.Add<engine::Button>();
        // Covers the row's full 700 by 150 and starts off, so no difficulty looks chosen until one
        // is marked.
        auto& select = st::Picture(node, "Select", "art/ui/button", {0, 0}, {700, 150});
        select.GetNode().SetActive(false);
        view.level.selectImages[size_t(i)] = &select;
        st::Picture(node, "Emblem", emblems[i], {-260, -4}, {104, 104});
        auto& text = st::Label(node, "Label", "", {40, -4}, {440, 100}, st::labelSize + 4, st::cream);
        text.bold = true;
        view.level.texts[size_t(i)] = &text;
    }
}

} // namespace screens
