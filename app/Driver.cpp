// Script commands, each spanning as many frames as it needs.
#include "app/Driver.h"

#include "app/Dump.h"
#include "engine/core/Clipboard.h"
#include "engine/core/DecimalText.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Node.h"
#include "engine/ui/UiRuntime.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {
// The active scene is searched before the persistent nodes, so its node wins when both have the
// same path. Null when neither has it.
engine::Node* FindNode(const std::string& path) {
    if (auto* scene = engine::SceneManager::ActiveScene())
        if (auto* node = scene->Find(path)) return node;
    return engine::SceneManager::FindPersistent(path);
}

// The walk starts at `node` itself, so a node counts as within itself. A null `node` gives false.
bool Within(const engine::Node* node, const engine::Node* ancestor) {
    for (const engine::Node* n = node; n; n = n->Parent())
        if (n == ancestor) return true;
    return false;
}

// A key name with optional modifiers: "ctrl+z", "shift+tab", "alt+return", "shift+5".
bool ParseKey(std::string name, engine::InputEvent& event) {
    using engine::Key;
    // Names are matched exactly and in lower case. The digits 1 to 9 are not listed because they
    // are worked out below.
    static const std::pair<const char*, Key> names[] = {{"left", Key::Left},
                                                        {"right", Key::Right},
                                                        {"up", Key::Up},
                                                        {"down", Key::Down},
                                                        {"backspace", Key::Backspace},
                                                        {"delete", Key::Delete},
                                                        {"return", Key::Return},
                                                        {"n", Key::N},
                                                        {"h", Key::H},
                                                        {"z", Key::Z},
                                                        {"q", Key::Q},
                                                        {"escape", Key::Escape},
                                                        {"tab", Key::Tab},
                                                        {"space", Key::Space},
                                                        {"f11", Key::F11},
                                                        {"y", Key::Y},
                                                        {"e", Key::E},
                                                        {"f", Key::F},
                                                        {"s", Key::S},
                                                        {"pageup", Key::PageUp},
                                                        {"pagedown", Key::PageDown},
                                                        {"home", Key::Home},
                                                        {"end", Key::End},
                                                        {"p", Key::P},
                                                        {"c", Key::C},
                                                        {"v", Key::V},
                                                        {"r", Key::R},
                                                        {"f1", Key::F1},
                                                        {"0", Key::Digit0}};
    // Takes off one modifier a round, in whatever order they come: "ctrl+shift+z" sets ctrl, then
    // shift, and leaves "z". The size tests leave a bare "ctrl+" whole, which then matches no key.
    for (;;) {
        if (name.rfind("ctrl+", 0) == 0 && name.size() > 5) {
            event.ctrl = true;
            name = name.substr(5);
        } else if (name.rfind("shift+", 0) == 0 && name.size() > 6) {
            event.shift = true;
            name = name.substr(6);
        } else if (name.rfind("alt+", 0) == 0 && name.size() > 4) {
            event.alt = true;
            name = name.substr(4);
        } else {
            break;
        }
    }
    // Relies on Digit1 to Digit9 following one another in Key: "5" gives Digit1 + 4. "0" is found
    // in the table instead.
    if (name.size() == 1 && name[0] >= '1' && name[0] <= '9') {
        event.key = Key(int(Key::Digit1) + (name[0] - '1'));
        return true;
    }
    for (auto& [known, key] : names)
        if (name == known) {
            event.key = key;
            return true;
        }
    return false;
}

// A negative number is refused, but `value` has been overwritten by then, so callers must not use
// it after a false.
bool ParseSeconds(const std::string& text, double& value) {
    auto parsed = engine::ParseDecimal(text);
    if (!parsed) return false;
    value = *parsed;
    return value >= 0;
}
} // namespace

// The parameters share the members' names; inside the parentheses the parameter is meant.
Driver::Driver(std::unique_ptr<std::istream> in, std::string scriptName, bool interactive)
    : in(std::move(in)), scriptName(std::move(scriptName)), interactive(interactive) {}

void Driver::Finish() {
    phase = Phase::Idle;
    // std::endl flushes, so a program that waits for the reply before it sends its next command
    // gets it straight away.
    if (interactive) std::cout << "ok" << std::endl;
}

// In interactive use the message is the command's reply and the next command can follow. In a
// script file the first error ends the run: `ended` makes BeforeFrame return false.
void Driver::Fail(const std::string& message) {
    phase = Phase::Idle;
    if (interactive) {
        std::cout << "error: " << message << std::endl;
        return;
    }
    // Blank and comment lines are counted too, so the number matches the script as an editor shows
    // it.
    std::cerr << scriptName << ":" << lineNumber << ": error: " << message << std::endl;
    exitCode = 2;
    ended = true;
}

// Runs commands until one needs a frame. Those that finish on the spot, such as `stats` and
// `dump`, run one after another before the same frame. When a command under way is found to be
// done, the loop goes round and reads the next one without spending a frame in between.
bool Driver::BeforeFrame(std::vector<engine::InputEvent>& events) {
    while (!ended) {
        if (phase == Phase::Idle) {
            std::string line;
            if (!std::getline(*in, line)) {
                if (endless) return true; // nothing yet: frames go on until the next command comes
                ended = true;
                break;
            }
            ++lineNumber;
            // A '#' starts a comment wherever it stands, so no argument can hold one. Pasted text
            // can still get it as \x23.
            auto hash = line.find('#');
            if (hash != std::string::npos) line = line.substr(0, hash);
            // The '\r' makes an empty line with Windows line ends count as blank.
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            command = line;
            // The result is not needed: after a failure the phase is Idle, and Fail has either
            // printed the reply or set `ended`.
            Start(line, events);
            // A command that needs frames gets this one first; the others ran already.
            if (phase != Phase::Idle) return true;
            continue;
        }
        double now = engine::Time::Now();
        switch (phase) {
        case Phase::Frames:
        case Phase::Waiting:
            // The small allowance absorbs rounding in the frame clock: `wait 0.5` begun at 2.0
            // also ends on a frame at 2.4999995 instead of one frame later. The Frames phase sets
            // `until` to its own start, so it ends at the next call, after one frame has run.
            if (now + 1e-6 >= until) Finish();
            break;
        case Phase::WaitFor: {
            auto* scene = engine::SceneManager::ActiveScene();
            // The name alone is not enough, as the scene may still be changing. Without an isIdle
            // hook the game counts as ready.
            bool there =
                scene && scene->Name() == waitScene && !engine::SceneManager::LoadPending() && (!isIdle || isIdle());
            // Arrival is tested before the time-out, so a scene that is ready on the first frame
            // past the limit still counts.
            if (there)
                Finish();
            else if (now > until)
                Fail("timed out waiting for scene " + waitScene);
            break;
        }
        case Phase::Sleeping:
            // Writes the report first; FinishIdle then ends the command with either Finish or
            // Fail.
            if (now + 1e-6 >= until) FinishIdle();
            break;
        // The release comes one frame after the press, at the point stored then. The Frames phase
        // that follows gives the game a frame to act on it before the next command is read.
        case Phase::TapUp:
            events.push_back({engine::InputEvent::Type::PointerUp, tapPoint});
            phase = Phase::Frames;
            until = now;
            return true;
        case Phase::Drag:
            // One move a frame, then the release in a frame of its own. With DX 120 and a press at
            // x 200, the moves run 210, 220 and so on to 320, and the release is at 320.
            if (dragStepsLeft > 0) {
                tapPoint = tapPoint + dragStep;
                --dragStepsLeft;
                events.push_back({engine::InputEvent::Type::PointerMove, tapPoint});
            } else {
                events.push_back({engine::InputEvent::Type::PointerUp, tapPoint});
                phase = Phase::Frames;
                until = now;
            }
            return true;
        // A screenshot has nothing to do before the frame; AfterDraw ends it.
        default:
            break;
        }
        // Still under way, so the frame has to run. An Idle phase goes back to the top for the
        // next command, or out of the loop if the script has ended.
        if (phase != Phase::Idle) return !ended;
    }
    return false;
}

// Checks a command's arguments before it adds an event, so a refused command sends no input. A
// true result means the command is either done or under way in `phase`; false means Fail was
// called.
bool Driver::Start(const std::string& line, std::vector<engine::InputEvent>& events) {
    std::istringstream words(line);
    // This `command` is the first word and hides the member of the same name, which holds the
    // whole line.
    std::string command, argument, extra;
    words >> command >> argument;
    // `argument` is a single word, so a node path with a space in it cannot be given. `extra`
    // keeps its leading space: "drag A/B 10 0" leaves " 10 0".
    std::getline(words, extra);
    double now = engine::Time::Now();
    if (command == "wait") {
        double seconds = 0;
        // The comma calls Fail, which returns nothing, and then yields false for the return.
        if (!ParseSeconds(argument, seconds)) return Fail("wait needs seconds"), false;
        phase = Phase::Waiting;
        until = now + seconds;
        return true;
    }
    if (command == "stats") {
        if (argument.empty()) return Fail("stats needs a file name"), false;
        // An unset hook counts as a failure, so the script does not go on as if the file had been
        // written.
        if (!writeStats || !writeStats(argument)) return Fail("cannot write " + argument), false;
        Finish();
        return true;
    }
    if (command == "idle") {
        // idle SECONDS [FILE]: the loop runs as without a script, sleeping while nothing moves; FILE gets its counts.
        double seconds = 0;
        if (!ParseSeconds(argument, seconds)) return Fail("idle needs seconds"), false;
        // Reading from an empty `extra` leaves the string as it was, so without this an `idle`
        // with no file would write to the one named by an earlier `idle`.
        idleFile.clear();
        std::istringstream(extra) >> idleFile;
        if (startIdle) startIdle();
        phase = Phase::Sleeping;
        until = now + seconds;
        return true;
    }
    if (command == "waitfor") {
        if (argument.empty()) return Fail("waitfor needs a scene name"), false;
        // Used when no time-out is given; "waitfor Title 30" leaves " 30" in `extra` and replaces
        // it.
        double timeout = 10;
        auto first = extra.find_first_not_of(' ');
        if (first != std::string::npos && !ParseSeconds(extra.substr(first), timeout))
            return Fail("waitfor time-out must be seconds"), false;
        waitScene = argument;
        phase = Phase::WaitFor;
        until = now + timeout;
        return true;
    }
    if (command == "drag") {
        // drag PATH DX DY: press the node's centre, move by (DX, DY) output pixels over a few frames, release.
        std::istringstream offsets(extra);
        float dx = 0, dy = 0;
        if (!(offsets >> dx >> dy)) return Fail("drag needs a node and two distances in pixels"), false;
        engine::Node* node = FindNode(argument);
        if (!node || !node->IsActiveInHierarchy()) return Fail("no active node " + argument), false;
        tapPoint = node->WorldBounds().Center();
        if (!engine::EventSystem::HitTest(tapPoint)) return Fail("node " + argument + " cannot be hit"), false;
        events.push_back({engine::InputEvent::Type::PointerDown, tapPoint});
        // The distance is split evenly over the moves: DX 60 in 12 steps gives 5 pixels a frame.
        dragStep = {dx / float(dragSteps), dy / float(dragSteps)};
        dragStepsLeft = dragSteps;
        phase = Phase::Drag;
        return true;
    }
    if (command == "wheel") {
        // wheel PATH NOTCHES: turns the wheel over the node's centre (positive away from the player).
        float notches = 0;
        if (!(std::istringstream(extra) >> notches)) return Fail("wheel needs a node and a number of notches"), false;
        engine::Node* node = FindNode(argument);
        if (!node || !node->IsActiveInHierarchy()) return Fail("no active node " + argument), false;
        engine::InputEvent event{engine::InputEvent::Type::Wheel, node->WorldBounds().Center()};
        event.wheel = notches;
        events.push_back(event);
        phase = Phase::Frames;
        until = now;
        return true;
    }
    if (command == "hover") {
        // hover PATH: the mouse moves, without a press, over the node's centre; hover none: it leaves the window.
        if (argument.empty()) return Fail("hover needs a node (or none)"), false;
        // A point outside the window tells the game that the mouse has left it.
        engine::Vec2 point{-1, -1};
        if (argument != "none") {
            engine::Node* node = FindNode(argument);
            if (!node || !node->IsActiveInHierarchy()) return Fail("no active node " + argument), false;
            point = node->WorldBounds().Center();
        }
        events.push_back({engine::InputEvent::Type::Hover, point});
        phase = Phase::Frames;
        until = now;
        return true;
    }
    // `down` and `up` are the halves of a tap, so a long press can be written as down, wait, up.
    if (command == "tap" || command == "down" || command == "up") {
        engine::Node* node = FindNode(argument);
        if (!node) return Fail("no node " + argument), false;
        if (!node->IsActiveInHierarchy()) return Fail("node " + argument + " is not active"), false;
        engine::Vec2 point = node->WorldBounds().Center();
        engine::Node* hit = engine::EventSystem::HitTest(point);
        // The node counts as reached when the hit falls on it or below it, or when both lead to
        // the same handler, as with a label whose button takes the press. The null test matters:
        // two nodes without a handler would otherwise compare equal.
        bool reaches = hit && (Within(hit, node) ||
                               (engine::EventSystem::HandlerFor(hit) &&
                                engine::EventSystem::HandlerFor(hit) == engine::EventSystem::HandlerFor(node)));
        if (!reaches)
            return Fail("node " + argument + " cannot be hit" + (hit ? " (covered by " + hit->Path() + ")" : "")),
                   false;
        auto type = command == "up" ? engine::InputEvent::Type::PointerUp : engine::InputEvent::Type::PointerDown;
        events.push_back({type, point});
        // Kept for the release, because the press may move or remove the node before the next
        // frame.
        tapPoint = point;
        phase = command == "tap" ? Phase::TapUp : Phase::Frames;
        until = now;
        return true;
    }
    if (command == "paste") {
        // paste TEXT: the clipboard gets TEXT (escapes \n, \t, \\ and \xNN give any byte), then Ctrl+V is pressed.
        auto start = line.find("paste") + 5;
        // The text is taken from the whole line, since the words read above would lose its spaces.
        // Just one separating space is skipped, so "paste  a" with two spaces pastes " a".
        if (start < line.size() && line[start] == ' ') ++start;
        std::string text;
        const std::string raw = line.substr(std::min(start, line.size()));
        for (size_t i = 0; i < raw.size(); ++i) {
            // A backslash at the very end has nothing to escape and is kept as it is.
            if (raw[i] != '\\' || i + 1 >= raw.size()) {
                text += raw[i];
                continue;
            }
            const char e = raw[++i];
            if (e == 'n')
                text += '\n';
            else if (e == 't')
                text += '\t';
            else if (e == 'x' && i + 2 < raw.size() && std::isxdigit((unsigned char)raw[i + 1]) &&
                     std::isxdigit((unsigned char)raw[i + 2])) {
                // "\x41" becomes char 65, an 'A'. `i` is at the x here; adding 2 puts it on the
                // last digit, and the loop's own step then moves past it.
                text += char(std::stoi(raw.substr(i + 1, 2), nullptr, 16));
                i += 2;
            } else
                text += e;
        }
        // Set before the key event is handed over, so the text is there when the game handles
        // Ctrl+V.
        engine::Clipboard::Set(text);
        engine::InputEvent event{engine::InputEvent::Type::KeyDown};
        event.key = engine::Key::V;
        event.ctrl = true;
        events.push_back(event);
        phase = Phase::Frames;
        until = now;
        return true;
    }
    if (command == "rclick") {
        // rclick PATH: the secondary (right) mouse button clicked at the node's centre.
        engine::Node* node = FindNode(argument);
        if (!node || !node->IsActiveInHierarchy()) return Fail("no active node " + argument), false;
        engine::Vec2 point = node->WorldBounds().Center();
        engine::Node* hit = engine::EventSystem::HitTest(point);
        // Stricter than `tap`: the hit must be the node or something below it, and a shared
        // handler is not enough.
        if (!hit || !Within(hit, node))
            return Fail("node " + argument + " cannot be hit" + (hit ? " (covered by " + hit->Path() + ")" : "")),
                   false;
        events.push_back({engine::InputEvent::Type::SecondaryClick, point});
        phase = Phase::Frames;
        until = now;
        return true;
    }
    if (command == "goto") {
        // A mistyped name fails here at once instead of after the ten seconds of waiting below.
        if (argument.empty() || !engine::SceneManager::IsRegistered(argument))
            return Fail("goto needs the name of a scene"), false;
        if (loadScene) loadScene(argument);
        waitScene = argument;
        // From here on it is the same as `waitfor` with a time-out of 10 seconds.
        phase = Phase::WaitFor;
        until = now + 10;
        return true;
    }
    if (command == "focus") {
        // The window losing or regaining focus (minimised, another window in front), as the platform reports it.
        if (argument != "lost" && argument != "gained") return Fail("focus needs lost or gained"), false;
        // Goes straight to the scenes and not through `events`, so they are told before the coming
        // frame.
        engine::SceneManager::NotifyPause(argument == "lost");
        phase = Phase::Frames;
        until = now;
        return true;
    }
    if (command == "back") {
        // The empty braces leave the event's point at its default so that the key lands in the
        // third field.
        events.push_back({engine::InputEvent::Type::KeyDown, {}, engine::Key::Escape});
        phase = Phase::Frames;
        until = now;
        return true;
    }
    if (command == "key") {
        engine::InputEvent event{engine::InputEvent::Type::KeyDown};
        if (!ParseKey(argument, event)) return Fail("unknown key " + argument), false;
        events.push_back(event);
        phase = Phase::Frames;
        until = now;
        return true;
    }
    if (command == "size") {
        int width = 0, height = 0;
        char by = 0;
        std::istringstream size(argument);
        // "540x960" reads as 540, 'x' and 960. Zero or negative sizes are refused before the
        // resize hook sees them.
        if (!(size >> width >> by >> height) || by != 'x' || width <= 0 || height <= 0)
            return Fail("size needs WIDTHxHEIGHT"), false;
        if (!resize || !resize(width, height)) return Fail("cannot resize to " + argument), false;
        phase = Phase::Frames; // the next frame lays the screens out for the new shape
        until = now;
        return true;
    }
    if (command == "shot") {
        if (argument.empty()) return Fail("shot needs a file name"), false;
        shotFile = argument;
        // Ended by AfterDraw, once there is a drawn frame to save.
        phase = Phase::Shot;
        engine::UiRuntime::RequestRedraw(); // a window's back buffer is not kept after it was shown
        return true;
    }
    if (command == "dump") {
        if (argument.empty()) return Fail("dump needs a file name (or - for standard output)"), false;
        std::string under;
        std::istringstream(extra) >> under; // optional: only the nodes at and below this path
        // An empty path dumps every node. The state is the one before the coming frame, so the
        // effects of an earlier `tap` are already in it.
        std::string json = DumpState(under);
        if (argument == "-") {
            std::cout << json << std::endl;
        } else {
            std::ofstream out(argument);
            out << json << "\n";
            // A file that could not be opened puts the stream in a failed state and the write is
            // ignored, so one test after it is enough.
            if (!out) return Fail("cannot write " + argument), false;
        }
        Finish();
        return true;
    }
    return Fail("unknown command " + command), false;
}

// Can drop to zero or below once the time is up and the next BeforeFrame has yet to end the
// command.
double Driver::SleepLeft() const { return phase == Phase::Sleeping ? until - engine::Time::Now() : 0; }

void Driver::FinishIdle() {
    // Without a report hook an empty object is written, so a reader still gets valid JSON.
    std::string report = idleReport ? idleReport() : "{}";
    if (idleFile == "-") {
        std::cout << report << std::endl;
    } else if (!idleFile.empty()) {
        std::ofstream out(idleFile);
        out << report << "\n";
        // Returns here because Finish would add an "ok" after the error in interactive use.
        if (!out) return Fail("cannot write " + idleFile);
    }
    Finish();
}

void Driver::AfterDraw() {
    if (phase != Phase::Shot) return;
    // The phase stays Shot, so the save is tried again after each following draw until the resize
    // is over.
    if (engine::UiRuntime::ResizeUnderWay()) return; // a window just resized: shot once drawn at its new size
    // An unset hook is reported like a failed save. Fail has set the phase to Idle, so Finish must
    // not run after it.
    if (!saveScreenshot || !saveScreenshot(shotFile)) return Fail("cannot save screenshot " + shotFile);
    Finish();
}
