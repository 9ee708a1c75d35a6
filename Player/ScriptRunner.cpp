/*
 * Plays a script, or an interactive driver, against a freshly created engine host and reports how
 * it went. Run and Drive both go through Play, which builds the host, hooks up failures and
 * watchers, loads the first scene and then calls the given body. The body advances the engine only
 * through Session::Frame, so polling, failure checks, pictures and quitting are handled in one
 * place. StepFailed and Quit are thrown to unwind from any depth, and Play turns them into a
 * RunResult.
 */
#include "Player/ScriptRunner.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "Engine/Debug/Debug.h"
#include "Engine/Host/Host.h"
#include "Engine/Render/PngWriter.h"
#include "Engine/Render/RenderPipeline.h"
#include "Engine/Scene/ProjectSettings.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Time/Application.h"
#include "Engine/Time/Time.h"
#include "Player/SceneQueries.h"

namespace OrvantaGames::Brimwald::Player {

namespace {

// A step that did not do what it says.
struct StepFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The application asked to quit: the run ends.
struct Quit {};

// Rounds up so that at least the asked time passes: 0.05 s at a step of 0.02 is 2.5, so 3 frames.
// The small subtraction keeps a rounding error just above a whole number from costing an extra
// frame.
int64_t FramesFor(double seconds) {
    const double step = Engine::Host::Current()->Options().fixedDeltaTime;
    return static_cast<int64_t>(std::ceil(seconds / step - 1e-9));
}

}  // namespace

// The state of one play: the first recorded failure, the line being run and the way to advance a
// frame. It holds references to the options and the transcript, so both must outlive it.
class ScriptRunner::Session {
public:
    Session(const RunOptions& options, Transcript& transcript, bool stopOnFailure)
        : _options(options), _transcript(transcript), _stopOnFailure(stopOnFailure) {}

    void Frame() {
        Engine::Host::Current()->Step();
        // Polled before the checks below, so the transcript still gets what happened in a frame
        // that fails or quits.
        _transcript.Poll();
        // The sink only records a failure while the engine steps; it is thrown here, once the step
        // has returned.
        if (_failure && _stopOnFailure) throw StepFailed("failure on the exception channel: " + *_failure);
        if (_options.everyFrames > 0 && !_options.framesFolder.empty() &&
            Engine::Time::FrameCount() % _options.everyFrames == 0) {
            WritePicture(fmt::format("frame_{:06}", Engine::Time::FrameCount()));
        }
        if (Engine::Application::IsQuitRequested()) {
            _transcript.Write("application", "quit");
            throw Quit{};
        }
    }

    void Frames(int64_t count) {
        for (int64_t i = 0; i < count; ++i) Frame();
    }

    void WritePicture(const std::string& name) {
        if (_options.framesFolder.empty()) return;
        const auto path = _options.framesFolder / (name + ".png");
        Engine::PngWriter::Write(Engine::RenderPipeline::Frame(), path);
    }

    // The first failure is kept, as later ones are often its consequences.
    void Fail(std::string message) { _failure = _failure ? *_failure : std::move(message); }
    const std::optional<std::string>& Failure() const { return _failure; }

    // The step that runs now, for the failure's line.
    int32_t line = 0;

private:
    const RunOptions& _options;
    Transcript& _transcript;
    bool _stopOnFailure;
    std::optional<std::string> _failure;
};

ScriptRunner::ScriptRunner(RunOptions options) : _options(std::move(options)) {}

RunResult ScriptRunner::Play(const std::function<void(Session&)>& body, bool stopOnFailure) {
    RunResult result;
    Transcript transcript(_options.transcript);
    Probes probes;

    Engine::HostOptions hostOptions;
    hostOptions.contentFolder = _options.contentFolder;
    hostOptions.dataFolder = _options.dataFolder;
    hostOptions.seed = _options.seed;
    hostOptions.realClock = _options.realClock;

    // Declared before the host, and so destroyed after it: the exception sink refers to this
    // session while the host is alive.
    Session run(_options, transcript, stopOnFailure);
    try {
        Engine::Host host(hostOptions);
        auto previousSink = Engine::Debug::SetExceptionSink([&run, stopOnFailure](std::exception_ptr failure) {
            const auto description = Engine::Debug::Describe(failure);
            // When the play goes on after failures, nothing throws them later, so they are printed
            // at once.
            if (!stopOnFailure) std::fprintf(stderr, "brimwald: %s\n", description.c_str());
            run.Fail(description);
        });
        // Puts the previous sink back on every way out of the block, exceptions included. It is
        // declared after the host and therefore runs before the host is destroyed.
        struct RestoreSink {
            Engine::Debug::ExceptionSink sink;
            ~RestoreSink() { Engine::Debug::SetExceptionSink(std::move(sink)); }
        } restore{std::move(previousSink)};

        // Points at a local of this call, so it is cleared again before returning. Run's body
        // needs it to evaluate probes.
        _probes = &probes;
        transcript.WatchEngine();
        transcript.WatchSaves();
        // Extensions run before the scene load is requested, so their watchers are in place for
        // the first frame.
        for (auto& extension : _extensions) extension(probes, transcript, *this);
        if (!_options.framesFolder.empty() || _options.drawFrames) Engine::RenderPipeline::Attach();

        std::string first = _options.firstScene;
        if (first.empty()) {
            const auto& scenes = Engine::ProjectSettings::Current().Scenes();
            if (scenes.empty()) throw StepFailed("the project's settings list no scene to start");
            first = scenes.front();
        }
        Engine::SceneManager::LoadSceneAsync(first);
        try {
            run.Frame();
            body(run);
            result.succeeded = true;
        } catch (const Quit&) {
            result.succeeded = true;
        }
        Engine::RenderPipeline::Detach();
    } catch (const StepFailed& e) {
        result.failure = e.what();
    } catch (const std::exception& e) {
        result.failure = e.what();
    }
    if (!result.succeeded) result.line = run.line;
    _probes = nullptr;
    result.transcript = transcript.Lines();
    return result;
}

// A quit leaves the loop from inside Frame, so AfterFrame is not called for that frame; Play then
// counts the run as succeeded.
RunResult ScriptRunner::Drive(FrameDriver& driver) {
    return Play(
        [&driver](Session& run) {
            while (driver.BeforeFrame()) {
                run.Frame();
                driver.AfterFrame();
            }
        },
        false);
}

RunResult ScriptRunner::Run(const std::vector<Step>& steps) {
    // Lives outside the try block so that the Quit handler can tell which step was running.
    std::size_t index = 0;
    auto result = Play(
        [&](Session& run) {
            try {
                while (index < steps.size()) {
                    const Step& step = steps[index];
                    // A false probe jumps past the matching 'end'. A true one falls through to
                    // RunStep, which does nothing for an 'if', and the block's steps follow in
                    // order.
                    if (step.kind == Step::Kind::If && !Holds(run, step)) {
                        index = step.skipTo;
                        continue;
                    }
                    RunStep(run, step);
                    ++index;
                }
            } catch (const Quit&) {
                // Quitting in the last step ends the script as planned; earlier, it cuts it short.
                std::size_t next = index + 1;
                while (next < steps.size() && steps[next].kind == Step::Kind::End) ++next;
                // Trailing 'end' steps do not count as work left. If the quit comes in step 4 and
                // only an 'end' at 5 follows, next reaches 6, the size, and the run succeeds.
                // Otherwise the reported line is that of the first step that was not reached.
                if (next < steps.size()) {
                    run.line = steps[next].line;
                    throw StepFailed("the application quit before this step");
                }
            }
        },
        true);
    return result;
}

// Sets the line first, so a probe with a bad name or bad arguments is reported at its 'if'.
// std::invalid_argument becomes StepFailed to get the same handling as other step failures.
bool ScriptRunner::Holds(Session& run, const Step& step) {
    run.line = step.line;
    try {
        return _probes->Evaluate(step.words).holds;
    } catch (const std::invalid_argument& e) {
        throw StepFailed(e.what());
    }
}

// Runs one step to its end or throws StepFailed. The line is set before anything else, because
// failures raised inside Frame are reported with it too.
void ScriptRunner::RunStep(Session& run, const Step& step) {
    run.line = step.line;
    auto evaluate = [&](const std::vector<std::string>& words) {
        try {
            return _probes->Evaluate(words);
        } catch (const std::invalid_argument& e) {
            throw StepFailed(e.what());
        }
    };
    switch (step.kind) {
        case Step::Kind::WaitFrames: run.Frames(static_cast<int64_t>(step.number)); break;
        case Step::Kind::WaitSeconds: run.Frames(FramesFor(step.number)); break;
        case Step::Kind::WaitUntil: {
            const int64_t limit = FramesFor(step.number);
            // Probed before any frame runs, so a condition that already holds costs no time. With
            // a limit of 3 frames the probe is evaluated up to 4 times, and the message shows the
            // state seen last.
            ProbeResult seen = evaluate(step.words);
            for (int64_t frame = 0; !seen.holds; ++frame) {
                if (frame >= limit) throw StepFailed(fmt::format("not within {} s (seen: {})", step.number, seen.seen));
                run.Frame();
                seen = evaluate(step.words);
            }
            break;
        }
        case Step::Kind::Check: {
            auto seen = evaluate(step.words);
            if (!seen.holds) throw StepFailed("seen: " + seen.seen);
            break;
        }
        case Step::Kind::TapPoint: {
            Engine::Vector2 point(std::stof(step.words[0]), std::stof(step.words[1]));
            Engine::Host::Current()->Tap(point);
            // These frames belong to the tap, so a failure or quit they bring is charged to this
            // line and the next step starts after them.
            run.Frames(2);
            break;
        }
        case Step::Kind::TapUi: {
            auto element = FindSceneObject(step.words[0]);
            if (!element) throw StepFailed("no active UI element of that name");
            auto point = UiTapPoint(*element);
            if (!point) throw StepFailed("it is not a UI element (no rect transform)");
            Engine::Host::Current()->Tap(*point);
            run.Frames(2);
            break;
        }
        case Step::Kind::TapObject: {
            for (int64_t frame = 0;; ++frame) {
                bool ready = true;
                // Gates are asked again after each frame. Once one says no, the later ones are not
                // called in that pass, so a gate must not count on being called every frame.
                for (auto& gate : _worldTapGates) ready = ready && gate();
                if (ready) break;
                if (frame >= FramesFor(10.0)) throw StepFailed("the camera did not come to rest");
                run.Frame();
            }
            // Looked up only after the gates opened, so the object and its screen point match the
            // camera's resting place.
            auto object = FindSceneObject(step.words[0]);
            if (!object) throw StepFailed("no active scene object of that name");
            std::string why;
            auto point = WorldTapPoint(*object, why);
            if (!point) throw StepFailed(why);
            Engine::Host::Current()->Tap(*point);
            run.Frames(2);
            break;
        }
        case Step::Kind::Back:
            Engine::Host::Current()->PressBack();
            run.Frames(2);
            break;
        case Step::Kind::Png: run.WritePicture(step.words[0]); break;
        case Step::Kind::If:
        case Step::Kind::End: break;
    }
}

}  // namespace OrvantaGames::Brimwald::Player
