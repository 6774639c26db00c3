// The "Keys" page: a card of key and action rows over a dimmed screen; texts from the text table.
#include "game/screens/keys/KeysPage.h"

#include "game/screens/keys/KeysLandscape.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Focus.h"
#include "game/screens/boot/UiBuild.h"
#include "game/screens/main/ScreenStyle.h"

#include <iterator>
#include <string_view>

namespace screens {

namespace {
namespace st = style;
// Lists the keys and their actions on a card that is built once and then only shown or hidden.
// Awake creates the rows from a fixed table on a persistent canvas, with the translated labels
// still empty. Open fills those labels each time, which is how a changed language reaches the
// page. Until Awake has run there is no canvas, and the page counts as closed.
constexpr int sortOrder = 950; // above the screens and their overlays, below the loading overlay

/// One row: the keys (the same in every language) and the text id of what they do.
struct KeyRow {
    std::string_view keys;
    std::string_view action;
};
constexpr KeyRow rows[] = {
    {"1 – 9", "KeysDigit"},
    {"Shift + 1 – 9", "KeysHold"},
    {"Ctrl + 1 – 9", "KeysNote"},
    {"← ↑ → ↓", "KeysArrows"},
    {"0, Backspace, Delete", "KeysErase"},
    {"N", "KeysNotes"},
    {"F", "KeysFill"},
    {"Ctrl + Z", "KeysUndo"},
    {"Ctrl + Y, Ctrl + Shift + Z", "KeysRedo"},
    {"H", "KeysHint"},
    {"E", "KeysExplain"},
    {"P", "KeysPause"},
    {"Ctrl + R", "KeysRestart"},
    {"Ctrl + N", "KeysNewPuzzle"},
    {"Ctrl + C, Ctrl + V", "KeysCopyPaste"},
    {"Tab, Shift + Tab", "KeysTab"},
    {"Return, Space", "KeysPress"},
    {"Esc", "KeysBack"},
    {"F1", "KeysKeys"},
    {"F11, Alt + Return", "KeysFullscreen"},
    {"Ctrl + Q", "KeysQuit"},
};
constexpr int rowCount = int(std::size(rows));
// The rows share the card's height between the title and the close button, at most 86 units each.
constexpr float rowsHeight = 1500;
constexpr float rowHeight = rowsHeight / float(rowCount) < 86 ? rowsHeight / float(rowCount) : 86;
} // namespace

KeysPage::KeysPage() { Instance = this; }

KeysPage::~KeysPage() {
    if (Instance == this) Instance = nullptr;
}

void KeysPage::Awake() {
    root = &engine::SceneManager::AddPersistentCanvas("KeysPage", sortOrder);
    st::Dim(*root, "Dim", 0.85f).onClick = [this] { Close(); };
    auto& card = ui::Place(root->AddChild("Card"), {0, 0}, {1040, 1860});
    auto& face = card.Add<engine::Image>("art/ui/panel");
    face.raycastTarget = true;
    face.slice = 160; // the same round corners and rim on the tall card and the wide landscape one
    title = &st::Label(card, "Title", "", {0, -820}, {800, 100}, st::headingSize, st::goldLight);
    title->bold = true;
    float top = -745 + rowHeight / 2;
    int n = 0;
    for (const auto& row : rows) {
        auto& line = ui::Place(card.AddChild("Row" + std::to_string(n++)), {0, top}, {920, rowHeight});
        auto& keys =
            st::Label(line, "Keys", std::string(row.keys), {-275, 0}, {370, rowHeight}, st::smallSize, st::gold);
        keys.hAlign = engine::HAlign::Left;
        keys.bold = true;
        keys.minFontSize = 28;
        auto& action = st::Label(line, "Action", "", {190, 0}, {540, rowHeight}, st::smallSize, st::cream);
        action.hAlign = engine::HAlign::Left;
        action.minFontSize = 28;
        actions.push_back(&action);
        top += rowHeight;
    }
    auto& close = ui::Place(card.AddChild("Close"), {0, 840}, {420, 110});
    close.Add<engine::Image>("art/ui/button");
    closeButton = &close.Add<engine::Button>();
    closeButton->onClick = [this] { Close(); };
    closeText = &st::Label(close, "Label", "", {0, -4}, {380, 100}, st::labelSize, st::ink);
    closeText->bold = true;
    root->Add<engine::FocusPanel>().mainAction = &close;
    ui::TwoShapes(*root, [&card](engine::LayoutSwitch& sw, engine::Vec2 size) { PlaceKeysLandscape(sw, size, card); });
    root->SetActive(false);
}

void KeysPage::Update() {
    // F1 opens the page from any screen, and closes it again.
    if (engine::Input::GetKeyDown(engine::Key::F1)) {
        engine::Input::ConsumeKey(engine::Key::F1);
        if (IsOpen())
            Close();
        else
            Open();
        return;
    }
    if (!IsOpen() || !engine::Input::GetButtonDown("Cancel")) return;
    engine::Input::ConsumeButton("Cancel");
    Close();
}

void KeysPage::Open() {
    title->SetText(st::Localized("KeysTitle"));
    closeText->SetText(st::Localized("KeysClose"));
    for (size_t i = 0; i < actions.size(); ++i)
        actions[i]->SetText(st::Localized(rows[i].action));
    root->SetActive(true);
}

void KeysPage::Close() {
    if (root) root->SetActive(false);
}

bool KeysPage::IsOpen() const { return root && root->IsActiveSelf(); }

void KeysPage::Show() {
    if (Instance) Instance->Open();
}

void InstallKeysPage() { engine::SceneManager::AddPersistent<KeysPage>(); }

} // namespace screens
