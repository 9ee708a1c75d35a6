#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Player/Probes.h"
#include "Player/Script.h"
#include "Player/Transcript.h"

namespace OrvantaGames::Brimwald::Player {

struct RunOptions {
    std::filesystem::path contentFolder = "Assets";
    // The save folder; empty: a fresh temporary folder, removed at the end of the run.
    std::filesystem::path dataFolder;
    // Where png steps (and every-N-frames pictures) go; empty: no pictures are drawn.
    std::filesystem::path framesFolder;
    // With a frames folder, also a picture every N frames (0: only png steps).
    int32_t everyFrames = 0;
    // The scene to start; empty: the first scene of the project's settings.
    std::string firstScene;
    uint64_t seed = 0;
    // The transcript's lines go here as they are written (may be null).
    std::ostream* transcript = nullptr;
    // The real clock instead of the fixed step (the window).
    bool realClock = false;
    // Draw every frame even without a frames folder (the window shows them).
    bool drawFrames = false;
};

// Drives frames interactively instead of a script: the window.
class FrameDriver {
public:
    virtual ~FrameDriver() = default;
    // Before each frame: feeds the host its input; false ends the play.
    virtual bool BeforeFrame() = 0;
    // After each frame: shows the frame.
    virtual void AfterFrame() = 0;
};

struct RunResult {
    bool succeeded = false;
    // The failing step's line (0 when the failure came before the first step).
    int32_t line = 0;
    std::string failure;
    std::vector<std::string> transcript;
};

// Plays a script headless on a new host: a fixed clock at the host's default step, a seeded
// random generator, the project's first scene. Each step runs to its end before the next
// starts; after every frame the transcript's watchers are polled. The run fails at the first
// step that fails, and at the first failure on the engine's exception channel (with the line
// of the step that was running). The application quitting (the bottom back action) ends the
// run: it succeeds when no step is left.
class ScriptRunner {
public:
    explicit ScriptRunner(RunOptions options);

    // Probes and watchers beyond the engine's own (the game's), added once the host runs,
    // before the first scene loads.
    using Extension = std::function<void(Probes&, Transcript&, ScriptRunner&)>;
    void AddExtension(Extension extension) { _extensions.push_back(std::move(extension)); }
    // World taps wait (a frame at a time, 10 s at most) until every such predicate holds,
    // e.g. until a camera blend has ended.
    void AddWorldTapGate(std::function<bool()> ready) { _worldTapGates.push_back(std::move(ready)); }

    RunResult Run(const std::vector<Step>& steps);
    // Plays until the driver stops or the application quits. Failures on the exception
    // channel are reported there (standard error) and the play goes on.
    RunResult Drive(FrameDriver& driver);

private:
    class Session;
    RunResult Play(const std::function<void(Session&)>& body, bool stopOnFailure);
    void RunStep(Session& run, const Step& step);
    // An 'if' step's probe, now.
    bool Holds(Session& run, const Step& step);

    RunOptions _options;
    std::vector<Extension> _extensions;
    std::vector<std::function<bool()>> _worldTapGates;
    Probes* _probes = nullptr;  // while playing
};

}  // namespace OrvantaGames::Brimwald::Player
