// docs/art.md lists every art file, every file it lists exists, and the tinted/full-colour split holds.
#include "AssetList.h"
#include "SvgRaster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

// The tests compare the names in the art document with the files on disk in both directions, draw
// the pictures to measure how white they are, and check the document's page table and wording.
// Documented names are relative to the repository root, which lies two levels above the art
// folder, so paths are joined to or made relative to this root. The game itself is not started.
const std::filesystem::path kRepoRoot = std::filesystem::path(SUDOKU_ART_DIR).parent_path().parent_path();

TEST(ArtDocs, EveryDocumentedNameExists) {
    const auto names = art::ReadDocumentedAssets(SUDOKU_ART_DOC);
    ASSERT_FALSE(names.empty()) << "docs/art.md names no assets";
    for (const auto& name : names)
        EXPECT_TRUE(std::filesystem::exists(kRepoRoot / name)) << name;
}

TEST(ArtDocs, EveryArtFileIsDocumented) {
    const auto names = art::ReadDocumentedAssets(SUDOKU_ART_DOC);
    for (const auto& file : art::FindSvgFiles(SUDOKU_ART_DIR)) {
        // generic_string uses forward slashes on every platform, so the name can match the
        // spelling in the document.
        const std::string name = std::filesystem::relative(file, kRepoRoot).generic_string();
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name << " is missing from docs/art.md";
    }
}

// Share of a picture's clearly opaque pixels that are white or nearly so.
double WhiteShare(const std::filesystem::path& file) {
    art::SurfacePtr picture = art::RasteriseSvgFile(file, 64);
    // -1 stands for a picture that could not be drawn and, below, for one without opaque pixels.
    // Real shares lie between 0 and 1.
    if (!picture) return -1;
    long opaque = 0;
    long white = 0;
    for (int y = 0; y < picture->h; ++y) {
        // Rows are stepped by pitch, since a surface may pad them beyond width times 4 bytes.
        const Uint8* row = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch;
        for (int x = 0; x < picture->w; ++x) {
            const Uint8* p = row + x * 4;
            // Pixels less than about half opaque are left out, so soft edges do not distort the
            // share.
            if (p[3] < 128) continue;
            ++opaque;
            if (p[0] >= 235 && p[1] >= 235 && p[2] >= 235) ++white;
        }
    }
    // With 300 white pixels among 400 opaque ones the share is 0.75, which just passes as a tinted
    // icon. The cast comes before the division, which would otherwise drop the fraction.
    return opaque == 0 ? -1 : static_cast<double>(white) / opaque;
}

TEST(ArtDocs, TintedIconsAreDrawnInWhite) {
    const auto names = art::ReadDocumentedAssets(SUDOKU_ART_DOC, "### Tinted icons (white)");
    ASSERT_FALSE(names.empty()) << "no tinted icons listed";
    for (const auto& name : names)
        EXPECT_GE(WhiteShare(kRepoRoot / name), 0.75) << name << " is not white enough to tint";
}

TEST(ArtDocs, FullColourArtIsNotPlainWhite) {
    const auto names = art::ReadDocumentedAssets(SUDOKU_ART_DOC, "### Full-colour interface art");
    ASSERT_FALSE(names.empty()) << "no full-colour art listed";
    for (const auto& name : names) {
        const double share = WhiteShare(kRepoRoot / name);
        // Checked separately because -1 would pass the upper limit below.
        EXPECT_GE(share, 0) << name << " draws nothing";
        EXPECT_LT(share, 0.5) << name << " looks like a white icon meant for tinting";
    }
}

// The page numbers in the first column of the table under "## Pages and pictures", in order.
std::vector<int> PageRows(const std::filesystem::path& doc) {
    std::ifstream in(doc);
    std::vector<int> pages;
    bool inSection = false;
    for (std::string line; std::getline(in, line);) {
        // A "### " heading does not start with "## ", so it leaves the section open; the next "##
        // " heading closes it.
        if (line.rfind("## ", 0) == 0) inSection = line == "## Pages and pictures";
        if (!inSection || line.rfind("| ", 0) != 0) continue;
        std::istringstream cell(line.substr(2));
        int page = -1;
        // "| 3 | ..." gives 3. A header row holds no number at its start, so the read fails and
        // the row is skipped.
        if (cell >> page) pages.push_back(page);
    }
    return pages;
}

TEST(ArtDocs, PagesTableHasOneRowForEachStoryPage) {
    const std::vector<int> pages = PageRows(SUDOKU_ART_DOC);
    // The comparison is exact: a missing, repeated or misplaced row fails, as does one above 11.
    std::vector<int> expected(12);
    for (int i = 0; i < 12; ++i)
        expected[i] = i;
    EXPECT_EQ(pages, expected) << "docs/art.md: \"Pages and pictures\" needs rows 0 to 11, one each";
}

TEST(ArtDocs, TheCompanionIsAFireflyEverywhere) {
    // Pim is a firefly in the story; an old draft of the art had a bird.
    std::ifstream in(SUDOKU_ART_DOC);
    std::stringstream text;
    text << in.rdbuf();
    std::string lower = text.str();
    // The parameter is unsigned char because tolower is undefined for negative values, which bytes
    // of non-ASCII text can have as plain char.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    EXPECT_EQ(lower.find("bluebird"), std::string::npos);
    // This also fails for an empty or unreadable document, which the check above would let
    // through.
    EXPECT_NE(lower.find("firefly"), std::string::npos);
}

} // namespace
