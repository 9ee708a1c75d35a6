/*
 * Updates a money display either at once or in two steps. SetMoney with immediate false only
 * stores the amount, and PlayUpdateReservedMoneyAsync later plays the gain or spend animation and
 * then shows it. The stored amount counts only while _updateReserved is set.
 */
#include "CoreModule/Scripts/UI/GameMoneyPresenter.h"

#include <cstdint>

#include "CoreModule/Scripts/Extensions/Extensions.h"
#include "CoreModule/Scripts/Extensions/ObservableExtension.h"
#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::GameMoneyPresenter)

namespace OrvantaGames::Core {

void GameMoneyPresenter::SetSpriteData(const std::vector<Engine::Ref<Engine::Sprite>>& sprites) {
    // Numbers left unset are skipped, and a number that already has sprites keeps them.
    for (const auto& number : {_imageNumber, _consumptionImageNumber, _obtainImageNumber}) {
        if (number) number->SetSpriteData(sprites);
    }
}

void GameMoneyPresenter::SetOneDayBonusActive(bool active) {
    Extensions::TryChangeActive(_oneDayBonusObj, active);
    if (_oneDayBonusButton) _oneDayBonusButton->SetEnableButton(active);
}

void GameMoneyPresenter::SetMoney(int64_t gameMoney, bool immediate) {
    if (immediate) {
        // Clearing the flag makes a later play return without animating.
        _updateReserved = false;
        if (_imageNumber) _imageNumber->SetNumber(gameMoney);
        return;
    }
    // A second reservation before the play replaces the first; the displayed number stays as it
    // is.
    _updateReserved = true;
    _reservedGameMoney = gameMoney;
}

Engine::Task<> GameMoneyPresenter::PlayUpdateReservedMoneyAsync(Engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    if (!_updateReserved) co_return;
    _updateReserved = false;
    const int64_t current = CurrentNumber();
    // Copied before the awaits, so the amount shown at the end matches the difference computed
    // here. Shown 300 and reserved 1200 give a gain of 900.
    const int64_t reserved = _reservedGameMoney;
    // The magnitude in 64 bits, without overflow for any pair of amounts.
    const uint64_t magnitude = current < reserved ? static_cast<uint64_t>(reserved) - static_cast<uint64_t>(current)
                                                  : static_cast<uint64_t>(current) - static_cast<uint64_t>(reserved);
    // Caps a magnitude that does not fit a signed 64-bit value.
    const int64_t difference = magnitude > static_cast<uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<int64_t>(magnitude);
    if (current < reserved) {
        if (_obtainImageNumber) _obtainImageNumber->SetNumber(difference);
        if (_obtainAnimation) co_await ObservableExtension::PlayAsync(_obtainAnimation, token);
    } else {
        if (_consumptionImageNumber) _consumptionImageNumber->SetNumber(difference);
        if (_consumptionAnimation) co_await ObservableExtension::PlayAsync(_consumptionAnimation, token);
    }
    if (_imageNumber) _imageNumber->SetNumber(reserved);
    _updateReserved = false;
}

}  // namespace OrvantaGames::Core
