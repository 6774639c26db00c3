// docs/art.md lists every art file, and every file it lists exists.
#include "AssetList.h"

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

} // namespace
