// Title screen behaviour: entrance, login choice, the shared countdown, start.
#include "game/screens/title/TitleManager.h"

#include "engine/anim/Tweens.h"
#include "engine/core/PrefStore.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Pointer.h"
#include "game/DebugX.h"
#include "game/board/BoardString.h"
#include "game/board/LastBoard.h"
#include "game/player/UserData.h"
#include "game/screens/boot/GameManager.h"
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

// The board played last, when it is still in progress (its board is stored).
std::optional<board::LastBoard> BoardToContinue() {
    if (!engine::PrefStore::HasInstance()) return std::nullopt;
    auto& store = Store();
    if (!store.HasKey(board::kLastBoardKey)) return std::nullopt;
    auto last = board::ParseLastBoard(store.GetString(board::kLastBoardKey));
    if (!last) return std::nullopt;
    const std::string key = last->freePlay ? board::FreeSaveKey(last->band) : board::SaveKey(last->stage, last->level);
    if (!store.HasKey(key)) return std::nullopt;
    return last;
}

bool AnyKeyDown() {
    for (int key = 0; key < int(engine::Key::Count); ++key)
        if (engine::Input::GetKeyDown(engine::Key(key))) return true;
    return false;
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
    TitleImage->rect.position = {home.x, home.y - 80};
    auto* picture = TitleImage->Get<engine::Image>();
    if (Store().HasKey("Login")) {
        engine::Tweens::Move(*TitleImage, home, 1.0f).SetDelay(0.5f).OnComplete([this] {
            entering = false;
            StartRoutine(ReturningPlayer());
        });
        engine::Tweens::Fade(*picture, 1, 0.5f).SetDelay(0.5f);
    } else {
        engine::Tweens::Fade(*picture, 1, 0.5f).SetDelay(0.5f);
        engine::Tweens::Move(*TitleImage, home, 1.0f).SetDelay(0.5f).OnComplete([this] {
            entering = false;
            ShowLoginButtons();
        });
    }
}

void TitleManager::Update() {
    if (!entering) return;
    if (AnyKeyDown() || engine::Input::GetPointerDown()) SkipEntrance();
}

void TitleManager::SkipEntrance() {
    skipped = true;
    // Jumping to the end runs the entrance's own completion (the buttons, or the guest sequence).
    engine::Tweens::Kill(TitleImage->Get<engine::Image>(), true);
    engine::Tweens::Kill(TitleImage, true);
    // The key that skipped is not also a press on what now shows.
    for (int key = 0; key < int(engine::Key::Count); ++key)
        engine::Input::ConsumeKey(engine::Key(key));
}

void TitleManager::ShowLoginButtons() {
    engine::Vec2 home = loginButtonRT->rect.position;
    loginButtonRT->rect.position = {home.x, home.y - 80};
    engine::Tweens::Move(*loginButtonRT, home, FadeSeconds());
    engine::Tweens::Fade(*loginButtonCG, 1, FadeSeconds());
    SetInput(*loginButtonCG, true);
    // The keyboard starts on the first way in that is offered.
    for (auto& child : loginButtonRT->Children())
        if (child->IsActiveSelf() && child->Get<engine::Button>()) {
            engine::Focus::SetStart(child.get());
            break;
        }
}

void TitleManager::HideLoginButtons() {
    engine::Tweens::Kill(loginButtonCG);
    engine::Tweens::Fade(*loginButtonCG, 0, FadeSeconds());
    SetInput(*loginButtonCG, false);
    engine::Tweens::Fade(*LoadingCG, 1, FadeSeconds());
    SetInput(*LoadingCG, true);
}

void TitleManager::HideLoadingPanel() {
    engine::Tweens::Kill(LoadingCG);
    engine::Tweens::Fade(*LoadingCG, 0, FadeSeconds());
    SetInput(*LoadingCG, false);
    engine::Tweens::Fade(*topStartButton, 1, FadeSeconds()).OnComplete([this] { LoadingCG->alpha = 0; });
    startButton->SetActive(true);
    const bool resumable = BoardToContinue().has_value();
    continueButton->SetActive(resumable);
    SetInput(*topStartButton, true);
    // As soon as it shows: a returning player with a board in progress starts on Continue.
    engine::Focus::SetStart(resumable ? continueButton : startButton);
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

void TitleManager::ContinueGame() {
    auto last = BoardToContinue();
    if (!last) return StartGame();
    if (auto& play = TitleServices::Get().playButtonSound) play();
    if (GameManager::Instance) {
        GameManager::Instance->freePlayBand = last->freePlay ? last->band : -1;
        if (!last->freePlay) GameManager::Instance->currentStage = last->stage;
    }
    if (!last->freePlay && UserData::Instance) UserData::Opiton().gamelevel = last->level;
    Marlowen::SceneLoadingManager::LoadScene("04.Ingame");
}

engine::Routine TitleManager::ReturningPlayer() {
    // "Login" 0 or 1 promises a session: the title shows what is true once the kept session is back (or not), and
    // offers the sign-in again when it is gone.
    auto& services = TitleServices::Get();
    const bool signedInBefore = Store().GetInt("Login", -1) >= 0;
    const bool offered = services.signInOffered && services.signInOffered();
    if (signedInBefore && offered) {
        // A keyring that does not answer must not hold the title up for long.
        for (const double until = engine::Time::Now() + restoreWaitSeconds;
             services.sessionRestoring && services.sessionRestoring() && engine::Time::Now() < until;)
            co_await engine::NextFrame{};
        if (!(services.hasUser && services.hasUser())) {
            DebugX::Log("[Title] the cloud session is gone; sign-in is offered again");
            ShowLoginButtons();
            co_return;
        }
    }
    HideLoginButtons();
    co_await engine::NextFrame{};
    HideLoadingPanel();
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
        // Each second is watched frame by frame, so a failed load is said as soon as it is known.
        for (const double second = engine::Time::Now() + 1; engine::Time::Now() < second;) {
            if (services.isLoaded && services.isLoaded()) {
                Store().SetInt("Login", 1);
                co_await engine::Wait(0.5);
                HideLoadingPanel();
                co_return;
            }
            if (services.loadFailed && services.loadFailed()) {
                // Said at once, as a failed sign-in is; "Login" stays 0, and held saves go out on their retry.
                loadingMessageText->SetText(
                    game::TextDataResource::GetTextData(game::TextIds::CloudLoadFailed).value_or(""));
                loadingTimeText->SetText("");
                co_await engine::Wait(failureSeconds);
                HideLoadingPanel();
                co_return;
            }
            co_await engine::NextFrame{};
        }
        ShowCountdown();
        if (loginTimer <= 0) {
            HideLoadingPanel(); // "Login" stays 0: the options panel offers sign-in again
            co_return;
        }
        --loginTimer;
    }
}
