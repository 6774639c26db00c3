// The game's command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

/// Options of `sudoku-story [--data-dir DIR] [--headless] [--script FILE|-] [--stats FILE] [--scene NAME]
/// [--stage N] [--level L] [--size WxH] [--realtime] [--developer] [--help] [--version]`.
struct CommandLine {
    std::string dataDir;
    bool headless = false;
    /// Headless frames keep pace with the clock (for runs that wait on real network peers).
    bool realtime = false;
    std::string script;
    std::string stats;
    std::string scene;
    std::optional<int> stage; ///< one-based stage number as the player sees it
    std::optional<int> level; ///< 0 Easy, 1 Normal, 2 Hard
    int width = 540;
    int height = 960;
    bool sizeGiven = false; ///< --size was given
    bool developer = false;
    bool help = false;
    bool version = false;

    /// Parses `args` (without the program name); on a bad option returns nothing and sets `error`.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
    /// The one-paragraph synopsis printed after a mistake.
    static const char* Usage();
    /// The whole usage page of `--help`: options, the data folder, where logs go, the keys.
    static std::string Help();
    /// "sudoku-story 1.0.0", the line of `--version`.
    static std::string Version();
};
