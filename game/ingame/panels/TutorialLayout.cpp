// The tutorial overlay's nodes: a white card with the title, seven pages (picture and text), the page-0 line,
// the page dots, previous and next arrows and the close button.
#include "engine/ui/Focus.h"
#include "game/ingame/IngameTexts.h"
#include "game/ingame/panels/PanelLayout.h"
#include "game/ingame/panels/PanelWidgets.h"

#include <string>

namespace ingame::panels {

namespace {
// Builds the tutorial overlay's node tree and returns pointers to the parts that are driven later.
// BuildTutorial creates the backdrop, card, pages, dots and buttons in that order, so that later
// nodes lie over earlier ones. The helpers above it fill each page's 900 x 675 picture area and
// make the arrows. The overlay starts transparent and without input, with page 0 and its dot
// already set, and the page texts stay empty until the tutorial is opened.
constexpr float kPictureW = 900, kPictureH = 675;

// Page 4 explains the controls and the hints: its two pictures side by side.
void ControlsPicture(engine::Node& picture) {
    // The height is 331.5, and two widths of 442 leave a gap of 16 in the 900 available.
    constexpr float w = 442, h = w * 0.75f;
    Picture(Box(picture, "Controls", 0, (kPictureH - h) / 2, w, h), "art/tutorial/tuto04.svg");
    Picture(Box(picture, "Hints", kPictureW - w, (kPictureH - h) / 2, w, h), "art/tutorial/tuto05.svg");
}

// Page 5 tells of the pictures and the story: two unlocked pictures and a locked one on a night card.
void StoryPicture(engine::Node& picture) {
    Fill(picture, "Card").Add<engine::Image>("art/ui/panel-wide.svg", engine::Color{}).raycastTarget = false;
    constexpr float w = 228, h = w * 4 / 3, gap = 36;
    const char* sprites[3] = {"art/illust/illust00.svg", "art/illust/illust01.svg", "art/illust/locked.svg"};
    for (int k = 0; k < 3; ++k) {
        // Centres the row: (900 - 684 - 72) / 2 leaves 72 on each side, so the thumbnails start at
        // 72, 336 and 600.
        float x = (kPictureW - 3 * w - 2 * gap) / 2 + float(k) * (w + gap);
        engine::Node& thumb = Box(picture, "Thumb" + std::to_string(k), x, (kPictureH - h) / 2, w, h);
        Picture(thumb, sprites[k]);
        Picture(Fill(thumb, "Frame"), "art/ui/frame-illust.svg");
    }
}

// The picture of page `page`, matched to its text: select, enter, notes, hold, controls and hints, story,
// and the Explain panel.
void PagePicture(engine::Node& picture, int page) {
    // Art numbers are not page numbers: pages 2 and 3 use tuto03 and tuto02, and page 4 uses two
    // pictures, so the last page lands on tuto06.
    switch (page) {
    case 0:
        Picture(picture, "art/tutorial/tuto00.svg");
        break;
    case 1:
        Picture(picture, "art/tutorial/tuto01.svg");
        break;
    case 2:
        Picture(picture, "art/tutorial/tuto03.svg");
        break;
    case 3:
        Picture(picture, "art/tutorial/tuto02.svg");
        break;
    case 4:
        ControlsPicture(picture);
        break;
    case 5:
        StoryPicture(picture);
        break;
    default:
        Picture(picture, "art/tutorial/tuto06.svg");
        break;
    }
}

engine::Button& ArrowButton(engine::Node& panel, std::string name, float x, std::string icon, engine::Image*& image) {
    engine::Node& node = Top(panel, std::move(name), x, 1570, 140, 140);
    // Fully transparent, this image gives the button its 140 x 140 press area, because the icon
    // made by Picture lets the pointer through.
    node.Add<engine::Image>("", engine::Color{1, 1, 1, 0});
    auto& button = node.Add<engine::Button>();
    engine::Node& iconNode = Box(node, "Icon", 25, 25, 90, 90);
    // Hands the icon back, not the press area, so that tinting the arrow at either end of the
    // pages colours the visible part.
    image = &Picture(iconNode, std::move(icon), look::ink);
    return button;
}
} // namespace

TutorialView BuildTutorial(engine::Node& canvas) {
    TutorialView view;
    engine::Node& panel = Fill(canvas, "Tutorial");
    view.panel = &panel;
    view.tutorialCG = &panel.Add<engine::CanvasGroup>();
    view.tutorialCG->alpha = 0;
    view.tutorialCG->interactable = false;
    view.tutorialCG->blocksRaycasts = false;
    panel.Add<engine::FocusPanel>();
    engine::Node& backdrop = Fill(panel, "Backdrop");
    backdrop.Add<engine::Image>("", look::backdrop);

    engine::Node& card = Top(panel, "Card", 30, 170, 1020, 1580);
    RoundedCard(card, card.rect.size.x, card.rect.size.y);
    engine::Node& title = Top(panel, "Title", 300, 210, 480, 100); // centred, clear of the keys button
    Label(title, LocalText("TutoTitle", "How to play"), 60, look::ink, true);

    for (int p = 0; p < TutorialView::pageCount; ++p) {
        TutoPageView& page = view.pages[static_cast<size_t>(p)];
        page.page = &Top(panel, "Page" + std::to_string(p), 90, 330, kPictureW, 1060);
        page.picture = &Box(*page.page, "Picture", 0, 0, kPictureW, kPictureH);
        PagePicture(*page.picture, p);
        engine::Node& text = Box(*page.page, "Text", 10, 700, kPictureW - 20, 350);
        page.text = &Label(text, "", 40, look::ink, false, true);
        page.text->minFontSize = 26;
        view.tutoTextList.push_back(page.text);
        page.page->SetActive(p == 0);
    }
    engine::Node& zero = Top(panel, "ZeroText", 90, 1400, kPictureW, 60);
    Label(zero, LocalText("TutoZero", "Use the arrows to turn the pages."), 36, look::softInk, false);
    view.tutoZeroTextObject = &zero;

    constexpr float dot = 36, dotGap = 28;
    constexpr float dotsW = TutorialView::pageCount * dot + (TutorialView::pageCount - 1) * dotGap;
    engine::Node& dots = Top(panel, "Dots", (1080 - dotsW) / 2, 1490, dotsW, dot);
    for (int p = 0; p < TutorialView::pageCount; ++p) {
        engine::Node& node = Box(dots, "Dot" + std::to_string(p), float(p) * (dot + dotGap), 0, dot, dot);
        view.dotList[static_cast<size_t>(p)] =
            &Picture(node, p == 0 ? "art/ui/page-dot-on.svg" : "art/ui/page-dot-off.svg");
    }

    view.prevButton = &ArrowButton(panel, "Prev", 90, "art/ui/icon-arrow-left.svg", view.tutoPrevButtonImage);
    view.nextButton = &ArrowButton(panel, "Next", 850, "art/ui/icon-arrow-right.svg", view.tutoNextButtonImage);
    engine::Node& close = Top(panel, "Close", 350, 1582, 380, 116);
    view.closeButton = &TextButton(close, "art/ui/button-blue.svg", LocalText("TutoClose", "Close"), look::buttonText);
    if (auto* focusPanel = panel.Get<engine::FocusPanel>()) focusPanel->mainAction = &close; // Return closes it
    // Wide enough for the longest name ("Клавиши", "キー操作") at its full size.
    engine::Node& keys = Top(panel, "Keys", 790, 215, 230, 90);
    view.keysButton = &KeysButton(keys, LocalText("KeysTitle", "Keys"));
    return view;
}

} // namespace ingame::panels
