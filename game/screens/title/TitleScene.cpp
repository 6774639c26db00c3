// Layout of the title screen: background, title picture, login buttons, loading panel and start button.
#include "engine/scene/SceneManager.h"
#include "engine/ui/PictureWarmer.h"
#include "engine/ui/Pointer.h"
#include "game/screens/boot/UiBuild.h"
#include "game/screens/title/TitleManager.h"
#include "game/text/TextDataResource.h"
#include "game/text/TextIds.h"

namespace {
// Builds the title scene under one canvas and stores the nodes in the public fields of
// TitleManager, which does all the moving and fading later. The login panel, loading panel and
// start button share the position {0, 330}, so just one of them should take input at a time. Their
// groups and the title picture start at alpha 0, and the manager reveals them in turn. The wiring
// must be complete before TitleManager::Start runs, because it uses these pointers unchecked.
std::string Text(std::string_view id) { return game::TextDataResource::GetTextData(id).value_or(""); }

// Sets both input flags together, as the manager's SetInput does, so an invisible group neither
// reacts nor covers what lies in the same place.
engine::CanvasGroup& Group(engine::Node& node, float alpha, bool input) {
    auto& group = node.Add<engine::CanvasGroup>();
    group.alpha = alpha;
    group.interactable = input;
    group.blocksRaycasts = input;
    return group;
}

// Centres `node` (sized `size`) across the screen at the fraction `y` of its height, so that on a taller screen it
// keeps its place on the background (which covers the screen by its height) instead of crowding the middle.
engine::Node& AtHeight(engine::Node& node, float y, engine::Vec2 size) {
    node.rect.anchorMin = node.rect.anchorMax = {0.5f, y};
    node.rect.position = {};
    node.rect.size = size;
    return node;
}

// Where the logo and the buttons sit on the 1920-unit-high design: the logo in the sky, the buttons on the hills.
constexpr float logoHeight = (960.f - 560.f) / 1920.f;
constexpr float buttonsHeight = (960.f + 330.f) / 1920.f;

// A login choice: a square card with round corners (drawn 9-slice, so its sides stay straight), an icon above a
// two-line label.
engine::Text& LoginButton(engine::Node& panel, const char* name, const char* icon, engine::Vec2 position,
                          std::function<void()> onClick) {
    auto& node = ui::Place(panel.AddChild(name), position, {360, 360});
    node.Add<engine::Image>("art/ui/panel-white", ui::palette::cream).slice = 64;
    node.Add<engine::Button>().onClick = std::move(onClick);
    ui::Place(node.AddChild("Icon"), {0, -70}, {130, 130}).Add<engine::Image>(icon, ui::palette::ink).raycastTarget =
        false;
    auto& label = ui::Label(node, "Label", "", {0, 80}, {320, 140}, 52, ui::palette::ink);
    label.bold = true;
    return label;
}

void BuildTitle(engine::Scene& scene) {
    auto& root = scene.AddCanvas("Canvas");
    auto& manager = scene.AddBehaviour<TitleManager>();
    manager.MainCanvas = root.Get<engine::Canvas>();

    // Centred: the art keeps the cub between the logo and the buttons in a centred crop (docs/art.md).
    // The backdrop takes the pointer: a click anywhere skips the entrance.
    ui::Backdrop(root, "art/ui/bg-title").raycastTarget = true;
    ui::TwoShapes(root);

    auto& title = AtHeight(root.AddChild("TitleImage"), logoHeight, {940, 395});
    title.Add<engine::Image>("art/ui/logo", engine::Color{1, 1, 1, 0}).preserveAspect = true;
    title.Get<engine::Image>()->raycastTarget = false;
    manager.TitleImage = &title;

    auto& login = AtHeight(root.AddChild("LoginPanel"), buttonsHeight, {900, 420});
    manager.loginButtonRT = &login;
    manager.loginButtonCG = &Group(login, 0, false);
    manager.googleLoginText =
        &LoginButton(login, "GoogleLogin", "art/ui/icon-cloud", {-210, 0}, [&manager] { manager.GoogleLogin(); });
    manager.guestLoginText =
        &LoginButton(login, "GuestLogin", "art/ui/icon-guest", {210, 0}, [&manager] { manager.GuestLogin(); });
    manager.googleLoginButton = login.Find("GoogleLogin");
    manager.guestLoginButton = login.Find("GuestLogin");

    auto& loading = AtHeight(root.AddChild("LoadingPanel"), buttonsHeight, {760, 260});
    auto& card = loading.Add<engine::Image>("art/ui/panel-cream");
    card.raycastTarget = false;
    card.slice = 56;
    manager.LoadingCG = &Group(loading, 0, false);
    manager.loadingMessageText =
        &ui::Label(loading, "Message", Text(game::TextIds::SignInWaiting), {0, -45}, {680, 90}, 50, ui::palette::ink);
    manager.loadingTimeText = &ui::Label(loading, "Countdown", "", {0, 55}, {400, 80}, 56, ui::palette::dusk);

    auto& top = AtHeight(root.AddChild("TopStartButton"), buttonsHeight, {620, 170});
    manager.topStartButton = &Group(top, 0, false);
    auto& start = ui::Stretch(top.AddChild("StartButton"));
    start.Add<engine::Image>("art/ui/button", engine::Color{});
    // The start counts on press-down.
    start.Add<engine::Button>().onDown = [&manager] { manager.StartGame(); };
    auto& label =
        ui::Stretch(start.AddChild("Label")).Add<engine::Text>(Text(game::TextIds::TitleStart), 72, ui::palette::ink);
    label.bold = true;
    start.SetActive(false);
    manager.startButton = &start;
    // Straight back into the board played last, under the start button.
    auto& resume = ui::Place(top.AddChild("Continue"), {0, 190}, {560, 150});
    // A pill at any width: its round ends (half its height) are the slices.
    auto& pill = resume.Add<engine::Image>("art/ui/button-white", ui::palette::cream);
    pill.slice = 75;
    pill.sliceFraction = 48.f / 256.f;
    resume.Add<engine::Button>().onClick = [&manager] { manager.ContinueGame(); };
    auto& resumeLabel =
        ui::Stretch(resume.AddChild("Label")).Add<engine::Text>(Text("TitleContinue"), 60, ui::palette::ink);
    resumeLabel.bold = true;
    resume.SetActive(false);
    manager.continueButton = &resume;
}
} // namespace

void RegisterTitleScene() {
    engine::SceneManager::Register("01.Title", BuildTitle);
    engine::PictureWarmer::DeclareBackdrop("01.Title", "art/ui/bg-title");
}
