/*
 * Keeps the typed keys as a list of button indices and redraws every slot from that list after
 * each change. The captions are display only: judging compares the indices with the record's
 * answer.
 */
#include "Scripts/EscapeGame/UI/Dialog/Content/KeyEntryMysteryContent.h"

#include "Engine/Rx/Unit.h"
#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::CalculatorMysteryContent)
ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::RotationRudderMysteryContent)

namespace OrvantaGames::Brimwald {

void KeyEntryMysteryContent::OnSetup() {
    if (_deleteButton) {
        SetupDisposable().Add(_deleteButton->OnClickAsObservable().Subscribe([this](Engine::Rx::Unit) {
            if (_answerIndex.empty()) return;
            _answerIndex.pop_back();
            ApplyText();
        }));
    }
    for (std::size_t k = 0; k < _selectButtons.size(); ++k) {
        if (!_selectButtons[k]) continue;
        const auto key = static_cast<int32_t>(k);
        SetupDisposable().Add(_selectButtons[k]->OnClickAsObservable().Subscribe([this, key](Engine::Rx::Unit) {
            // The number of slots caps the entry: with four slots, a fifth press is dropped and
            // leaves the first four as they are.
            if (_answerIndex.size() >= _answerText.size()) return;
            _answerIndex.push_back(key);
            ApplyText();
        }));
    }
}

void KeyEntryMysteryContent::ApplyText() {
    // All slots are cleared first because the loop below writes only the entered positions; after
    // a delete from three keys to two, the third slot would otherwise keep its old caption.
    for (auto& slot : _answerText) {
        if (slot) slot->SetText("");
    }
    for (std::size_t p = 0; p < _answerIndex.size() && p < _answerText.size(); ++p) {
        const auto key = static_cast<std::size_t>(_answerIndex[p]);
        std::string caption;
        if (key < _selectTexts.size() && _selectTexts[key]) caption = _selectTexts[key]->GetText();
        if (_answerText[p]) _answerText[p]->SetText(std::move(caption));
    }
}

std::shared_ptr<SolvedResult> KeyEntryMysteryContent::OnCheckResult() {
    static const std::vector<int32_t> none;
    const auto& answer = _selectionMysteryData ? _selectionMysteryData->AnswerIndexList() : none;
    // Compares length and order: for the answer 3, 0, 2 the entry 3, 0 fails, and so does 0, 3, 2.
    const bool right = _answerIndex == answer;
    return MakeResult(right ? Constants::SolvedMysteryType::Complete : Constants::SolvedMysteryType::Failed);
}

}  // namespace OrvantaGames::Brimwald
