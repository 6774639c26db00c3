// The picture cache: bounded by bytes, least recently used dropped first, pictures still drawn found again.
#include "platform/PictureCache.h"

#include <gtest/gtest.h>

namespace {

class Picture final : public engine::Texture {
public:
    int Width() const override { return 1; }
    int Height() const override { return 1; }
};

platform::PictureCache::Key KeyOf(const char* name) { return {name, 100, 100}; }

TEST(PictureCache, DropsTheLeastRecentlyUsedWhenOverItsBudget) {
    platform::PictureCache cache(300);
    cache.Insert(KeyOf("a"), std::make_shared<Picture>(), 100);
    cache.Insert(KeyOf("b"), std::make_shared<Picture>(), 100);
    cache.Insert(KeyOf("c"), std::make_shared<Picture>(), 100);
    EXPECT_NE(cache.Find(KeyOf("a")), nullptr); // "a" is now the most recent; "b" the least
    cache.Insert(KeyOf("d"), std::make_shared<Picture>(), 100);
    EXPECT_EQ(cache.Find(KeyOf("b")), nullptr);
    EXPECT_NE(cache.Find(KeyOf("a")), nullptr);
    EXPECT_NE(cache.Find(KeyOf("c")), nullptr);
    EXPECT_NE(cache.Find(KeyOf("d")), nullptr);
    EXPECT_EQ(cache.HeldBytes(), 300u);
}

TEST(PictureCache, APictureStillDrawnIsFoundAfterItWasDropped) {
    platform::PictureCache cache(100);
    auto drawn = std::make_shared<Picture>();
    cache.Insert(KeyOf("drawn"), drawn, 100);
    cache.Insert(KeyOf("other"), std::make_shared<Picture>(), 100); // pushes "drawn" out of the budget
    EXPECT_EQ(cache.Find(KeyOf("drawn")), drawn);                   // not rasterised twice
    drawn.reset();
    cache.Insert(KeyOf("third"), std::make_shared<Picture>(), 100);
    EXPECT_EQ(cache.Find(KeyOf("drawn")), nullptr); // dropped and no longer drawn: gone
}

TEST(PictureCache, TheSameNameAtAnotherSizeIsAnotherPicture) {
    platform::PictureCache cache(1000);
    cache.Insert({"a", 100, 100}, std::make_shared<Picture>(), 100);
    EXPECT_EQ(cache.Find({"a", 200, 200}), nullptr);
}

} // namespace
