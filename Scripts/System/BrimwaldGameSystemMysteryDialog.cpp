/*
 * Opens the detail dialog of a mystery, waits for its result, and on a complete solution saves the
 * mystery and then announces it as solved.
 */
#include "Scripts/EscapeGame/UI/Dialog/MysteryDetailDialog.h"
#include "Scripts/System/BrimwaldGameSystem.h"

namespace OrvantaGames::Brimwald {

Engine::Task<> BrimwaldGameSystem::OpenMysteryDialogAsync(Engine::CancellationToken token, Constants::MysteryType mysteryType) {
    auto opening = MysteryDetailDialog::OpenForMysteryAsync(token, mysteryType);
    std::shared_ptr<MysteryDetailDialogResult> result = co_await opening;
    const auto& solved = result ? result->SolvedResult() : nullptr;
    // A missing result and a partial solution end alike: nothing is saved or published.
    if (!solved || solved->SolvedMysteryType() != Constants::SolvedMysteryType::Complete) co_return;
    SaveSolveMystery(solved->MysteryType());
    PublishSolved(Constants::InventoryStockType::None, Constants::UseItemType::None, solved->MysteryType());
}

}  // namespace OrvantaGames::Brimwald
