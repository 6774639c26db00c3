// The screens' pure rules as tables: stage faces, pages, arrows, illustrations, languages, page addresses, numbers.
#include "game/screens/main/DataEditor.h"
#include "game/screens/main/PageArrows.h"
#include "game/screens/main/StageFaces.h"
#include "game/screens/options/MainOption.h"
#include "game/screens/terms/DocumentViewer.h"
#include "game/text/StoryChapters.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace screens {
namespace {

// One row of the FaceFor table: the four arguments in call order, then the face they must give.
// Stage indices count from zero while clearStage is a count, so the index equal to clearStage is
// the next stage to play.
struct FaceCase {
    int index, clearStage;
    bool hasBoard, unlocksIllust;
    StageFace face;
};

TEST(StageFaceTest, FollowsProgressBoardsAndIllustrations) {
    // The rows fix which condition wins. A board in progress beats the cleared look (index 3 with
    // 17 cleared is Saved) and the next look (17 of 17), but not the lock: index 18 with a board
    // stays Locked. An illustration matters only past the next stage, so 17 of 17 with one is
    // still Next, while 19 is IllustLock.
    const FaceCase cases[] = {
        {0, 0, false, false, StageFace::Next},       {0, 0, true, false, StageFace::Saved},
        {1, 0, false, true, StageFace::IllustLock},  {2, 0, false, false, StageFace::Locked},
        {16, 17, false, false, StageFace::Cleared},  {3, 17, true, false, StageFace::Saved},
        {17, 17, false, true, StageFace::Next},      {17, 17, true, false, StageFace::Saved},
        {18, 17, true, false, StageFace::Locked},    {19, 17, false, true, StageFace::IllustLock},
        {299, 300, false, true, StageFace::Cleared}, {299, 299, false, false, StageFace::Next},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FaceFor(c.index, c.clearStage, c.hasBoard, c.unlocksIllust), c.face)
            << "stage " << c.index << " with " << c.clearStage << " cleared";
}

TEST(StageFaceTest, PicturesAndNumbers) {
    // Cleared pictures repeat every fifteen stages, numbered by the index within its page: 22 is
    // 15 + 7 and gives 07, 299 is 19 * 15 + 14 and gives 14.
    const std::pair<int, const char*> cleared[] = {{0, "art/ui/stage-clear-00"},
                                                   {14, "art/ui/stage-clear-14"},
                                                   {15, "art/ui/stage-clear-00"},
                                                   {22, "art/ui/stage-clear-07"},
                                                   {299, "art/ui/stage-clear-14"}};
    for (auto& [index, sprite] : cleared)
        EXPECT_EQ(FaceSprite(StageFace::Cleared, index), sprite) << index;
    // The other four faces have one picture each, whose name carries no index.
    EXPECT_EQ(FaceSprite(StageFace::Next, 4), "art/ui/stage-next");
    EXPECT_EQ(FaceSprite(StageFace::Saved, 4), "art/ui/stage-saved");
    EXPECT_EQ(FaceSprite(StageFace::IllustLock, 4), "art/ui/stage-illust");
    EXPECT_EQ(FaceSprite(StageFace::Locked, 4), "art/ui/stage-locked");
    EXPECT_TRUE(ShowsNumber(StageFace::Cleared));
    // A number is drawn on cleared stages alone, which is why the driver tests can read a stage's
    // state from whether its Number node is active.
    for (auto face : {StageFace::Next, StageFace::Saved, StageFace::IllustLock, StageFace::Locked})
        EXPECT_FALSE(ShowsNumber(face));
}

TEST(StageFaceTest, BoardKeysPagesAndLevels) {
    // The key joins the zero-based stage index and the level index. Saved boards are stored under
    // it, so a changed format would orphan existing records; the driver tests seed such keys
    // directly.
    EXPECT_EQ(BoardKey(3, 1), "N3_1");
    EXPECT_EQ(BoardKey(299, 2), "N299_2");
    // Fifteen stages make a page. With all 300 cleared the next index would be 300, and 300 / 15
    // is page 20, which does not exist, so the result is held at 19; negative input is held at 0.
    const std::pair<int, int> pages[] = {{0, 0}, {14, 0}, {15, 1}, {17, 1}, {299, 19}, {300, 19}, {-3, 0}};
    for (auto& [stage, page] : pages)
        EXPECT_EQ(PageOfStage(stage), page) << stage;
    // A stored level outside 0 to 2 is pulled to the nearer end, so 7 reads as 2 and -1 as 0.
    const std::pair<int, int> levels[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {7, 2}, {-1, 0}};
    for (auto& [stored, index] : levels)
        EXPECT_EQ(LevelIndex(stored), index) << stored;
}

TEST(StageFaceTest, AnArrowAcrossThePageEdgeKeepsTheRow) {
    // A page holds three rows of five. Stepping forward lands on the start of the same row on the
    // next page, stepping back on the end of that row on the previous one: index 9 is in row 1 of
    // page 0, so +1 gives 15 + 5 = 20, and 285 is in row 0 of page 19, so -1 gives 270 + 4 = 274.
    struct Case {
        int index, step, target;
    };
    // A target of -1 means there is nowhere to go: no neighbouring page, an index outside 0 to
    // 299, or a step of 0.
    const Case cases[] = {{4, 1, 15},     // the first row's right end to the first row's start on page 1
                          {14, 1, 25},    // the last row
                          {9, 1, 20},     // the middle row
                          {15, -1, 4},    // page 1's first stage back to page 0's first row's end
                          {25, -1, 14},   // the last row back
                          {3, 1, 15},     // from inside a row the same row's edge
                          {0, -1, -1},    // no page before the first
                          {299, 1, -1},   // none after the last
                          {285, -1, 274}, // the last page back
                          {-1, 1, -1},    // no such stage
                          {300, -1, -1},  {7, 0, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(StageAcrossPage(c.index, c.step), c.target) << c.index << " " << c.step;
}

// The first flag of arrows belongs to the way back and the second to the way forward; true means
// that arrow is lit.
struct ArrowCase {
    int page, count;
    ArrowStates arrows;
};

TEST(PageArrowsTest, DimAtTheEnds) {
    // Pages beyond either end behave like the end itself: page 20 of 20 matches page 19, and -1
    // matches 0. With one page or none, both arrows are dim.
    const ArrowCase cases[] = {
        {0, 20, {false, true}},  {1, 20, {true, true}},   {10, 20, {true, true}},  {18, 20, {true, true}},
        {19, 20, {true, false}}, {20, 20, {true, false}}, {-1, 20, {false, true}}, {0, 12, {false, true}},
        {11, 12, {true, false}}, {0, 1, {false, false}},  {0, 0, {false, false}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PageArrows(c.page, c.count), c.arrows) << "page " << c.page << " of " << c.count;
}

struct IllustCase {
    int clearStage, expected;
};

TEST(IllustIndexTest, ShortListFromTheRules) {
    // Each entry is the number of cleared stages that opens the chapter at that position. The
    // answer is the position of the last entry not above clearStage: 9 still gives 1, because the
    // next entry asks for 10.
    constexpr std::array<int, 3> list{0, 2, 10};
    const IllustCase cases[] = {{0, 0}, {1, 0}, {2, 1}, {9, 1}, {10, 2}, {50, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(game::LastUnlockedChapter(list, c.clearStage), c.expected) << c.clearStage;
}

TEST(IllustIndexTest, TheGamesList) {
    // This overload uses the game's own thresholds. Most rows sit on either side of one, such as
    // 24 and 25 or 89 and 90, so a shifted threshold shows up. The last chapter, 11, needs all 300
    // stages.
    const IllustCase cases[] = {{0, 0},   {1, 0},   {2, 1},    {9, 1},    {10, 2},  {19, 2},  {20, 3},
                                {24, 3},  {25, 4},  {40, 5},   {89, 5},   {90, 6},  {100, 7}, {150, 8},
                                {199, 8}, {200, 9}, {250, 10}, {299, 10}, {300, 11}};
    for (const auto& c : cases)
        EXPECT_EQ(game::LastUnlockedChapter(c.clearStage), c.expected) << c.clearStage;
}

TEST(LanguageChoiceTest, SevenCodesAndEnglishForTheRest) {
    // Each choice pairs the position in the language list with the code to use. An unsupported
    // code such as 6, 0 or -1 yields position 0 and code 10, so the unknown code itself is not
    // passed on.
    const std::pair<int, LanguageChoice> cases[] = {
        {10, {0, 10}}, {23, {1, 23}}, {30, {2, 30}}, {15, {3, 15}}, {14, {4, 14}},
        {34, {5, 34}}, {22, {6, 22}}, {6, {0, 10}},  {0, {0, 10}},  {-1, {0, 10}},
    };
    for (auto& [code, choice] : cases)
        EXPECT_EQ(ChooseLanguage(code), choice) << code;
    // The reverse lookup, from position to code, must keep the same order as the choices above;
    // the driver test that taps Lang1 expects code 23.
    const int codes[] = {10, 23, 30, 15, 14, 34, 22};
    for (int position = 0; position < 7; ++position)
        EXPECT_EQ(LanguageCodeAt(position), codes[position]);
}

TEST(LegalDocumentTest, EachLanguageHasItsOwnTextsWithTheFacts) {
    // Codes 6 and 0 are not supported and must fall back to the English files.
    const std::pair<int, const char*> cases[] = {{10, "en"}, {23, "kr"}, {30, "ru"}, {15, "de"}, {14, "fr"},
                                                 {34, "es"}, {22, "jp"}, {6, "en"},  {0, "en"}};
    for (auto& [language, column] : cases) {
        const std::string terms = LegalDocumentAsset(LegalDocument::Terms, language);
        const std::string privacy = LegalDocumentAsset(LegalDocument::Privacy, language);
        EXPECT_EQ(terms, std::string("text/legal/terms-") + column + ".txt") << language;
        EXPECT_EQ(privacy, std::string("text/legal/privacy-") + column + ".txt") << language;
        // Shipped with the game, and every translation names what is stored where and how to ask about it.
        auto read = [](const std::string& asset) {
            // A file that cannot be opened reads as an empty string, so a missing translation
            // fails the size check below rather than crashing.
            std::ifstream in(std::filesystem::path(SCREENS_ASSET_DIR) / asset, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), {});
        };
        const std::string termsText = read(terms), privacyText = read(privacy);
        EXPECT_GT(termsText.size(), 1000u) << terms;
        // These strings are searched for as exact bytes in every language, so a translator must
        // leave paths, file names, numbers and the link untouched.
        for (const char* fact : {"$XDG_DATA_HOME/sudoku-story", "ads/consent.txt", "log.txt", "30",
                                 "https://github.com/sudokustory/sudoku-story/issues"})
            EXPECT_NE(privacyText.find(fact), std::string::npos) << privacy << " lacks " << fact;
        EXPECT_NE(termsText.find("GNU"), std::string::npos) << terms;
        EXPECT_NE(termsText.find("4.0"), std::string::npos) << terms;
    }
}

TEST(LegalDocumentTest, ThePrivacyTextSaysProgressIsSentWhenItChangesWhileSignedIn) {
    // The phrases are matched byte for byte, so rewording a privacy text means updating its row
    // here as well, and a line break inside a phrase would also make the search fail.
    struct Case {
        const char* column;
        const char* says;   ///< sent when the progress changes while signed in
        const char* denied; ///< the earlier claim that it is sent at sign-in
    };
    const Case cases[] = {
        {"en", "whenever your progress changes while you are signed in", "It is sent when you sign in"},
        {"kr", "로그인한 상태에서 진행 상황이 바뀔 때마다", "로그인할 때, 스테이지를 클리어할 때"},
        {"ru", "каждый раз, когда прогресс меняется, пока вы вошли в систему", "Она отправляется при входе"},
        {"de", "sobald sich dein Fortschritt ändert, während du angemeldet bist", "gesendet, wenn du dich anmeldest"},
        {"fr", "chaque fois que votre progression change pendant que vous êtes connecté",
         "envoyée quand vous vous connectez"},
        {"es", "cada vez que tu progreso cambia mientras tienes la sesión iniciada", "Se envía al iniciar sesión"},
        {"jp", "サインインしている間に進み具合が変わるたびに", "サインインしたとき、ステージをクリアしたとき"},
    };
    for (const Case& c : cases) {
        std::ifstream in(std::filesystem::path(SCREENS_ASSET_DIR) / "text" / "legal" /
                             (std::string("privacy-") + c.column + ".txt"),
                         std::ios::binary);
        const std::string text(std::istreambuf_iterator<char>(in), {});
        // An empty text would pass the check for the denied phrase without proving anything, so
        // the test stops here if the file is missing.
        ASSERT_FALSE(text.empty()) << c.column;
        EXPECT_NE(text.find(c.says), std::string::npos) << c.column;
        EXPECT_EQ(text.find(c.denied), std::string::npos) << c.column;
    }
}

TEST(DeveloperPanelTest, OnlyDecimalIntegersCount) {
    // The whole string must be an optional minus followed by digits that fit an int. Leading zeros
    // are accepted, but a space, trailing letters or an overflow such as 99999999999 gives no
    // value, which stays distinct from a valid 0.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"0", 0},
        {"17", 17},
        {"300", 300},
        {"-5", -5},
        {"007", 7},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"1-2", std::nullopt},
        {"12a", std::nullopt},
        {" 3", std::nullopt},
        {"99999999999", std::nullopt},
    };
    for (auto& [text, value] : cases)
        EXPECT_EQ(ParseDecimal(text), value) << '"' << text << '"';
}

} // namespace
} // namespace screens
