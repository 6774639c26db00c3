// docs/art.md lists every art file, every file it lists exists, and the tinted/full-colour split holds.
#include "AssetList.h"
#include "SvgRaster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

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
        const std::string name = std::filesystem::relative(file, kRepoRoot).generic_string();
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name << " is missing from docs/art.md";
    }
}

// Share of a picture's clearly opaque pixels that are white or nearly so.
double WhiteShare(const std::filesystem::path& file) {
    art::SurfacePtr picture = art::RasteriseSvgFile(file, 64);
    if (!picture) return -1;
    long opaque = 0;
    long white = 0;
    for (int y = 0; y < picture->h; ++y) {
        const Uint8* row = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch;
        for (int x = 0; x < picture->w; ++x) {
            const Uint8* p = row + x * 4;
            if (p[3] < 128) continue;
            ++opaque;
            if (p[0] >= 235 && p[1] >= 235 && p[2] >= 235) ++white;
        }
    }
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
        EXPECT_GE(share, 0) << name << " draws nothing";
        EXPECT_LT(share, 0.5) << name << " looks like a white icon meant for tinting";
    }
}

} // namespace
