// The seams through which the in-game scene reaches the rest of the game: records, scene changes, sound, ads
// and the panels other parts of the game own. Each seam has a working stand-in until its owner wires it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ingame {

/// The outside world of the in-game scene. Tests replace single entries; `Reset` brings back the stand-ins.
struct IngameHooks {
    /// `GameManager.currentStage`, the zero-based stage index.
    std::function<int()> currentStage;
    std::function<void(int)> setCurrentStage;
    /// The free-play band on the board (0 Easy … 3 Expert, 4 the player's own puzzle), or -1 for a stage.
    std::function<int()> freePlayBand;
    /// A made puzzle of the band in its stored form (`freeplay::StoredPuzzleText`), when one is ready; the next is
    /// made ahead. Nothing while it is still being made.
    std::function<std::optional<std::string>(int band)> takeFreePuzzle;
    /// Asks for a puzzle of the band to be made ahead.
    std::function<void(int band)> orderFreePuzzle;
    /// `OptionDataSet.gamelevel`: 0 Easy, 1 Normal, 2 Hard.
    std::function<int()> gameLevel;
    /// `UserDataSet.hintCount`, the hint stock.
    std::function<int()> hintCount;
    std::function<void(int)> setHintCount;
    /// `UserData.Save(isCloudSave)`.
    std::function<void(bool)> saveRecords;
    /// `GameManager.ClearStage()`: records the clear of the current stage.
    std::function<void()> clearStage;
    /// `SceneLoadingManager.LoadScene(name)`.
    std::function<void(std::string_view)> loadScene;

    /// `SoundManager.PlaySFX(name)`: "CellClick", "HintClick", "GameClear".
    std::function<void(std::string_view)> playSfx;
    /// `SoundManager.PlayButtonSound()` ("ButtonClick").
    std::function<void()> playButtonSound;
    /// `SoundManager.PlayIngameButtonSound()` ("CellClick").
    std::function<void()> playIngameButtonSound;
    /// `SoundManager.PlayBGM(name)`.
    std::function<void(std::string_view)> playBgm;

    /// `AdmobManager.ShowReward(callback)`: shows a rewarded video; the callback gets true when it was watched.
    std::function<void(std::function<void(bool)>)> showReward;
    /// Whether this build has an ads service whose consent answer can be changed.
    std::function<bool()> adsAvailable;
    /// Whether the player's consent answer forbids ads (no video can refill the hints).
    std::function<bool()> adsDeclined;
    /// Asks the consent question again; the callback runs once it is answered.
    std::function<void(std::function<void()>)> changeAdsAnswer;

    /// The in-game options panel (`IngameOption`): open, close, whether it is open.
    std::function<void()> showOption;
    std::function<void()> hideOption;
    std::function<bool()> isOptionOpen;
    /// The back key while the options panel is open: closes what is on top (a confirmation, else the panel).
    std::function<void()> backOption;
    /// Ctrl+R: the options panel opens with the restart's confirmation over it.
    std::function<void()> askRestart;
    /// The tutorial overlay (`IngameTutorial`).
    /// The "Keys" page listing every key (opened from the tutorial).
    std::function<void()> showKeys;
    /// The techniques book, opened at the page of a technique (from the Explain panel).
    std::function<void(int technique)> showLearn;
    /// Records a technique as met (Explain revealed it, or a cleared stage needed it).
    std::function<void(int technique)> meetTechnique;
    std::function<void()> showTuto;
    std::function<void()> hideTuto;
    std::function<bool()> isTutorialOpen;
    /// The statistics screen (opened from the in-game options panel).
    std::function<void()> showStats;
    /// The clear panel: shown by `IngameManager.ShowClear` after the board's own part of it.
    std::function<void()> showClearPanel;

    /// The hooks in use.
    static IngameHooks& Get();
    /// Back to the stand-ins (and to whatever the game wired at start-up, see `SetWiring`).
    static void Reset();
    /// Registers a function that wires the real managers over the stand-ins; run by every `Reset`.
    static void SetWiring(std::function<void(IngameHooks&)> wiring);
    /// True when a wiring has been registered.
    static bool HasWiring();
};

/// Convenience: the hooks in use.
inline IngameHooks& Hooks() { return IngameHooks::Get(); }

} // namespace ingame
