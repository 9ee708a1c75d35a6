#pragma once

#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Render/Renderer.h"
#include "Scripts/EscapeGame/Behaviour/InteractiveBehaviour.h"

namespace OrvantaGames::Brimwald {

// An item lying in the world: a tap gains InventoryStockType (the walk does it). Its meshes
// and objects show the item until it is gained; the behaviour's scene object stays hidden
// until its premise is solved, and from then until the item is gained. Counts while the
// premise is solved and the item was never gained (an entry whose count fell to 0 still
// counts as gained). Sort order 10: after the other behaviours of its object.
class InteractiveGainItemBehaviour final : public InteractiveBehaviour {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.InteractiveGainItemBehaviour")

public:
    InteractiveGainItemBehaviour() { SetSortorder(10); }
    static void DescribeFields(Engine::FieldTable<InteractiveGainItemBehaviour>& t) {
        t.Inherit<InteractiveBehaviour>();
        t.Field("inventoryStockType", &InteractiveGainItemBehaviour::inventoryStockType);
        t.Field("_targetMeshList", &InteractiveGainItemBehaviour::_targetMeshList);
        t.Field("_targetObjectList", &InteractiveGainItemBehaviour::_targetObjectList);
    }

    bool EvaluateSystemLogic() const override { return true; }
    bool CheckActive() const override;
    void Setup() override;
    Constants::InventoryStockType InventoryStockType() const noexcept { return inventoryStockType; }
    // The inventory has an entry for the item (any count).
    bool IsAlreadyGain() const;

private:
    void SetObjActive(bool active);
    void SetupGainItemEvent();

    Constants::InventoryStockType inventoryStockType = Constants::InventoryStockType::None;
    std::vector<Engine::Ref<Engine::MeshRenderer>> _targetMeshList;
    std::vector<Engine::Ref<Engine::GameObject>> _targetObjectList;
};

}  // namespace OrvantaGames::Brimwald
