// Nodes of the terms scene on the 1080x1920 reference canvas.
#include "game/screens/terms/TermsLayout.h"

#include "game/screens/boot/UiBuild.h"
#include "game/screens/main/ScreenStyle.h"

namespace screens {

namespace {
using engine::Vec2;
namespace st = style;

// Builds the terms scene's node tree and returns pointers to the parts that other code drives. The
// background comes first, then a safe-area panel with the logo and popup, and last a transparent
// fade over the whole canvas. Inside the popup, two helpers make the consent rows and the pill
// buttons, handing each label back through a reference parameter. Most labels start empty, so
// their texts have to be set through the view.
constexpr Vec2 popupSize{960, 1180};
constexpr float rowWidth = 600;

// A check box row: the whole row (box and label) takes the press.
engine::Toggle& ConsentRow(engine::Node& popup, const std::string& name, float y, engine::Text*& label) {
    auto& row = ui::Place(popup.AddChild(name + "Toggle"), {-130, y}, {rowWidth, 130});
    row.Add<engine::Image>("", engine::Color{1, 1, 1, 0});
    auto& toggle = row.Add<engine::Toggle>();
    toggle.colors.pressed = {0.85f, 0.85f, 0.85f, 1};
    // The box is centred at -300 + 50 = -250 and is 84 wide, so its left edge lies 8 units inside
    // the row. The check shares that centre.
    st::Picture(row, "Box", "art/ui/checkbox-empty", {-rowWidth / 2 + 50, 0}, {84, 84}, st::cream);
    auto& check = st::Picture(row, "Check", "art/ui/icon-check", {-rowWidth / 2 + 50, 0}, {72, 72}, st::gold);
    // The row starts unticked, and the toggle receives this node as its checkmark.
    check.GetNode().SetActive(false);
    toggle.checkmark = &check.GetNode();
    // The label is 470 wide around x 60, so it runs from -175 to 295 and clears the box, which
    // ends at -208.
    label = &st::Label(row, "Label", "", {60, 0}, {rowWidth - 130, 120}, st::bodySize, st::cream);
    label->hAlign = engine::HAlign::Left;
    label->bold = true;
    return toggle;
}

// A pill that tints its icon with it.
CustomButton& Pill(engine::Node& parent, const std::string& name, Vec2 position, Vec2 size, const std::string& sprite,
                   const std::string& icon, engine::Color textColor, engine::Text*& label) {
    auto& node = ui::Place(parent.AddChild(name), position, size);
    node.Add<engine::Image>(sprite);
    auto& button = node.Add<CustomButton>();
    // The icon follows the pill's height: 140 units give 64.4.
    float iconSize = size.y * 0.46f;
    if (!icon.empty()) {
        auto& picture =
            st::Picture(node, "Icon", icon, {-size.x / 2 + 40 + iconSize / 2, -4}, {iconSize, iconSize}, textColor);
        // Registered so that the button's state colours reach the icon as well as the pill.
        button.targetGraphics.push_back(&picture);
    }
    // Beside an icon the label takes the rest of the pill; alone (the short "View" links) all but its rounded ends.
    float inset = icon.empty() ? 8 : 40 + iconSize + 16;
    // For the 760 by 140 pill, inset is 120.4, so the label is 591.6 wide and centred at 36.2. It
    // starts 16 units after the icon and ends 48 before the right edge.
    auto& text = ui::Place(node.AddChild("Label"), {icon.empty() ? 0 : (inset - 48) / 2, -4},
                           {size.x - inset - 48, size.y - 30});
    label = &text.Add<engine::Text>("", st::labelSize, textColor);
    label->bold = true;
    label->minFontSize = st::minSize;
    return button;
}
} // namespace

TermsView BuildTermsLayout(engine::Scene& scene) {
    TermsView view;
    auto& canvas = scene.AddCanvas("Canvas", 0, 0);
    view.canvasRoot = &canvas;
    ui::Backdrop(canvas, "art/ui/bg-night");

    auto& safe = ui::Stretch(canvas.AddChild("SafeArea"));
    view.safeArea = &safe;
    auto& logo = st::Anchor(safe.AddChild("Logo"), {0.5f, 0}, {0, 250}, {760, 320});
    // The logo is only decoration, so it takes no presses.
    logo.Add<engine::Image>("art/ui/logo").raycastTarget = false;

    auto& popup = st::Anchor(safe.AddChild("Popup"), {0.5f, 0.5f}, {0, 150}, popupSize);
    popup.Add<engine::Image>("art/ui/panel");
    view.boardCanvasGroup = &popup.Add<engine::CanvasGroup>();
    st::Picture(popup, "Emblem", "art/ui/icon-document", {0, -470}, {110, 110}, st::gold);
    view.heading = &st::Label(popup, "Heading", "", {0, -345}, {760, 130}, st::titleSize - 6, st::goldLight);
    view.heading->bold = true;

    // Reused for both link pills: each Pill call points it at the new label, so the font sizes
    // must be set before the next call.
    engine::Text* linkText = nullptr;
    view.serviceToggle = &ConsentRow(popup, "Service", -170, view.serviceText);
    // The row ends at x 170 and this pill starts at 190, so their press areas don't overlap.
    view.serviceLinkButton =
        &Pill(popup, "ServiceLink", {290, -170}, {200, 92}, "art/ui/button-blue", "", st::cream, linkText);
    linkText->fontSize = st::smallSize;
    linkText->minFontSize = 28; // 14 px on the smallest window
    view.privacyToggle = &ConsentRow(popup, "Privacy", -20, view.privacyText);
    view.privacyLinkButton =
        &Pill(popup, "PrivacyLink", {290, -20}, {200, 92}, "art/ui/button-blue", "", st::cream, linkText);
    linkText->fontSize = st::smallSize;
    linkText->minFontSize = 28;

    auto& divider = ui::Place(popup.AddChild("Divider"), {0, 100}, {800, 4});
    divider.Add<engine::Image>("", st::gold.WithAlpha(0.35f)).raycastTarget = false;

    view.acceptButton = &Pill(popup, "Accept", {0, 240}, {760, 140}, "art/ui/button", "art/ui/icon-check", st::ink,
                              view.acceptButtonText);
    view.gamestartButton = &Pill(popup, "Gamestart", {0, 420}, {760, 140}, "art/ui/button-blue",
                                 "art/ui/icon-arrow-right", st::cream, view.gamestartButtonText);

    auto& fade = ui::Stretch(canvas.AddChild("Fade"));
    view.fade = &fade.Add<engine::Image>("", st::night.WithAlpha(0));
    // The fade covers the whole canvas even while transparent, and would otherwise take the
    // presses meant for the popup.
    view.fade->raycastTarget = false;
    return view;
}

} // namespace screens
