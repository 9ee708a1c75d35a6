#pragma once

#include <memory>
#include <string>

#include "CoreModule/Scripts/Common/CanvasOrder.h"
#include "CoreModule/Scripts/Common/Singleton/SceneRelatedBehaviour.h"
#include "CoreModule/Scripts/Localize/BrimwaldLocalize.h"
#include "CoreModule/Scripts/Localize/LocalizeText.h"
#include "Engine/Core/Ref.h"
#include "Engine/Resources/TextAsset.h"
#include "Engine/Rx/ReactiveProperty.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/Tasks/Task.h"

namespace OrvantaGames::Core::Localize {

// The Japanese and English tables of localised texts, the application's language, and the
// look-up of texts by id.
//
// The language is Jp from construction until the set-up decides it: the saved choice
// ("CurrentLocalizeType"), or, when nothing is saved, Jp on a device whose system language
// is Japanese and En otherwise. The set-up saves it again in every case. The text look-up
// is the game's part of this service (Scripts/System/LocalizeSystemGame.cpp). Main thread only.
class LocalizeSystem final : public SceneRelatedBehaviour<LocalizeSystem> {
    ENGINE_TYPE_NAME("OrvantaGames.Core.Localize.LocalizeSystem")

public:
    static const std::string SaveDir;
    static const std::string JpFileName;
    static const std::string EnFileName;
    static const std::string EnumFileName;
    static const std::string SaveSettingKey;

    LocalizeSystem() = default;

    static void DescribeFields(Engine::FieldTable<LocalizeSystem>& t) {
        t.Field("_localizeJpJsonAsset", &LocalizeSystem::_localizeJpJsonAsset);
        t.Field("_localizeEnJsonAsset", &LocalizeSystem::_localizeEnJsonAsset);
        t.Field("_localizeEnumJsonAsset", &LocalizeSystem::_localizeEnumJsonAsset);
    }

    // Parses the tables set on the template (a missing one stays none), decides the language
    // and saves it; runs synchronously. The token is not looked at. A table that does not
    // parse fails the task with FormatException.
    Engine::Task<> SetupAsync(Engine::CancellationToken token);

    // The current language.
    Engine::Rx::ReadOnlyReactiveProperty<::OrvantaGames::Core::LocalizeType> LocalizeType() const {
        return _selectedLocalizeType.ToReadOnlyReactiveProperty();
    }

    // Sets the language, then writes its value under "CurrentLocalizeType" at once.
    void SetLanguageType(::OrvantaGames::Core::LocalizeType localizeType);

    // The text of the id in the English table when the language is En, otherwise in the
    // Japanese table. Throws NullReferenceException when that table is missing and
    // ArgumentOutOfRangeException when the table holds no text at the id.
    std::string GetLocalizeText(BrimwaldLocalize localizeType) const;

    const std::shared_ptr<LocalizeText>& JpTexts() const noexcept { return _jpTexts; }
    const std::shared_ptr<LocalizeText>& EnTexts() const noexcept { return _enTexts; }
    const std::shared_ptr<LocalizeText>& EnumTexts() const noexcept { return _enumTexts; }

private:
    Engine::Ref<Engine::TextAsset> _localizeJpJsonAsset;
    Engine::Ref<Engine::TextAsset> _localizeEnJsonAsset;
    Engine::Ref<Engine::TextAsset> _localizeEnumJsonAsset;
    Engine::Rx::ReactiveProperty<::OrvantaGames::Core::LocalizeType> _selectedLocalizeType{
        ::OrvantaGames::Core::LocalizeType::Jp};
    std::shared_ptr<LocalizeText> _jpTexts;
    std::shared_ptr<LocalizeText> _enTexts;
    std::shared_ptr<LocalizeText> _enumTexts;
};

}  // namespace OrvantaGames::Core::Localize
