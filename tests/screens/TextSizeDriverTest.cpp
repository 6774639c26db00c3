// Readable text under the driver: on the screens where labels are longest, no visible text is drawn below 14
// pixels, in any of the seven languages, portrait and landscape.
#include "DriverSession.h"
#include "SeedPrefs.h"
#include "game/board/BoardString.h"
#include "game/board/PuzzleBook.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <tuple>

namespace screens::test {
namespace {

using testing_support::DriverSession;
using testing_support::TempDir;

constexpr int smallestPx = 14;

/// The texts of `dump` (under `under`, when given) that are visible on a `width` x `height` output and drawn
/// below the smallest size.
std::string SmallTexts(const nlohmann::json& dump, int width, int height, const std::string& under = "") {
    std::ostringstream out;
    for (const auto& node : dump["nodes"]) {
        if (node["path"].get<std::string>().rfind(under, 0) != 0) continue;
        if (!node["text"].is_string() || node["text"].get<std::string>().empty()) continue;
        if (!node["visible"].get<bool>() || node["alpha"].get<double>() < 0.05) continue;
        const auto& r = node["rect"];
        float x = r[0].get<float>(), y = r[1].get<float>(), w = r[2].get<float>(), h = r[3].get<float>();
        if (x + w <= 0 || y + h <= 0 || x >= float(width) || y >= float(height)) continue; // off screen
        int px = node.value("fontPx", 0);
        if (px > 0 && px < smallestPx)
            out << "  " << node["path"].get<std::string>() << " \"" << node["text"].get<std::string>() << "\" " << px
                << " px\n";
    }
    return out.str();
}

using Case = std::tuple<int, std::pair<int, int>>; // language code, output size

class TextSizeTest : public testing::TestWithParam<Case> {
protected:
    int Language() const { return std::get<0>(GetParam()); }
    int Width() const { return std::get<1>(GetParam()).first; }
    int Height() const { return std::get<1>(GetParam()).second; }
    std::string Size() const { return std::to_string(Width()) + "x" + std::to_string(Height()); }
    std::string Option() const { return "1_1_" + std::to_string(Language()) + "_0_0_0"; }
    /// The records of a returning player who plays in this case's language.
    std::vector<Pref> Records(int clearStage) const {
        auto prefs = ReturningPlayer(clearStage);
        for (auto& pref : prefs)
            if (pref.key == "Option") pref.value = Option();
        return prefs;
    }
    /// Seeds those records, with `more` records beside them.
    void SeedReturningPlayer(const TempDir& data, int clearStage = 3, const std::vector<Pref>& more = {}) const {
        auto prefs = Records(clearStage);
        prefs.insert(prefs.end(), more.begin(), more.end());
        SeedPrefs(data.Path(), prefs);
    }
    /// No text under `under` below the smallest size; with `shown`, that node must be visible (the screen is open).
    void ExpectReadable(DriverSession& game, const char* screen, const std::string& under = "",
                        const std::string& shown = "") {
        // Only the screen's own branch is dumped: a whole in-game scene is a large document.
        auto dump = game.Dump(under.empty() ? "" : under.substr(0, under.size() - 1));
        if (!shown.empty()) {
            const auto* node = DriverSession::FindNode(dump, shown);
            EXPECT_TRUE(node && (*node)["visible"].get<bool>()) << screen << " is not shown (" << shown << ")";
        }
        EXPECT_EQ(SmallTexts(dump, Width(), Height(), under), "") << screen << " at " << Size();
    }
};

/// The board string of `puzzle` with every cell filled in but `open`, which is left empty.
std::string AllButOne(const board::Puzzle& puzzle, int open) {
    std::array<board::Cell, board::kCellCount> cells{};
    for (int cell = 0; cell < board::kCellCount; ++cell) {
        cells[cell].cellNum = cell;
        cells[cell].isMapValue = puzzle.IsGiven(cell);
        cells[cell].textValue = cell == open ? 0 : puzzle.SolutionOf(cell);
    }
    return board::BuildBoardString(cells);
}

// A first stage in one session: the tutorial as it opens by itself (every page, with its long texts and the Keys
// button), play, the options, colour and Explain panels, and the clear panel after the last cell of a board saved
// one cell short.
TEST_P(TextSizeTest, FromTheTutorialThroughPlayToTheClearPanel) {
    auto book = board::PuzzleBook::FromFile(SCREENS_PUZZLES);
    ASSERT_TRUE(book.Ok()) << SCREENS_PUZZLES;
    auto puzzle = book.Value().Stage(0, 0);
    ASSERT_TRUE(puzzle.Ok());
    int last = board::kCellCount - 1;
    while (puzzle.Value().IsGiven(last))
        --last;
    TempDir data;
    auto prefs = Records(0);
    std::erase_if(prefs, [](const Pref& pref) { return pref.key == "Tuto"; }); // the tutorial never seen
    prefs.push_back({board::SaveKey(0, 0), AllButOne(puzzle.Value(), last)});
    SeedPrefs(data.Path(), prefs);
    DriverSession game(data.Path(), {"--size", Size(), "--scene", "04.Ingame", "--stage", "1", "--level", "0"});
    game.Expect("waitfor 04.Ingame");
    game.Expect("wait 0.7");
    for (int page = 0; page < 7; ++page) {
        if (page > 0) {
            game.Expect("tap Canvas/Tutorial/Next");
            game.Expect("wait 0.05");
        }
        ExpectReadable(game, ("tutorial page " + std::to_string(page)).c_str(), "Canvas/Tutorial/",
                       "Canvas/Tutorial/Page" + std::to_string(page) + "/Text");
    }
    game.Expect("tap Canvas/Tutorial/Close");
    game.Expect("wait 0.5");
    ExpectReadable(game, "in play");
    game.Expect("tap Canvas/Header/Options");
    game.Expect("wait 0.7");
    ExpectReadable(game, "the options panel", "Canvas/OptionPanel/", "Canvas/OptionPanel/Card/Keys");
    game.Expect("back");
    game.Expect("wait 0.5");
    game.Expect("tap Canvas/Header/Color");
    game.Expect("wait 0.7");
    ExpectReadable(game, "the colour panel", "Canvas/ColorPanel/", "Canvas/ColorPanel/Card/Title");
    game.Expect("back");
    game.Expect("wait 0.5");
    game.Expect("tap Canvas/Board/Cell" + std::to_string(last));
    game.Expect("key e");
    game.Expect("wait 0.6");
    ExpectReadable(game, "the Explain panel", "Canvas/Explain/", "Canvas/Explain/Cost");
    game.Expect("back");
    game.Expect("wait 0.3");
    game.Expect("tap Canvas/NumberPad/Number" + std::to_string(puzzle.Value().SolutionOf(last)));
    game.Expect("wait 2.5");
    ExpectReadable(game, "the clear panel", "Canvas/ClearPanel/", "Canvas/ClearPanel/Card/Stage");
}

/// The pixel size the text at `path` was drawn at (0 when it is missing or not drawn).
int DrawnPx(const nlohmann::json& dump, const std::string& path) {
    const auto* node = DriverSession::FindNode(dump, path);
    return node && (*node)["visible"].get<bool>() ? node->value("fontPx", 0) : 0;
}

// With a cloud project the sign-in button shows too. The longest labels (sign-in, reset) take two lines before they
// shrink, so they stay close to the size of the short ones beside them; and the reset question's answers are readable.
TEST_P(TextSizeTest, InTheMainScreensOptionsPanel) {
    TempDir data;
    SeedReturningPlayer(data);
    testing_support::UseCloudSettingsFile(data.Path() / "config", "api-key = key-1\noauth-client-id = 1234\n");
    DriverSession game(data.Path(), {"--size", Size(), "--scene", "02.Main"});
    game.Expect("waitfor 02.Main");
    game.Expect("tap Canvas/Header/Options");
    game.Expect("wait 0.7");
    ExpectReadable(game, "the main options panel", "Canvas/Option/");
    const std::string column = "Canvas/Option/Panel/Body/Main/";
    auto dump = game.Dump("Canvas/Option/Panel/Body/Main");
    int shortLabel = DrawnPx(dump, column + "Language/Label");
    ASSERT_GT(shortLabel, 0) << "the language button's label is not drawn";
    for (const char* button : {"Google", "Reset"}) {
        int px = DrawnPx(dump, column + button + "/Label");
        EXPECT_GT(px, 0) << button << " is not shown at " << Size();
        EXPECT_GE(px, 0.85 * shortLabel) << button << " shrank instead of wrapping at " << Size() << " (" << shortLabel
                                         << " px beside it)";
    }
    game.Expect("tap " + column + "Reset");
    game.Expect("wait 0.7");
    ExpectReadable(game, "the reset question", "Canvas/Option/Panel/Body/Reset/");
}

// The main screen's other overlays in one session: the gallery's detail view, the statistics, the Keys page and
// the achievements.
TEST_P(TextSizeTest, OnTheMainScreensOverlays) {
    TempDir data;
    SeedReturningPlayer(data, 20);
    DriverSession game(data.Path(), {"--size", Size(), "--scene", "02.Main"});
    game.Expect("waitfor 02.Main");
    game.Expect("tap Canvas/Gallery/Detail");
    game.Expect("wait 0.6");
    ExpectReadable(game, "the gallery detail", "Canvas/GalleryDetail/", "Canvas/GalleryDetail/Story");
    game.Expect("back");
    game.Expect("wait 0.6");
    game.Expect("tap Canvas/Header/Stats");
    game.Expect("wait 0.8");
    ExpectReadable(game, "the statistics", "Stats/", "Stats/Panel/Card/Level2");
    game.Expect("back");
    game.Expect("wait 0.5");
    game.Expect("tap Canvas/Header/Options");
    game.Expect("wait 0.7");
    game.Expect("tap Canvas/Option/Panel/Keys");
    game.Expect("wait 0.3");
    ExpectReadable(game, "the Keys page", "KeysPage/", "KeysPage/Card/Row0/Action");
    game.Expect("back");
    game.Expect("wait 0.3");
    game.Expect("tap Canvas/Option/Panel/Body/Main/Achieve");
    game.Expect("wait 0.7");
    ExpectReadable(game, "the achievements", "Achievements/", "Achievements/Panel/Card/Rows/Row0/State");
}

TEST_P(TextSizeTest, OnTheTermsPopup) {
    TempDir data;
    SeedPrefs(data.Path(), {{"Option", Option()}});
    DriverSession game(data.Path(), {"--size", Size()});
    game.Expect("waitfor +GDPR");
    game.Expect("wait 0.5");
    ExpectReadable(game, "the terms popup");
}

/// The pixel size each story page of a view is drawn at, page by page ("page: px"), read from `path` after each
/// press of `next` (or `prev`) from the view's current page; `pages` texts in all.
std::map<std::string, int> PageSizes(DriverSession& game, const std::string& path, const std::string& step, int pages) {
    std::map<std::string, int> sizes;
    for (int i = 0; i < pages; ++i) {
        auto dump = game.Dump(path);
        const auto* node = DriverSession::FindNode(dump, path);
        EXPECT_NE(node, nullptr) << path;
        if (!node) break;
        sizes[(*node)["text"].get<std::string>()] = node->value("fontPx", 0);
        game.Expect("tap " + step);
        game.Expect("wait 0.05");
    }
    return sizes;
}

/// Failure text unless every page in `sizes` is drawn at one size of at least `leastPx`.
std::string OneSize(const std::map<std::string, int>& sizes, size_t pages, int leastPx) {
    std::ostringstream out;
    int first = sizes.empty() ? 0 : sizes.begin()->second;
    if (sizes.size() != pages) out << "  " << sizes.size() << " distinct pages seen, not " << pages << "\n";
    for (const auto& [text, px] : sizes)
        if (px != first || px < leastPx)
            out << "  " << px << " px (first " << first << "): " << text.substr(0, 40) << "\n";
    return out.str();
}

TEST_P(TextSizeTest, TheGalleryCardKeepsOneSizeOnEveryPage) {
    TempDir data;
    // Every story page open, the last picture greeted before (so no flash plays over the card).
    SeedReturningPlayer(data, 300, {{"Flash", 11}});
    DriverSession game(data.Path(), {"--size", Size(), "--scene", "02.Main"});
    game.Expect("waitfor 02.Main");
    game.Expect("wait 0.3");
    // The card opens on the last open page: step back through all twelve.
    auto sizes = PageSizes(game, "Canvas/Gallery/Story", "Canvas/Gallery/Prev", 12);
    EXPECT_EQ(OneSize(sizes, 12, smallestPx), "") << "the gallery card at " << Size();
}

TEST_P(TextSizeTest, TheStoryViewerKeepsOneReadableSizeOnEveryPage) {
    TempDir data;
    SeedReturningPlayer(data, 300);
    DriverSession game(data.Path(), {"--size", Size(), "--scene", "02.Main"});
    game.Expect("waitfor 02.Main");
    game.Expect("goto 03.Story");
    game.Expect("waitfor 03.Story");
    game.Expect("wait 0.5");
    auto sizes = PageSizes(game, "Canvas/Text/Story", "Canvas/Pages/Next", 12);
    EXPECT_EQ(OneSize(sizes, 12, smallestPx), "") << "the story viewer at " << Size();
}

/// The width of the node at `path` in `dump` (output pixels).
float WidthOf(const nlohmann::json& dump, const std::string& path) {
    const auto* node = DriverSession::FindNode(dump, path);
    EXPECT_NE(node, nullptr) << path;
    return node ? (*node)["rect"][2].get<float>() : 0.f;
}

TEST(TermsLinkTest, TheUnderlineFollowsTheTextsWidthInEachLanguage) {
    TempDir data;
    SeedPrefs(data.Path(), ReturningPlayer(3));
    DriverSession game(data.Path(), {"--scene", "02.Main"});
    game.Expect("waitfor 02.Main");
    game.Expect("tap Canvas/Header/Options");
    game.Expect("wait 0.7");
    const std::string terms = "Canvas/Option/Panel/Terms";
    auto english = game.Dump();
    game.Expect("tap Canvas/Option/Panel/Body/Main/Language");
    game.Expect("wait 0.6");
    game.Expect("tap Canvas/Option/Panel/Body/Lang/Lang2"); // Russian: a longer link text
    game.Expect("back");
    game.Expect("wait 0.2");
    game.Expect("tap Canvas/Header/Options");
    game.Expect("wait 0.7");
    auto russian = game.Dump();
    float box = WidthOf(english, terms + "/Label");
    float shortLine = WidthOf(english, terms + "/Line"), longLine = WidthOf(russian, terms + "/Line");
    EXPECT_GT(shortLine, 0.2f * box);
    EXPECT_LT(shortLine, longLine - 10) << "the Russian link text is longer than the English one";
    EXPECT_LE(longLine, box + 0.5f);
}

// en, ko, ru, de, fr, es, ja
INSTANTIATE_TEST_SUITE_P(SevenLanguages, TextSizeTest,
                         testing::Combine(testing::Values(10, 23, 30, 15, 14, 34, 22),
                                          testing::Values(std::pair{540, 960}, std::pair{1280, 720},
                                                          std::pair{1920, 1080})));

} // namespace
} // namespace screens::test
