#pragma once

#include <string>
#include <vector>

#include "Engine/Serialization/FieldTable.h"

namespace OrvantaGames::Core {

// One table of localised texts: {"texts": ["...", ...]}, the text of each id at its index.
struct LocalizeText {
    static void DescribeFields(Engine::FieldTable<LocalizeText>& t) { t.Field("texts", &LocalizeText::texts); }

    std::vector<std::string> texts;
};

}  // namespace OrvantaGames::Core
