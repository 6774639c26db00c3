// Tests of the stage clock: counting frame time, each reason to pause on its own, the stored time, the text.
#include <gtest/gtest.h>

#include <vector>

#include "game/board/StageClock.h"

namespace board {

TEST(BoardStageClock, CountsFramesWithoutLosingFractions) {
    StageClock clock;
    for (int i = 0; i < 60 * 90; ++i) // 90 s of 1/60 s frames
        clock.Advance(1.0f / 60.0f);
    EXPECT_NEAR(static_cast<double>(clock.Milliseconds()), 90000.0, 2.0);
    EXPECT_EQ(clock.WholeSeconds(), clock.Milliseconds() / 1000);
    clock.Advance(-1.f); // a clock going back never takes time away
    clock.Advance(0.f);
    EXPECT_NEAR(static_cast<double>(clock.Milliseconds()), 90000.0, 2.0);
}

TEST(BoardStageClock, EachReasonPausesOnItsOwn) {
    struct Step {
        ClockPause reason;
        bool paused;
        bool counts; // does a frame after this step count?
    };
    const std::vector<Step> steps = {
        {ClockPause::Unfocused, true, false},  {ClockPause::Covered, true, false},
        {ClockPause::Unfocused, false, false}, // still covered
        {ClockPause::Covered, false, true},    {ClockPause::Covered, true, false},
        {ClockPause::Covered, false, true},    {ClockPause::Solved, true, false},
        {ClockPause::Solved, false, false}, // the solve is final
        {ClockPause::Unfocused, false, false},
    };
    StageClock clock;
    std::int64_t expected = 0;
    for (std::size_t k = 0; k < steps.size(); ++k) {
        SCOPED_TRACE(k);
        clock.SetPaused(steps[k].reason, steps[k].paused);
        clock.Advance(0.5f);
        if (steps[k].counts) expected += 500;
        EXPECT_EQ(clock.Milliseconds(), expected);
        EXPECT_EQ(clock.IsPaused(), !steps[k].counts);
    }
}

TEST(BoardStageClock, RestoresAStoredTimeAndGoesOnFromIt) {
    StageClock clock;
    clock.Restore(61500);
    EXPECT_EQ(clock.WholeSeconds(), 61);
    clock.Advance(0.5f);
    EXPECT_EQ(clock.Milliseconds(), 62000);
    clock.Restore(-5); // a damaged record starts from zero
    EXPECT_EQ(clock.Milliseconds(), 0);
}

TEST(BoardStageClock, FormatsMinutesUnderAnHourAndHoursPastIt) {
    struct Case {
        std::int64_t seconds;
        const char* text;
    };
    const Case cases[] = {
        {0, "0:00"},       {9, "0:09"},         {59, "0:59"},    {60, "1:00"},
        {599, "9:59"},     {600, "10:00"},      {3599, "59:59"}, {3600, "1:00:00"},
        {3661, "1:01:01"}, {36000, "10:00:00"}, {-3, "0:00"},    {400000000, "99999:59:59"},
    };
    for (const Case& c : cases) {
        StageClock::TextBuffer buffer{};
        EXPECT_EQ(StageClock::Format(c.seconds, buffer), c.text) << c.seconds;
    }
}

} // namespace board
