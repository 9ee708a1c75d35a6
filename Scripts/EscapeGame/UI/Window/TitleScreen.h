#pragma once

#include "CoreModule/Scripts/Tween/TweenAnimator.h"
#include "CoreModule/Scripts/UI/OrvantaButton.h"
#include "CoreModule/Scripts/UI/VirtualScene/ScreenBase.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace OrvantaGames::Brimwald {

// The title: the title stage seen through the title camera, a new game (asking first when a
// saved game would be discarded) and, with a saved game, continuing it after an
// interstitial. The buttons sit under the show animator's object, which stays hidden on the
// first opening until the game scene announces the end of its title animation; on a return
// from the history it plays at once.
class TitleScreen final : public Core::ScreenBase {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.TitleScreen")

public:
    static constexpr const char* DiscardSaveDataText = "セーブデータを破棄して最初から始めますか？";

    TitleScreen() = default;
    static void DescribeFields(Engine::FieldTable<TitleScreen>& t) {
        t.Inherit<Core::ScreenBase>();
        t.Field("_startButton", &TitleScreen::_startButton);
        t.Field("_continueButton", &TitleScreen::_continueButton);
        t.Field("_showAnimator", &TitleScreen::_showAnimator);
    }

protected:
    Engine::Task<> OnBeforeOpenAsync(Engine::CancellationToken token) override;
    Engine::Task<> OnEndOpenAsync(Engine::CancellationToken token) override;
    Engine::Task<> OnEndHideAsync(Engine::CancellationToken token) override;
    Engine::Task<> OnBeforeBackAsync(Engine::CancellationToken token) override;
    Engine::Task<> OnEndBackAsync(Engine::CancellationToken token) override;
    Engine::Task<> OnAfterCloseAsync(Engine::CancellationToken token) override;
    void Bind() override;

private:
    // What opening and returning share: the title camera on, the buttons hidden at the start
    // of their animation, the title's stage loaded.
    Engine::Task<> PrepareAsync(Engine::CancellationToken token);
    static Engine::Task<> NewGameAsync(Engine::CancellationToken token, Engine::Ref<TitleScreen> self);
    static Engine::Task<> ContinueAsync(Engine::CancellationToken token, Engine::Ref<TitleScreen> self);
    void RequestGameScreen();
    void ShowButtons();

    Engine::Ref<Core::OrvantaButton> _startButton;
    Engine::Ref<Core::OrvantaButton> _continueButton;
    Engine::Ref<Core::Tween::TweenAnimator> _showAnimator;
};

}  // namespace OrvantaGames::Brimwald
