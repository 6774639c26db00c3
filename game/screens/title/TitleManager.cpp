// Title screen behaviour: entrance, login choice, the shared countdown, start.
#include "game/screens/title/TitleManager.h"

#include "engine/anim/Tweens.h"
#include "engine/core/PrefStore.h"
#include "engine/core/Time.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Pointer.h"
#include "game/DebugX.h"
#include "game/player/UserData.h"
#include "game/screens/boot/SceneLoadingManager.h"
#include "game/text/TextDataResource.h"
#include "game/text/TextIds.h"

namespace {
// Runs the title screen as a chain of tween callbacks and routines. Start slides the picture in,
// then goes on as a guest if a "Login" value is stored, or else shows the login buttons. Either
// choice swaps the buttons for the loading panel; a sign-in passes from SignInWait to LoadWait,
// which share loginTimer. These paths end in HideLoadingPanel, which brings up the start button.
// "Login" is stored as -1 for guest play, 0 for signed in with the cloud copy pending, and 1 once
// it is loaded.
engine::PrefStore& Store() { return engine::PrefStore::Instance(); }

void SetInput(engine::CanvasGroup& group, bool on) {
    group.interactable = on;
    group.blocksRaycasts = on;
}
} // namespace

TitleServices& TitleServices::Get() {
    static TitleServices services;
    return services;
}

TitleManager::TitleManager() { Instance = this; }

TitleManager::~TitleManager() {
    // A later manager may have replaced Instance already, so only the one still published clears
    // it.
    if (Instance == this) Instance = nullptr;
}

void TitleManager::Start() {
    bool korean = UserData::Instance && UserData::Opiton().language == 23;
    googleLoginText->SetText(korean ? "구글\n로그인" : "Google\nLogin");
    guestLoginText->SetText(korean ? "게스트" : "Guest");
    // Sign-in is offered only where it can work; otherwise the guest button stands alone in the middle.
    auto& offered = TitleServices::Get().signInOffered;
    if (!(offered && offered())) {
        googleLoginButton->SetActive(false);
        guestLoginButton->rect.position.x = 0;
    }

    engine::Vec2 home = TitleImage->rect.position;
    // The layout position is the end of the entrance: the picture is set 80 units off it and moves
    // back while fading in.
    TitleImage->rect.position = {home.x, home.y - 80};
    auto* picture = TitleImage->Get<engine::Image>();
    // Only the key's presence counts, so a stored -1, 0 or 1 alike skips the login buttons.
    if (Store().HasKey("Login")) {
        engine::Tweens::Move(*TitleImage, home, 1.0f).SetDelay(0.5f).OnComplete([this] {
            StartRoutine(GuestSequence());
            HideLoginButtons();
        });
        engine::Tweens::Fade(*picture, 1, 0.5f).SetDelay(0.5f);
    } else {
        engine::Tweens::Fade(*picture, 1, 0.5f).SetDelay(0.5f);
        engine::Tweens::Move(*TitleImage, home, 1.0f).SetDelay(0.5f).OnComplete([this] { ShowLoginButtons(); });
    }
}

void TitleManager::ShowLoginButtons() {
    engine::Vec2 home = loginButtonRT->rect.position;
    loginButtonRT->rect.position = {home.x, home.y - 80};
    engine::Tweens::Move(*loginButtonRT, home, 0.5f);
    engine::Tweens::Fade(*loginButtonCG, 1, 0.5f);
    SetInput(*loginButtonCG, true);
    // The keyboard starts on the first way in that is offered.
    for (auto& child : loginButtonRT->Children())
        if (child->IsActiveSelf() && child->Get<engine::Button>()) {
            engine::Focus::SetStart(child.get());
            break;
        }
}

void TitleManager::HideLoginButtons() {
    // A press during the half-second fade-in would otherwise leave two fades working on the same
    // alpha.
    engine::Tweens::Kill(loginButtonCG);
    engine::Tweens::Fade(*loginButtonCG, 0, 0.5f);
    SetInput(*loginButtonCG, false);
    engine::Tweens::Fade(*LoadingCG, 1, 0.5f);
    SetInput(*LoadingCG, true);
}

void TitleManager::HideLoadingPanel() {
    engine::Tweens::Kill(LoadingCG);
    engine::Tweens::Fade(*LoadingCG, 0, 0.5f);
    SetInput(*LoadingCG, false);
    engine::Tweens::Fade(*topStartButton, 1, 0.5f).OnComplete([this] { LoadingCG->alpha = 0; });
    // The layout leaves this node inactive, so it must be activated here as well as faded in
    // through its parent group.
    startButton->SetActive(true);
    SetInput(*topStartButton, true);
    engine::Focus::SetStart(startButton); // as soon as it shows
}

// GCC 12 at -O2 warns -Wrestrict inside std::string's operator+ on a literal and a temporary (a false positive
// of its own headers, GCC bug 105329); nothing here overlaps.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
void TitleManager::ShowCountdown() { loadingTimeText->SetText("(" + std::to_string(loginTimer) + ")"); }
#pragma GCC diagnostic pop

void TitleManager::GuestLogin() {
    Store().SetInt("Login", -1);
    if (auto& play = TitleServices::Get().playButtonSound) play();
    StartRoutine(GuestSequence());
    HideLoginButtons();
}

void TitleManager::GoogleLogin() {
    if (auto& play = TitleServices::Get().playButtonSound) play();
    // Must be set before SignInWait starts, because that routine and LoadWait only count down.
    // Without a loginEvent the wait still runs, and the countdown leads to guest play.
    loginTimer = countdownSeconds;
    if (auto& login = TitleServices::Get().loginEvent)
        login();
    else
        DebugX::Log("no cloud sign-in on this build");
    StartRoutine(SignInWait());
    HideLoginButtons();
}

void TitleManager::StartGame() {
    if (auto& play = TitleServices::Get().playButtonSound) play();
    Marlowen::SceneLoadingManager::LoadScene("02.Main");
}

engine::Routine TitleManager::GuestSequence() {
    // The callers run HideLoginButtons right after starting this routine. Waiting a frame lets
    // that call show the loading panel first; in the other order the panel would stay on top of
    // the start button.
    co_await engine::NextFrame{};
    HideLoadingPanel();
}

// An empty callback counts as no failure, and codes 1 and 2 are handled alike. On true the caller
// has to end its own loop, since FailureWait now leads to the start button.
bool TitleManager::SignInFailed() {
    auto& failure = TitleServices::Get().signInFailure;
    if (!failure || failure() == 0) return false;
    loadingMessageText->SetText(game::TextDataResource::GetTextData(game::TextIds::SignInFailed).value_or(""));
    loadingTimeText->SetText("");
    Store().SetInt("Login", -1);
    StartRoutine(FailureWait());
    return true;
}

engine::Routine TitleManager::FailureWait() {
    co_await engine::Wait(failureSeconds);
    HideLoadingPanel();
}

engine::Routine TitleManager::SignInWait() {
    auto& services = TitleServices::Get();
    loadingMessageText->SetText(game::TextDataResource::GetTextData(game::TextIds::SignInWaiting).value_or(""));
    // Each pass lasts a second. From 20 the text shows (20) after the first second and (0) after
    // the twenty-first; one more second then passes before guest play.
    while (true) {
        // Each second is watched frame by frame, so a failure is said as soon as it is known.
        for (const double second = engine::Time::Now() + 1; engine::Time::Now() < second;) {
            // Success is tested before failure, so a signed-in user wins if both are reported in
            // the same frame.
            if (services.hasUser && services.hasUser()) {
                Store().SetInt("Login", 0);
                if (services.loadFireStoreData) services.loadFireStoreData();
                StartRoutine(LoadWait());
                co_return;
            }
            if (SignInFailed()) co_return;
            co_await engine::NextFrame{};
        }
        ShowCountdown();
        if (loginTimer > 0) {
            --loginTimer;
            continue;
        }
        // The sign-in did not finish in time: play on as a guest.
        Store().SetInt("Login", -1);
        co_await engine::Wait(1);
        HideLoadingPanel();
        co_return;
    }
}

engine::Routine TitleManager::LoadWait() {
    auto& services = TitleServices::Get();
    while (true) {
        // Continues with whatever SignInWait left in loginTimer. With 15 left, the copy is looked
        // for at once and then every second, and the panel closes after 16 seconds at the latest
        // if it never loads.
        if (services.isLoaded && services.isLoaded()) {
            Store().SetInt("Login", 1);
            co_await engine::Wait(0.5);
            HideLoadingPanel();
            co_return;
        }
        co_await engine::Wait(1);
        ShowCountdown();
        if (loginTimer <= 0) {
            HideLoadingPanel(); // "Login" stays 0: the options panel offers sign-in again
            co_return;
        }
        --loginTimer;
    }
}
