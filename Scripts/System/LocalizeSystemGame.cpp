// The game's part of the localisation service: texts by the game's ids.
#include <string>

#include "CoreModule/Scripts/Localize/LocalizeSystem.h"
#include "Engine/Core/Exception.h"

namespace OrvantaGames::Core::Localize {

// The id's number is the index into the table, so both tables must keep the order of the enum.
// Every language other than En reads the Japanese table.
std::string LocalizeSystem::GetLocalizeText(BrimwaldLocalize localizeType) const {
    const bool english = _selectedLocalizeType.Value() == ::OrvantaGames::Core::LocalizeType::En;
    const std::shared_ptr<LocalizeText>& table = english ? _enTexts : _jpTexts;
    if (!table) throw Engine::NullReferenceException("The text table of the current language is missing.");
    const auto index = static_cast<int32_t>(localizeType);
    // An id added to the enum but not to the table ends here instead of reading past the texts.
    if (index < 0 || static_cast<std::size_t>(index) >= table->texts.size()) {
        throw Engine::ArgumentOutOfRangeException("Index was out of range. Must be non-negative and less than the size of the collection.");
    }
    return table->texts[static_cast<std::size_t>(index)];
}

}  // namespace OrvantaGames::Core::Localize
