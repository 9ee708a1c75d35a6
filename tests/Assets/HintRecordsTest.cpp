#include <gtest/gtest.h>

#include "Engine/Core/EnumTraits.h"
#include "Engine/Host/Host.h"
#include "Engine/Resources/Resources.h"
#include "Scripts/Data/HintData.h"
#include "Scripts/Manager/AssetPathManager.h"
#include "Scripts/System/BrimwaldGameSystem.h"

namespace {

using OrvantaGames::Core::AssetPathManager;
using OrvantaGames::Brimwald::BrimwaldGameSystem;
using OrvantaGames::Brimwald::HintData;

// The hint button offers the first unsolved mystery of all of them, so each needs its hint
// (page kind 1) and its answer (page kind 2) where the hint dialog looks for them.
TEST(HintRecords, EveryMysteryHasAHintAndAnAnswerWithAPage) {
    Engine::HostOptions options;
    options.contentFolder = ORVANTA_SOURCE_DIR "/Assets";
    Engine::Host host(options);
    ASSERT_EQ(BrimwaldGameSystem::ProgressionOrder().size(), 24u);
    for (auto mystery : BrimwaldGameSystem::ProgressionOrder()) {
        for (int32_t kind : {1, 2}) {
            const auto path = AssetPathManager::GetHintDataPath(mystery, kind);
            SCOPED_TRACE(path);
            auto record = Engine::Resources::Load<HintData>(path);
            ASSERT_TRUE(record);
            EXPECT_EQ(record->MysteryType(), mystery);
            ASSERT_FALSE(record->HintDescriptionInfoList().empty());
            EXPECT_FALSE(record->HintDescriptionInfoList().front()->hintText.empty());
        }
    }
}

}  // namespace
