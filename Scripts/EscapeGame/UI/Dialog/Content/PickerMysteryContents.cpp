/*
 * Prepares and judges the three picker puzzles. The sprite and image contents fit their row to the
 * answer's length, while the object content sets up all its pickers whatever the answer is.
 * Judging goes through JudgePickers in each case, so the contents differ only in their set-up.
 */
#include "Scripts/EscapeGame/UI/Dialog/Content/PickerMysteryContents.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::SelectionMysteryContent)
ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::ImageSelectionMysteryContent)
ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::ObjectSelectionMysteryContent)

namespace OrvantaGames::Brimwald {

namespace {

// Returns a reference, so the fallback for a missing record is a static empty list that outlives
// the call.
const std::vector<int32_t>& AnswerOf(const Engine::Ref<SelectionMysteryData>& data) {
    static const std::vector<int32_t> none;
    return data ? data->AnswerIndexList() : none;
}

// Shows one picker per answer position and hides the rest; setup(picker, position) prepares
// each shown one.
template <class Pickers, class Setup>
void ShowPickersForAnswer(Pickers& pickers, std::size_t positions, Setup&& setup) {
    for (std::size_t i = 0; i < pickers.size(); ++i) {
        auto& picker = pickers[i];
        if (!picker) continue;
        // With three answer positions and five pickers, pickers 0 to 2 are shown and set up, while
        // 3 and 4 are deactivated.
        const bool shown = i < positions;
        picker->Owner().SetActive(shown);
        if (shown) setup(*picker, i);
    }
}

}  // namespace

void SelectionMysteryContent::OnSetup() {
    ShowPickersForAnswer(_selectionPickers, AnswerOf(_selectionMysteryData).size(), [this](auto& picker, std::size_t i) {
        // The record can be used unchecked here: this runs only for a shown picker, and without a
        // record there are no answer positions and so none is shown.
        const auto& titles = _selectionMysteryData->TitleSprites();
        picker.Setup(_selectionMysteryData->SelectionSprites(), _shuffleFirstIndex,
                     i < titles.size() ? titles[i] : Engine::Ref<Engine::Sprite>());
    });
}

std::shared_ptr<SolvedResult> SelectionMysteryContent::OnCheckResult() {
    // JudgePickers accepts an empty answer as Complete, but a missing record does not get this
    // far, since CheckResult has already answered Failed.
    return MakeResult(JudgePickers(AnswerOf(_selectionMysteryData), _selectionPickers));
}

void ImageSelectionMysteryContent::OnSetup() {
    ShowPickersForAnswer(_selectionPickers, AnswerOf(_selectionMysteryData).size(),
                         [this](auto& picker, std::size_t) { picker.Setup(_selectionCount); });
}

std::shared_ptr<SolvedResult> ImageSelectionMysteryContent::OnCheckResult() {
    return MakeResult(JudgePickers(AnswerOf(_selectionMysteryData), _selectionPickers));
}

void ObjectSelectionMysteryContent::OnSetup() {
    for (auto& picker : _simpleObjectPickers) {
        if (picker) picker->Setup(_shuffleFirstIndex);
    }
}

std::shared_ptr<SolvedResult> ObjectSelectionMysteryContent::OnCheckResult() {
    return MakeResult(JudgePickers(AnswerOf(_selectionMysteryData), _simpleObjectPickers));
}

}  // namespace OrvantaGames::Brimwald
