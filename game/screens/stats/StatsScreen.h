// The statistics screen: a persistent overlay with each difficulty's clears, times, hints and daily streaks.
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "game/board/Statistics.h"

#include <array>
#include <functional>

namespace screens {

/// Rows of the table: cleared, best time, average time, hints used, clears without a hint, current and best streak.
inline constexpr int kStatsRowCount = 7;

/// The nodes of the screen ("Stats/Panel").
struct StatsView {
    engine::Node* panel = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::Node* card = nullptr;
    engine::Text* heading = nullptr;
    /// The two sections' tabs: `Card/Story` (the story's levels) and `Card/FreePlay` (the free-play bands).
    engine::Button* storyTab = nullptr;
    engine::Button* freePlayTab = nullptr;
    engine::Image* storyTabFace = nullptr;
    engine::Image* freePlayTabFace = nullptr;
    engine::Text* storyTabText = nullptr;
    engine::Text* freePlayTabText = nullptr;
    /// Column heads and values of up to kStatsColumnCount columns (unused ones inactive).
    std::array<engine::Text*, 5> levelNames{};
    std::array<engine::Text*, kStatsRowCount> rowLabels{};
    /// values[row][column]
    std::array<std::array<engine::Text*, 5>, kStatsRowCount> values{};
    engine::Button* closeButton = nullptr;
    engine::Text* closeLabel = nullptr;
    /// The techniques the player has met, in one line ("Canvas/Panel/Card/Techniques").
    engine::Text* techniques = nullptr;
};

/// Builds the screen under `canvas` (closed), with its two shapes.
StatsView BuildStatsLayout(engine::Node& canvas);
/// The portrait card fitted to a tall window, and a wide card of its own on a window wider than tall, switched live.
void InstallStatsShapes(engine::Node& canvas, const StatsView& view);
/// Shows `count` columns (1-5), spread over the table's width.
void PlaceStatsColumns(StatsView& view, int count);
/// The text of one value: counts as numbers, times as "m:ss" ("–" before the first clear).
std::string StatsValueText(const board::LevelStats& stats, int row, int today);

/// Kept for the whole run on the persistent canvas "Stats" (sort order 790, under the achievements). While open it
/// covers the scene and takes every press; the back key closes it.
class StatsScreen : public engine::Behaviour {
public:
    /// Where a difficulty's statistics come from, and today's day number.
    using Source = std::function<board::LevelStats(int gamelevel)>;
    StatsScreen(Source source, std::function<int()> today);
    ~StatsScreen() override;
    StatsScreen(const StatsScreen&) = delete;
    StatsScreen& operator=(const StatsScreen&) = delete;

    /// The screen in use, or null.
    static inline StatsScreen* Instance = nullptr;
    /// Whether the screen is open, counting the frame in which the back key closed it.
    static bool IsOpen();
    /// Sort order of the canvas.
    static constexpr int sortOrder = 790;

    void Awake() override;
    void Update() override;
    /// Where a free-play band's statistics come from (kept apart from the story's).
    void SetFreePlaySource(Source freePlay) { freePlaySource = std::move(freePlay); }
    /// Fills the table in the player's language and shows the screen, on the story's section.
    void Open();
    /// Shows the story's levels (false) or the free-play bands (true).
    void ShowSection(bool freePlay);
    /// Hides the screen.
    void Close();

private:
    Source source;
    Source freePlaySource;
    bool showingFreePlay = false;
    std::function<int()> today;
    StatsView view;
    bool open = false;
    long backClosedFrame = -1;
};

} // namespace screens
