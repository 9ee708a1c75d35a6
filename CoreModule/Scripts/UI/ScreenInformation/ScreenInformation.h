#pragma once

#include <string>

#include "CoreModule/Scripts/Tween/TweenAnimator.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/RichTextLabel.h"

namespace OrvantaGames::Core {

// One information banner: a label with an open and a close animation.
class ScreenInformation final : public Engine::Behaviour {
    ENGINE_TYPE_NAME("OrvantaGames.Core.ScreenInformation")

public:
    ScreenInformation() = default;

    static void DescribeFields(Engine::FieldTable<ScreenInformation>& t) {
        t.Field("_openAnimation", &ScreenInformation::_openAnimation);
        t.Field("_closeAnimation", &ScreenInformation::_closeAnimation);
        t.Field("_text", &ScreenInformation::_text);
    }

    // Sets the label's text, then plays the open animation once from its start.
    Engine::Task<> OpenAsync(std::string text, Engine::CancellationToken token);
    // Plays the close animation once from its start.
    Engine::Task<> CloseAsync(Engine::CancellationToken token);

    Engine::Ref<Engine::UI::RichTextLabel> Label() const { return _text; }

private:
    Engine::Ref<Tween::TweenAnimator> _openAnimation;
    Engine::Ref<Tween::TweenAnimator> _closeAnimation;
    Engine::Ref<Engine::UI::RichTextLabel> _text;
};

}  // namespace OrvantaGames::Core
