#pragma once

#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Component.h"
#include "Engine/Resources/DataRecord.h"
#include "Engine/Serialization/FieldTable.h"

namespace OrvantaGames::Core {

// The sound setting record ("dat_sound_setting"): the volumes used when none is saved, and
// clip lists that, when not empty, replace the sound service's own.
class SoundSettingData final : public Engine::DataRecord {
    ENGINE_TYPE_NAME("OrvantaGames.Core.SoundSettingData")

public:
    SoundSettingData() = default;

    static void DescribeFields(Engine::FieldTable<SoundSettingData>& t) {
        t.Field("defaultBgmVolume", &SoundSettingData::defaultBgmVolume);
        t.Field("defaultSeVolume", &SoundSettingData::defaultSeVolume);
        t.Field("bgmAudioClipList", &SoundSettingData::bgmAudioClipList);
        t.Field("seAudioClipList", &SoundSettingData::seAudioClipList);
    }

    float defaultBgmVolume = 0.5f;
    float defaultSeVolume = 0.5f;
    std::vector<Engine::Ref<Engine::AudioClip>> bgmAudioClipList;
    std::vector<Engine::Ref<Engine::AudioClip>> seAudioClipList;
};

}  // namespace OrvantaGames::Core
