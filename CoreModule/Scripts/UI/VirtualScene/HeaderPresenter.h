#pragma once

#include <cstdint>

#include "CoreModule/Scripts/Disposable/SimpleDisposable.h"
#include "Engine/Core/Component.h"
#include "Engine/Serialization/FieldTable.h"

namespace OrvantaGames::Core {

// The page part above a window's screens. Its window tells it, header before footer, about
// its own life and about each change of the current screen; a subclass shows what belongs to
// a screen in OnScreenStateChange and keeps that screen's subscriptions in StateDisposable,
// which is cleared at every screen change, suspension and close.
class HeaderPresenter : public Engine::Behaviour {
    ENGINE_TYPE_NAME("OrvantaGames.Core.HeaderPresenter")

public:
    HeaderPresenter() = default;
    static void DescribeFields(Engine::FieldTable<HeaderPresenter>&) {}

    // The current screen changed (or the window went back to a screen).
    void SetScreenState(int32_t screenState);

    virtual void OnWindowDidClosed(int32_t windowState);
    virtual void OnWindowDidSuspended(int32_t windowState);
    virtual void OnWindowWillOpen(int32_t windowState);
    // Shows the stored screen again: the bindings cleared at suspension are made anew.
    virtual void OnWindowWillResume(int32_t windowState);

    int32_t GetCurrentScreenState() const noexcept { return CurrentScreenState; }

protected:
    virtual void OnScreenStateChange(int32_t screenState);

    // The last screen id given by the window; 0 until the first.
    int32_t CurrentScreenState = 0;
    SimpleDisposable StateDisposable;
};

}  // namespace OrvantaGames::Core
