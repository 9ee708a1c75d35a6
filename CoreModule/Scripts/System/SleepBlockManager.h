#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "CoreModule/Scripts/System/CallerInfo.h"
#include "Engine/Core/Disposable.h"
#include "Engine/Rx/CompositeDisposable.h"

namespace OrvantaGames::Core {

// Keeps the device's screen awake while at least one sleep block is alive.
//
// Every Block registers a new block (there is no no-op token); the screen's sleep timeout is
// set to never sleep when the first block is taken and back to the system setting when the
// last one is released, at the moment of the change. The list and the keys belong to the
// running engine; keys start at 1 and are never reused. Main thread only.
class SleepBlockManager {
public:
    SleepBlockManager() = delete;

    // The token a caller holds; disposing it releases the block (again: nothing).
    class ISleepBlockInfo : public Engine::IDisposable {};

    class SleepBlockInfo final : public ISleepBlockInfo {
    public:
        SleepBlockInfo(const CallerInfo& caller);
        void Dispose() override;

        int64_t Key() const noexcept { return key; }
        const std::string& CallerMethodName() const noexcept { return callerMethodName; }
        const std::string& CallerFileInfo() const noexcept { return callerFileInfo; }
        bool IsAlive() const noexcept { return _disposable.has_value(); }

    private:
        friend class SleepBlockManager;
        int64_t key = 0;
        std::string callerMethodName;
        std::string callerFileInfo;
        std::optional<Engine::Rx::CompositeDisposable> _disposable;
    };

    // Takes a block labelled with the calling site.
    static std::shared_ptr<ISleepBlockInfo> Block(const std::source_location& caller = std::source_location::current());
    static std::shared_ptr<ISleepBlockInfo> Block(std::string_view callerName, std::string_view callerFilePath,
                                                  int32_t callerLineNumber);

    // Empties the list and sets the screen to the system setting; releasing one of the
    // blocks it dropped changes nothing afterwards.
    static void Setup();

    // The live blocks, in the order taken.
    static std::size_t BlockCount();

private:
    static std::shared_ptr<ISleepBlockInfo> Register(const CallerInfo& caller);
    static void SetBlocks(bool blocks, const std::shared_ptr<SleepBlockInfo>& sleepBlockInfo);
    static void SetCannotSleep(bool cannotSleep);
    static std::vector<std::shared_ptr<SleepBlockInfo>>& SleepBlocks();
    static int64_t& SerialNumber();
};

}  // namespace OrvantaGames::Core
