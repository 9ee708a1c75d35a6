/*
 * Hands out block tokens and keeps the live ones in the manager's list. Create registers a token
 * under a fresh key, and its Dispose takes that key out again. IsBlocked reads the list directly,
 * whereas the blocker object is switched only in LateUpdate. The list shares ownership, so
 * dropping a token without disposing it leaves the block in force.
 */
#include "CoreModule/Scripts/System/InputBlockManager.h"

#include <algorithm>

#include "CoreModule/Scripts/Common/CanvasOrder.h"
#include "CoreModule/Scripts/Common/Singleton/PerEngineSlot.h"
#include "CoreModule/Scripts/Extensions/Extensions.h"
#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::InputBlockManager)

namespace OrvantaGames::Core {

namespace {
// Incremented before use, so the first key is 1 and 0 stays reserved for unregistered blocks.
int64_t& SerialNumber() {
    static detail::PerEngineSlot<int64_t> slot;
    return slot.Get();
}
}  // namespace

// ---- blocks ----

const std::shared_ptr<InputBlockManager::InputBlock>& InputBlockManager::InputBlock::None() {
    // Its _disposable stays empty, so Dispose returns at once and one instance can serve every
    // caller.
    static const std::shared_ptr<InputBlock> none = std::make_shared<InputBlock>();
    return none;
}

std::shared_ptr<InputBlockManager::InputBlock> InputBlockManager::InputBlock::Create(
    const Engine::Ref<InputBlockManager>& manager, const CallerInfo& caller) {
    auto block = std::make_shared<InputBlock>();
    if (!manager) return block;
    block->_disposable.emplace();
    block->key = ++SerialNumber();
    block->callerMethodName = caller.MethodLabel();
    block->callerFileInfo = caller.FileLabel();
    block->_instance = manager;
    // Comes after the key is set, because SetBlocks recognises blocks by key; a block still at key
    // 0 could be taken for another.
    manager->SetBlocks(true, block);
    return block;
}

void InputBlockManager::InputBlock::Dispose() {
    if (!_disposable) return;
    Engine::Rx::CompositeDisposable disposable = *_disposable;
    // Cleared before anything is released, so a nested or repeated Dispose returns at the first
    // test.
    _disposable.reset();
    disposable.Dispose();
    Engine::Ref<InputBlockManager> manager = _instance;
    _instance.Reset();
    // shared_from_this needs a block owned by a shared_ptr, as Create makes it; the temporary
    // pointer also keeps the block alive while its list entry is erased.
    if (manager) manager->SetBlocks(false, shared_from_this());
}

// ---- the manager ----

std::shared_ptr<InputBlockManager::IInputBlock> InputBlockManager::Block(const std::source_location& caller) {
    return Take(CallerInfo::From(caller));
}

std::shared_ptr<InputBlockManager::IInputBlock> InputBlockManager::Block(std::string_view callerName,
                                                                         std::string_view callerFilePath,
                                                                         int32_t callerLineNumber) {
    return Take(CallerInfo(callerName, callerFilePath, callerLineNumber));
}

std::shared_ptr<InputBlockManager::IInputBlock> InputBlockManager::Take(const CallerInfo& caller) {
    if (!Exists()) return InputBlock::None();
    return InputBlock::Create(Instance(), caller);
}

bool InputBlockManager::IsBlocked() { return Exists() && !Instance()->_inputBlocks.empty(); }

Engine::Task<> InputBlockManager::SetupAsync(Engine::CancellationToken) { return Engine::Task<>::CompletedTask(); }

int32_t InputBlockManager::SortingOrder() const { return _blockCanvas->SortingOrder(); }

void InputBlockManager::Setup() {
    // The tokens themselves are not disposed: they still report IsAlive, and their later Dispose
    // finds no key to remove.
    _inputBlocks.clear();
    Extensions::ChangeActive(_blockObject, false);
}

void InputBlockManager::AwakeInternal() {
    Extensions::ChangeActive(_blockObject, true);
    Extensions::ChangeActive(Engine::Ref<Engine::Component>(_blockCanvas), true);
    const auto order = static_cast<int32_t>(CanvasOrder::InputBlock);
    if (_blockCanvas->SortingOrder() != order) _blockCanvas->SetSortingOrder(order);
    // Left hidden after the canvas order is set; the next LateUpdate shows it if a block is held.
    Extensions::ChangeActive(_blockObject, false);
}

void InputBlockManager::LateUpdate() { Extensions::ChangeActive(_blockObject, !_inputBlocks.empty()); }

void InputBlockManager::SetBlocks(bool blocks, const std::shared_ptr<InputBlock>& inputBlock) {
    // With keys 1, 2 and 3 held, releasing 2 leaves 1 and 3. Adding a key already listed or
    // removing an absent one changes nothing.
    auto it = std::find_if(_inputBlocks.begin(), _inputBlocks.end(),
                           [&](const auto& b) { return b->key == inputBlock->key; });
    if (blocks) {
        if (it == _inputBlocks.end()) _inputBlocks.push_back(inputBlock);
    } else if (it != _inputBlocks.end()) {
        _inputBlocks.erase(it);
    }
}

}  // namespace OrvantaGames::Core
