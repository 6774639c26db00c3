// The art helpers themselves: finding files, reading documented names and viewBoxes, counting pixels.
#include "AssetList.h"
#include "SvgRaster.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

class TempDir : public testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("art_list_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "sub");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    void Write(const std::filesystem::path& name, const std::string& text) { std::ofstream(dir / name) << text; }
    std::filesystem::path dir;
};

TEST_F(TempDir, FindsSvgFilesRecursivelyAndSorted) {
    Write("b.svg", "");
    Write("a.svg", "");
    Write("sub/c.svg", "");
    Write("notes.txt", "");
    Write("sub/d.svgz", "");
    const auto files = art::FindSvgFiles(dir);
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(files[0].filename(), "a.svg");
    EXPECT_EQ(files[1].filename(), "b.svg");
    EXPECT_EQ(files[2], dir / "sub" / "c.svg");
    EXPECT_TRUE(art::FindSvgFiles(dir / "missing").empty());
}

TEST_F(TempDir, ReadsBackQuotedArtNamesOnce) {
    Write("doc.md", "| `assets/art/ui/a.svg` | x |\n`assets/art/illust/b.svg` and `assets/art/ui/a.svg` again\n"
                    "`assets/other/c.svg` `assets/art/ui/d.png` assets/art/ui/e.svg\n");
    const auto names = art::ReadDocumentedAssets(dir / "doc.md");
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], "assets/art/ui/a.svg");
    EXPECT_EQ(names[1], "assets/art/illust/b.svg");
}

struct SectionCase {
    const char* heading;
    std::vector<std::string> names;
};

TEST_F(TempDir, ReadsArtNamesUnderOneHeading) {
    Write("doc.md", "# Art\n`assets/art/top.svg`\n## A\n`assets/art/a.svg`\n### A one\n`assets/art/b.svg`\n"
                    "## B\n`assets/art/c.svg`\n#### not a heading without a space\n#B\n`assets/art/d.svg`\n");
    const SectionCase cases[] = {
        {"## A", {"assets/art/a.svg", "assets/art/b.svg"}},
        {"### A one", {"assets/art/b.svg"}},
        {"## B", {"assets/art/c.svg", "assets/art/d.svg"}},
        {"## Missing", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(art::ReadDocumentedAssets(dir / "doc.md", c.heading), c.names) << c.heading;
}

struct ViewBoxCase {
    const char* svg;
    double width;
    double height;
};

TEST_F(TempDir, ReadsViewBoxSizes) {
    const ViewBoxCase cases[] = {
        {R"(<svg viewBox="0 0 128 128">)", 128, 128},
        {R"(<svg viewBox="0,0,1080,1440">)", 1080, 1440},
        {R"(<svg width="10" viewBox=" -5 -5 20.5 10 ">)", 20.5, 10},
        {R"(<svg width="10" height="10">)", 0, 0},
    };
    for (const auto& c : cases) {
        Write("v.svg", c.svg);
        const art::ViewBoxSize box = art::ReadViewBox(dir / "v.svg");
        EXPECT_DOUBLE_EQ(box.width, c.width) << c.svg;
        EXPECT_DOUBLE_EQ(box.height, c.height) << c.svg;
    }
}

TEST_F(TempDir, CountsOpaquePixelsAndColoursOfARasterisedFile) {
    Write("half.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)"
                      R"(<rect x="0" y="0" width="50" height="100" fill="#ff0000"/>)"
                      R"(<rect x="50" y="0" width="50" height="50" fill="#0000ff"/></svg>)");
    art::SurfacePtr picture = art::RasteriseSvgFile(dir / "half.svg", 40);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->w, 40);
    EXPECT_EQ(picture->h, 40);
    EXPECT_EQ(art::CountOpaquePixels(*picture, 128), 40 * 40 * 3 / 4);
    EXPECT_EQ(art::CountDistinctColours(*picture), 2);
}

TEST_F(TempDir, RasterisingAMissingFileGivesNothing) { EXPECT_FALSE(art::RasteriseSvgFile(dir / "missing.svg", 40)); }

} // namespace
