// Parsing of the command line, with a clear message for every mistake.
#include "app/CommandLine.h"

#include <charconv>

namespace {
// Turns the argument list into a CommandLine in one pass from left to right, and holds the usage,
// help and version texts. Parse matches each argument against the known options, takes the next
// argument where an option needs a value, and checks numbers and ranges on the spot. The first
// mistake ends the pass with a message in error and no result, so a caller never sees half-read
// options. Nothing is printed or acted on here: help and version are just flags for the caller.
bool ToInt(const std::string& text, int& value) {
    // from_chars accepts no leading spaces and no plus sign, and doesn't depend on the locale.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text: "12" passes, "12x" stops before the x and is refused.
    // An empty text and a number too large for int fail through ec.
    return ec == std::errc() && end == text.data() + text.size();
}
} // namespace

const char* CommandLine::Usage() {
    // A string literal, so the pointer stays valid for the whole run and Help can build on it.
    return "usage: sudoku-story [--data-dir DIR] [--headless] [--script FILE|-] [--stats FILE]\n"
           "                    [--scene NAME] [--stage N] [--level 0|1|2] [--size WxH] [--realtime] [--developer]\n"
           "                    [--help] [--version]\n";
}

std::string CommandLine::Version() { return std::string("sudoku-story ") + SUDOKU_VERSION; }

std::string CommandLine::Help() {
    // SUDOKU_VERSION is joined to its neighbours by the compiler, so it must be defined as a
    // quoted string. Usage() is wrapped in a std::string because two plain character pointers
    // cannot be added.
    return "Sudoku: Towards the Moon " SUDOKU_VERSION " - a picture-story Sudoku game.\n\n" + std::string(Usage()) +
           "\n"
           "Options:\n"
           "  --data-dir DIR     keep the preferences, saved games and log in DIR instead of the usual folders\n"
           "  --headless         run without a window or sound (one frame, or until the script ends)\n"
           "  --script FILE|-    run automation commands from FILE, or from standard input with -\n"
           "  --stats FILE       write frame-time statistics to FILE when the game ends\n"
           "  --scene NAME       start in a scene: 01.Title, 02.Main, 03.Story, 04.Ingame\n"
           "  --stage N          the stage to play, 1 to 300 (with --scene 04.Ingame)\n"
           "  --level 0|1|2      the level to play: 0 Easy, 1 Normal, 2 Hard\n"
           "  --size WxH         the window size in pixels (default: fitted to the display; 540x960 off-screen)\n"
           "  --realtime         headless frames keep pace with the clock\n"
           "  --developer        show the developer panel\n"
           "  -h, --help         print this page and exit\n"
           "  --version          print the version and exit\n"
           "\n"
           "Files:\n"
           "  $XDG_DATA_HOME/sudoku-story/    preferences, saved games, achievements\n"
           "                                  (default ~/.local/share/sudoku-story/)\n"
           "  $XDG_STATE_HOME/sudoku-story/   the log (default ~/.local/state/sudoku-story/);\n"
           "                                  with --data-dir the log is kept in DIR\n"
           "  $XDG_CONFIG_HOME/sudoku-story/cloud.conf\n"
           "                                  the cloud project to sign in to (default ~/.config/...);\n"
           "                                  without one the game is played as a guest\n"
           "\n"
           "Keys:\n"
           "  arrow keys         move the selection on the board\n"
           "  1 ... 9            enter a number (or a note in note mode)\n"
           "  Backspace, Delete  erase the selected cell\n"
           "  N                  switch note mode on or off\n"
           "  Ctrl+Z             undo\n"
           "  H                  use a hint\n"
           "  Escape             back, or close the open panel\n"
           "The mouse (or touch) works everywhere: click, drag to page, wheel to scroll.\n";
}

// An option given twice takes its last value: "--stage 3 --stage 7" gives 7. Parsing goes on after
// --help, so a mistake behind it is still reported. Combinations are not checked, so --stage is
// accepted without --scene.
std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine line;
    for (size_t i = 0; i < args.size(); ++i) {
        // The reference stays on the option's own name after value() has moved i on, which is why
        // the messages can still name the option.
        const std::string& arg = args[i];
        // Takes the next argument as the option's value and moves i past it, so the loop doesn't
        // read the value as an option. This is also how the single "-" of --script gets through.
        auto value = [&](std::string& out) {
            // True when the option is the last argument: with one argument, i is 0 and 0 + 1 >= 1.
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string text;
        if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else if (arg == "--version") {
            line.version = true;
        } else if (arg == "--headless") {
            line.headless = true;
        } else if (arg == "--realtime") {
            line.realtime = true;
        } else if (arg == "--developer") {
            line.developer = true;
        } else if (arg == "--data-dir") {
            if (!value(line.dataDir)) return std::nullopt;
        } else if (arg == "--script") {
            if (!value(line.script)) return std::nullopt;
        } else if (arg == "--stats") {
            if (!value(line.stats)) return std::nullopt;
        } else if (arg == "--scene") {
            if (!value(line.scene)) return std::nullopt;
        } else if (arg == "--stage" || arg == "--level") {
            int number = 0;
            if (!value(text)) return std::nullopt;
            if (!ToInt(text, number)) {
                error = arg + " needs a number, not '" + text + "'";
                return std::nullopt;
            }
            if (arg == "--stage") {
                // Both ends are allowed, so 1 and 300 pass while 0 and 301 are refused.
                if (number < 1 || number > 300) {
                    error = "--stage takes 1 to 300";
                    return std::nullopt;
                }
                // Kept one-based as typed. WireGame subtracts one when it hands the stage to the
                // game.
                line.stage = number;
            } else {
                if (number < 0 || number > 2) {
                    error = "--level takes 0 (Easy), 1 (Normal) or 2 (Hard)";
                    return std::nullopt;
                }
                line.level = number;
            }
        } else if (arg == "--size") {
            if (!value(text)) return std::nullopt;
            // For "540x960" x is 3, so the parts are "540" and "960". In "540x960x2" the second
            // part is "960x2", which ToInt refuses.
            auto x = text.find('x');
            // The missing x must be tested first, because the later tests cut the text at that
            // position. The smallest size accepted is 90 by 160. A failure may leave the width
            // already changed, but line is then thrown away.
            if (x == std::string::npos || !ToInt(text.substr(0, x), line.width) ||
                !ToInt(text.substr(x + 1), line.height) || line.width < 90 || line.height < 160) {
                error = "--size takes WIDTHxHEIGHT, for example 540x960";
                return std::nullopt;
            }
            // Lets the caller tell a typed "--size 540x960" from the same numbers as defaults.
            line.sizeGiven = true;
        } else {
            // Bare words end up here too, as the game takes no arguments without an option.
            error = "unknown option " + arg;
            return std::nullopt;
        }
    }
    return line;
}
