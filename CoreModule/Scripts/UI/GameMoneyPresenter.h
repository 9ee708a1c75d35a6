#pragma once

#include <cstdint>
#include <vector>

#include "CoreModule/Scripts/Tween/TweenAnimator.h"
#include "CoreModule/Scripts/UI/ImageNumber.h"
#include "CoreModule/Scripts/UI/OrvantaButton.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Rx/Observable.h"
#include "Engine/Rx/Unit.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace OrvantaGames::Core {

// A money counter: the amount, the amount just gained or spent with its animation, and the
// one-day-bonus button. A new amount is shown at once or reserved and shown after the gain or
// spend animation by PlayUpdateReservedMoneyAsync.
class GameMoneyPresenter final : public Engine::Behaviour {
    ENGINE_TYPE_NAME("OrvantaGames.Core.GameMoneyPresenter")

public:
    GameMoneyPresenter() = default;
    static void DescribeFields(Engine::FieldTable<GameMoneyPresenter>& t) {
        t.Field("_imageNumber", &GameMoneyPresenter::_imageNumber);
        t.Field("_consumptionImageNumber", &GameMoneyPresenter::_consumptionImageNumber);
        t.Field("_obtainImageNumber", &GameMoneyPresenter::_obtainImageNumber);
        t.Field("_consumptionAnimation", &GameMoneyPresenter::_consumptionAnimation);
        t.Field("_obtainAnimation", &GameMoneyPresenter::_obtainAnimation);
        t.Field("_oneDayBonusObj", &GameMoneyPresenter::_oneDayBonusObj);
        t.Field("_oneDayBonusButton", &GameMoneyPresenter::_oneDayBonusButton);
    }

    int64_t CurrentNumber() const { return _imageNumber ? _imageNumber->CurrentNumber() : 0; }
    Engine::Rx::Observable<Engine::Rx::Unit> OneBonusClickAsObservable() const {
        return _oneDayBonusButton->OnClickAsObservable();
    }
    // Gives the digit sprites to the three numbers.
    void SetSpriteData(const std::vector<Engine::Ref<Engine::Sprite>>& sprites);
    // Shows or hides the bonus object and enables or disables the bonus button.
    void SetOneDayBonusActive(bool active);
    // Immediate: shown at once, any reservation dropped. Otherwise reserved for the next play.
    void SetMoney(int64_t gameMoney, bool immediate);
    // Shows the reserved amount after playing the gain (amount rises) or spend animation with
    // the difference; completes at once without a reservation.
    Engine::Task<> PlayUpdateReservedMoneyAsync(Engine::CancellationToken token);

    bool UpdateReserved() const noexcept { return _updateReserved; }

private:
    Engine::Ref<ImageNumber> _imageNumber;
    Engine::Ref<ImageNumber> _consumptionImageNumber;
    Engine::Ref<ImageNumber> _obtainImageNumber;
    Engine::Ref<Tween::TweenAnimator> _consumptionAnimation;
    Engine::Ref<Tween::TweenAnimator> _obtainAnimation;
    Engine::Ref<Engine::GameObject> _oneDayBonusObj;
    Engine::Ref<OrvantaButton> _oneDayBonusButton;
    bool _updateReserved = false;
    int64_t _reservedGameMoney = 0;
};

}  // namespace OrvantaGames::Core
