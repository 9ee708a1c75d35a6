#pragma once

#include <memory>
#include <source_location>
#include <string_view>
#include <type_traits>
#include <utility>

#include "CoreModule/Scripts/System/BlockReleaseObservable.h"
#include "CoreModule/Scripts/System/CallerInfo.h"
#include "CoreModule/Scripts/System/HeldBlock.h"
#include "CoreModule/Scripts/System/SleepBlockManager.h"
#include "Engine/Rx/Observable.h"
#include "Engine/Tasks/Task.h"

namespace OrvantaGames::Core {

// Conveniences over sleep blocks.
class SleepBlockManagerExtensions {
public:
    SleepBlockManagerExtensions() = delete;

    // Takes a sleep block, awaits the task and releases the block in every case (success,
    // failure, cancellation, or the awaiting frame going away); gives the task's result and
    // passes its failure on.
    template <class T>
    static Engine::Task<T> WithSleepBlock(Engine::Task<T> task,
                                          std::source_location caller = std::source_location::current()) {
        return Run(std::move(task), CallerInfo::From(caller));
    }
    template <class T>
    static Engine::Task<T> WithSleepBlock(Engine::Task<T> task, std::string_view callerName,
                                          std::string_view callerFilePath, int32_t callerLineNumber) {
        return Run(std::move(task), CallerInfo(callerName, callerFilePath, callerLineNumber));
    }

    // A stream that passes on everything of source and releases sleepBlockInfo at the first
    // event whose switch is on (see detail::BlockReleaseObservable), once per stream made.
    template <class T>
    static Engine::Rx::Observable<T> UnblockSleep(Engine::Rx::Observable<T> source,
                                                  std::shared_ptr<SleepBlockManager::ISleepBlockInfo> sleepBlockInfo,
                                                  bool unblockOnNext = true, bool unblockOnError = true,
                                                  bool unblockOnCompleted = true, bool unblockOnCancel = true,
                                                  std::source_location caller = std::source_location::current()) {
        return Engine::Rx::Observable<T>(
            std::make_shared<detail::BlockReleaseObservable<T, SleepBlockManager::ISleepBlockInfo>>(
                std::move(source), std::move(sleepBlockInfo),
                detail::BlockReleaseSwitches{unblockOnNext, unblockOnError, unblockOnCompleted, unblockOnCancel},
                CallerInfo::From(caller)));
    }

private:
    template <class T>
    static Engine::Task<T> Run(Engine::Task<T> task, CallerInfo caller) {
        return detail::AwaitHoldingBlock<T, SleepBlockManager::ISleepBlockInfo>(std::move(task), [caller] { return SleepBlockManager::Block(caller.callerName, caller.callerFilePath, caller.callerLineNumber); });
    }
};

}  // namespace OrvantaGames::Core
