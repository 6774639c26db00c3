// The automation driver: runs a script of commands (tap, wait, waitfor, shot, dump...) against the running game.
#pragma once

#include "engine/input/Input.h"

#include <functional>
#include <istream>
#include <memory>
#include <string>
#include <vector>

class Driver {
public:
    /// `in` is the script; `interactive` (standard input) prints "ok"/"error: ..." after each command and
    /// goes on after errors, otherwise an error ends the run with exit code 2.
    Driver(std::unique_ptr<std::istream> in, std::string scriptName, bool interactive);

    /// Called before each frame: adds this frame's events. False when the script has ended.
    bool BeforeFrame(std::vector<engine::InputEvent>& events);
    /// Called after each frame is drawn and before it is shown.
    void AfterDraw();
    int ExitCode() const { return exitCode; }
    /// Whether a command is under way (it needs frames until it is done).
    bool Busy() const { return phase != Phase::Idle; }
    /// The command being run (or the last one run), as read from the script.
    const std::string& Command() const { return command; }

    /// The input stays open when it has no more lines yet (the browser's test hook feeds it as commands come).
    bool endless = false;
    /// Whether the game is ready for `waitfor` (no scene change under way); set by the app.
    std::function<bool()> isIdle;
    /// Changes scene through the game's scene changer (`goto SCENE`); set by the app.
    std::function<void(const std::string&)> loadScene;
    /// Resizes the output (`size WxH`); false when it cannot; set by the app.
    std::function<bool(int, int)> resize;
    /// Saves the drawn frame as PNG; set by the app.
    std::function<bool(const std::string&)> saveScreenshot;
    /// `stats FILE`: writes the drawn frames' figures since the last `stats` (or the start) and starts again;
    /// false when the file cannot be written; set by the app.
    std::function<bool(const std::string&)> writeStats;
    /// `idle`: starts counting the loop's frames and sleeps, and says what was counted (JSON); set by the app.
    std::function<void()> startIdle;
    std::function<std::string()> idleReport;

    /// Whether the loop may sleep between frames as without a script (during `idle`).
    bool LetsLoopSleep() const { return phase == Phase::Sleeping; }
    /// Seconds (frame clock) until the running `idle` ends.
    double SleepLeft() const;

private:
    enum class Phase { Idle, Frames, Waiting, WaitFor, TapUp, Drag, Shot, Sleeping };
    bool ReadCommand();
    bool Start(const std::string& line, std::vector<engine::InputEvent>& events);
    void Finish();
    void FinishIdle();
    void Fail(const std::string& message);

    std::unique_ptr<std::istream> in;
    std::string scriptName;
    bool interactive;
    int lineNumber = 0;
    int exitCode = 0;
    bool ended = false;
    Phase phase = Phase::Idle;
    double until = 0;
    std::string waitScene;
    engine::Vec2 tapPoint{};
    engine::Vec2 dragStep{};
    int dragStepsLeft = 0;
    static constexpr int dragSteps = 12;
    std::string shotFile;
    std::string idleFile; // where `idle` writes its counts ("-": standard output, "": nowhere)
    std::string command;
};
