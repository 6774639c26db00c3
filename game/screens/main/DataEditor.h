// The developer panel: sets the progress counter directly (only with the developer flag).
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/screens/main/DataEditorLayout.h"

#include <optional>
#include <string_view>

namespace screens {

/// Shows its opening button at start; the panel takes a number and stores it as `clearStage`.
class DataEditor : public engine::Behaviour {
public:
    explicit DataEditor(const DataEditorView& view);
    ~DataEditor() override;

    static inline DataEditor* Instance = nullptr;

    engine::Node* buttonObject = nullptr;
    engine::Node* editorObject = nullptr;
    engine::Text* clearStageIF = nullptr;
    engine::Button* EditorSettingButton = nullptr;

    /// Publishes `Instance` and binds the keypad.
    void Awake() override;
    /// Shows the opening button.
    void Start() override;
    /// Opens the panel.
    void ShowEditor();
    /// Closes the panel.
    void HideEditor();
    /// Whether the panel is open.
    bool IsOpen() const { return editorObject->IsActiveSelf(); }
    /// Stores the field's number as the progress, saves and reloads the main screen; other text changes nothing.
    void SetEditorValue();

private:
    DataEditorView view;
};

/// The text as a decimal integer (optional sign, digits only, within the range of int), or nothing.
std::optional<int> ParseDecimal(std::string_view text);

} // namespace screens
