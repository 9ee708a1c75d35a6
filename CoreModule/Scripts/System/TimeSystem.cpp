/*
 * Builds four time layers, each the parent of the next, and adds every layer's delta to a running
 * sum once per frame. The static getters reach layers and sums through the single instance, whose
 * layers exist once AwakeInternal has run. Scope objects override a layer's local scale: each
 * registers itself in a list kept on the layer, and the helper below decides from that list which
 * scale applies.
 */
#include "CoreModule/Scripts/System/TimeSystem.h"

#include <algorithm>

#include "Engine/Core/Exception.h"
#include "Engine/Serialization/Registration.h"
#include "Engine/Time/Time.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::TimeSystem)

namespace OrvantaGames::Core {

// ---- the live scopes of a layer ----

namespace detail {
struct TimeLayerScopes {
    static void Begin(TimeLayer& layer, const void* scope, float scale) {
        // The base scale is taken only when no scope is live. A nested scope would otherwise
        // record an already overridden scale as the one to return to.
        if (layer._scopes.empty()) layer._scopeBaseScale = layer.LocalTimeScale();
        layer._scopes.push_back({scope, scale});
        layer.SetLocalTimeScale(scale);
    }
    // Entries are found by scope address, so a scope can end from the middle of the list. With
    // base 1, scope A at 0.5 and then B at 0, ending A first leaves 0 in force, and ending B then
    // restores 1.
    static void End(TimeLayer& layer, const void* scope) {
        auto& scopes = layer._scopes;
        auto it = std::find_if(scopes.begin(), scopes.end(), [scope](const auto& e) { return e.scope == scope; });
        if (it == scopes.end()) return;
        scopes.erase(it);
        // Ending a scope that is not the newest sets the newest one's scale again. A local scale
        // set directly on the layer while scopes are live is overwritten here.
        layer.SetLocalTimeScale(scopes.empty() ? layer._scopeBaseScale : scopes.back().scale);
    }
};
}  // namespace detail

TimeSystem::ChangeTimeScaleScope::ChangeTimeScaleScope(TimeLayerType timeLayerType, float scale)
    : _timeLayer(GetSystemTimeLayer(timeLayerType)) {
    // A missing instance has already thrown in the initializer above. This check catches an
    // unknown type or layers not built yet, and it throws before anything is registered on the
    // layer.
    if (!_timeLayer) throw Engine::NullReferenceException("No system time layer for this type.");
    _defaultScale = _timeLayer->LocalTimeScale();
    detail::TimeLayerScopes::Begin(*_timeLayer, this, scale);
}

TimeSystem::ChangeTimeScaleScope::~ChangeTimeScaleScope() {
    // Destructors are noexcept by default, so an exception leaving this one would terminate the
    // program; it is logged instead.
    try {
        Dispose();
    } catch (...) {
        Engine::Debug::LogCurrentException();
    }
}

void TimeSystem::ChangeTimeScaleScope::Dispose() {
    if (!_timeLayer) return;
    // The member is emptied before End runs, so a repeated call stops at the check above. The
    // local pointer keeps the layer alive until End has finished.
    std::shared_ptr<TimeLayer> layer = std::move(_timeLayer);
    _timeLayer = nullptr;
    detail::TimeLayerScopes::End(*layer, this);
}

// ---- the system ----

TimeSystem& TimeSystem::Require() {
    Engine::Ref<TimeSystem> instance = Instance();
    if (!instance) throw Engine::NullReferenceException("TimeSystem has no instance.");
    return *instance;
}

std::shared_ptr<TimeLayer> TimeSystem::Application() { return Require()._application; }
std::shared_ptr<TimeLayer> TimeSystem::Event() { return Require()._event; }
std::shared_ptr<TimeLayer> TimeSystem::Game() { return Require()._game; }
std::shared_ptr<TimeLayer> TimeSystem::GameLogic() { return Require()._gameLogic; }

float TimeSystem::ApplicationTime() { return Require()._applicationTime; }
float TimeSystem::EventTime() { return Require()._eventTime; }
float TimeSystem::GameTime() { return Require()._gameTime; }
float TimeSystem::GameLogicTime() { return Require()._gameLogicTime; }

std::shared_ptr<TimeLayer> TimeSystem::GetSystemTimeLayer(TimeLayerType type) { return Require().GetTimeLayer(type); }

const TimeLayer* TimeSystem::PeekSystemTimeLayer(TimeLayerType type) {
    const TimeSystem* self = InstancePointer();
    if (!self) return nullptr;
    switch (type) {
        case TimeLayerType::Application: return self->_application.get();
        case TimeLayerType::Direction: return self->_event.get();
        case TimeLayerType::Game: return self->_game.get();
        case TimeLayerType::Logic: return self->_gameLogic.get();
    }
    return nullptr;
}

float TimeSystem::GetSystemTime(TimeLayerType type) {
    // The instance is required before the type is looked at, so without one even an unknown type
    // throws rather than giving 0.
    TimeSystem& self = Require();
    switch (type) {
        case TimeLayerType::Application: return self._applicationTime;
        case TimeLayerType::Direction: return self._eventTime;
        case TimeLayerType::Game: return self._gameTime;
        case TimeLayerType::Logic: return self._gameLogicTime;
    }
    return 0.0f;
}

void TimeSystem::Setup() {}

std::shared_ptr<TimeLayer> TimeSystem::GetTimeLayer(TimeLayerType type) const {
    switch (type) {
        case TimeLayerType::Application: return _application;
        case TimeLayerType::Direction: return _event;
        case TimeLayerType::Game: return _game;
        case TimeLayerType::Logic: return _gameLogic;
    }
    return nullptr;
}

std::shared_ptr<TimeLayer> TimeSystem::CreateTimeLayer(std::shared_ptr<TimeLayer> parent) const {
    return std::make_shared<TimeLayer>(std::move(parent));
}

// The cast drops the fraction: 12.9 seconds gives 12.
int32_t TimeSystem::GetTimestamp() const { return static_cast<int32_t>(Engine::Time::RealtimeSinceStartup()); }

void TimeSystem::AwakeInternal() {
    // The order matters: each layer takes the one made just before it as parent, and an empty
    // parent would make it a separate root.
    _application = std::make_shared<TimeLayer>();
    _event = std::make_shared<TimeLayer>(_application);
    _game = std::make_shared<TimeLayer>(_event);
    _gameLogic = std::make_shared<TimeLayer>(_game);
}

void TimeSystem::OnDestroyInternal() {
    // The loop goes over addresses, so no shared pointers are copied. The null check covers a
    // component destroyed before its layers were built.
    for (auto* layer : {&_gameLogic, &_game, &_event, &_application}) {
        if (*layer) (*layer)->Dispose();
    }
}

void TimeSystem::LateUpdate() {
    // AwakeInternal builds the four layers together, so the first one stands for all of them here.
    if (!_application) return;
    // The sums grow only here, after the frame's updates, so code reading them during an update
    // sees the total up to the previous frame.
    _applicationTime += _application->DeltaTime();
    _eventTime += _event->DeltaTime();
    _gameTime += _game->DeltaTime();
    _gameLogicTime += _gameLogic->DeltaTime();
}

}  // namespace OrvantaGames::Core
