/*
 * Loads the text tables from their JSON assets and settles the current language. Setup takes the
 * language from the save, or from the system when none is stored, and passes it to
 * SetLanguageType, which publishes and saves it. SaveManager's instance must therefore exist
 * before setup runs.
 */
#include "CoreModule/Scripts/Localize/LocalizeSystem.h"

#include "CoreModule/Scripts/System/SaveManager.h"
#include "Engine/Serialization/Json.h"
#include "Engine/Serialization/Registration.h"
#include "Engine/Time/Application.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::Localize::LocalizeSystem)

namespace OrvantaGames::Core::Localize {

const std::string LocalizeSystem::SaveDir = "LocalizeTexts";
const std::string LocalizeSystem::JpFileName = "localize_jp.json";
const std::string LocalizeSystem::EnFileName = "localize_en.json";
const std::string LocalizeSystem::EnumFileName = "localize_enum.json";
// Read at setup and written on each language change; under another key, a stored choice would no
// longer be found.
const std::string LocalizeSystem::SaveSettingKey = "CurrentLocalizeType";

namespace {
std::shared_ptr<LocalizeText> Parse(const Engine::Ref<Engine::TextAsset>& asset) {
    // An unset asset leaves its table null instead of failing the setup.
    if (!asset) return nullptr;
    return std::make_shared<LocalizeText>(Engine::Json::FromJson<LocalizeText>(asset->Text()));
}
}  // namespace

Engine::Task<> LocalizeSystem::SetupAsync(Engine::CancellationToken) {
    _jpTexts = Parse(_localizeJpJsonAsset);
    _enTexts = Parse(_localizeEnJsonAsset);
    _enumTexts = Parse(_localizeEnumJsonAsset);

    int32_t saved = SaveManager::Instance()->GetIntValue(SaveSettingKey, -1);
    // Any negative value means that nothing is stored, -1 being the default asked for above.
    if (saved < 0) {
        const bool japanese = Engine::Application::SystemLanguage() == Engine::SystemLanguage::Japanese;
        saved = static_cast<int32_t>(japanese ? ::OrvantaGames::Core::LocalizeType::Jp
                                              : ::OrvantaGames::Core::LocalizeType::En);
    }
    // Runs after the tables are parsed, so whoever reacts to the language finds them loaded. It
    // also saves a language taken from the system, which later setups then read back.
    SetLanguageType(static_cast<::OrvantaGames::Core::LocalizeType>(saved));
    co_return;
}

void LocalizeSystem::SetLanguageType(::OrvantaGames::Core::LocalizeType localizeType) {
    _selectedLocalizeType.SetValue(localizeType);
    SaveManager::Instance()->SetIntValue(SaveSettingKey, static_cast<int32_t>(_selectedLocalizeType.Value()));
}

}  // namespace OrvantaGames::Core::Localize
