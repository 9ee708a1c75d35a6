#pragma once

#include "Engine/Core/Object.h"

namespace Engine {

class ScriptableRenderer;
struct RenderingData;

// A piece of the renderer asset that adds passes to every camera's drawing. The pipeline
// calls Create once when the feature is added, then AddRenderPasses for every camera it
// draws while the feature is active.
class ScriptableRendererFeature : public Object {
public:
    bool IsActive() const noexcept { return _active; }
    void SetActive(bool active) noexcept { _active = active; }

    virtual void Create() = 0;
    virtual void AddRenderPasses(ScriptableRenderer& renderer, RenderingData& renderingData) = 0;

protected:
    ScriptableRendererFeature() = default;

private:
    bool _active = true;
};

}  // namespace Engine
