/*
 * Gives scene tests a private copy of the project's content, a service host running on it and
 * helpers to advance frames and look into the scene. The constructor builds the folder, Start
 * launches the host on it, and the destructor stops the host before deleting the folder. Step is
 * the one place that advances the frame counter, and RunUntil goes through it, so frame
 * differences measure simulated time. Recorded triggers carry the same counter.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "CoreModule/Scripts/Scene/SceneModule.h"
#include "CoreModule/Scripts/System/GlobalMessageSystem.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Find.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Rx/Subject.h"
#include "Engine/UI/CanvasGroup.h"
#include "Scripts/System/BrimwaldGameSystem.h"
#include "tests/CoreModule/Scripts/System/PermanentServiceHost.h"

namespace Testing {

// The project's content copied into a folder of the test's own, with the scene tests' files
// (tests/Scripts/Scene/Content) laid over it, and the services of the project started on it.
class SceneContentTest : public ::testing::Test {
public:
    // The clip names of the music sources that play now.
    static std::vector<std::string> Music() {
        // One name is added per matching source, so the list is empty in silence and has two
        // entries while both sources play.
        std::vector<std::string> names;
        for (const auto& source : Engine::FindObjectsOfType<Engine::AudioSource>()) {
            const auto& name = source->Owner().Name();
            if ((name == "Bgm1" || name == "Bgm2") && source->IsPlaying() && source->Clip()) {
                names.push_back(source->Clip()->Name());
            }
        }
        return names;
    }

protected:
    SceneContentTest() {
        static int counter = 0;
        namespace fs = std::filesystem;
        // The process id keeps test processes running side by side apart and the counter separates
        // the tests of one process, as in "scene-content-4242-0" and "scene-content-4242-1".
        content = fs::temp_directory_path() /
                  ("scene-content-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // A folder left by an ended process whose id is in use again is cleared first, because the
        // copy of the assets does not overwrite existing files.
        fs::remove_all(content);
        fs::copy(ORVANTA_SOURCE_DIR "/Assets", content, fs::copy_options::recursive);
        fs::copy(ORVANTA_SOURCE_DIR "/tests/Scripts/Scene/Content", content,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    ~SceneContentTest() override {
        // The host stops before its files go. The removal takes an error code because an exception
        // leaving a destructor would end the whole test program.
        services.Stop();
        std::error_code ec;
        std::filesystem::remove_all(content, ec);
    }

    // Start can follow a Stop on the same folder. GameSceneModuleTest saves a game that way and
    // finds it after the second start.
    Engine::Host& Start() { return services.Start(1767225600000, content); }
    Engine::Host& Host() { return services.HostRef(); }
    int Frame() const { return frame; }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            services.HostRef().Step();
            ++frame;
        }
    }
    template <class F>
    bool RunUntil(F done, int maxFrames = 3000) {
        // The condition is tested before each step and once more after the last, so a condition
        // that already holds costs no frame and a limit of 10 allows exactly 10 steps.
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    // Counts the event triggers published from now on, by type.
    void RecordTriggers() {
        triggers.clear();
        // The GlobalMessageSystem has to exist already, so tests call this after start-up has
        // created it. Messages of other kinds give a null cast and are skipped.
        triggerSubscription = OrvantaGames::Core::GlobalMessageSystem::Instance()->NotifyMessageAsObservable().Subscribe(
            [this](const std::shared_ptr<OrvantaGames::Core::IMessage>& message) {
                auto trigger = std::dynamic_pointer_cast<OrvantaGames::Brimwald::BrimwaldGameSystem::EventTriggerNotification>(message);
                if (trigger) triggers.push_back({trigger->EventTriggerType(), frame});
            });
    }
    struct TriggerEntry {
        OrvantaGames::Brimwald::Constants::EventTriggerType type;
        int frame;
    };

    static Engine::Ref<Engine::GameObject> Named(const std::string& name) {
        // The true argument includes inactive objects, which tests need for hidden buttons and
        // images. With several objects of one name the first found is returned; with none the test
        // is marked failed and the reference is empty.
        for (const auto& object : Engine::FindObjectsOfType<Engine::Transform>(true)) {
            if (object->Owner().Name() == name) return object->gameObject();
        }
        ADD_FAILURE() << name;
        return {};
    }

    std::filesystem::path content;
    PermanentServiceHost services;
    std::vector<TriggerEntry> triggers;
    Engine::Disposable triggerSubscription;
    int frame = 0;
};

}  // namespace Testing
