#pragma once

#include <memory>

#include "CoreModule/Scripts/Common/IMessage.h"
#include "CoreModule/Scripts/Common/Singleton/SceneRelatedBehaviour.h"
#include "Engine/Rx/Observable.h"
#include "Engine/Rx/Subject.h"
#include "Engine/Tasks/Task.h"

namespace OrvantaGames::Core {

// The application-wide message stream: the game publishes its event-trigger notifications
// here and its behaviours and screens listen.
class GlobalMessageSystem final : public SceneRelatedBehaviour<GlobalMessageSystem> {
    ENGINE_TYPE_NAME("OrvantaGames.Core.GlobalMessageSystem")

public:
    // Delivers synchronously to the subscribers of the moment; a late subscriber hears only
    // later messages. Ends (silently) when the service is destroyed.
    Engine::Rx::Observable<std::shared_ptr<IMessage>> NotifyMessageAsObservable() const {
        return _notifyMessageSubject.AsObservable();
    }

    void Notify(std::shared_ptr<IMessage> message) { _notifyMessageSubject.OnNext(std::move(message)); }

    // Nothing to set up; the token is not looked at.
    Engine::Task<> SetupAsync(Engine::CancellationToken token);

protected:
    void OnDestroyInternal() override;

private:
    Engine::Rx::Subject<std::shared_ptr<IMessage>> _notifyMessageSubject;
};

}  // namespace OrvantaGames::Core
