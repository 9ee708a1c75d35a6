/*
 * Keeps an interstitial, a rewarded and an app-open ad loaded ahead of need, and a banner beside
 * them. SetupAsync starts the network and then the loads; the three full-screen kinds share
 * StartLoadAsync and ShowAsync, which reach a kind's members through the pointers of a Kind.
 * Showing takes the stored ad out and its end starts the next load, while a failed load starts
 * itself again after a growing delay. Network callbacks become awaits through MonoCompletion.
 * Since a wait can outlast the system, a Ref to it tells afterwards whether its members may still
 * be touched.
 */
#include "CoreModule/Scripts/System/AdvertisingSystem.h"

#include <algorithm>
#include <type_traits>
#include <vector>

#include "CoreModule/Scripts/Extensions/StreamExtensions.h"
#include "CoreModule/Scripts/System/DeviceSystem.h"
#include "CoreModule/Scripts/System/InputBlockManager.h"
#include "CoreModule/Scripts/System/SoundSystem.h"
#include "Engine/Debug/Debug.h"
#include "Engine/Device/Screen.h"
#include "Engine/Rx/Factories/FromEvent.h"
#include "Engine/Serialization/Registration.h"
#include "Engine/Services/AdNetwork.h"
#include "Engine/Tasks/FrameWaits.h"
#include "Engine/Tasks/WhenAny.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::AdvertisingSystem)

namespace OrvantaGames::Core {

namespace {

using Engine::Services::AdError;
using Engine::Services::AdRequest;
using Engine::Services::AppOpenAd;
using Engine::Services::BannerView;
using Engine::Services::InterstitialAd;
using Engine::Services::RewardedAd;

constexpr float BannerCanvasHeight = 1440.0f;

// Runs an action when a scope ends, however it ends; a failure of the action is reported on
// the exception channel.
class OnExit {
public:
    explicit OnExit(std::function<void()> action) : _action(std::move(action)) {}
    ~OnExit() {
        // Dismiss leaves an empty function, so a dismissed guard does nothing.
        if (!_action) return;
        // An exception that left the destructor would terminate the program.
        try {
            _action();
        } catch (...) {
            Engine::Debug::LogCurrentException();
        }
    }
    OnExit(const OnExit&) = delete;
    OnExit& operator=(const OnExit&) = delete;
    void Dismiss() { _action = nullptr; }

private:
    std::function<void()> _action;
};

// The race of two waits: the one that loses is cancelled when the race ends.
class Race {
public:
    // Linked to the caller's token: cancelling that one cancels both waits, while cancelling this
    // source leaves the caller's token alone.
    explicit Race(const Engine::CancellationToken& token)
        : _source(Engine::CancellationTokenSource::CreateLinkedTokenSource(token)) {}
    ~Race() {
        // Cancelling can run callbacks that throw; they are caught so that Dispose still follows.
        try {
            _source.Cancel();
        } catch (...) {
            Engine::Debug::LogCurrentException();
        }
        _source.Dispose();
    }
    Race(const Race&) = delete;
    Race& operator=(const Race&) = delete;
    Engine::CancellationToken Token() const { return _source.Token(); }

private:
    Engine::CancellationTokenSource _source;
};

// Disposes a cancellation registration when the run that made it ends.
class RegistrationGuard {
public:
    explicit RegistrationGuard(Engine::CancellationTokenRegistration registration) : _registration(std::move(registration)) {}
    ~RegistrationGuard() { _registration.Dispose(); }
    RegistrationGuard(const RegistrationGuard&) = delete;
    RegistrationGuard& operator=(const RegistrationGuard&) = delete;

private:
    Engine::CancellationTokenRegistration _registration;
};

// Called after waits: a system destroyed in the meantime ends the coroutine as a cancellation
// before it can reach for the members.
void ThrowIfGone(const Engine::Ref<AdvertisingSystem>& self, const Engine::CancellationToken& token) {
    if (!self) throw Engine::OperationCanceledException(token);
}

// The event is captured by reference, so its owner must outlive the subscription; the banner's
// step handler holds the view for this.
Engine::Rx::Observable<Engine::Rx::Unit> EventStream(Engine::Event<>& event) {
    return Engine::Rx::FromEvent<Engine::Rx::Unit>(
        [&event](Engine::Rx::EventHandler<Engine::Rx::Unit> handler) { return event.Subscribe(std::move(handler)); });
}

}  // namespace

// ------------------------------------------------------------------ set-up and banner

Engine::Task<bool> AdvertisingSystem::SetupAsync(Engine::CancellationToken token, bool nonPersonalizedAds) {
    token.ThrowIfCancellationRequested();
    Engine::Ref<AdvertisingSystem> self(this);
    _nonPersonalizedAds = nonPersonalizedAds;
    auto& network = Engine::Services::Ads();
    network.SetRaiseAdEventsOnMainThread(true);
    // The pointers handed out by the Kind methods refer into this member, so it is filled before
    // the first load.
    _advertisingSetting = _advertisingSettingData->androidAdIdSettings;

    auto initialization = std::make_shared<MonoCompletion<Engine::Services::InitializationStatus>>();
    // The callback shares ownership of the completion, so a status that arrives after the time-out
    // still has somewhere to go; it is then kept in _initializationStatus although SetupAsync has
    // already given false.
    network.Initialize([self, initialization](const Engine::Services::InitializationStatus& status) {
        if (self) self->_initializationStatus = status;
        initialization->SetResult(status);
    });
    int32_t winner = 0;
    {
        // The inner block ends the race, and with it the losing wait, before set-up goes on.
        Race race(token);
        winner = co_await Engine::WhenAny(initialization->WaitAsync(race.Token()),
                                          Engine::Delay(static_cast<float>(InitializeTimeOutDuration), race.Token()));
    }
    // Index 0 is the initialization and 1 the delay. After a time-out no ad is requested.
    if (winner != 0) co_return false;
    ThrowIfGone(self, token);

    const Engine::Ref<Engine::Component> owner(this);
    // Set up ahead of the loads below, which take their tokens from these members.
    _bannerLoadCancellation.Setup(owner);
    _interstitialLoadCancellation.Setup(owner);
    _openingLoadCancellation.Setup(owner);
    _rewardLoadCancellation.Setup(owner);
    _bannerDisposable.Setup(owner);
    _initializationStatus = initialization->Result();
    network.SetIOSAppPauseOnBackground(true);

    // These three loads run unattended and retry by themselves, so set-up waits for the banner
    // alone.
    StartLoadInterstitialAdAsync(_advertisingSetting.interstitialAdSettings).Forget();
    StartLoadRewardAdAsync(_advertisingSetting.rewardAdSettings).Forget();
    StartLoadOpeningAdAsync(_advertisingSetting.openingAdSettings).Forget();

    {
        Race race(token);
        // The winner is not looked at: set-up gives true also when the banner's load gives false
        // or takes too long. A late banner is still taken up by BannerLoadedStepAsync.
        co_await Engine::WhenAny(LoadBannerAdAsync(race.Token()),
                                 Engine::Delay(static_cast<float>(ReadyAdTimeOutDuration), race.Token()));
    }
    co_return true;
}

AdRequest AdvertisingSystem::BuildRequest(const AdIdSettings& settings) const {
    AdRequest request;
    // GetKeywords builds a list for this call, so its strings can be moved out.
    for (auto& keyword : settings.GetKeywords()) request.keywords.push_back(std::move(keyword));
    // Left out altogether, not set to "0", unless non-personalized ads were asked for at set-up.
    if (_nonPersonalizedAds) request.extras["npa"] = "1";
    return request;
}

Engine::Task<bool> AdvertisingSystem::LoadBannerAdAsync(Engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    // While a load is marked as running, a further call gives false and leaves it alone.
    if (_bannerAdLoadStatus == LoadAdStatus::Loading) co_return false;
    Engine::Ref<AdvertisingSystem> self(this);
    _loadCheckBanner = false;
    _bannerDisposable.Clear();

    co_await Engine::NextFrame(token);
    ThrowIfGone(self, token);

    if (_bannerView) {
        _bannerView->Destroy();
        _bannerView.reset();
    }
    const auto& settings = _advertisingSetting.bannerAdSettings;
    auto view = BannerView::Create(
        settings.adUnitId,
        Engine::Services::AdSize::AnchoredAdaptiveForCurrentOrientation(Engine::Services::AdSize::FullWidth),
        settings.adPosition);
    // The handlers hold the same view and later compare it with this member to tell whether their
    // banner is still the current one.
    _bannerView = view;
    _bannerAdLoadStatus = LoadAdStatus::Loading;
    auto completion = std::make_shared<MonoCompletion<bool>>();

    // Subscribed before LoadAd is called, so an outcome that comes at once is not missed.
    _bannerDisposable.Add(StreamExtensions::SubscribeAwait<Engine::Rx::Unit>(
        EventStream(view->OnBannerAdLoaded),
        [self, view, completion](Engine::CancellationToken ct) {
            return BannerLoadedStepAsync(self, view, completion, ct);
        }));
    _bannerDisposable.Add(StreamExtensions::SubscribeAwait<AdError>(
        Engine::Rx::FromEvent<AdError>([view](Engine::Rx::EventHandler<AdError> handler) {
            return view->OnBannerAdLoadFailed.Subscribe(std::move(handler));
        }),
        [self, view, completion](Engine::CancellationToken, const AdError&) {
            return BannerFailedStepAsync(self, view, completion);
        }));
    _bannerDisposable.Add(view->OnAdPaid.Subscribe([](Engine::Services::AdValue) {}));
    _bannerDisposable.Add(view->OnAdImpressionRecorded.Subscribe([] {}));
    _bannerDisposable.Add(view->OnAdClicked.Subscribe([] {}));
    _bannerDisposable.Add(view->OnAdFullScreenContentOpened.Subscribe([] {}));
    _bannerDisposable.Add(view->OnAdFullScreenContentClosed.Subscribe([] {}));
    // Disposed together with the banner's subscriptions, so the status returns to None when they
    // end.
    _bannerDisposable.Add(Engine::Disposable::Create([self] {
        if (self) self->_bannerAdLoadStatus = LoadAdStatus::None;
    }));

    view->LoadAd(BuildRequest(settings));

    // A load given up (its token cancelled) leaves nothing loading behind.
    OnExit abandoned([self] {
        if (self && self->_bannerAdLoadStatus == LoadAdStatus::Loading) self->_bannerAdLoadStatus = LoadAdStatus::None;
    });
    const bool loaded = co_await completion->WaitAsync(token);
    // From here the result decides the status. Had the wait thrown, the guard would still be armed
    // and would turn Loading into None.
    abandoned.Dismiss();
    ThrowIfGone(self, token);
    _bannerAdLoadStatus = loaded ? LoadAdStatus::Success : LoadAdStatus::Failed;
    co_return loaded;
}

Engine::Task<> AdvertisingSystem::BannerLoadedStepAsync(Engine::Ref<AdvertisingSystem> self,
                                                        std::shared_ptr<BannerView> view,
                                                        std::shared_ptr<MonoCompletion<bool>> completion,
                                                        Engine::CancellationToken token) {
    co_await Engine::SwitchToMainThread();
    if (!self) co_return;
    self->_isEnable = true;
    view->Show();
    co_await Engine::NextFrame(token);
    if (!self) co_return;
    self->CalcFixedBannerHeight();
    // The status follows the load also when the load that asked for it has stopped waiting
    // (a banner that lost the start-up race and arrived later).
    if (self->_bannerView == view) self->_bannerAdLoadStatus = LoadAdStatus::Success;
    // Completed last, so the waiting load resumes when the banner is shown and its height has been
    // reported.
    completion->SetResult(true);
}

Engine::Task<> AdvertisingSystem::BannerFailedStepAsync(Engine::Ref<AdvertisingSystem> self,
                                                        std::shared_ptr<BannerView> view,
                                                        std::shared_ptr<MonoCompletion<bool>> completion) {
    co_await Engine::SwitchToMainThread();
    if (!self) co_return;
    if (self->_bannerView == view) self->_bannerAdLoadStatus = LoadAdStatus::Failed;
    self->_isEnable = false;
    // The flag raised below is lowered again at the start of the next LoadBannerAdAsync.
    self->_loadCheckBannerTime = 0.0f;
    self->_loadCheckBanner = true;
    completion->SetResult(false);
}

void AdvertisingSystem::CalcFixedBannerHeight() {
    // Without a banner both reported heights are 0.
    const float height = _bannerView ? _bannerView->GetHeightInPixels() : 0.0f;
    // Scaled by the screen height over BannerCanvasHeight: a height of 100 gives 200 on a screen
    // 2880 pixels high and stays 100 on one of 1440.
    const float actual = height * static_cast<float>(Engine::Screen::Height()) / BannerCanvasHeight;
    DeviceSystem::Instance()->OnBannerHeightChange(height, actual);
}

// A banner that has just loaded does not need this call, as BannerLoadedStepAsync shows it; one
// that is loading or has failed is left alone.
void AdvertisingSystem::ShowBannerAd() {
    if (_bannerAdLoadStatus == LoadAdStatus::Success && _bannerView) _bannerView->Show();
}

// The status is not changed here, which is why ShowBannerAd tests the view as well as Success.
void AdvertisingSystem::DestroyBannerAd() {
    if (!_bannerView) return;
    _bannerView->Destroy();
    _bannerView.reset();
}

void AdvertisingSystem::OnDestroyInternal() { SceneRelatedBehaviour::OnDestroyInternal(); }

// ------------------------------------------------------------------ full-screen ads

AdvertisingSystem::Kind<InterstitialAd> AdvertisingSystem::InterstitialKind() {
    // The pointers refer to members of this system, so a Kind may be used only while the system
    // lives. The number is how many seconds ShowAsync waits for a load in progress, and the text
    // names its input block.
    return {&_interstitialAd, &_interstitialAdLoadStatus, &_interstitialLoadFailedCount, &_interstitialLoadCancellation,
            &_showingInterstitialAd, &_advertisingSetting.interstitialAdSettings, 3.0f, "ShowInterstitialAdAsync"};
}

AdvertisingSystem::Kind<RewardedAd> AdvertisingSystem::RewardKind() {
    // Allows a load in progress 5 seconds, where the other two kinds allow 3.
    return {&_rewardAd, &_rewardAdLoadStatus, &_rewardLoadFailedCount, &_rewardLoadCancellation,
            &_showingRewardAd, &_advertisingSetting.rewardAdSettings, 5.0f, "ShowRewardAdAsync"};
}

AdvertisingSystem::Kind<AppOpenAd> AdvertisingSystem::OpeningKind() {
    return {&_appOpenAd, &_openingAdLoadStatus, &_openingLoadFailedCount, &_openingLoadCancellation,
            &_showingAppOpeningAd, &_advertisingSetting.openingAdSettings, 3.0f, "ShowAppOpeningAdAsync"};
}

Engine::Task<bool> AdvertisingSystem::StartLoadInterstitialAdAsync(AdvertisingSettingData::InterstitialAdIdSettings setting) {
    return StartLoadAsync(InterstitialKind(), setting);
}

Engine::Task<bool> AdvertisingSystem::StartLoadRewardAdAsync(AdvertisingSettingData::RewardAdIdSettings rewardAdIdSettings) {
    return StartLoadAsync(RewardKind(), rewardAdIdSettings);
}

Engine::Task<bool> AdvertisingSystem::StartLoadOpeningAdAsync(AdvertisingSettingData::OpeningAdIdSettings setting) {
    return StartLoadAsync(OpeningKind(), setting);
}

template <class TAd>
void AdvertisingSystem::StartLoad(Kind<TAd> kind) {
    // The settings are copied into the coroutine, which takes them by value, so it does not depend
    // on the pointer during its waits.
    StartLoadAsync(kind, *kind.setting).Forget();
}

// A load whose token is cancelled while it runs is no longer loading.
Engine::CancellationTokenRegistration AdvertisingSystem::ResetWhenCancelled(const Engine::CancellationToken& token,
                                                                          Engine::Ref<AdvertisingSystem> self,
                                                                          LoadAdStatus* status) {
    // The raw status pointer is read only after self has shown that its owner still lives.
    return token.Register([self, status] {
        if (self && *status == LoadAdStatus::Loading) *status = LoadAdStatus::None;
    });
}

template <class TAd>
Engine::Task<bool> AdvertisingSystem::StartLoadAsync(Kind<TAd> kind, AdIdSettings setting) {
    Engine::Ref<AdvertisingSystem> self(this);
    co_await Engine::SwitchToMainThread();
    if (*kind.status == LoadAdStatus::Loading) co_return false;
    // A loaded ad that can still be shown is kept. One that no longer can falls through and is
    // replaced.
    if (*kind.status == LoadAdStatus::Success && *kind.ad && (*kind.ad)->CanShowAd()) co_return true;

    kind.cancellation->Clear();
    // Taken after Clear, so that this run does not go on with the token of the run before it.
    const auto token = kind.cancellation->Token();
    co_await Engine::NextFrame(token);
    ThrowIfGone(self, token);

    *kind.status = LoadAdStatus::Loading;
    LoadAdStatus* status = kind.status;
    // The callback resets the status at the moment of cancellation, without waiting for this
    // coroutine to resume; the guard removes it when the run ends.
    RegistrationGuard unregister(ResetWhenCancelled(token, self, status));

    if (*kind.ad) {
        (*kind.ad)->Destroy();
        kind.ad->reset();
    }
    if (*kind.failedCount >= 1) {
        // Grows by 1.5 s with each failure in a row, up to 10 s: one failure waits 1.5 s, four
        // wait 6 s, and seven would give 10.5 s and so wait 10 s. A first load, or one after a
        // success, does not wait.
        const float wait = std::min(static_cast<float>(*kind.failedCount) * 1.5f, 10.0f);
        // The status is already Loading during this delay, so a second StartLoadAsync turns away
        // and ShowAsync treats the delay as a load in progress.
        co_await Engine::Delay(wait, Engine::DelayType::Scaled, Engine::FramePoint::Update, token);
        ThrowIfGone(self, token);
    }

    auto loaded = co_await LoadInternalAsync<TAd>(token, setting);
    ThrowIfGone(self, token);
    std::shared_ptr<TAd> ad = std::move(loaded.first);
    // A missing ad alone marks the failure; the error that came with it is not read.
    if (!ad) {
        *kind.status = LoadAdStatus::Failed;
        // StartLoad below relies on this count for its delay and on the status having left
        // Loading, or the new run would turn away at once.
        ++*kind.failedCount;
        // Tried again after the back-off of the new failure count.
        StartLoad(kind);
        co_return false;
    }
    *kind.ad = std::move(ad);
    *kind.failedCount = 0;
    *kind.status = LoadAdStatus::Success;
    co_return true;
}

template <class TAd>
Engine::Task<std::pair<std::shared_ptr<TAd>, std::optional<AdError>>> AdvertisingSystem::LoadInternalAsync(
    Engine::CancellationToken token, AdIdSettings setting) {
    using Pair = std::pair<std::shared_ptr<TAd>, std::optional<AdError>>;
    token.ThrowIfCancellationRequested();
    const AdRequest request = BuildRequest(setting);
    // Shared with the callback, so a result that arrives after the token was cancelled still has a
    // completion to write to.
    auto completion = std::make_shared<MonoCompletion<Pair>>();
    TAd::Load(setting.adUnitId, request, [completion](std::shared_ptr<TAd> ad, std::optional<AdError> error) {
        completion->SetResult(Pair{std::move(ad), std::move(error)});
    });
    Pair pair = co_await completion->WaitAsync(token);
    // Whatever thread the callback came on, the caller goes on to change the system's members and
    // must do so on the main thread.
    co_await Engine::SwitchToMainThread(token);
    co_return pair;
}

// Shows the stored ad of one kind and waits until its showing flag falls. Gives false when an ad
// of that kind is already showing or none is ready; otherwise it tells whether a reward was
// earned, which stays false for kinds other than RewardedAd. The guards made along the way undo
// their steps in reverse order: the flag, the input block, the music and the ad, and last the
// subscriptions.
template <class TAd>
Engine::Task<bool> AdvertisingSystem::ShowAsync(Engine::CancellationToken token, Kind<TAd> kind,
                                                std::source_location caller) {
    token.ThrowIfCancellationRequested();
    Engine::Ref<AdvertisingSystem> self(this);
    if (*kind.showing) co_return false;
    if (*kind.status == LoadAdStatus::Loading) {
        // The delay has a fixed length and does not end early when the load does; the test after
        // it decides whether there is an ad.
        co_await Engine::Delay(kind.loadingWaitSeconds, Engine::DelayType::Scaled, Engine::FramePoint::Update, token);
        ThrowIfGone(self, token);
    }
    if (!*kind.ad || !(*kind.ad)->CanShowAd()) {
        // This call gives up, and the load serves a later one; if a load is still running,
        // StartLoadAsync leaves it alone.
        StartLoad(kind);
        co_return false;
    }

    // Moved out of the kind, so the load started at the end of the show neither keeps this ad as
    // usable nor destroys it while this run still owns it.
    std::shared_ptr<TAd> ad = std::move(*kind.ad);
    kind.ad->reset();

    // Declared before its guard, which refers to it and therefore has to be destroyed first.
    std::vector<Engine::Disposable> subscriptions;
    OnExit endSubscriptions([&subscriptions] {
        for (auto it = subscriptions.rbegin(); it != subscriptions.rend(); ++it) it->Dispose();
    });
    // Closing the ad and failing to open it end the show alike: the next load is started, then the
    // flag falls and releases the wait at the end of this method.
    auto onEnded = [self, kind] {
        if (!self) return;
        self->StartLoad(kind);
        *kind.showing = false;
    };
    subscriptions.push_back(ad->OnAdPaid.Subscribe([](Engine::Services::AdValue) {}));
    subscriptions.push_back(ad->OnAdImpressionRecorded.Subscribe([] {}));
    subscriptions.push_back(ad->OnAdClicked.Subscribe([] {}));
    subscriptions.push_back(ad->OnAdFullScreenContentOpened.Subscribe([] {}));
    subscriptions.push_back(ad->OnAdFullScreenContentClosed.Subscribe(onEnded));
    subscriptions.push_back(ad->OnAdFullScreenContentFailed.Subscribe([onEnded](const AdError&) { onEnded(); }));

    // The music is given back from the moment it is muted, however the show ends.
    auto sound = SoundSystem::Instance();
    // A missing sound system counts as muted, so nothing is unmuted later; music that was muted
    // before the show also stays muted.
    const bool wasMuted = sound ? sound->IsMute() : true;
    if (sound) sound->SetMuteActive(true);
    OnExit restore([wasMuted, ad] {
        if (!wasMuted) {
            // Fetched again, because the sound system may have gone while the ad was showing.
            if (auto music = SoundSystem::Instance()) music->SetMuteActive(false);
        }
        ad->Destroy();
    });

    // The location is that of the public method that began the show, so the block can be traced to
    // a kind of ad and not just to this shared template.
    auto block = InputBlockManager::Block(kind.memberName, caller.file_name(), static_cast<int32_t>(caller.line()));
    OnExit releaseBlock([block] {
        if (block) block->Dispose();
    });

    *kind.showing = true;
    // A show that ends by a failure (its token cancelled) leaves no kind stuck as showing.
    OnExit clearShowing([self, showing = kind.showing] {
        if (self) *showing = false;
    });

    // Held jointly with the reward callback, which could otherwise write to a local of a run that
    // has already ended.
    auto rewarded = std::make_shared<bool>(false);
    // Decided at compile time, as the reward callback is passed to Show only for a RewardedAd.
    if constexpr (std::is_same_v<TAd, RewardedAd>) {
        ad->Show([rewarded](const Engine::Services::Reward&) { *rewarded = true; });
    } else {
        ad->Show();
    }

    const bool* showing = kind.showing;
    // Made outside the co_await expression: g++ 12 destroys a lambda temporary of such an
    // expression twice.
    auto shown = Engine::WaitWhile([self, showing] { return self && *showing; }, Engine::FramePoint::Update, token);
    co_await shown;
    ThrowIfGone(self, token);
    co_await Engine::SwitchToMainThread(token);
    co_return *rewarded;
}

Engine::Task<bool> AdvertisingSystem::ShowRewardAdAsync(Engine::CancellationToken token) {
    return ShowAsync(std::move(token), RewardKind(), std::source_location::current());
}

// The result of ShowAsync is dropped, so the caller cannot tell a finished show from an ad that
// was not ready.
Engine::Task<> AdvertisingSystem::ShowInterstitialAdAsync(Engine::CancellationToken token) {
    co_await ShowAsync(std::move(token), InterstitialKind(), std::source_location::current());
}

Engine::Task<> AdvertisingSystem::ShowAppOpeningAdAsync(Engine::CancellationToken token) {
    co_await ShowAsync(std::move(token), OpeningKind(), std::source_location::current());
}

}  // namespace OrvantaGames::Core
