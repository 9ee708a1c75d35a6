/*
 * Counts the live sleep blocks of the running engine and switches the screen's sleep timeout when
 * that count leaves or returns to zero. Block adds a block through Register and SetBlocks;
 * disposing the returned token finds the same block by its key and takes it out through SetBlocks
 * again. Setup goes round that path and resets list and timeout directly.
 */
#include "CoreModule/Scripts/System/SleepBlockManager.h"

#include <algorithm>

#include "CoreModule/Scripts/Common/Singleton/PerEngineSlot.h"
#include "Engine/Device/Screen.h"

namespace OrvantaGames::Core {

namespace {
struct SleepBlockState {
    std::vector<std::shared_ptr<SleepBlockManager::SleepBlockInfo>> blocks;
    int64_t serialNumber = 0;
};
SleepBlockState& State() {
    static detail::PerEngineSlot<SleepBlockState> slot;
    return slot.Get();
}
}  // namespace

std::vector<std::shared_ptr<SleepBlockManager::SleepBlockInfo>>& SleepBlockManager::SleepBlocks() {
    return State().blocks;
}
int64_t& SleepBlockManager::SerialNumber() { return State().serialNumber; }

SleepBlockManager::SleepBlockInfo::SleepBlockInfo(const CallerInfo& caller)
    : key(++SerialNumber()),
      callerMethodName(caller.MethodLabel()),
      callerFileInfo(caller.FileLabel()),
      _disposable(Engine::Rx::CompositeDisposable()) {}

void SleepBlockManager::SleepBlockInfo::Dispose() {
    if (!_disposable) return;
    Engine::Rx::CompositeDisposable disposable = *_disposable;
    // Emptied before anything is released, so a second Dispose, even one made while this one runs,
    // stops at the check above.
    _disposable.reset();
    disposable.Dispose();
    // The list may hold the last other reference; keep this block alive through the removal.
    auto& blocks = SleepBlocks();
    auto it = std::find_if(blocks.begin(), blocks.end(), [this](const auto& b) { return b->key == key; });
    // A block dropped by Setup is no longer listed, so the screen is left alone.
    if (it == blocks.end()) return;
    std::shared_ptr<SleepBlockInfo> self = *it;
    SetBlocks(false, self);
}

std::shared_ptr<SleepBlockManager::ISleepBlockInfo> SleepBlockManager::Block(const std::source_location& caller) {
    return Register(CallerInfo::From(caller));
}

std::shared_ptr<SleepBlockManager::ISleepBlockInfo> SleepBlockManager::Block(std::string_view callerName,
                                                                             std::string_view callerFilePath,
                                                                             int32_t callerLineNumber) {
    return Register(CallerInfo(callerName, callerFilePath, callerLineNumber));
}

// The list shares ownership, so letting go of the returned token does not release the block; it
// stays until Dispose or Setup takes it out.
std::shared_ptr<SleepBlockManager::ISleepBlockInfo> SleepBlockManager::Register(const CallerInfo& caller) {
    auto block = std::make_shared<SleepBlockInfo>(caller);
    SetBlocks(true, block);
    return block;
}

void SleepBlockManager::Setup() {
    // The serial number runs on, so a token from before cannot match a later block: if 3 was the
    // last key, the next is 4.
    SleepBlocks().clear();
    Engine::Screen::SetSleepTimeout(Engine::Screen::SystemSetting);
}

std::size_t SleepBlockManager::BlockCount() { return SleepBlocks().size(); }

void SleepBlockManager::SetBlocks(bool blocks, const std::shared_ptr<SleepBlockInfo>& sleepBlockInfo) {
    auto& list = SleepBlocks();
    const std::size_t before = list.size();
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const auto& b) { return b->key == sleepBlockInfo->key; });
    if (blocks) {
        if (it != list.end()) return;
        list.push_back(sleepBlockInfo);
    } else {
        if (it == list.end()) return;
        list.erase(it);
    }
    const std::size_t after = list.size();
    // Only the edges touch the screen: 0 to 1 sets never sleep, 1 to 2 and 2 to 1 do nothing, 1 to
    // 0 restores the system setting.
    if (before == 0 && after > 0) {
        Engine::Screen::SetSleepTimeout(Engine::Screen::NeverSleep);
    } else if (before > 0 && after == 0) {
        Engine::Screen::SetSleepTimeout(Engine::Screen::SystemSetting);
    }
}

void SleepBlockManager::SetCannotSleep(bool cannotSleep) {
    Engine::Screen::SetSleepTimeout(cannotSleep ? Engine::Screen::NeverSleep : Engine::Screen::SystemSetting);
}

}  // namespace OrvantaGames::Core
