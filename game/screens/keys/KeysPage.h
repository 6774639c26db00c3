// The "Keys" page: every key of the game and what it does, shown above any screen.
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/Node.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"

#include <vector>

namespace screens {

/// A persistent page over every screen, opened from the options panel and the in-game tutorial.
class KeysPage : public engine::Behaviour {
public:
    static inline KeysPage* Instance = nullptr;
    KeysPage();
    ~KeysPage() override;

    /// Builds the page's canvas, hidden.
    void Awake() override;
    /// The back key closes the page before the screen below sees it.
    void Update() override;
    /// Shows the page in the player's language; the keyboard's focus goes to its close button.
    void Open();
    void Close();
    bool IsOpen() const;
    /// Opens the page when it is installed.
    static void Show();

private:
    engine::Node* root = nullptr;
    engine::Button* closeButton = nullptr;
    engine::Text* title = nullptr;
    engine::Text* closeText = nullptr;
    std::vector<engine::Text*> actions;
};

/// Installs the page for the whole run.
void InstallKeysPage();

} // namespace screens
