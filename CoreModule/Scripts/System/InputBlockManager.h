#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "CoreModule/Scripts/Common/Singleton/SceneRelatedBehaviour.h"
#include "CoreModule/Scripts/System/CallerInfo.h"
#include "Engine/Core/Disposable.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Rx/CompositeDisposable.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/Canvas.h"

namespace OrvantaGames::Core {

// Refuses taps and the back key while any input block is alive.
//
// A caller takes a block with Block and releases it by disposing the token, in every case.
// IsBlocked answers at once; the blocker object (a full-screen pointer target on the
// topmost overlay canvas, set on the template) follows at the end of each frame, after all
// updates, so a block taken and released within one frame never shows it. Blocks may
// overlap freely: each release removes only its own key. Keys start at 1 for each engine
// and are never reused. There is no time-out. Main thread only.
class InputBlockManager final : public SceneRelatedBehaviour<InputBlockManager> {
    ENGINE_TYPE_NAME("OrvantaGames.Core.InputBlockManager")

public:
    // The token a caller holds; disposing it releases the block (again: nothing).
    class IInputBlock : public Engine::IDisposable {};

    class InputBlock final : public IInputBlock, public std::enable_shared_from_this<InputBlock> {
    public:
        // The shared no-op token: key 0, registered nowhere.
        static const std::shared_ptr<InputBlock>& None();

        // A new block registered with manager; with a missing or destroyed manager it stays
        // unregistered with key 0 and releasing it does nothing.
        static std::shared_ptr<InputBlock> Create(const Engine::Ref<InputBlockManager>& manager,
                                                  const CallerInfo& caller);

        // Releases the block: removes it from its manager's list when the manager still
        // lives. Only the first call does anything.
        void Dispose() override;

        int64_t Key() const noexcept { return key; }
        const std::string& CallerMethodName() const noexcept { return callerMethodName; }
        const std::string& CallerFileInfo() const noexcept { return callerFileInfo; }
        bool IsAlive() const noexcept { return _disposable.has_value(); }

        InputBlock() = default;

    private:
        friend class InputBlockManager;

        int64_t key = 0;
        std::string callerMethodName;
        std::string callerFileInfo;
        std::optional<Engine::Rx::CompositeDisposable> _disposable;
        Engine::Ref<InputBlockManager> _instance;
    };

    InputBlockManager() = default;

    static void DescribeFields(Engine::FieldTable<InputBlockManager>& t) {
        t.Field("_blockObject", &InputBlockManager::_blockObject);
        t.Field("_blockCanvas", &InputBlockManager::_blockCanvas);
    }

    // A new block labelled with the calling site, or InputBlock::None() when no live manager exists.
    static std::shared_ptr<IInputBlock> Block(const std::source_location& caller = std::source_location::current());
    static std::shared_ptr<IInputBlock> Block(std::string_view callerName, std::string_view callerFilePath,
                                              int32_t callerLineNumber);

    // A live manager exists and holds at least one block.
    static bool IsBlocked();

    // Already complete; the token is not looked at.
    Engine::Task<> SetupAsync(Engine::CancellationToken token);

    // The blocker canvas's sorting order.
    int32_t SortingOrder() const;

    // Empties the list and hides the blocker.
    void Setup();

    std::size_t BlockCount() const noexcept { return _inputBlocks.size(); }

protected:
    void AwakeInternal() override;
    void LateUpdate() override;

private:
    static std::shared_ptr<IInputBlock> Take(const CallerInfo& caller);
    void SetBlocks(bool blocks, const std::shared_ptr<InputBlock>& inputBlock);

    Engine::Ref<Engine::GameObject> _blockObject;
    Engine::Ref<Engine::UI::Canvas> _blockCanvas;
    std::vector<std::shared_ptr<InputBlock>> _inputBlocks;
};

}  // namespace OrvantaGames::Core
