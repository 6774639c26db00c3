// The look of the developer panel: its opening button and a panel with a number field and a keypad.
#pragma once

#include "engine/ui/Node.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"

#include <array>

namespace screens {

/// The developer panel's parts.
struct DataEditorView {
    engine::Node* buttonObject = nullptr;
    engine::Node* editorObject = nullptr;
    engine::Text* clearStageIF = nullptr;
    /// Keys "Key0"…"Key9", then "Minus" and "Erase".
    std::array<engine::Button*, 12> keys{};
    engine::Button* EditorSettingButton = nullptr;
    engine::Button* setButton = nullptr;
    engine::Button* closeButton = nullptr;
};

/// Builds "DevButton" and the closed panel "DevPanel" under `canvas`.
DataEditorView BuildDataEditor(engine::Node& canvas);

} // namespace screens
