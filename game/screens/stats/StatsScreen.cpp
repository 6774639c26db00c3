// Opening, filling and closing the statistics screen.
#include "game/screens/stats/StatsScreen.h"

#include "engine/core/PrefStore.h"
#include "game/ingame/explain/ExplanationText.h"
#include "game/player/TechniquesMet.h"
#include "game/text/TextFormat.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"

#include "game/board/StageClock.h"
#include "game/freeplay/FreeBands.h"
#include "game/screens/main/ScreenHooks.h"
#include "game/screens/main/ScreenStyle.h"
#include <algorithm>
#include <vector>

namespace screens {

namespace {
// Fills and drives one persistent overlay whose nodes Awake builds once and keeps in `view`. Open
// writes the fixed texts, has ShowSection fill the table and fades the panel in; Close fades it
// out and then deactivates it. The `open` flag changes at once, ahead of the fade, and the rest of
// the code goes by it. Awake has to run before Open or ShowSection, since both write through the
// pointers in `view`.
constexpr float kFadeSeconds = 0.3f;
// The order must match the cases of StatsValueText: ShowSection uses the same row index for the
// label and the value.
constexpr const char* kRowIds[kStatsRowCount] = {"StatsCleared", "StatsBestTime", "StatsAverageTime", "StatsHintsUsed",
                                                 "StatsNoHint",  "StatsStreak",   "StatsBestStreak"};
constexpr const char* kLevelIds[3] = {"LevelEasy", "LevelNormal", "LevelHard"};
constexpr const char* kBandIds[5] = {"LevelEasy", "LevelNormal", "LevelHard", "FreePlayExpert", "FreePlayOwn"};

std::string TimeText(std::int64_t ms) {
    board::StageClock::TextBuffer buffer{};
    // Whole seconds, with the remainder dropped: 61,999 ms counts as 61 s. The text is copied into
    // a string because the buffer ends with this call.
    return std::string(board::StageClock::Format(ms / 1000, buffer));
}
} // namespace

std::string StatsValueText(const board::LevelStats& stats, int row, int today) {
    switch (row) {
    case 0:
        return std::to_string(stats.cleared);
    case 1:
        // Without a clear there is no time to show, so the dash stands in for it; the average
        // below follows the same rule.
        return stats.cleared > 0 ? TimeText(stats.bestMs) : "–";
    case 2:
        return stats.cleared > 0 ? TimeText(board::AverageMs(stats)) : "–";
    case 3:
        return std::to_string(stats.hintsUsed);
    case 4:
        return std::to_string(stats.clearsWithoutHint);
    case 5:
        // The one row that depends on `today`; the others read stored figures.
        return std::to_string(board::CurrentStreak(stats, today));
    default:
        return std::to_string(stats.bestStreak);
    }
}

StatsScreen::StatsScreen(Source source, std::function<int()> today)
    : source(std::move(source)), today(std::move(today)) {
    Instance = this;
}

StatsScreen::~StatsScreen() {
    // Only the registered screen clears the pointer, so destroying an older one leaves a newer one
    // in place.
    if (Instance == this) Instance = nullptr;
}

bool StatsScreen::IsOpen() {
    if (!Instance) return false;
    // If the back key closes the screen in frame 120, this still answers true for the rest of
    // frame 120 and false from 121 on. Code that asks later in that frame thus knows the press was
    // spent here.
    return Instance->open || Instance->backClosedFrame == engine::Time::FrameCount();
}

void StatsScreen::Awake() {
    auto& root = engine::SceneManager::AddPersistentCanvas("Stats", sortOrder);
    view = BuildStatsLayout(root);
    view.closeButton->onClick = [this] { Close(); };
    view.storyTab->onClick = [this] { ShowSection(false); };
    view.freePlayTab->onClick = [this] { ShowSection(true); };
}

void StatsScreen::Update() {
    if (!open) {
        // S opens the screen from the main screen and from play, when nothing else is in front.
        engine::Scene* scene = engine::SceneManager::ActiveScene();
        if (engine::Input::GetKeyDown(engine::Key::S) && scene && !engine::SceneManager::LoadPending() &&
            (scene->Name() == "02.Main" || scene->Name() == "04.Ingame"))
            Open();
        // Returns even after opening, so a Cancel press in the same frame does not close the
        // screen again.
        return;
    }
    if (!engine::Input::GetButtonDown("Cancel")) return;
    // Close clears `open`, so this stamp is what keeps IsOpen true until the frame ends. The close
    // button leaves no stamp.
    backClosedFrame = engine::Time::FrameCount();
    engine::Input::ConsumeButton("Cancel"); // the screen below must not also act on this press
    Close();
}

// Texts are looked up at each opening, so a language change shows the next time. Calling it while
// already open refreshes them and returns to the story section.
void StatsScreen::Open() {
    PlayButtonSound();
    view.heading->SetText(style::Localized("StatsTitle"));
    view.closeLabel->SetText(style::Localized("StatsClose"));
    view.storyTabText->SetText(style::Localized("StatsStory"));
    view.freePlayTabText->SetText(style::Localized("StatsFreePlay"));
    ShowSection(false);
    // The techniques met, by their names in the player's language, easiest first.
    std::string met;
    for (logic::Technique technique : logic::AllTechniques()) {
        // The stored record is looked up by TechniqueName, while the text shown comes from
        // TechniqueNameId through Localized, so the two identifiers are not interchangeable.
        if (!player::HasMetTechnique(engine::PrefStore::Instance(), logic::TechniqueName(technique))) continue;
        met += (met.empty() ? "" : ", ") + style::Localized(ingame::explain::TechniqueNameId(technique));
    }
    view.techniques->SetText(met.empty() ? style::Localized("StatsTechniquesNone")
                                         : game::FormatText(style::Localized("StatsTechniques"), {met}));
    open = true;
    view.panel->SetActive(true);
    // Stops a closing fade still under way, which would otherwise pull the group's alpha against
    // the new one.
    engine::Tweens::Kill(view.group);
    view.group->blocksRaycasts = true;
    view.group->interactable = true;
    engine::Tweens::Fade(*view.group, 1, kFadeSeconds);
}

void StatsScreen::ShowSection(bool freePlay) {
    showingFreePlay = freePlay;
    // The section shown is the gold tab.
    view.storyTabFace->sprite = freePlay ? "art/ui/button-blue" : "art/ui/button";
    view.freePlayTabFace->sprite = freePlay ? "art/ui/button" : "art/ui/button-blue";
    view.storyTabText->color = freePlay ? style::cream : style::ink;
    view.freePlayTabText->color = freePlay ? style::ink : style::cream;
    // The story's three levels, or the free-play bands on offer.
    std::vector<int> columns;
    // The table has room for three columns: the story's levels, or the generated bands on offer.
    for (int band = 0; band < freeplay::kOwnBand && columns.size() < 3; ++band)
        if (!freePlay || freeplay::IsBandOffered(band)) columns.push_back(band);
    // Columns beyond those gathered are hidden, so the text left in them from the other section is
    // not seen.
    PlaceStatsColumns(view, int(columns.size()));
    for (int row = 0; row < kStatsRowCount; ++row)
        view.rowLabels[size_t(row)]->SetText(style::Localized(freePlay && row == 0 ? "StatsSolved" : kRowIds[row]));
    // Read once, so the streaks in all columns are judged against the same day; without a `today`
    // function the day is 0.
    const int day = today ? today() : 0;
    const Source& from = freePlay ? freePlaySource : source;
    for (size_t column = 0; column < columns.size(); ++column) {
        // A column is a place on screen, a band is an identifier. If bands 0, 2 and 3 were
        // gathered, column 1 holds band 2, so names and statistics go by band and nodes by column.
        const int band = columns[column];
        view.levelNames[column]->SetText(style::Localized(freePlay ? kBandIds[band] : kLevelIds[band]));
        // An unset source, such as `freePlaySource` before SetFreePlaySource, gives default
        // statistics; calling the empty function would throw.
        const board::LevelStats stats = from ? from(band) : board::LevelStats{};
        for (int row = 0; row < kStatsRowCount; ++row)
            view.values[size_t(row)][column]->SetText(StatsValueText(stats, row, day));
    }
}

void StatsScreen::Close() {
    if (!open) return;
    open = false;
    PlayButtonSound();
    engine::Tweens::Kill(view.group);
    // Input is released before the fade starts, so the fading panel does not hold up presses meant
    // for the screen below.
    view.group->blocksRaycasts = false;
    view.group->interactable = false;
    engine::Tweens::Fade(*view.group, 0, kFadeSeconds).OnComplete([this] {
        // The screen may have been opened again during the fade; the panel then has to stay
        // active.
        if (!open) view.panel->SetActive(false);
    });
}

} // namespace screens
