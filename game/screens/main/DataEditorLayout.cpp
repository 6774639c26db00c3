// Nodes of the developer panel.
#include "game/screens/main/DataEditorLayout.h"

#include "game/screens/boot/UiBuild.h"
#include "game/screens/main/ScreenStyle.h"

namespace screens {

namespace st = style;

// Creates the opening button and the hidden panel with its number field, keypad and two command
// buttons, and returns pointers to them. It binds no actions; the panel's behaviour does that, and
// it relies on the order of the keys array.
DataEditorView BuildDataEditor(engine::Node& canvas) {
    DataEditorView view;
    auto& open = st::PillButton(canvas, "DevButton", "DEV", {0, 0}, {150, 80}, "art/ui/button-white", st::ink);
    st::Anchor(open.GetNode(), {0, 1}, {110, -110}, {150, 80});
    view.buttonObject = &open.GetNode();

    auto& panel = ui::Stretch(canvas.AddChild("DevPanel"));
    panel.SetActive(false);
    view.editorObject = &panel;
    st::Dim(panel, "Dim", 0.8f);
    auto& card = ui::Place(panel.AddChild("Card"), {0, 0}, {800, 1100});
    card.Add<engine::Image>("art/ui/panel");
    st::Label(card, "Title", "clearStage", {0, -450}, {600, 90}, st::titleSize, st::goldLight).bold = true;
    auto& field = ui::Place(card.AddChild("Field"), {0, -320}, {600, 120});
    field.Add<engine::Image>("", st::night);
    view.clearStageIF = &field.Add<engine::Text>("", st::titleSize, st::cream);
    view.clearStageIF->wrap = false;
    // Positions in this list are the key numbers the behaviour tests: 10 must stay minus and 11
    // erase.
    const char* names[12] = {"Key0", "Key1", "Key2", "Key3", "Key4",  "Key5",
                             "Key6", "Key7", "Key8", "Key9", "Minus", "Erase"};
    const char* labels[12] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "-", "<"};
    // A keypad: 1-9 in three rows, then minus, 0, erase.
    for (int k = 0; k < 12; ++k) {
        // Slots run left to right, three to a row. Key 5 takes slot 4, at x = 0 and y = -160 + 150
        // = -10; key 0 takes slot 10, the middle of the last row, at x = 0 and y = 290.
        int slot = k == 0 ? 10 : k == 10 ? 9 : k == 11 ? 11 : k - 1;
        float x = float(slot % 3 - 1) * 190, y = -160 + float(slot / 3) * 150;
        view.keys[size_t(k)] =
            &st::PillButton(card, names[k], labels[k], {x, y}, {170, 120}, "art/ui/button-blue", st::cream);
    }
    view.setButton = &st::PillButton(card, "Set", "Set", {-150, 425}, {260, 110});
    view.closeButton = &st::PillButton(card, "Close", "Close", {150, 425}, {260, 110}, "art/ui/button-blue", st::cream);
    // Both names refer to the same button.
    view.EditorSettingButton = view.setButton;
    return view;
}

} // namespace screens
