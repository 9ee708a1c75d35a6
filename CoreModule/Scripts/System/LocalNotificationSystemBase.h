#pragma once

#include <cstdint>

#include "CoreModule/Scripts/Common/Singleton/SceneRelatedBehaviour.h"
#include "CoreModule/Scripts/Disposable/SimpleDisposable.h"
#include "Engine/Core/EnumTraits.h"
#include "Engine/Rx/Subject.h"
#include "Engine/Rx/Unit.h"
#include "Engine/Tasks/Task.h"

namespace OrvantaGames::Core {

// The base of a local-notification service. Its hooks are empty: a template that carries
// the base itself schedules no notification.
class LocalNotificationSystemBase : public SceneRelatedBehaviour<LocalNotificationSystemBase> {
    ENGINE_TYPE_NAME("OrvantaGames.Core.LocalNotificationSystemBase")

public:
    enum class NotificationType : int32_t { OneDay = 0, Week = 1, TwoWeek = 2, Month = 3, ThreeDay = 4 };

    LocalNotificationSystemBase() = default;

    // A cancelled task when the token is already cancelled; otherwise runs OnSetupInternal
    // and gives a completed task.
    Engine::Task<> SetupAsync(Engine::CancellationToken token);

protected:
    // Runs the base's destruction step, then disposes the set-up scope and subject.
    void OnDestroyInternal() override;

    virtual void OnSetupNotification() {}
    virtual void OnRegisterNotification() {}
    virtual void OnSetupInternal() {}

private:
    void UnRegisterNotification() {}

    SimpleDisposable _setupDisposable;
    Engine::Rx::Subject<Engine::Rx::Unit> _setupSubject;
};

}  // namespace OrvantaGames::Core

ENGINE_ENUM_TRAITS(OrvantaGames::Core::LocalNotificationSystemBase::NotificationType, OneDay, Week, TwoWeek, Month,
                   ThreeDay)
