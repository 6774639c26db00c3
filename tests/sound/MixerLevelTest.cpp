// The level rule of the sound switches and the reading of the stored switches, as tables.
#include "game/sound/MixerLevel.h"
#include "engine/core/PrefStore.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace {

// Checks two small rules with tables: how a base level in decibels and a 0-or-1 switch combine
// into a mixer level, and how a switch is read from and written to the preference store. PrintTo
// gives a failing row a readable form. The store tests first put a fresh in-memory store in the
// global slot and clear that slot afterwards, so no value passes from one test to the next.
struct LevelCase {
    float base;
    int switchValue;
    float expected;
};

void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.base << " dB, switch " << c.switchValue; }

class MixerLevelRule : public ::testing::TestWithParam<LevelCase> {};

TEST_P(MixerLevelRule, IsBasePlusEightyTimesSwitchMinusEighty) {
    const LevelCase& c = GetParam();
    // Worked through for a base of -4: switch 1 gives -4 + 80 - 80 = -4, and switch 0 gives -4 + 0
    // - 80 = -84.
    EXPECT_FLOAT_EQ(sound::MixerLevel(c.base, c.switchValue), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Levels, MixerLevelRule,
                         ::testing::Values(LevelCase{0, 1, 0}, LevelCase{0, 0, -80}, LevelCase{-4, 1, -4},
                                           LevelCase{-4, 0, -84}, LevelCase{-10.5f, 1, -10.5f},
                                           LevelCase{-10.5f, 0, -90.5f}, LevelCase{6, 1, 6}, LevelCase{6, 0, -74}));

struct StoredCase {
    const char* name;
    std::optional<int> stored; ///< nothing: the key is missing
    int expected;
};

void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.name; }

class StoredSwitchRule : public ::testing::TestWithParam<StoredCase> {
protected:
    void SetUp() override { engine::PrefStore::SetInstance(engine::MakeMemoryPrefStore()); }
    void TearDown() override { engine::PrefStore::SetInstance(nullptr); }
};

TEST_P(StoredSwitchRule, AMissingKeyReadsAsOn) {
    const StoredCase& c = GetParam();
    for (const char* key : {"BGM", "SFX"}) {
        SCOPED_TRACE(key);
        // Both keys go through the same store, so it is emptied before each one. In the Missing
        // row nothing is written afterwards, and the read has to fall back to 1.
        engine::PrefStore::Instance().DeleteAll();
        if (c.stored) engine::PrefStore::Instance().SetInt(key, *c.stored);
        EXPECT_EQ(sound::StoredSwitch(key), c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, StoredSwitchRule,
                         ::testing::Values(StoredCase{"Missing", std::nullopt, 1}, StoredCase{"On", 1, 1},
                                           StoredCase{"Off", 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StoreSwitch, WritesOneOrZero) {
    engine::PrefStore::SetInstance(engine::MakeMemoryPrefStore());
    sound::StoreSwitch("BGM", false);
    sound::StoreSwitch("SFX", true);
    // The fallback of -1 is neither on nor off, so a key that was not written can't pass for a
    // stored 0.
    EXPECT_EQ(engine::PrefStore::Instance().GetInt("BGM", -1), 0);
    EXPECT_EQ(engine::PrefStore::Instance().GetInt("SFX", -1), 1);
    engine::PrefStore::SetInstance(nullptr);
}

} // namespace
