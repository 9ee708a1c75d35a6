#pragma once

#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Resources/DataRecord.h"
#include "Engine/Serialization/FieldTable.h"

namespace OrvantaGames::Core {

// The dialog setting record ("dat_dialog_setting"): one object template per dialog, each
// with a dialog component on its root.
class DialogSetting final : public Engine::DataRecord {
    ENGINE_TYPE_NAME("OrvantaGames.Core.DialogSetting")

public:
    DialogSetting() = default;

    static void DescribeFields(Engine::FieldTable<DialogSetting>& t) { t.Field("dialogPrefabs", &DialogSetting::dialogPrefabs); }

    std::vector<Engine::Ref<Engine::GameObject>> dialogPrefabs;
};

}  // namespace OrvantaGames::Core
