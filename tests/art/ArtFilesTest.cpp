// Every SVG under assets/art rasterises at two sizes to a visible picture and uses only elements the game can draw.
#include "AssetList.h"
#include "SvgRaster.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::filesystem::path> ArtFiles() { return art::FindSvgFiles(SUDOKU_ART_DIR); }

std::string TestName(const testing::TestParamInfo<std::filesystem::path>& info) {
    std::string name = std::filesystem::relative(info.param, SUDOKU_ART_DIR).replace_extension().string();
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ArtFile : public testing::TestWithParam<std::filesystem::path> {};

TEST(ArtFiles, FolderHoldsInterfaceArtTwelveIllustrationsAndSixTutorialPages) {
    EXPECT_FALSE(art::FindSvgFiles(std::filesystem::path(SUDOKU_ART_DIR) / "ui").empty());
    for (int i = 0; i < 12; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "illust%02d.svg", i);
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(SUDOKU_ART_DIR) / "illust" / name)) << name;
    }
    for (int i = 0; i < 6; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "tuto%02d.svg", i);
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(SUDOKU_ART_DIR) / "tutorial" / name)) << name;
    }
}

TEST_P(ArtFile, RasterisesAtTwoSizesToAVisiblePicture) {
    const art::ViewBoxSize box = art::ReadViewBox(GetParam());
    ASSERT_GT(box.width, 0) << "no viewBox";
    ASSERT_GT(box.height, 0) << "no viewBox";
    for (const int width : {48, 540}) {
        art::SurfacePtr picture = art::RasteriseSvgFile(GetParam(), width);
        ASSERT_TRUE(picture) << "width " << width;
        EXPECT_EQ(picture->w, width);
        const int expectedHeight = static_cast<int>(width * box.height / box.width + 0.5);
        EXPECT_NEAR(picture->h, expectedHeight, 1) << "width " << width;
        const long visible = art::CountOpaquePixels(*picture, 16);
        const long area = static_cast<long>(picture->w) * picture->h;
        EXPECT_GT(visible, area / 50) << "almost nothing drawn at width " << width;
    }
}

TEST_P(ArtFile, UsesOnlyElementsTheRasteriserDraws) {
    const std::string text = ReadText(GetParam());
    for (const char* unsupported :
         {"<use", "<text", "<filter", "<mask", "<clipPath", "<image", "<pattern", "<symbol"}) {
        EXPECT_EQ(text.find(unsupported), std::string::npos) << unsupported;
    }
}

TEST_P(ArtFile, GradientVectorsUsePercentages) {
    // The rasteriser misreads bounding-box gradient coordinates written as plain fractions ("1"), painting the
    // whole shape in one stop colour; percentages ("100%") work.
    const std::string text = ReadText(GetParam());
    for (const char* attr : {" x1=\"", " y1=\"", " x2=\"", " y2=\"", " cx=\"", " cy=\"", " r=\"", " fx=\"", " fy=\""}) {
        for (size_t at = text.find("Gradient "); at != std::string::npos; at = text.find("Gradient ", at + 1)) {
            const size_t end = text.find('>', at);
            const std::string tag = text.substr(at, end - at);
            if (tag.find("userSpaceOnUse") != std::string::npos) continue;
            const size_t pos = tag.find(attr);
            if (pos == std::string::npos) continue;
            const size_t start = pos + std::string(attr).size();
            const std::string value = tag.substr(start, tag.find('"', start) - start);
            EXPECT_EQ(value.back(), '%') << attr << value << " in " << tag;
        }
    }
}

TEST_P(ArtFile, StartsWithADescribingComment) {
    const std::string text = ReadText(GetParam());
    EXPECT_EQ(text.rfind("<!-- ", 0), 0u);
}

// The story pictures fill their frame edge to edge: a pixel drawn see-through lets the frame behind show as a
// dark sliver in the game.
class Illustration : public testing::TestWithParam<std::filesystem::path> {};

std::vector<std::filesystem::path> Illustrations() {
    std::vector<std::filesystem::path> files;
    for (const auto& file : art::FindSvgFiles(std::filesystem::path(SUDOKU_ART_DIR) / "illust")) {
        if (file.filename().string().rfind("illust", 0) == 0) files.push_back(file);
    }
    return files;
}

TEST(Illustrations, AllTwelvePagesAreChecked) { EXPECT_EQ(Illustrations().size(), 12u); }

TEST_P(Illustration, CoversItsWholeFrameAt1080PixelsWide) {
    art::SurfacePtr picture = art::RasteriseSvgFile(GetParam(), 1080);
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->format->format, SDL_PIXELFORMAT_RGBA32);
    long seeThrough = 0;
    int firstX = -1;
    int firstY = -1;
    for (int y = 0; y < picture->h; ++y) {
        const auto* row = static_cast<const Uint8*>(picture->pixels) + static_cast<long>(y) * picture->pitch;
        for (int x = 0; x < picture->w; ++x) {
            if (row[x * 4 + 3] >= 250) continue;
            if (seeThrough++ == 0) {
                firstX = x;
                firstY = y;
            }
        }
    }
    EXPECT_EQ(seeThrough, 0) << "pixels with alpha below 250, the first at " << firstX << "," << firstY;
}

INSTANTIATE_TEST_SUITE_P(StoryPages, Illustration, testing::ValuesIn(Illustrations()), TestName);

INSTANTIATE_TEST_SUITE_P(AllArt, ArtFile, testing::ValuesIn(ArtFiles()), TestName);

} // namespace
