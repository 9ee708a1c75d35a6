/*
 * Checks how the settings of several volumes are blended into one shared stack. A test builds
 * volumes whose profiles hold a Probe, then reads the blended Probe through Stacked(), which runs
 * the manager's update first, so a change to a volume shows up after that call and not before.
 * Expected numbers start from the initial values in Probe, since those are what the stack holds
 * when no volume contributes. The last test needs no blending and checks parameters and profiles
 * directly.
 */
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Host/Host.h"
#include "Engine/Render/Volume.h"
#include "Engine/Render/VolumeManager.h"

namespace {

using Engine::Color;
using Engine::Ref;
using Engine::Volume;
using Engine::VolumeManager;
using Engine::VolumeProfile;

class Probe final : public Engine::VolumeComponent {
public:
    Engine::ClampedFloatParameter amount{0.0f, 0.0f, 1.0f};
    Engine::NoInterpClampedFloatParameter gaze{0.5f, 0.0f, 1.0f};
    Engine::ClampedIntParameter count{1, 1, 10};
    Engine::ColorParameter tint{Color::Clear()};

    // Parameters are handed over by address, so they must live as long as the component; as
    // members they do.
    Probe() { AddParameters({&amount, &gaze, &count, &tint}); }
    bool IsActive() const override { return amount.Value() > 0.0f; }
};

class Blending : public ::testing::Test {
protected:
    // A caller may drop the returned Ref, as the priority test does, and the volume still takes
    // part in blending.
    Ref<Volume> MakeVolume(float weight, float priority, Ref<VolumeProfile> profile) {
        auto volume = Engine::GameObject::Create("volume")->AddComponent<Volume>();
        volume->SetWeight(weight);
        volume->SetPriority(priority);
        volume->SetProfile(std::move(profile));
        return volume;
    }

    // The reference points into the manager's stack, so a later update can change the values
    // behind it.
    Probe& Stacked() {
        VolumeManager::Update();
        return *VolumeManager::Stack().GetComponent<Probe>();
    }

    Engine::Host host;
};

TEST_F(Blending, WeightMovesEachKindItsOwnWay) {
    auto profile = VolumeProfile::Create("p");
    // The true argument switches the overrides on, so SetValue is enough below. Without it a set
    // value is not blended in.
    auto& p = profile->Add<Probe>(true);
    p.amount.SetValue(0.8f);
    p.gaze.SetValue(0.2f);
    p.count.SetValue(10);
    p.tint.SetValue(Color(1, 0, 0, 1));
    auto volume = MakeVolume(1, 0, profile);

    struct Case {
        float weight;
        float amount, gaze;
        int count;
        Color tint;
    };
    // At weight 0.5 amount goes half way, 0 + (0.8 - 0) * 0.5 = 0.4, while gaze already takes the
    // full 0.2.
    const Case cases[] = {
        {0.0f, 0.0f, 0.5f, 1, Color::Clear()},  // weight 0: the volume is left out
        {0.5f, 0.4f, 0.2f, 5, Color(0.5f, 0, 0, 0.5f)},  // 1 + 9 * 0.5 = 5.5 truncates to 5
        {1.0f, 0.8f, 0.2f, 10, Color(1, 0, 0, 1)},
    };
    for (const auto& c : cases) {
        volume->SetWeight(c.weight);
        auto& s = Stacked();
        EXPECT_FLOAT_EQ(s.amount.Value(), c.amount) << c.weight;
        EXPECT_FLOAT_EQ(s.gaze.Value(), c.gaze) << c.weight;
        EXPECT_EQ(s.count.Value(), c.count) << c.weight;
        EXPECT_EQ(s.tint.Value(), c.tint) << c.weight;
        EXPECT_EQ(s.IsActive(), c.weight > 0.0f);
    }
}

TEST_F(Blending, HigherPriorityBlendsLaterOverTheResult) {
    auto low = VolumeProfile::Create("low");
    low->Add<Probe>().amount.Override(1.0f);
    auto high = VolumeProfile::Create("high");
    high->Add<Probe>().amount.Override(0.2f);
    // Made first on purpose: blending in creation order would give 0 -> 0.1 and then 1.0, not 0.6.
    MakeVolume(0.5f, 10, high);
    MakeVolume(1.0f, 0, low);
    // low first: 0 -> 1; then high at 0.5: 1 + (0.2 - 1) * 0.5.
    EXPECT_FLOAT_EQ(Stacked().amount.Value(), 0.6f);
}

TEST_F(Blending, LeftOutVolumesComponentsAndParametersKeepDefaults) {
    auto profile = VolumeProfile::Create("p");
    auto& p = profile->Add<Probe>();
    p.amount.SetValue(0.9f);  // override flag off
    // Override sets the value and the flag together, unlike SetValue above.
    p.count.Override(4);
    auto volume = MakeVolume(1, 0, profile);
    EXPECT_FLOAT_EQ(Stacked().amount.Value(), 0.0f);
    EXPECT_EQ(Stacked().count.Value(), 4);

    // Each switch is tried alone, with the one before it turned back on, so a count of 1 has a
    // single cause.
    p.SetActive(false);
    EXPECT_EQ(Stacked().count.Value(), 1);
    p.SetActive(true);
    volume->SetEnabled(false);
    EXPECT_EQ(Stacked().count.Value(), 1);
    volume->SetEnabled(true);
    volume->Owner().SetActive(false);
    EXPECT_EQ(Stacked().count.Value(), 1);
}

TEST(VolumeParameters, ClampedKindsClampOnSet) {
    Engine::ClampedFloatParameter f(5.0f, -0.25f, 0.25f);
    EXPECT_FLOAT_EQ(f.Value(), 0.25f);
    f.SetValue(-3.0f);
    EXPECT_FLOAT_EQ(f.Value(), -0.25f);
    // The clamp holds for the initial value too: 0 is below the minimum and becomes 2.
    Engine::ClampedIntParameter i(0, 2, 16);
    EXPECT_EQ(i.Value(), 2);
    EXPECT_FALSE(i.OverrideState());
    Engine::Host host;
    auto profile = VolumeProfile::Create();
    profile->Add<Probe>();
    EXPECT_THROW(profile->Add<Probe>(), Engine::InvalidOperationException);
}

}  // namespace
