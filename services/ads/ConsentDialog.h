// The desktop consent form: a dialog above every scene asking whether the game may show ads.
#pragma once

#include "services/ads/AdsSettings.h"

#include <functional>

namespace engine {
class Node;
}

namespace ads {

/// The dialog on the persistent canvas "AdConsent": `AdConsent/Panel/Agree` and `AdConsent/Panel/Decline`.
/// It is built the first time it is shown and covers the screen until answered.
class ConsentDialog {
public:
    /// Above the scenes and the rewarded video, below the loading overlay (1000).
    static constexpr int sortOrder = 910;

    explicit ConsentDialog(ConsentTexts texts) : texts(std::move(texts)) {}

    /// Shows the dialog; `onAnswer` gets true for Agree, false for Decline.
    void Show(std::function<void(bool)> onAnswer);
    /// Whether the dialog is on screen.
    bool IsOpen() const;

private:
    void Build();
    void Answer(bool agreed);

    ConsentTexts texts;
    engine::Node* root = nullptr;
    std::function<void(bool)> pending;
};

} // namespace ads
