// The screens' seams to parts that are wired at start-up: sound, web pages, the games service, ads, developer mode.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace screens {

/// What the screens ask of the outside world. Every entry has a harmless stand-in (no sound, a log line);
/// the app replaces entries at start-up and tests replace them to watch the calls. `Reset` restores the stand-ins.
struct ScreenHooks {
    /// `SoundManager.PlayButtonSound()`: the click of a button ("ButtonClick").
    std::function<void()> playButtonSound;
    /// `SoundManager.PlayBGM(name)`: starts the music "Main" or "Ingame".
    std::function<void(std::string_view)> playBgm;
    /// `SoundManager.PlaySFX(name)`: a sound effect such as "IllustUnlock".
    std::function<void(std::string_view)> playSfx;
    /// Opens a web address in the desktop's browser (`platform::OpenUrl`); the stand-in only logs it.
    std::function<void(const std::string&)> openUrl;
    /// Opens the games service's achievements screen; the stand-in uses `SocialManager::Instance` or logs.
    std::function<void()> showAchievements;
    /// The games service's non-interactive sign-in check: the callback gets 0 success, 1 internal error,
    /// 2 cancelled. The stand-in asks `SocialManager::Instance`, or answers nothing when there is none.
    std::function<void(std::function<void(int)>)> checkSignIn;
    /// Whether a cloud user is signed in now (`FirebaseManager.user`); empty when the build has no cloud.
    std::function<bool()> isCloudSignedIn;
    /// Whether sign-in can work here (a cloud project is configured); empty or false: the options offer no sign-in.
    std::function<bool()> isCloudSignInOffered;
    /// `AdmobManager.LoadReward()`: loads a rewarded video for the hint button; the stand-in logs.
    std::function<void()> loadReward;

    /// The hooks in use.
    static ScreenHooks& Get();
    /// Back to the stand-ins.
    static void Reset();
};

/// Convenience: the hooks in use.
inline ScreenHooks& Hooks() { return ScreenHooks::Get(); }

/// Plays the button click through the hooks (the first step of every button handler).
void PlayButtonSound();

/// Whether the developer panel of the main screen exists (the app sets it for `--developer`).
inline bool developerMode = false;

} // namespace screens
