#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Resources/DataRecord.h"
#include "Engine/Serialization/FieldTable.h"
#include "Scripts/Constants.h"

namespace OrvantaGames::Brimwald {

// Base of the puzzle records: the mystery a record solves and the one to solve first.
class MysteryData : public Engine::DataRecord {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.MysteryData")

public:
    static void DescribeFields(Engine::FieldTable<MysteryData>& t) {
        t.Field("_mysteryType", &MysteryData::_mysteryType);
        t.Field("_premiseMysteryType", &MysteryData::_premiseMysteryType);
    }

    Constants::MysteryType MysteryType() const noexcept { return _mysteryType; }
    // None when nothing must be solved first.
    Constants::MysteryType PremiseMysteryType() const noexcept { return _premiseMysteryType; }

protected:
    MysteryData() = default;

private:
    Constants::MysteryType _mysteryType = Constants::MysteryType::None;
    Constants::MysteryType _premiseMysteryType = Constants::MysteryType::None;
};

// A puzzle solved by setting object controllers to given indices.
class ObjectMysteryData final : public MysteryData {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.ObjectMysteryData")

public:
    ObjectMysteryData() = default;
    static void DescribeFields(Engine::FieldTable<ObjectMysteryData>& t) {
        t.Inherit<MysteryData>();
        t.Field("_answerIndexList", &ObjectMysteryData::_answerIndexList);
    }

    // The expected index of each controller in controller order (or the expected sequence
    // of tapped indices).
    const std::vector<int32_t>& AnswerIndexList() const noexcept { return _answerIndexList; }

private:
    std::vector<int32_t> _answerIndexList;
};

// A puzzle solved in a dialog by choosing pictures or numbers.
class SelectionMysteryData final : public MysteryData {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.SelectionMysteryData")

public:
    SelectionMysteryData() = default;
    static void DescribeFields(Engine::FieldTable<SelectionMysteryData>& t) {
        t.Inherit<MysteryData>();
        t.Field("_selectionSprites", &SelectionMysteryData::_selectionSprites);
        t.Field("_titleSprites", &SelectionMysteryData::_titleSprites);
        t.Field("_answerIndexList", &SelectionMysteryData::_answerIndexList);
    }

    const std::vector<Engine::Ref<Engine::Sprite>>& SelectionSprites() const noexcept { return _selectionSprites; }
    const std::vector<Engine::Ref<Engine::Sprite>>& TitleSprites() const noexcept { return _titleSprites; }
    // The expected choice per position.
    const std::vector<int32_t>& AnswerIndexList() const noexcept { return _answerIndexList; }

private:
    std::vector<Engine::Ref<Engine::Sprite>> _selectionSprites;
    std::vector<Engine::Ref<Engine::Sprite>> _titleSprites;
    std::vector<int32_t> _answerIndexList;
};

// A mystery solved once every listed item has been used up.
class UseItemMysteryData final : public MysteryData {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.UseItemMysteryData")

public:
    UseItemMysteryData() = default;
    static void DescribeFields(Engine::FieldTable<UseItemMysteryData>& t) {
        t.Inherit<MysteryData>();
        t.Field("_inventoryStockTypes", &UseItemMysteryData::_inventoryStockTypes);
    }

    const std::vector<Constants::InventoryStockType>& InventoryStockTypes() const noexcept {
        return _inventoryStockTypes;
    }

private:
    std::vector<Constants::InventoryStockType> _inventoryStockTypes;
};

}  // namespace OrvantaGames::Brimwald
