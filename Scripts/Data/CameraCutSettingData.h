#pragma once

#include <memory>
#include <vector>

#include "CoreModule/Scripts/System/ProgressRecords.h"
#include "Engine/Core/Component.h"
#include "Engine/Resources/DataRecord.h"
#include "Engine/Serialization/FieldTable.h"
#include "Scripts/Constants.h"

namespace OrvantaGames::Brimwald {

// The cut graph of the world: for each cut that has settings, where the arrows and the
// forward moves lead and whether entering it changes the stage.
class CameraCutSettingData final : public Engine::DataRecord {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.CameraCutSettingData")

public:
    // The settings of one cut.
    class RelatedCameraData {
    public:
        static void DescribeFields(Engine::FieldTable<RelatedCameraData>& t) {
            t.Field("targetCutType", &RelatedCameraData::targetCutType);
            t.Field("forwardCutTypeList", &RelatedCameraData::forwardCutTypeList);
            t.Field("leftCutType", &RelatedCameraData::leftCutType);
            t.Field("rightCutType", &RelatedCameraData::rightCutType);
            t.Field("changeStage", &RelatedCameraData::changeStage);
        }

        // True when the cut is this entry's left or right cut or one of its forward cuts.
        bool CanChangeCamera(Constants::CameraCutType cutType) const;

        Constants::CameraCutType targetCutType = Constants::CameraCutType::None;
        // Cuts reached by a forward move from this cut; each gets this cut as its back target.
        std::vector<Constants::CameraCutType> forwardCutTypeList;
        Constants::CameraCutType leftCutType = Constants::CameraCutType::None;
        Constants::CameraCutType rightCutType = Constants::CameraCutType::None;
        // Moving forward into this cut, and back out of it, changes the stage.
        bool changeStage = false;
    };

    CameraCutSettingData() = default;
    static void DescribeFields(Engine::FieldTable<CameraCutSettingData>& t);

    // The first entry whose target is the cut; none when no entry matches.
    std::shared_ptr<RelatedCameraData> GetRelatedCameraData(Constants::CameraCutType cutType) const;

    std::vector<std::shared_ptr<RelatedCameraData>> relatedCameraDataList;
};

}  // namespace OrvantaGames::Brimwald

ORVANTA_SHARED_ENTRY_CODEC(OrvantaGames::Brimwald::CameraCutSettingData::RelatedCameraData)

inline void OrvantaGames::Brimwald::CameraCutSettingData::DescribeFields(
    Engine::FieldTable<CameraCutSettingData>& t) {
    t.Field("relatedCameraDataList", &CameraCutSettingData::relatedCameraDataList);
}
