#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "CoreModule/Scripts/Common/Singleton/SceneRelatedBehaviour.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace OrvantaGames::Core {

// The back-key stack: a last-in, first-out stack of back actions. Whoever opens something
// that the back key should close pushes the matching action; the back key runs the top one.
//
// Every frame the key acts only when all of these hold, tested in this order: the back key
// (Escape) was released in this frame; no input block is alive; the dialog cancel query
// (see SetDialogCancelQuery) allows cancel; IsLock is false. Then it calls Execute. A key
// release that fails a condition is lost: nothing is popped.
//
// Each push gives a Handle that names that one entry; Remove takes the entry off wherever it
// stands, so an owner closing out of order removes only its own action. Handles are never
// reused within one manager. Main thread only; no lock.
class EscapeKeyManager final : public SceneRelatedBehaviour<EscapeKeyManager> {
    ENGINE_TYPE_NAME("OrvantaGames.Core.EscapeKeyManager")

public:
    using EscapeAction = std::function<void()>;

    // Names one pushed action. The default value names none (and Remove ignores it).
    class Handle {
    public:
        Handle() = default;
        uint64_t Id() const noexcept { return _id; }
        explicit operator bool() const noexcept { return _id != 0; }
        friend bool operator==(const Handle&, const Handle&) = default;

    private:
        friend class EscapeKeyManager;
        explicit Handle(uint64_t id) : _id(id) {}
        uint64_t _id = 0;
    };

    EscapeKeyManager() = default;

    // Nothing to set up; completes at once (the token is not consulted).
    Engine::Task<> SetupAsync(Engine::CancellationToken cancellationToken);

    // Pushes the action on top and gives its handle. An empty action is kept and does nothing
    // when run.
    Handle PushEscapeAction(EscapeAction action);
    // When the stack is not empty: removes the top action, then invokes it, so an action that
    // pushes new actions puts them above the rest. A failure thrown by the action propagates
    // to the caller; the action is already off the stack. Does nothing on an empty stack.
    void Execute();
    // Removes the top action without invoking it; nothing on an empty stack.
    void Pop();
    // Removes every action without invoking any.
    void PopAll();
    // Removes the action the handle names, wherever it stands, without invoking it; the
    // order of the others is kept. False when it is no longer on the stack (run, popped or
    // removed already) or the handle names none.
    bool Remove(Handle handle);
    // The action the handle names is still on the stack.
    bool Contains(Handle handle) const;
    // Number of actions on the stack.
    std::size_t Count() const noexcept { return _escapeActions.size(); }

    bool IsLock() const noexcept { return _isLock; }
    void SetLock(bool isLock) noexcept { _isLock = isLock; }

    // The dialog manager's cancel permission, the third condition of the key: true when no
    // dialog is open, otherwise whether the top dialog allows cancel. The dialog manager
    // installs it when it wakes and clears it (an empty function) when it goes; without one
    // the condition holds. Kept per running engine, so it may be installed before or after
    // this manager exists.
    static void SetDialogCancelQuery(std::function<bool()> query);

protected:
    void Update() override;

private:
    struct Entry {
        uint64_t id;
        EscapeAction action;
    };

    bool _isLock = false;
    std::vector<Entry> _escapeActions;  // top = back
    uint64_t _nextId = 1;
};

}  // namespace OrvantaGames::Core
