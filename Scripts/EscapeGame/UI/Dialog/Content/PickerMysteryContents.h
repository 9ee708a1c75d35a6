#pragma once

#include <cstdint>
#include <vector>

#include "CoreModule/Scripts/Common/UI/ImageSelectionPicker.h"
#include "CoreModule/Scripts/Common/UI/SelectionPicker.h"
#include "CoreModule/Scripts/Common/UI/SimpleObjectPicker.h"
#include "Engine/Core/Ref.h"
#include "Engine/Serialization/FieldTable.h"
#include "Scripts/Data/MysteryData.h"
#include "Scripts/EscapeGame/UI/Dialog/Content/MysteryContentBase.h"

namespace OrvantaGames::Brimwald {

// The judgement shared by the picker puzzles: right when picker i stands on the answer at i
// for every answer position i (also with no positions). Pickers beyond the answer never
// count; with fewer pickers than positions (or a missing one) the entry is wrong.
template <class TPicker>
Constants::SolvedMysteryType JudgePickers(const std::vector<int32_t>& answer, const std::vector<Engine::Ref<TPicker>>& pickers) {
    for (std::size_t i = 0; i < answer.size(); ++i) {
        if (i >= pickers.size() || !pickers[i] || pickers[i]->CurrentIndex() != answer[i]) {
            return Constants::SolvedMysteryType::Failed;
        }
    }
    return Constants::SolvedMysteryType::Complete;
}

// A row of sprite pickers: one shown per answer position, each with the record's sprites and,
// where the record has one for it, a title sprite (then it cycles with a single button).
class SelectionMysteryContent final : public MysteryContentBase {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.SelectionMysteryContent")

public:
    SelectionMysteryContent() = default;
    static void DescribeFields(Engine::FieldTable<SelectionMysteryContent>& t) {
        t.Inherit<MysteryContentBase>();
        t.Field("_selectionPickers", &SelectionMysteryContent::_selectionPickers);
        t.Field("_selectionMysteryData", &SelectionMysteryContent::_selectionMysteryData);
        t.Field("_shuffleFirstIndex", &SelectionMysteryContent::_shuffleFirstIndex);
    }
    const Brimwald::MysteryData* MysteryData() const override { return _selectionMysteryData.Get(); }

protected:
    void OnSetup() override;
    std::shared_ptr<SolvedResult> OnCheckResult() override;

private:
    std::vector<Engine::Ref<Core::SelectionPicker>> _selectionPickers;
    Engine::Ref<SelectionMysteryData> _selectionMysteryData;
    bool _shuffleFirstIndex = false;
};

// A row of image pickers, one shown per answer position, each cycling through
// _selectionCount images.
class ImageSelectionMysteryContent final : public MysteryContentBase {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.ImageSelectionMysteryContent")

public:
    ImageSelectionMysteryContent() = default;
    static void DescribeFields(Engine::FieldTable<ImageSelectionMysteryContent>& t) {
        t.Inherit<MysteryContentBase>();
        t.Field("_selectionPickers", &ImageSelectionMysteryContent::_selectionPickers);
        t.Field("_selectionMysteryData", &ImageSelectionMysteryContent::_selectionMysteryData);
        t.Field("_selectionCount", &ImageSelectionMysteryContent::_selectionCount);
    }
    const Brimwald::MysteryData* MysteryData() const override { return _selectionMysteryData.Get(); }

protected:
    void OnSetup() override;
    std::shared_ptr<SolvedResult> OnCheckResult() override;

private:
    std::vector<Engine::Ref<Core::ImageSelectionPicker>> _selectionPickers;
    Engine::Ref<SelectionMysteryData> _selectionMysteryData;
    int32_t _selectionCount = 3;
};

// Object pickers placed by the designer: every one is set up and left as the template shows
// it, also those beyond the answer (they can be turned and do not count).
class ObjectSelectionMysteryContent final : public MysteryContentBase {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.ObjectSelectionMysteryContent")

public:
    ObjectSelectionMysteryContent() = default;
    static void DescribeFields(Engine::FieldTable<ObjectSelectionMysteryContent>& t) {
        t.Inherit<MysteryContentBase>();
        t.Field("_simpleObjectPickers", &ObjectSelectionMysteryContent::_simpleObjectPickers);
        t.Field("_selectionMysteryData", &ObjectSelectionMysteryContent::_selectionMysteryData);
        t.Field("_shuffleFirstIndex", &ObjectSelectionMysteryContent::_shuffleFirstIndex);
    }
    const Brimwald::MysteryData* MysteryData() const override { return _selectionMysteryData.Get(); }

protected:
    void OnSetup() override;
    std::shared_ptr<SolvedResult> OnCheckResult() override;

private:
    std::vector<Engine::Ref<Core::SimpleObjectPicker>> _simpleObjectPickers;
    Engine::Ref<SelectionMysteryData> _selectionMysteryData;
    bool _shuffleFirstIndex = false;
};

}  // namespace OrvantaGames::Brimwald
