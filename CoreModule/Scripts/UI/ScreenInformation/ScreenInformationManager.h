#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "CoreModule/Scripts/Common/Singleton/SceneRelatedBehaviour.h"
#include "CoreModule/Scripts/UI/OrvantaButton.h"
#include "CoreModule/Scripts/UI/ScreenInformation/ScreenInformation.h"
#include "Engine/Core/Ref.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"

namespace OrvantaGames::Core {

// Shows short information banners on an overlay canvas above the dialogs and windows: a
// registered banner gets a text, opens, waits for a tap on the shared close button or for a
// number of seconds of the engine's scaled time, and closes. The canvas is shown only while
// a banner plays and the close button only while a banner waits. Unregistered ids are
// ignored. Plays are not queued: two at once share the canvas and the close button, and the
// first to end hides both. Main thread only.
class ScreenInformationManager final : public SceneRelatedBehaviour<ScreenInformationManager> {
    ENGINE_TYPE_NAME("OrvantaGames.Core.ScreenInformationManager")

public:
    ScreenInformationManager() = default;

    static void DescribeFields(Engine::FieldTable<ScreenInformationManager>& t) {
        t.Field("_root", &ScreenInformationManager::_root);
        t.Field("_canvas", &ScreenInformationManager::_canvas);
        t.Field("_closeButton", &ScreenInformationManager::_closeButton);
    }

    // Shows the manager, puts the canvas on its own sorting order (-150) and hides the close
    // button and the canvas.
    Engine::Task<> SetupAsync(Engine::CancellationToken token);
    // Registers a copy of the template under the id, under the root at (0, 0), inactive. A
    // known id keeps its first banner and the template is not copied.
    void AddScreenInformation(int32_t informationId, const Engine::Ref<ScreenInformation>& informationTemplate);
    // Plays the banner: canvas and banner shown, open animation with the text, close button
    // shown; then the first of a close-button click and a delay of displayDuration seconds
    // (scaled engine time, started after the open animation; the other wait is cancelled);
    // then the close animation. The banner, the close button and the canvas are hidden as the
    // play ends, also when it is cancelled (the task then fails with cancellation).
    Engine::Task<> PlayAsync(int32_t screenInformationId, std::string text, float displayDuration,
                             Engine::CancellationToken token);

    Engine::Ref<ScreenInformation> Information(int32_t informationId) const;

private:
    Engine::Ref<Engine::UI::RectTransform> _root;
    Engine::Ref<Engine::UI::Canvas> _canvas;
    Engine::Ref<OrvantaButton> _closeButton;
    std::map<int32_t, Engine::Ref<ScreenInformation>> _informationList;
};

}  // namespace OrvantaGames::Core
