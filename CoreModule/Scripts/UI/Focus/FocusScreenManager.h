#pragma once

#include <optional>
#include <vector>

#include "CoreModule/Scripts/Common/Singleton/SceneRelatedBehaviour.h"
#include "CoreModule/Scripts/UI/Focus/FocusLayer.h"
#include "Engine/Core/Ref.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace OrvantaGames::Core {

// The scene's way to the focus overlay. When it wakes it puts the layer at the focus order
// (targets are lifted to -99: above windows, dialogs and banners, below the UI effects) and
// hides it.
class FocusScreenManager final : public SceneRelatedBehaviour<FocusScreenManager> {
    ENGINE_TYPE_NAME("OrvantaGames.Core.FocusScreenManager")

public:
    using Targets = std::vector<Engine::Ref<Engine::UI::RectTransform>>;

    FocusScreenManager() = default;

    static void DescribeFields(Engine::FieldTable<FocusScreenManager>& t) {
        t.Field("_focusLayer", &FocusScreenManager::_focusLayer);
    }

    Engine::Ref<OrvantaGames::Core::FocusLayer> FocusLayer() const { return _focusLayer; }
    Engine::Rx::Observable<Engine::Rx::Unit> OnClickAsObservable() const { return _focusLayer->OnClickAsObservable(); }

    // Nothing to set up; completes at once (the token is not looked at).
    Engine::Task<> SetupAsync(Engine::CancellationToken token);

    void Pickup(bool addRaycaster, bool isBackgroundTransparent, const Targets& rectTransforms);
    void Pickup(bool addRaycaster, bool isBackgroundTransparent, FocusLayer::FocusArrowType focusArrowType,
                std::optional<Engine::Vector3> arrowOffsetVector, const Targets& rectTransforms);
    // Opaque background, no arrow.
    void Pickup(bool addRaycaster, const Targets& rectTransforms);
    void Release(const Engine::Ref<Engine::UI::RectTransform>& pickTransform, bool immediate);
    void ReleaseAll(bool immediate);

protected:
    void AwakeInternal() override;

private:
    Engine::Ref<OrvantaGames::Core::FocusLayer> _focusLayer;
};

}  // namespace OrvantaGames::Core
