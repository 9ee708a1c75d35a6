/*
 * Registers the game's data record types with the engine and defines the record methods that are
 * too long for their headers. For the cut graph, a caller first finds the entry of a cut and then
 * asks that entry whether another cut can be reached from it. An unknown cut gives a null pointer,
 * to be checked before use.
 */
#include <algorithm>

#include "CoreModule/Scripts/Localize/LocalizeSystem.h"
#include "Engine/Core/Exception.h"
#include "Engine/Debug/Debug.h"
#include "Engine/Serialization/Registration.h"
#include "Scripts/Data/BrimwaldGameSettingData.h"
#include "Scripts/Data/BrimwaldViewData.h"
#include "Scripts/Data/CameraCutSettingData.h"
#include "Scripts/Data/HintData.h"
#include "Scripts/Data/ItemData.h"
#include "Scripts/Data/MysteryData.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::CameraCutSettingData)
ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::ObjectMysteryData)
ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::SelectionMysteryData)
ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::UseItemMysteryData)
ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::ItemData)
ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::HintData)
ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::TutorialData)
ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::AnalyzeHistoryData)
ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::BrimwaldGameSettingData)
ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::BrimwaldScreenData)
ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::BrimwaldWindowData)

namespace OrvantaGames::Brimwald {

bool CameraCutSettingData::RelatedCameraData::CanChangeCamera(Constants::CameraCutType cutType) const {
    // Unset sides hold None, so asking for None gives true when either side is unset.
    if (cutType == leftCutType || cutType == rightCutType) return true;
    return std::find(forwardCutTypeList.begin(), forwardCutTypeList.end(), cutType) != forwardCutTypeList.end();
}

std::shared_ptr<CameraCutSettingData::RelatedCameraData> CameraCutSettingData::GetRelatedCameraData(
    Constants::CameraCutType cutType) const {
    for (const auto& entry : relatedCameraDataList) {
        // Empty list slots are skipped, and with duplicate targets the earliest entry wins. The
        // result shares ownership with the list, so a change made through it changes the record.
        if (entry && entry->targetCutType == cutType) return entry;
    }
    return nullptr;
}

std::string ItemData::GetDescriptionText() const {
    auto localize = Core::Localize::LocalizeSystem::Instance();
    if (!localize) {
        // The exception is logged, not thrown, so the caller goes on with an empty description.
        Engine::Debug::LogException(std::make_exception_ptr(Engine::InvalidOperationException(
            "ItemData '" + Name() + "': no LocalizeSystem for its description text.")));
        return {};
    }
    return localize->GetLocalizeText(_localizeType);
}

}  // namespace OrvantaGames::Brimwald
