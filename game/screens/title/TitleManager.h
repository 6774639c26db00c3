// The title screen: the title picture's entrance, the choice between Google sign-in and guest play, the
// countdown while signing in and loading the cloud copy, and the start button.
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <functional>

/// What the title screen asks of the cloud and the sound; set once by the app (defaults: no cloud, silent).
struct TitleServices {
    /// Starts the Google sign-in (`FirebaseManager.LoginEvent`).
    std::function<void()> loginEvent;
    /// Whether a cloud user is signed in (`FirebaseManager.user`).
    std::function<bool()> hasUser;
    /// Starts reading the cloud copy (`FirebaseManager.LoadFireStoreData`).
    std::function<void()> loadFireStoreData;
    /// Whether the cloud copy has been merged (`FirebaseManager.isLoaded`).
    std::function<bool()> isLoaded;
    /// `SoundManager.PlayButtonSound()`.
    std::function<void()> playButtonSound;
    /// Whether sign-in can work here (a cloud project is configured); empty or false: only guest play is offered.
    std::function<bool()> signInOffered;
    /// How the sign-in started last has failed: 0 not failed (yet), 1 failed, 2 cancelled by the player.
    std::function<int()> signInFailure;
    /// Whether the session kept from an earlier run is still being restored.
    std::function<bool()> sessionRestoring;
    /// Whether the cloud load after sign-in failed.
    std::function<bool()> loadFailed;

    static TitleServices& Get();
};

/// The title scene's manager.
class TitleManager : public engine::Behaviour {
public:
    static inline TitleManager* Instance = nullptr;
    TitleManager();
    ~TitleManager() override;

    static constexpr int countdownSeconds = 20;
    /// How long a returning player's title waits at most for the kept session to come back.
    static constexpr double restoreWaitSeconds = 5.0;
    /// How long a failed sign-in's message stays before guest play goes on.
    static constexpr float failureSeconds = 3.f;
    /// Screens this square or squarer scale by height.
    static constexpr float squareAspect = 1.3333334f;

    void Start() override;
    /// The guest button.
    void GuestLogin();
    /// The Google button.
    void GoogleLogin();
    /// The start button, on press-down.
    void StartGame();
    /// The Continue button: opens the board played last (a stage or a free-play board) at once.
    void ContinueGame();
    void Update() override;

    // Wired by the scene.
    engine::Text* googleLoginText = nullptr;
    engine::Text* guestLoginText = nullptr;
    engine::Node* googleLoginButton = nullptr;
    engine::Node* guestLoginButton = nullptr;
    engine::Text* loadingMessageText = nullptr;
    engine::Node* TitleImage = nullptr;
    engine::Node* loginButtonRT = nullptr;
    engine::CanvasGroup* loginButtonCG = nullptr;
    engine::CanvasGroup* LoadingCG = nullptr;
    engine::Text* loadingTimeText = nullptr;
    engine::CanvasGroup* topStartButton = nullptr;
    engine::Node* startButton = nullptr;
    /// "Continue", under the start button; shown only when the board played last is still in progress.
    engine::Node* continueButton = nullptr;
    engine::Canvas* MainCanvas = nullptr;
    int loginTimer = 0;

private:
    bool entering = true;
    bool skipped = false;

public:
private:
    /// A key or a click during the entrance: the picture and the buttons take their places at once.
    void SkipEntrance();
    /// Seconds of the fades after the entrance (none once the player skipped it).
    float FadeSeconds() const { return skipped ? 0.f : 0.5f; }
    void ShowLoginButtons();
    void HideLoginButtons();
    void HideLoadingPanel();
    void ShowCountdown();
    /// Whether the last sign-in failed; then says so and goes on as a guest.
    bool SignInFailed();
    engine::Routine GuestSequence();
    engine::Routine SignInWait();
    engine::Routine FailureWait();
    engine::Routine LoadWait();
    engine::Routine ReturningPlayer();
};

/// Registers "01.Title".
void RegisterTitleScene();
