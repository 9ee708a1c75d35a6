#pragma once

#include <cstdint>

#include "Engine/Core/Component.h"
#include "Engine/Serialization/FieldTable.h"

namespace OrvantaGames::Core {

// The page part below a window's screens. Its window tells it about its life and each change
// of the current screen, after the header; the base keeps only the current screen id.
class FooterPresenter : public Engine::Behaviour {
    ENGINE_TYPE_NAME("OrvantaGames.Core.FooterPresenter")

public:
    FooterPresenter() = default;
    static void DescribeFields(Engine::FieldTable<FooterPresenter>&) {}

    void SetScreenState(int32_t screenState);

    virtual void OnWindowDidClosed(int32_t windowState);
    virtual void OnWindowDidSuspended(int32_t windowState);
    virtual void OnWindowWillOpen(int32_t windowState);
    virtual void OnWindowWillResume(int32_t windowState);

    int32_t GetCurrentScreenState() const noexcept { return CurrentScreenState; }

protected:
    virtual void OnScreenStateChange(int32_t screenState);

    // The last screen id given by the window; 0 until the first.
    int32_t CurrentScreenState = 0;
};

}  // namespace OrvantaGames::Core
