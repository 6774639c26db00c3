// The developer panel's behaviour.
#include "game/screens/main/DataEditor.h"

#include "game/DebugX.h"
#include "game/player/UserData.h"
#include "game/screens/boot/SceneLoadingManager.h"
#include "game/screens/main/ScreenHooks.h"

#include <charconv>

namespace screens {

// Lets a developer type a progress number on a keypad and restart the main screen with it. Awake
// binds the buttons, and the keys edit the field's text directly. SetEditorValue parses that text,
// stores the number, saves and reloads the scene. Text that does not parse is only logged.
std::optional<int> ParseDecimal(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12-3" stops at the second sign and gives nothing, as does a
    // number too large for int.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

DataEditor::DataEditor(const DataEditorView& view)
    : buttonObject(view.buttonObject), editorObject(view.editorObject), clearStageIF(view.clearStageIF),
      EditorSettingButton(view.EditorSettingButton), view(view) {}

DataEditor::~DataEditor() {
    if (Instance == this) Instance = nullptr;
}

void DataEditor::Awake() {
    Instance = this;
    buttonObject->Get<engine::Button>()->onClick = [this] { ShowEditor(); };
    view.closeButton->onClick = [this] { HideEditor(); };
    view.setButton->onClick = [this] { SetEditorValue(); };
    for (size_t k = 0; k < view.keys.size(); ++k)
        view.keys[k]->onClick = [this, k] {
            PlayButtonSound();
            auto& text = clearStageIF->text;
            // Keys 0 to 9 are digits, 10 is minus and 11 erases. The limit of 12 characters leaves
            // room for the longest int, "-2147483648", which has 11.
            if (k == 11) {
                if (!text.empty()) text.pop_back();
            } else if (text.size() < 12) {
                text.push_back(k == 10 ? '-' : char('0' + k));
            }
        };
}

void DataEditor::Start() { buttonObject->SetActive(true); }

void DataEditor::ShowEditor() {
    PlayButtonSound();
    editorObject->SetActive(true);
}

void DataEditor::HideEditor() {
    PlayButtonSound();
    editorObject->SetActive(false);
}

void DataEditor::SetEditorValue() {
    PlayButtonSound();
    auto value = ParseDecimal(clearStageIF->text);
    if (!value) {
        DebugX::Log("developer panel: \"" + clearStageIF->text + "\" is not a number");
        return;
    }
    if (!UserData::Instance) return;
    UserData::Data().SetClearStage(*value);
    // Saving comes before the reload, so the new progress is already stored when the scene starts
    // again.
    UserData::Save(false);
    Marlowen::SceneLoadingManager::LoadScene("02.Main");
}

} // namespace screens
