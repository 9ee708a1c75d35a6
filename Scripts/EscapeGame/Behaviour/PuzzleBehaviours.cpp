// Puzzles played in the world with object controllers: swap, dial and tap-sequence pieces.
#include <string>

#include "CoreModule/Scripts/Disposable/DisposableExtensions.h"
#include "CoreModule/Scripts/Extensions/StreamExtensions.h"
#include "CoreModule/Scripts/System/SoundSystem.h"
#include "Engine/Core/EnumTraits.h"
#include "Engine/Core/Exception.h"
#include "Engine/Debug/Debug.h"
#include "Engine/Serialization/Registration.h"
#include "Scripts/Camera/CameraManager.h"
#include "Scripts/EscapeGame/Behaviour/BehaviourSupport.h"
#include "Scripts/EscapeGame/Behaviour/InteractiveChangeControlBehaviour.h"
#include "Scripts/EscapeGame/Behaviour/InteractiveObjectControlBehaviour.h"
#include "Scripts/EscapeGame/Behaviour/InteractiveObjectTapBehaviour.h"

// Runs three kinds of puzzle over lists of piece controllers: pieces that trade indices, pieces
// turned to an index, and pieces tapped in order. Each Setup first gives the pieces a check
// function, then either hides the behaviour or subscribes to input. The input handlers test
// premise and mystery again and pass the pieces or the tapped indices to the game system; nothing
// here compares them with the answer. The solve comes back as an announcement, on which EndOnSolve
// hides the behaviour and clears its subscriptions.
ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::InteractiveChangeControlBehaviour)
ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::InteractiveObjectControlBehaviour)
ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::InteractiveObjectTapBehaviour)

namespace OrvantaGames::Brimwald {

namespace {

using SolvedMysteryInfo = BrimwaldGameSystem::SolvedMysteryInfo;
using Core::DisposableExtensions;

using detail::Self;

void PlayClick() {
    if (auto sound = Core::SoundSystem::Instance()) {
        sound->PlaySe(static_cast<int32_t>(Constants::SeType::ClickObjectControl));
    }
}

// The answer of the mystery's object-puzzle record; none (reported) without a record.
Engine::Ref<ObjectMysteryData> PuzzleRecord(Constants::MysteryType mysteryType) {
    auto gameSystem = detail::CurrentGameSystem();
    auto record = gameSystem ? gameSystem->GetObjectMysteryData(mysteryType) : Engine::Ref<ObjectMysteryData>();
    // Without a game system the result is empty and nothing is logged; the report is for a running
    // game that lacks the record. It is logged, not thrown, so callers must test the result.
    if (!record && gameSystem) {
        Engine::Debug::LogException(std::make_exception_ptr(Engine::InvalidOperationException(
            "No ObjectMysteryData for the puzzle of mystery " + Engine::EnumToString(mysteryType) + ".")));
    }
    return record;
}

// Puts each piece at the answer index of its position (pieces beyond the answer keep theirs).
template <class TController>
void ShowAnswer(const std::vector<Engine::Ref<TController>>& pieces, Constants::MysteryType mysteryType) {
    auto record = PuzzleRecord(mysteryType);
    if (!record) return;
    const auto& answers = record->AnswerIndexList();
    // Bounded by both lists: answers {2, 0} with three pieces set piece 0 to 2 and piece 1 to 0
    // and leave piece 2 alone. An empty slot still uses up its answer.
    for (std::size_t i = 0; i < answers.size() && i < pieces.size(); ++i) {
        if (pieces[i]) pieces[i]->SetForceIndex(answers[i]);
    }
}

// A missing camera manager or an empty current cut counts as a match, so only a known, different
// cut gives false.
bool IsCurrentCut(Constants::CameraCutType cutType) {
    auto cameras = CameraManager::Instance();
    auto cut = cameras ? cameras->CurrentCamera().Value() : Engine::Ref<CameraCut>();
    return !cut || cut->CameraCutType() == cutType;
}

// Ends the puzzle on its solve: hides the behaviour and ends every subscription of the pass.
template <class TBehaviour>
void EndOnSolve(TBehaviour& behaviour, Constants::MysteryType mysteryType) {
    // The captured reference is held by a subscription that the behaviour's own SetupDisposable
    // keeps. Clearing it in the handler therefore ends this subscription too, along with the input
    // ones.
    DisposableExtensions::AddTo(detail::FirstSolvedOf(mysteryType).Subscribe([&behaviour](const SolvedMysteryInfo&) {
        Core::Extensions::ChangeActive(Self(&behaviour), false);
        behaviour.SetupDisposable().Clear();
    }), behaviour.SetupDisposable());
}

}  // namespace

// ---- swap ---------------------------------------------------------------------------------

bool InteractiveChangeControlBehaviour::CheckActive() const {
    // False only when the premise is cleared and the mystery is solved. With the premise still
    // open the pieces stay in view, and OnPieceTappedAsync turns their taps down.
    return !IsClearedPremiseMystery() || !IsSolvedMystery(_mysteryType);
}

// Searches by the piece's own arrange index, not its list position. With duplicates the first in
// the list wins; with no match the result is empty.
Engine::Ref<ChangeObjectController> InteractiveChangeControlBehaviour::GetController(int32_t arrangeIndex) const {
    for (const auto& piece : _objectControllers) {
        if (piece && piece->ArrangeIndex() == arrangeIndex) return piece;
    }
    return {};
}

void InteractiveChangeControlBehaviour::Setup() {
    InteractiveBehaviour::Setup();
    for (const auto& piece : _objectControllers) {
        if (!piece) continue;
        // Set before the solved case returns, so the pieces of a finished puzzle get the check as
        // well. It reads the state anew on each call and leaves the premise to the tap handler.
        piece->SetCheckFunc([this] {
            return gameObject()->ActiveSelf() && !IsSolvedMystery(_mysteryType);
        });
    }
    if (!CheckActive()) {
        ShowAnswer(_objectControllers, _mysteryType);
        Core::Extensions::ChangeActive(Self(this), false);
        return;
    }
    Core::Extensions::ChangeActive(Self(this), true);
    for (std::size_t i = 0; i < _objectControllers.size(); ++i) {
        const auto& piece = _objectControllers[i];
        if (!piece) continue;
        piece->ResetAnimation(false);
        // Defaults go by list position; pieces beyond the default list keep the index they have.
        if (i < _defaultIndexList.size()) piece->SetForceIndex(_defaultIndexList[i]);
    }
    _liftedIndex = -1;
    if (auto cameras = CameraManager::Instance()) {
        // Skip(1) passes over the cut that is current at set-up. After that, leaving the puzzle's
        // cut with a piece lifted puts it down; an empty cut counts as leaving.
        DisposableExtensions::AddTo(cameras->CurrentCamera().Skip(1).Subscribe([this](const Engine::Ref<CameraCut>& cut) {
            if (IsSolvedMystery(_mysteryType) || _liftedIndex == -1) return;
            if (cut && cut->CameraCutType() == _cameraCutType) return;
            LowerAll();
        }), SetupDisposable());
    }
    for (const auto& piece : _objectControllers) {
        if (!piece) continue;
        DisposableExtensions::AddTo(Core::StreamExtensions::SubscribeAwait<int32_t>(
                                        piece->OnTapObservable(),
                                        [this](Engine::CancellationToken token, int32_t arrangeIndex) {
                                            return OnPieceTappedAsync(token, arrangeIndex);
                                        }),
                                    SetupDisposable());
    }
    EndOnSolve(*this, _mysteryType);
}

void InteractiveChangeControlBehaviour::LowerAll() {
    for (const auto& piece : _objectControllers) {
        if (piece) piece->ResetAnimation(false);
    }
    _liftedIndex = -1;
}

// The first tap lifts a piece, a second tap on it puts it down, and a tap on another piece trades
// their indices. With piece 0 showing 3 lifted, tapping piece 2 showing 1 leaves piece 0 at 1 and
// piece 2 at 3.
Engine::Task<> InteractiveChangeControlBehaviour::OnPieceTappedAsync(Engine::CancellationToken token,
                                                                     int32_t arrangeIndex) {
    if (!gameObject()->ActiveSelf() || IsSolvedMystery(_mysteryType) || !IsClearedPremiseMystery()) co_return;
    PlayClick();
    // Lives until the coroutine ends, so it spans the animation, the trade and the report to the
    // game system.
    detail::SequenceScope block(false);
    auto tapped = GetController(arrangeIndex);
    auto lifted = _liftedIndex == -1 ? Engine::Ref<ChangeObjectController>() : GetController(_liftedIndex);
    if (_liftedIndex == -1) {
        if (tapped) co_await tapped->PlayLiftAsync(token, true, false);
    } else if (lifted) {
        co_await lifted->PlayLiftAsync(token, false, false);
    }
    // The same piece was tapped twice: no index changed, so the game system is not told.
    if (_liftedIndex == arrangeIndex) {
        _liftedIndex = -1;
    } else if (_liftedIndex == -1) {
        _liftedIndex = arrangeIndex;
    } else {
        _liftedIndex = -1;
        if (lifted && tapped) {
            // Both indices are read before either is written.
            const int32_t liftedValue = lifted->CurrentIndex().Value();
            const int32_t tappedValue = tapped->CurrentIndex().Value();
            lifted->SetForceIndex(tappedValue);
            tapped->SetForceIndex(liftedValue);
        }
        // Comes after both writes, so the game system receives the pieces as they stand after the
        // trade.
        if (auto gameSystem = detail::CurrentGameSystem()) {
            gameSystem->OnChangeObjectControllerIndex(_mysteryType, _objectControllers);
        }
    }
}

// ---- dial ---------------------------------------------------------------------------------

bool InteractiveObjectControlBehaviour::CheckActive() const {
    // Unlike the swap and tap puzzles, this one is inactive until its premise is cleared, so on
    // its own it does not keep its InteractiveObject shown before then.
    return IsClearedPremiseMystery() && !IsSolvedMystery(_mysteryType);
}

void InteractiveObjectControlBehaviour::Setup() {
    InteractiveBehaviour::Setup();
    for (const auto& piece : _objectControllers) {
        if (piece) piece->SetCheckFunc([this] { return !IsSolvedMystery(_mysteryType); });
    }
    // Tests both conditions instead of !CheckActive(), which is also true while the premise is
    // open and would then show the answer and hide the puzzle too early.
    if (IsClearedPremiseMystery() && IsSolvedMystery(_mysteryType)) {
        ShowAnswer(_objectControllers, _mysteryType);
        Core::Extensions::ChangeActive(Self(this), false);
        return;
    }
    Core::Extensions::ChangeActive(Self(this), true);
    for (const auto& piece : _objectControllers) {
        if (!piece) continue;
        // Skip(1) leaves out the index each piece already has; otherwise set-up itself would click
        // and submit. Later changes submit the whole list, but while the premise is open they are
        // neither sounded nor passed on.
        DisposableExtensions::AddTo(piece->CurrentIndex().Skip(1).Subscribe([this](int32_t) {
            if (IsSolvedMystery(_mysteryType) || !IsClearedPremiseMystery()) return;
            PlayClick();
            if (auto gameSystem = detail::CurrentGameSystem()) {
                gameSystem->OnChangeObjectControllerIndex(_mysteryType, _objectControllers);
            }
        }), SetupDisposable());
    }
    EndOnSolve(*this, _mysteryType);
}

// ---- tap sequence -------------------------------------------------------------------------

bool InteractiveObjectTapBehaviour::CheckActive() const {
    return !IsClearedPremiseMystery() || !IsSolvedMystery(_mysteryType);
}

void InteractiveObjectTapBehaviour::Setup() {
    InteractiveBehaviour::Setup();
    for (const auto& piece : _objectControllers) {
        if (!piece) continue;
        piece->SetCheckFunc([this] {
            return gameObject()->ActiveSelf() && !IsSolvedMystery(_mysteryType) && IsCurrentCut(_cameraCutType);
        });
    }
    // The record is needed even for an unsolved puzzle, because it gives the sequence length.
    // Without one the puzzle is hidden.
    auto record = PuzzleRecord(_mysteryType);
    if (!record || !CheckActive()) {
        Core::Extensions::ChangeActive(Self(this), false);
        return;
    }
    Core::Extensions::ChangeActive(Self(this), true);
    _answerLength = record->AnswerIndexList().size();
    _tapped.clear();
    _tapped.reserve(_answerLength);
    if (auto cameras = CameraManager::Instance()) {
        // Going to another cut drops a half-entered sequence. The current cut needs no skipping
        // here, as the list is still empty; an empty cut keeps the taps.
        DisposableExtensions::AddTo(cameras->CurrentCamera().Subscribe([this](const Engine::Ref<CameraCut>& cut) {
            if (cut && cut->CameraCutType() != _cameraCutType) _tapped.clear();
        }), SetupDisposable());
    }
    for (std::size_t i = 0; i < _objectControllers.size(); ++i) {
        const auto& piece = _objectControllers[i];
        if (!piece) continue;
        // List positions become the indices, and an empty slot keeps its number: with the middle
        // of three missing, the others get 0 and 2.
        piece->SetForceIndex(static_cast<int32_t>(i));
        DisposableExtensions::AddTo(piece->OnTapAsObservable().Subscribe([this](int32_t index) { OnPieceTapped(index); }),
                                    SetupDisposable());
    }
    EndOnSolve(*this, _mysteryType);
}

// Collects taps in blocks of the answer length, not as a sliding window. With length 3, taps 0, 2,
// 0, 1 submit {0, 2, 0} and then start a new block with 1.
void InteractiveObjectTapBehaviour::OnPieceTapped(int32_t index) {
    if (!gameObject()->ActiveSelf() || IsSolvedMystery(_mysteryType) || !IsClearedPremiseMystery()) return;
    // A submitted block stays in the list until the next tap, which clears it here. With an empty
    // answer the size is 1 after each tap and never equals the length, so nothing is submitted.
    if (_tapped.size() >= _answerLength) _tapped.clear();
    _tapped.push_back(index);
    if (_tapped.size() != _answerLength) return;
    if (auto gameSystem = detail::CurrentGameSystem()) gameSystem->OnTapObjectController(_mysteryType, _tapped);
}

}  // namespace OrvantaGames::Brimwald
