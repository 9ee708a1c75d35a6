#pragma once

#include <cstdint>
#include <map>

#include "CoreModule/Scripts/Common/Singleton/SceneRelatedBehaviour.h"
#include "CoreModule/Scripts/Tween/TweenAnimator.h"
#include "Engine/Core/Ref.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"

namespace OrvantaGames::Core {

// Plays short full-screen UI effects, each a timeline animation registered under an id, on
// an overlay canvas above the focus overlay, the banners, the dialogs and the windows.
// Between plays every effect is inactive. Unregistered ids are ignored. Plays are not
// queued: a second play of one effect restarts its animator. Main thread only.
class UIFxManager final : public SceneRelatedBehaviour<UIFxManager> {
    ENGINE_TYPE_NAME("OrvantaGames.Core.UIFxManager")

public:
    UIFxManager() = default;

    static void DescribeFields(Engine::FieldTable<UIFxManager>& t) {
        t.Field("_root", &UIFxManager::_root);
        t.Field("_canvas", &UIFxManager::_canvas);
    }

    // Shows the manager and puts its canvas on its own sorting order (-50).
    Engine::Task<> SetupAsync(Engine::CancellationToken token);
    // Registers a copy of the template under the id, under the root at (0, 0), inactive. A
    // known id keeps its first effect and the template is not copied.
    void AddFx(int32_t fxId, const Engine::Ref<Tween::TweenAnimator>& fxTemplate);
    // Shows the effect, plays it once from its start and hides it again, also when the play
    // is cancelled (the task then fails with cancellation). An unknown id completes at once.
    Engine::Task<> PlayAsync(int32_t fxId, Engine::CancellationToken token);

    Engine::Ref<Tween::TweenAnimator> Fx(int32_t fxId) const;

private:
    Engine::Ref<Engine::UI::RectTransform> _root;
    Engine::Ref<Engine::UI::Canvas> _canvas;
    std::map<int32_t, Engine::Ref<Tween::TweenAnimator>> _uiFxList;
};

}  // namespace OrvantaGames::Core
