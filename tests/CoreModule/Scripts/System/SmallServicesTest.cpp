/*
 * Checks small services that are made from a template by name and then reached through static
 * calls such as Exists and Instance. The fixture starts a service host before each test; a test
 * creates the services it needs there and questions them without stepping a frame, so each
 * expectation must hold as soon as the call returns. Covered are creation along with the setting
 * records, message delivery, setup with and without a cancelled token, and how reachability maps
 * to being online.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CoreModule/Scripts/Common/IMessage.h"
#include "CoreModule/Scripts/System/AdvertisingSettingData.h"
#include "CoreModule/Scripts/System/AdvertisingSystem.h"
#include "CoreModule/Scripts/System/DeviceSystem.h"
#include "CoreModule/Scripts/System/GlobalMessageSystem.h"
#include "CoreModule/Scripts/System/LocalNotificationSystemBase.h"
#include "CoreModule/Scripts/System/NetworkSystem.h"
#include "CoreModule/Scripts/System/PrivacySystem.h"
#include "CoreModule/Scripts/System/ReviewSystem.h"
#include "CoreModule/Scripts/System/SharingSystem.h"
#include "CoreModule/Scripts/System/SoundSettingData.h"
#include "CoreModule/Scripts/System/SoundSystem.h"
#include "CoreModule/Scripts/UI/DeviceSetting.h"
#include "Engine/Services/LocalNotifications.h"
#include "Engine/Services/NetworkReachability.h"
#include "tests/CoreModule/Scripts/System/PermanentServiceHost.h"
#include "tests/Support/RecordingSinks.h"

namespace {

using namespace OrvantaGames::Core;

// Carries a text so that a test can tell which messages arrived and in what order. The subscriber
// gets the base type and casts back without a check, which holds because the test sends nothing
// but Named.
struct Named : IMessage {
    explicit Named(std::string n) : name(std::move(n)) {}
    std::string name;
};

class SmallServicesTest : public ::testing::Test {
protected:
    void SetUp() override { services.Start(); }
    // The source dies when this returns, so the token has to carry the cancelled state on its own.
    static Engine::CancellationToken Cancelled() {
        Engine::CancellationTokenSource source;
        source.Cancel();
        return source.Token();
    }
    Testing::PermanentServiceHost services;
};

TEST_F(SmallServicesTest, EveryTemplateAndRecordLoadsWithItsService) {
    Testing::RecordingExceptionSink failures;
    struct Case {
        const char* name;
        std::function<bool()> exists;
    };
    const Case cases[] = {
        {"SoundSystem", [] { return SoundSystem::Exists(); }},
        {"DeviceSystem", [] { return DeviceSystem::Exists(); }},
        {"ReviewSystem", [] { return ReviewSystem::Exists(); }},
        {"SharingSystem", [] { return SharingSystem::Exists(); }},
        {"GlobalMessageSystem", [] { return GlobalMessageSystem::Exists(); }},
        {"PrivacySystem", [] { return PrivacySystem::Exists(); }},
        {"NetworkSystem", [] { return NetworkSystem::Exists(); }},
        {"LocalNotificationSystem", [] { return LocalNotificationSystemBase::Exists(); }},
        {"AdvertisingSystem", [] { return AdvertisingSystem::Exists(); }},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(services.Create(c.name)) << c.name;
        EXPECT_TRUE(c.exists()) << c.name;
    }
    EXPECT_TRUE(Engine::Resources::Load<SoundSettingData>("dat_sound_setting"));
    EXPECT_TRUE(Engine::Resources::Load<DeviceSetting>("dat_device_setting"));
    EXPECT_TRUE(Engine::Resources::Load<AdvertisingSettingData>("dat_advertising_setting"));
    // Comparing with an empty list, rather than asking for emptiness, makes a failure print the
    // recorded messages.
    EXPECT_EQ(failures.Messages(), std::vector<std::string>{});
}

TEST_F(SmallServicesTest, MessagesReachOnlyTheSubscribersOfTheMoment) {
    auto object = services.Create("GlobalMessageSystem");
    auto& messages = *GlobalMessageSystem::Instance();
    // Sent before anyone subscribes: it must not be kept for later, since heard is expected to
    // start with "a".
    messages.Notify(std::make_shared<Named>("nobody hears this"));
    std::vector<std::string> heard;
    bool completed = false;
    auto subscription = messages.NotifyMessageAsObservable().Subscribe(
        [&](const std::shared_ptr<IMessage>& m) { heard.push_back(static_cast<Named&>(*m).name); },
        [&] { completed = true; });
    messages.Notify(std::make_shared<Named>("a"));
    messages.Notify(std::make_shared<Named>("b"));
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b"}));
    // The token is not looked at.
    EXPECT_TRUE(messages.SetupAsync(Cancelled()).IsCompletedSuccessfully());

    // Takes effect within the call, so Exists is false on the next line. From here on messages
    // refers to a destroyed service and must not be used. completed stays false because destroying
    // the service does not end the stream for its subscribers.
    Engine::DestroyImmediate(object);
    EXPECT_FALSE(GlobalMessageSystem::Exists());
    EXPECT_FALSE(completed);
    subscription.Dispose();
}

TEST_F(SmallServicesTest, SetupsEndAtOnceAndRefuseACancelledToken) {
    services.Create("PrivacySystem");
    services.Create("NetworkSystem");
    services.Create("LocalNotificationSystem");
    struct Case {
        const char* name;
        std::function<Engine::Task<>(Engine::CancellationToken)> setup;
    };
    const Case cases[] = {
        {"privacy", [](auto t) { return PrivacySystem::Instance()->SetupAsync(t); }},
        {"network", [](auto t) { return NetworkSystem::Instance()->SetupAsync(t); }},
        {"notifications", [](auto t) { return LocalNotificationSystemBase::Instance()->SetupAsync(t); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The empty braces give a default token, which is not cancelled.
        EXPECT_TRUE(c.setup({}).IsCompletedSuccessfully());
        // Comes after the successful setup of the same service, so the token is refused even when
        // the service is already set up.
        EXPECT_TRUE(c.setup(Cancelled()).IsCanceled());
    }
    // The notification template carries the base itself: nothing is scheduled.
    EXPECT_TRUE(Engine::Services::Notifications().Calls().empty());
}

TEST_F(SmallServicesTest, OnlineMeansAnyWayOfReachingTheInternet) {
    using Engine::Services::NetworkReachability;
    const std::pair<NetworkReachability, bool> cases[] = {
        {NetworkReachability::NotReachable, false},
        {NetworkReachability::ReachableViaCarrierDataNetwork, true},
        {NetworkReachability::ReachableViaLocalAreaNetwork, true},
    };
    for (auto [reachability, online] : cases) {
        Engine::Services::Network().SetInternetReachability(reachability);
        // This test creates no NetworkSystem, so the static call has to answer from the engine's
        // current reachability.
        EXPECT_EQ(NetworkSystem::IsOnline(), online) << Engine::EnumToString(reachability);
    }
}

}  // namespace
