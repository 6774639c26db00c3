// Identifiers of the eleven achievements in the games service's project (defaults; the release may replace them).
#pragma once

#include <string_view>

/// One class-wide constant per achievement, named as in the games service's project.
struct GPGSIds {
    static constexpr std::string_view achievement_towards_the_moon = "achievement_towards_the_moon";
    static constexpr std::string_view achievement_moon_on_the_lake = "achievement_moon_on_the_lake";
    static constexpr std::string_view achievement_a_small_new_friend = "achievement_a_small_new_friend";
    static constexpr std::string_view achievement_crying_wolf = "achievement_crying_wolf";
    static constexpr std::string_view achievement_baby_wolfs_struggle = "achievement_baby_wolfs_struggle";
    static constexpr std::string_view achievement_together_towards_the_moon = "achievement_together_towards_the_moon";
    static constexpr std::string_view achievement_ominous_feeling = "achievement_ominous_feeling";
    static constexpr std::string_view achievement_starving_bear = "achievement_starving_bear";
    static constexpr std::string_view achievement_baby_wolfs_courage = "achievement_baby_wolfs_courage";
    static constexpr std::string_view achievement_into_the_dark_cave = "achievement_into_the_dark_cave";
    static constexpr std::string_view achievement_path_to_the_top = "achievement_path_to_the_top";
};
