#pragma once

#include <cstdint>
#include <vector>

#include "CoreModule/Scripts/UI/OrvantaButton.h"
#include "Engine/Core/Ref.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/UI/Text.h"
#include "Scripts/Data/MysteryData.h"
#include "Scripts/EscapeGame/UI/Dialog/Content/MysteryContentBase.h"

namespace OrvantaGames::Brimwald {

// A puzzle answered by typing an ordered row of keys on a keypad. Key k is the button at
// index k; each key press appends it while a slot is free, the delete button takes the last
// one off. The entry is right exactly when it has as many keys as the answer has positions
// and every key equals the answer at its position; an entry of any other length is wrong.
// A wrong entry is kept: the player deletes keys one by one.
class KeyEntryMysteryContent : public MysteryContentBase {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.KeyEntryMysteryContent")

public:
    static void DescribeFields(Engine::FieldTable<KeyEntryMysteryContent>& t) {
        t.Inherit<MysteryContentBase>();
        t.Field("_answerText", &KeyEntryMysteryContent::_answerText);
        t.Field("_selectButtons", &KeyEntryMysteryContent::_selectButtons);
        t.Field("_selectTexts", &KeyEntryMysteryContent::_selectTexts);
        t.Field("_deleteButton", &KeyEntryMysteryContent::_deleteButton);
        t.Field("_selectionMysteryData", &KeyEntryMysteryContent::_selectionMysteryData);
    }

    const Brimwald::MysteryData* MysteryData() const override { return _selectionMysteryData.Get(); }
    // The entered key indices, in entry order.
    const std::vector<int32_t>& AnswerIndex() const noexcept { return _answerIndex; }
    // Writes the entry into the slots: each slot shows the caption of its key (empty for a
    // key without caption), slots beyond the entry are empty.
    void ApplyText();

protected:
    KeyEntryMysteryContent() { _answerIndex.reserve(4); }

    void OnSetup() override;
    std::shared_ptr<SolvedResult> OnCheckResult() override;

private:
    std::vector<Engine::Ref<Engine::UI::Text>> _answerText;
    std::vector<Engine::Ref<Core::OrvantaButton>> _selectButtons;
    std::vector<Engine::Ref<Engine::UI::Text>> _selectTexts;
    Engine::Ref<Core::OrvantaButton> _deleteButton;
    Engine::Ref<SelectionMysteryData> _selectionMysteryData;
    std::vector<int32_t> _answerIndex;
};

// The keypad puzzle.
class CalculatorMysteryContent final : public KeyEntryMysteryContent {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.CalculatorMysteryContent")

public:
    CalculatorMysteryContent() = default;
    static void DescribeFields(Engine::FieldTable<CalculatorMysteryContent>& t) {
        t.Inherit<KeyEntryMysteryContent>();
    }
};

// The rudder puzzle: a key entry with the look of a ship's wheel.
class RotationRudderMysteryContent final : public KeyEntryMysteryContent {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.RotationRudderMysteryContent")

public:
    RotationRudderMysteryContent() = default;
    static void DescribeFields(Engine::FieldTable<RotationRudderMysteryContent>& t) {
        t.Inherit<KeyEntryMysteryContent>();
    }
};

}  // namespace OrvantaGames::Brimwald
