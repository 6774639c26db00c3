// Nodes of the options panel on the 1080x1920 reference canvas.
#include "game/screens/options/OptionsLayout.h"

#include "engine/ui/Focus.h"
#include "engine/ui/UiRuntime.h"
#include "game/screens/boot/UiBuild.h"
#include "game/screens/main/ScreenStyle.h"
#include "game/text/Language.h"
#include "game/text/TextIds.h"

#include <array>

namespace screens {

namespace {
namespace st = style;
using engine::Vec2;
namespace ids = game::TextIds;

constexpr float columnWidth = 600;
constexpr float columnHeight = 1060;
constexpr Vec2 pill{560, 118};
constexpr float rowPitch = 140;   ///< from one row of the main column to the next
constexpr float rowsMiddle = -30; ///< where the middle of the main column's rows lies

// Records a text with its id; `MainOption::Awake` registers the pairs for translation. Labels
// built with an empty string rely on this, or on a method of the panel that sets their text.
void Remember(OptionsView& view, engine::Text& text, std::string_view id) { view.labels.emplace_back(&text, id); }

// A pill with an icon at its left and a label.
engine::Button& MenuButton(engine::Node& parent, OptionsView& view, const std::string& name, std::string_view id,
                           const std::string& icon, float y, const std::string& sprite = "art/ui/button-blue") {
    auto& node = ui::Place(parent.AddChild(name), {0, y}, pill);
    node.Add<engine::Image>(sprite);
    auto& button = node.Add<engine::Button>();
    st::Picture(node, "Icon", icon, {-pill.x / 2 + 66, -4}, {64, 64}, st::cream);
    auto& label = st::Label(node, "Label", "", {44, -4}, {pill.x - 180, pill.y - 16}, st::labelSize - 2, st::cream);
    label.bold = true;
    Remember(view, label, id);
    return button;
}

// A switch row: the label at the left, the on and off looks at the right.
engine::Button& SwitchRow(engine::Node& parent, OptionsView& view, const std::string& name, std::string_view id,
                          const std::string& onIcon, const std::string& offIcon, float y, engine::Node*& on,
                          engine::Node*& off, engine::Text*& state) {
    auto& row = ui::Place(parent.AddChild(name), {0, y}, {pill.x, 120});
    row.Add<engine::Image>("art/ui/panel-white", st::night.WithAlpha(0.55f));
    auto& button = row.Add<engine::Button>();
    auto& label = st::Label(row, "Label", "", {-80, 0}, {360, 100}, st::labelSize - 2, st::cream);
    label.hAlign = engine::HAlign::Left;
    label.bold = true;
    Remember(view, label, id);
    // The on and off looks share one spot, and `UpdateUI` keeps exactly one of them active. The
    // node pointers go out through the reference parameters.
    on = &st::Picture(row, "On", onIcon, {200, -14}, {72, 72}, st::gold).GetNode();
    off = &st::Picture(row, "Off", offIcon, {200, -14}, {72, 72}, st::grey).GetNode();
    // Not passed to `Remember`: its word depends on the switch as well as the language, so
    // `UpdateUI` sets it.
    state = &st::Label(row, "State", "", {200, 36}, {180, 40}, 28, st::cream);
    state->minFontSize = 28; // 14 px on the smallest window
    return button;
}

// Rows stand 140 apart, from -380 at the top to 320 at the bottom, with y growing downwards. The
// places are fixed, so hiding the sign-in row leaves its space empty and does not move the others.
void BuildColumn(engine::Node& body, OptionsView& view) {
    auto& column = ui::Place(body.AddChild("Main"), optionpos::columnRest, {columnWidth, columnHeight});
    view.optionButtonRT = &column;
    view.bgmButton = &SwitchRow(column, view, "Bgm", ids::OptionMusic, "art/ui/icon-music-on", "art/ui/icon-music-off",
                                -380, view.bgmOnButtonImage, view.bgmOffButtonImage, view.bgmState);
    view.sfxButton =
        &SwitchRow(column, view, "Sfx", ids::OptionEffects, "art/ui/icon-sound-on", "art/ui/icon-sound-off", -240,
                   view.sfxOnButtonImage, view.sfxOffButtonImage, view.sfxState);
    view.langButton = &MenuButton(column, view, "Language", ids::OptionLanguage, "art/ui/icon-language", -100);
    auto& google = MenuButton(column, view, "Google", ids::OptionSignIn, "art/ui/icon-cloud", 40);
    view.googleButton = &google;
    view.googleRT = &google.GetNode();
    // The group lets `UpdateUI` switch the look and the presses of the whole button, icon and
    // label included.
    view.googleLoginCG = &google.GetNode().Add<engine::CanvasGroup>();
    auto& achieve = MenuButton(column, view, "Achieve", ids::OptionAchievements, "art/ui/icon-achievements", 180);
    view.achieveButton = &achieve;
    view.achieveRT = &achieve.GetNode();
    // `UpdateUI` dims this group to half and blocks its presses when the games service answers
    // with status 1.
    view.achieveCG = &achieve.GetNode().Add<engine::CanvasGroup>();
    view.resetButton = &MenuButton(column, view, "Reset", ids::OptionDataReset, "art/ui/icon-trash", 320);
}

// A column that slides in over the main one is open while the panel shows and it is away from its resting place.
bool SlidIn(const engine::Node& column) {
    return column.IsActiveInHierarchy() && engine::UiRuntime::GroupAlpha(column) > 0.01f &&
           column.rect.position.x < optionpos::subRest.x - 1;
}

void BuildLanguagePanel(engine::Node& body, OptionsView& view) {
    auto& lang = ui::Place(body.AddChild("Lang"), optionpos::subRest, {columnWidth, columnHeight});
    lang.Add<engine::ArrowGroup>(); // the arrows move the keyboard's focus through the languages
    // A column of its own while it is slid in: the focus enters it and comes back to the Language row.
    lang.Add<engine::FocusPanel>().isOpen = SlidIn;
    view.langUI = &lang;
    auto& title = st::Label(lang, "Title", "", {0, -400}, {540, 80}, st::titleSize - 6, st::goldLight);
    title.bold = true;
    Remember(view, title, ids::OptionLanguage);
    for (int i = 0; i < game::LanguageCount; ++i) {
        auto language = game::AllLanguages[size_t(i)];
        auto& node = ui::Place(lang.AddChild("Lang" + std::to_string(i)), {0, -300 + 108 * float(i)}, {520, 96});
        node.Add<engine::Image>("art/ui/button-blue");
        view.languageButtonList[size_t(i)] = &node.Add<engine::Button>();
        auto& select = st::Picture(node, "Select", "art/ui/button", {0, 0}, {520, 96});
        select.GetNode().SetActive(false);
        view.languageSelectImage[size_t(i)] = &select.GetNode();
        auto& label = st::Label(node, "Label", std::string(game::LanguageSelfName(language)), {0, -4}, {420, 72},
                                st::labelSize - 2, st::cream);
        label.bold = true;
        view.languageTextList[size_t(i)] = &label;
    }
    auto& back = st::PillButton(lang, "Back", "", {0, 460}, {360, 104}, "art/ui/button", st::ink);
    view.langBackButton = &back;
    Remember(view, *back.GetNode().Child("Label")->Get<engine::Text>(), ids::OptionBack);
}

void BuildResetPanel(engine::Node& body, OptionsView& view) {
    auto& reset = ui::Place(body.AddChild("Reset"), optionpos::subRest, {columnWidth, columnHeight});
    view.resetUI = &reset;
    auto& anim = st::Picture(reset, "Anim", "art/ui/icon-trash", {0, -360}, {150, 150}, st::gold);
    anim.GetNode().SetActive(false);
    view.resetAnimObject = &anim.GetNode();
    view.resetUIText = &st::Label(reset, "Question", "", {0, -70}, {540, 340}, st::bodySize, st::cream);
    view.resetYesButton = &st::PillButton(reset, "Yes", "", {0, 200}, {460, 118}, "art/ui/button", st::ink);
    Remember(view, *view.resetYesButton->GetNode().Child("Label")->Get<engine::Text>(), ids::OptionResetYes);
    view.resetNoButton = &st::PillButton(reset, "No", "", {0, 340}, {460, 118}, "art/ui/button-blue", st::cream);
    // The question slides in as a column of its own; the focus waits on the answer that keeps the records.
    auto& resetFocus = reset.Add<engine::FocusPanel>();
    resetFocus.mainAction = &view.resetNoButton->GetNode();
    resetFocus.isOpen = SlidIn;
    Remember(view, *view.resetNoButton->GetNode().Child("Label")->Get<engine::Text>(), ids::OptionResetNo);
}
} // namespace

void StackMenuRows(const OptionsView& view, bool signInShown) {
    std::array<engine::Node*, 6> rows{};
    size_t count = 0;
    for (engine::Node* row : {&view.bgmButton->GetNode(), &view.sfxButton->GetNode(), &view.langButton->GetNode(),
                              signInShown ? view.googleRT : nullptr, view.achieveRT, &view.resetButton->GetNode()})
        if (row) rows[count++] = row;
    float top = rowsMiddle - rowPitch * float(count - 1) / 2;
    for (size_t i = 0; i < count; ++i)
        rows[i]->rect.position.y = top + rowPitch * float(i);
}

OptionsView BuildOptionsLayout(engine::Node& canvas) {
    OptionsView view;
    auto& root = ui::Stretch(canvas.AddChild("Option"));
    view.optionCG = &root.Add<engine::CanvasGroup>();
    view.optionCG->alpha = 0;
    view.optionCG->interactable = false;
    view.optionCG->blocksRaycasts = false;
    view.dim = &st::Dim(root, "Dim");
    auto& focusPanel = root.Add<engine::FocusPanel>(); // the focus enters on the first row (set below)

    auto& card = ui::Place(root.AddChild("Panel"), {0, 0}, {720, 1260});
    card.Add<engine::Image>("art/ui/panel");
    card.scale = {0, 0};
    view.optionRT = &card;
    // The title sits between the keys button (left) and the close button (right), clear of both in every language.
    auto& title = st::Label(card, "Title", "", {40, -535}, {360, 100}, st::headingSize - 4, st::goldLight);
    title.bold = true;
    Remember(view, title, ids::OptionTitle);
    view.closeButton = &st::IconButton(card, "Close", "art/ui/icon-close", {270, -535}, 84);
    // The list of keys, opposite the close button; its label keeps off the pill's rounded ends.
    auto& keys = ui::Place(card.AddChild("Keys"), {-222, -530}, {170, 76});
    keys.Add<engine::Image>("art/ui/button-blue");
    view.keysButton = &keys.Add<engine::Button>();
    auto& keysLabel = st::Label(keys, "Label", "", {0, -3}, {134, 70}, st::smallSize, st::cream);
    keysLabel.bold = true;
    keysLabel.minFontSize = 28;
    keysLabel.wrap = false; // one word: never broken inside it
    Remember(view, keysLabel, ids::KeysTitle);

    auto& body = ui::Place(card.AddChild("Body"), {0, 40}, {columnWidth, columnHeight - 20});
    body.Add<engine::Mask>();
    BuildColumn(body, view);
    focusPanel.mainAction = &view.bgmButton->GetNode();
    BuildLanguagePanel(body, view);
    BuildResetPanel(body, view);

    auto& gdpr = ui::Place(card.AddChild("Terms"), {0, 470}, {520, 90});
    view.gdprCG = &gdpr.Add<engine::CanvasGroup>();
    gdpr.Add<engine::Image>("", engine::Color{1, 1, 1, 0});
    view.gdprButton = &gdpr.Add<engine::Button>();
    st::Picture(gdpr, "Icon", "art/ui/icon-document", {-230, 0}, {52, 52}, st::gold);
    view.gdprText = &st::Label(gdpr, "Label", "", {30, 0}, {440, 80}, st::smallSize, st::gold);
    auto& underline = ui::Place(gdpr.AddChild("Line"), {30, 34}, {300, 3});
    underline.Add<engine::Image>("", st::gold.WithAlpha(0.6f)).raycastTarget = false;
    view.gdprLine = &underline;
    return view;
}

} // namespace screens
