/*
 * Builds a small playable scene in code, so that game behaviours can be tested without the real
 * scene files. Launch starts the engine and services, makes the sound, input-block, fader and
 * camera objects, and fills the game system with records parsed from JSON. StartGame then runs the
 * two set-up halves, and must come after Launch because it uses the item records made there. From
 * then on a test moves time with Step and reads the results through small queries for sounds,
 * scores, inventory entries and the current cut.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CoreModule/Scripts/Fade/ColorFader.h"
#include "CoreModule/Scripts/Fade/FadeManager.h"
#include "CoreModule/Scripts/System/GameScoreSystem.h"
#include "CoreModule/Scripts/System/InputBlockManager.h"
#include "CoreModule/Scripts/System/InventorySystem.h"
#include "CoreModule/Scripts/System/SoundSystem.h"
#include "CoreModule/Scripts/System/TimeSystem.h"
#include "CoreModule/Scripts/Tween/TweenAnimator.h"
#include "CoreModule/Scripts/Tween/TweenBehaviour.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/EnumTraits.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Device/Screen.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/ObjectList.h"
#include "Engine/Serialization/Json.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Data/CameraCutSettingData.h"
#include "Scripts/Data/ItemData.h"
#include "Scripts/Data/MysteryData.h"
#include "Scripts/EscapeGame/Models/BrimwaldGameRule.h"
#include "Scripts/EscapeGame/Models/PossessedInventoryModel.h"
#include "Scripts/System/BrimwaldGameSystem.h"
#include "tests/CoreModule/Scripts/System/PermanentServiceHost.h"
#include "tests/Scripts/EscapeGame/CameraCuts.h"
#include "tests/Scripts/EscapeGame/DesignerData.h"
#include "tests/Scripts/GameTestSupport.h"

namespace Testing {

// A tween entry that keeps the last local time it was given.
class ProbeTween final : public OrvantaGames::Core::Tween::TweenBehaviour {
public:
    float CurrentTime() const override { return time; }
    void SetCurrentTime(float t) override { time = t; }
    float TimeScale() const override { return 1.0f; }
    // Changes of scale are ignored and TimeScale stays 1, so the recorded time is the one the
    // timeline handed over.
    void SetTimeScale(float) override {}
    float Duration() const override { return duration; }
    OrvantaGames::Core::Tween::LoopType GetLoopType() const override { return OrvantaGames::Core::Tween::LoopType::None; }
    int32_t LoopCount() const override { return -1; }

    // A timeline starts at 0, so a negative value tells a tween that was never sampled from one
    // sampled at its start.
    float time = -1.0f;  // never set
    float duration = 1.0f;
};

// A game scene in play: the save, time, score, inventory and message services, a sound
// service whose effect clips are named after their SeType, input blocks, a scene fader, a
// camera manager with the listed cuts and a game system with the given cut graph and
// records, set up with every item record in its rule. Frames of 0.05 s.
class GamePlayFixture : public ::testing::Test {
protected:
    using Cut = OrvantaGames::Brimwald::Constants::CameraCutType;
    using Item = OrvantaGames::Brimwald::Constants::InventoryStockType;
    using Mystery = OrvantaGames::Brimwald::Constants::MysteryType;
    using Se = OrvantaGames::Brimwald::Constants::SeType;
    using Status = OrvantaGames::Brimwald::Constants::GameStatus;
    using System = OrvantaGames::Brimwald::BrimwaldGameSystem;
    // Twenty frames make one second: 20 x 0.05 = 1.0.
    static constexpr float Frame = 0.05f;

    // The parts of the scene made before the game system is set up.
    struct Scene {
        // Changing these defaults changes every test whose scene does not list its own cuts.
        std::vector<Cut> cuts{Cut::DungeonStart, Cut::BatMirror, Cut::VioletGhost, Cut::TreasureAndRedGhost};
        // An empty JSON object gives a graph record whose fields all keep their defaults.
        std::string cutGraph = "{}";
        // Each string is one whole JSON object and becomes one record. These go into the list
        // ahead of the fallback records that Launch adds.
        std::vector<std::string> objectMysteries;  // ObjectMysteryData fields, as JSON
        std::vector<std::string> useItemMysteries;  // UseItemMysteryData fields, as JSON
        // Scope is the one item here that is not used up by count, so both kinds of consumption
        // are present by default.
        std::map<Item, OrvantaGames::Brimwald::Constants::ItemConsumeType> items{
            {Item::Bucket, OrvantaGames::Brimwald::Constants::ItemConsumeType::Count},
            {Item::Chain, OrvantaGames::Brimwald::Constants::ItemConsumeType::Count},
            {Item::Candy, OrvantaGames::Brimwald::Constants::ItemConsumeType::Count},
            {Item::Bone, OrvantaGames::Brimwald::Constants::ItemConsumeType::Count},
            {Item::Toffee, OrvantaGames::Brimwald::Constants::ItemConsumeType::Count},
            {Item::Scope, OrvantaGames::Brimwald::Constants::ItemConsumeType::Infinite},
            {Item::ChainBucket, OrvantaGames::Brimwald::Constants::ItemConsumeType::Count}};
    };

    // A derived fixture changes its scene by overriding FirstScene. A test that needs a second
    // launch calls Launch itself after stopping the services.
    void SetUp() override { Launch(FirstScene()); }
    // The scene SetUp launches.
    virtual Scene FirstScene() const { return Scene{}; }

    // Starts the engine and the services (on the same save store as before, when called again
    // after Stop) and makes the scene; the game is not set up yet.
    void Launch(const Scene& scene) {
        // The order matters: the engine has to run before objects and records are made in it. On a
        // second launch the new DesignerData replaces the one of the earlier run.
        services.Start();
        data = std::make_unique<DesignerData>();
        // A 4 x 4 screen matches the size given to the fader, so the fader covers all of it.
        Engine::Screen::SetResolution(4, 4, true);
        for (const char* name : {"UserSystem", "TimeSystem", "GameScoreSystem", "InventorySystem", "GlobalMessageSystem"}) {
            services.Create(name);
        }
        MakeSound();
        // The input-block manager rides on the UI template; here it stands alone.
        Engine::detail::ObjectList::Parse(Engine::Json::Parse(R"({"objects": [
            {"id": 1, "name": "InputBlockManager", "components": [{"type": "OrvantaGames.Core.InputBlockManager",
             "fields": {"_blockObject": {"ref": 3}, "_blockCanvas": {"ref": 20}}}]},
            {"id": 2, "name": "Canvas", "parent": 1, "active": false,
             "components": [{"type": "Engine.UI.Canvas", "id": 20}]},
            {"id": 3, "name": "Blocker", "parent": 2}]})"),
                                          "input blocks")
            .Build(Engine::detail::Runtime::Current().activeSceneHandle, nullptr);
        MakeFader();
        auto mainCamera = data->Object("Main Camera");
        mainCamera->SetTag("MainCamera");
        camera = data->Add<Engine::Camera>(mainCamera);
        cameras = MakeCameraManager(*data, scene.cuts);
        // Made inactive and switched on only after its fields are set, so that the system is never
        // active without its graph and records. The sound and fade holders below follow the same
        // rule.
        auto holder = data->Object("GameSystem", false);
        system = data->Add<System>(holder);
        graph = MakeRecord<OrvantaGames::Brimwald::CameraCutSettingData>(scene.cutGraph);
        // Records and clips are handed to Keep as they are made, before a reference to them is
        // written into a component's fields.
        data->Keep(*graph);
        Engine::JsonValue objectRecords = Engine::JsonValue::array();
        for (const auto& fields : scene.objectMysteries) {
            auto record = MakeRecord<OrvantaGames::Brimwald::ObjectMysteryData>(fields);
            data->Keep(*record);
            objectRecords.push_back(DesignerData::Ref(*record));
        }
        // Adds a fallback record for each mystery in the progression, with 77 as its single answer
        // index, so Solve works even for mysteries the scene says nothing about. The number must
        // stay equal to SolveIndex, as it is spelled out in the JSON text.
        for (auto mystery : System::ProgressionOrder()) {
            auto record = MakeRecord<OrvantaGames::Brimwald::ObjectMysteryData>(
                "{\"_mysteryType\":" + std::to_string(static_cast<int64_t>(mystery)) + ",\"_answerIndexList\":[77]}");
            data->Keep(*record);
            objectRecords.push_back(DesignerData::Ref(*record));
        }
        Engine::JsonValue useRecords = Engine::JsonValue::array();
        for (const auto& fields : scene.useItemMysteries) {
            auto record = MakeRecord<OrvantaGames::Brimwald::UseItemMysteryData>(fields);
            data->Keep(*record);
            useRecords.push_back(DesignerData::Ref(*record));
        }
        data->Set(system, {{"_cameraCutSettingData", DesignerData::Ref(*graph)},
                           {"_objectMysteryDataList", objectRecords},
                           {"_useItemMysteryData", useRecords}});
        holder->SetActive(true);
        // Emptied first, because a second launch would otherwise keep references to records of the
        // previous engine run.
        itemRecords.clear();
        // One record for each map entry. The enum values are written as numbers, so the JSON does
        // not depend on enumerator names.
        for (auto [type, consume] : scene.items) {
            itemRecords.push_back(MakeRecord<OrvantaGames::Brimwald::ItemData>(
                "{\"inventoryStockType\":" + std::to_string(static_cast<int>(type)) +
                ",\"itemConsumeType\":" + std::to_string(static_cast<int>(consume)) + "}"));
        }
        // Runs one frame of zero length: the new objects get a frame, but no game time passes
        // before the test begins.
        Step(0);
    }

    // Both halves of the game's set-up, as the game screen runs them.
    void StartGame() {
        // The rule gets a fresh, empty inventory model each time, so nothing possessed carries
        // over through the model from an earlier start.
        auto rule = std::make_shared<OrvantaGames::Brimwald::BrimwaldGameRule>(
            itemRecords, std::make_shared<OrvantaGames::Brimwald::PossessedInventoryModel>());
        system->SetupGame(1, 1, rule);
        // The task is kept in a member, so a test can still look at it later. One frame must be
        // enough to finish it, or the assertion below fails.
        setup = system->SetupGameAsync({});
        Step();
        ASSERT_TRUE(setup.IsCompletedSuccessfully());
    }

    void Step(int frames = 1) {
        // Step(3) runs three frames and advances 0.15 s. Step(0) skips the loop and runs a single
        // frame of 0 s, and a negative count does nothing.
        for (int i = 0; i < frames; ++i) services.HostRef().Step(Frame);
        if (frames == 0) services.HostRef().Step(0.0f);
    }

    // The sound effects sounding now, by SeType name, over every pool source.
    std::vector<std::string> Sounding() const {
        // A clip sounding twice is listed twice, which SoundingCount relies on. The order is that
        // of the sources, not of when the sounds began.
        std::vector<std::string> names;
        for (const auto& source : seSources) {
            for (const auto& clip : source->SoundingClips()) names.push_back(clip->Name());
        }
        return names;
    }
    int SoundingCount(Se se) const {
        int count = 0;
        // Comparing names works because MakeSound names each clip with the same EnumToString call.
        for (const auto& name : Sounding()) count += name == Engine::EnumToString(se) ? 1 : 0;
        return count;
    }
    bool Blocked() const { return OrvantaGames::Core::InputBlockManager::IsBlocked(); }
    Engine::Color FaderColor() const { return fader->GetComponent<Engine::UI::Image>()->GetColor(); }
    int64_t Score(int32_t key) const { return OrvantaGames::Core::GameScoreSystem::Instance()->GetScore(key); }
    std::shared_ptr<OrvantaGames::Core::InventorySystem::InventorySaveInfo> Entry(Item item) const {
        return OrvantaGames::Core::InventorySystem::Instance()->GetInventory(static_cast<int32_t>(item));
    }
    // Records every announcement of the game system from now on.
    void RecordSolved() {
        // Announcements made before this call are not in the list, so call it after the steps that
        // should not count.
        solved.clear();
        solvedSubscription = system->SolvedMysteryAsObservable().Subscribe(
            [this](const System::SolvedMysteryInfo& info) { solved.push_back(info); });
    }
    // Builds the value a test expects to find in solved, with only these three fields set and the
    // others left at their defaults.
    static System::SolvedMysteryInfo Info(Item item, OrvantaGames::Brimwald::Constants::UseItemType use, Mystery mystery) {
        System::SolvedMysteryInfo info;
        info.InventoryStockType = item;
        info.UseItemType = use;
        info.MysteryType = mystery;
        return info;
    }
    // A behaviour (or any component) on its own object, with designer values.
    template <class T>
    Engine::Ref<T> Make(Engine::JsonValue fields = Engine::JsonValue::object(), bool active = true) {
        // The fields are set after the component has been added. For a component that needs them
        // when it becomes active, pass false and activate the object afterwards.
        auto object = data->Object("behaviour", active);
        auto component = data->Add<T>(object);
        data->Set(component, fields);
        return component;
    }
    // A one-entry timeline of the given length on the game time layer; Probe tells its state.
    Engine::Ref<OrvantaGames::Core::Tween::TweenAnimator> MakeTween(float duration) {
        auto object = data->Object("tween");
        auto probe = object->AddComponent<ProbeTween>();
        // The probe and the animator get the same length, and the entry starts at 0, so the
        // probe's local time and the timeline's time run over the same range.
        probe->duration = duration;
        auto animator = data->Add<OrvantaGames::Core::Tween::TweenAnimator>(object);
        animator->SetDuration(duration);
        animator->SetTimeLayer(OrvantaGames::Core::TimeLayerType::Game);
        animator->AddTweenInfo(probe, 0.0f);
        return animator;
    }
    // Works only for an animator with a ProbeTween on the same object, such as one from MakeTween.
    // It returns -1 until the timeline has sampled the probe.
    static float Probe(const Engine::Ref<OrvantaGames::Core::Tween::TweenAnimator>& animator) {
        return animator->GetComponent<ProbeTween>()->time;
    }
    // Solves a mystery and announces it, as a solved puzzle does.
    // (Every mystery has a fallback one-tap puzzle record whose answer is SolveIndex.)
    void Solve(Mystery mystery) {
        // Goes through the tap entry point rather than setting the solved state directly, so the
        // game system does its own bookkeeping and announcement. The game must have been started
        // first.
        system->OnTapObjectController(mystery, {SolveIndex});
        ASSERT_TRUE(system->IsSolvedMystery(mystery));
    }
    // Must match the answer index in the fallback records built by Launch.
    static constexpr int32_t SolveIndex = 77;
    Cut CurrentCut() const {
        auto cut = cameras->CurrentCamera().Value();
        // None stands for having no current camera, so callers can compare the result without a
        // null check.
        return cut ? cut->CameraCutType() : Cut::None;
    }

    // Declared first and so destroyed last: the data, references and subscriptions below are gone
    // before the service host they belong to.
    PermanentServiceHost services;
    std::unique_ptr<DesignerData> data;
    Engine::Ref<System> system;
    Engine::Ref<OrvantaGames::Brimwald::CameraManager> cameras;
    Engine::Ref<Engine::Camera> camera;  // the main camera, at the origin looking along +z
    Engine::Ref<OrvantaGames::Brimwald::CameraCutSettingData> graph;
    std::vector<Engine::Ref<OrvantaGames::Brimwald::ItemData>> itemRecords;
    Engine::Ref<OrvantaGames::Core::ColorFader> fader;
    std::vector<Engine::Ref<Engine::AudioSource>> seSources;
    Engine::Task<> setup;
    // Filled by the callback that RecordSolved subscribes. It is declared before the subscription
    // and therefore outlives it.
    std::vector<System::SolvedMysteryInfo> solved;
    Engine::Disposable solvedSubscription;

private:
    void MakeSound() {
        auto holder = data->Object("SoundSystem", false);
        Engine::JsonValue sources = Engine::JsonValue::array();
        seSources.clear();
        // Each source sits on its own object, Se0 to Se7. Keeping them in seSources as well lets
        // Sounding look over the whole pool without asking the sound service.
        for (int i = 0; i < 8; ++i) {
            auto source = data->Add<Engine::AudioSource>(data->Object("Se" + std::to_string(i)));
            seSources.push_back(source);
            sources.push_back(DesignerData::Ref(*source));
        }
        Engine::JsonValue clips = Engine::JsonValue::array();
        for (auto se : Engine::EnumTraits<Se>::Values()) {
            // None stands for no sound, so it gets no clip. Every other value has one, so a new
            // SeType needs no change here.
            if (se == Se::None) continue;
            auto clip = Engine::AudioClip::Create(Engine::EnumToString(se), 1.0f);
            data->Keep(*clip);
            clips.push_back(DesignerData::Ref(*clip));
        }
        auto sound = data->Add<OrvantaGames::Core::SoundSystem>(holder);
        data->Set(sound, {{"_seAudioSources", sources}, {"_seAudioClipList", clips}});
        holder->SetActive(true);
    }
    void MakeFader() {
        auto go = data->Object("SceneFader");
        auto rect = go->AddComponent<Engine::UI::RectTransform>();
        rect->SetSizeDelta({4, 4});
        auto canvas = data->Add<Engine::UI::Canvas>(go);
        // FaderColor reads this image from the fader's object, so both must stay on the same one.
        go->AddComponent<Engine::UI::Image>();
        fader = data->Add<OrvantaGames::Core::ColorFader>(go);
        data->Set(fader, {{"_canvas", DesignerData::Ref(*canvas)}});
        auto holder = data->Object("FadeManager", false);
        auto manager = data->Add<OrvantaGames::Core::FadeManager>(holder);
        // One fader serves both roles, so FaderColor shows a fade no matter which of the two was
        // asked for.
        data->Set(manager, {{"_sceneFader", DesignerData::Ref(*fader)}, {"_applicationFader", DesignerData::Ref(*fader)}});
        holder->SetActive(true);
    }
};

}  // namespace Testing
