/*
 * Connects the game to the script runner in two ways: probes answer a script's question about the
 * current state, and watchers write changes to the transcript. A probe returns whether the
 * expectation holds together with the text of what it saw, and throws invalid_argument when the
 * question itself is malformed. Watchers remember what they last reported, so an unchanged state
 * writes nothing; game events and dialog results come through subscriptions instead.
 * AddGameExtensions hands all of them to the runner, along with a gate that holds back world taps
 * during camera blends.
 */
#include "Player/Extensions.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>

#include "Engine/Core/EnumTraits.h"
#include "Engine/Core/Find.h"
#include "Engine/Render/VirtualCameraBrain.h"
#include "CoreModule/Scripts/Scene/SceneModule.h"
#include "CoreModule/Scripts/Scene/SceneModuleManager.h"
#include "CoreModule/Scripts/UI/Dialog/DialogManager.h"
#include "CoreModule/Scripts/UI/ScreenInformation/ScreenInformation.h"
#include "CoreModule/Scripts/UI/ScreenInformation/ScreenInformationManager.h"
#include "CoreModule/Scripts/UI/VirtualScene/ScreenBase.h"
#include "CoreModule/Scripts/UI/VirtualScene/WindowBase.h"
#include "CoreModule/Scripts/UI/VirtualScene/WindowManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/RichTextLabel.h"
#include "Scripts/Camera/CameraCut.h"
#include "Scripts/Camera/CameraManager.h"
#include "Engine/Rx/Observable.h"
#include "Scripts/Constants.h"
#include "Scripts/EscapeGame/Models/BrimwaldGameRule.h"
#include "Scripts/EscapeGame/Models/PossessedInventoryModel.h"
#include "Scripts/System/BrimwaldGameSystem.h"

namespace OrvantaGames::Brimwald::Player {

namespace {

using Brimwald::BrimwaldGameSystem;
using Brimwald::Constants;

// Looked up anew on each call, because the current system can be absent or replaced; callers test
// the result before use.
Engine::Ref<BrimwaldGameSystem> GameSystem() { return Core::GameSystemBase::GetCurrent<BrimwaldGameSystem>(); }

// Turns a name from the script into an enum value. An unknown name throws rather than giving a
// failed result, so a misspelt script is told apart from an expectation that does not hold.
template <class E>
E Parse(const std::string& name, std::string_view what) {
    auto value = Engine::EnumParse<E>(name);
    if (!value) throw std::invalid_argument(fmt::format("'{}' is not a {}", name, what));
    return *value;
}

ProbeResult Status(const std::vector<std::string>& args) {
    if (args.size() != 1) throw std::invalid_argument("usage: status None|Playing|Event");
    const auto wanted = args[0];
    if (wanted != "None" && wanted != "Playing" && wanted != "Event") {
        throw std::invalid_argument(fmt::format("'{}' is not a game status", wanted));
    }
    auto system = GameSystem();
    // Having no game system counts as the status None, so "status None" holds before a game exists
    // and the other two fail.
    if (!system) return {wanted == "None", "no game system"};
    static constexpr const char* names[] = {"None", "Playing", "Event"};
    const auto status = static_cast<int32_t>(system->CurrentGameStatus().Value());
    // A number outside the table is shown as digits. It can't match, since the wanted word was
    // limited to the three names above.
    const std::string seen = status >= 0 && status < 3 ? names[status] : std::to_string(status);
    return {seen == wanted, seen};
}

ProbeResult Solved(const std::vector<std::string>& args, bool wanted) {
    if (args.size() != 1) throw std::invalid_argument(wanted ? "usage: solved MYSTERY" : "usage: unsolved MYSTERY");
    const auto mystery = Parse<Constants::MysteryType>(args[0], "mystery");
    auto system = GameSystem();
    // Without a system both "solved" and "unsolved" fail: an unsolved mystery has to be seen in a
    // running game, not inferred from its absence.
    if (!system) return {false, "no game system"};
    const bool solved = system->IsSolvedMystery(mystery);
    return {solved == wanted, solved ? "solved" : "unsolved"};
}

// "item NAME" (held) or "item NAME none" (not held).
ProbeResult Item(const std::vector<std::string>& args) {
    if (args.empty() || args.size() > 2 || (args.size() == 2 && args[1] != "none")) {
        throw std::invalid_argument("usage: item ITEM [none]");
    }
    const auto type = Parse<Constants::InventoryStockType>(args[0], "item");
    // One argument asks for the item to be held; the second can only be "none" here, which turns
    // the expectation round.
    const bool wanted = args.size() == 1;
    auto system = GameSystem();
    // Unlike the mystery probes, this one treats a missing game as an empty inventory, so "item
    // NAME none" holds and "item NAME" fails.
    if (!system || !system->BrimwaldGameRule()) return {!wanted, "no game running"};
    const bool held = system->BrimwaldGameRule()->PossessedInventoryModel()->HasItem(type);
    return {held == wanted, held ? "held" : "not held"};
}

// Subscribes to the game system's streams whenever a new one appears.
class GameWatcher {
public:
    // Runs repeatedly but does its work only when the game system changes; in between, the
    // subscriptions write the lines.
    void operator()(Transcript& transcript) {
        auto system = GameSystem();
        if (system.Get() == _system.Get() && static_cast<bool>(system) == static_cast<bool>(_system)) return;
        // The old system's subscriptions are dropped before the new ones are made, so two systems
        // never both report through this watcher. This also happens when the system has gone and
        // nothing replaces it.
        _subscriptions.clear();
        _system = system;
        if (!system) return;
        // The callbacks keep this address beyond the call, so the transcript must stay in place
        // for as long as the subscriptions live.
        Transcript* t = &transcript;
        _subscriptions.push_back(system->CurrentGameStatus().Subscribe([t](Constants::GameStatus status) {
            static constexpr const char* names[] = {"None", "Playing", "Event"};
            const auto i = static_cast<int32_t>(status);
            t->Write("status", i >= 0 && i < 3 ? names[i] : std::to_string(i));
        }));
        _subscriptions.push_back(system->SolvedMysteryAsObservable().Subscribe(
            [t](const BrimwaldGameSystem::SolvedMysteryInfo& info) {
                // An item can be used without solving anything. The mystery is then None, and the
                // line names the item instead.
                if (info.MysteryType != Constants::MysteryType::None) {
                    t->Write("solved", Engine::EnumToString(info.MysteryType));
                } else {
                    t->Write("used", fmt::format("{} without a mystery", Engine::EnumToString(info.InventoryStockType)));
                }
            }));
        _subscriptions.push_back(system->GainItemAsObservable().Subscribe(
            [t](const std::shared_ptr<Brimwald::InventoryStockModel>& item) {
                t->Write("gained", item ? Engine::EnumToString(item->InventoryStockType()) : std::string("none"));
            }));
        _subscriptions.push_back(system->UseItemAsObservable().Subscribe(
            [t](Constants::InventoryStockType item) { t->Write("used", Engine::EnumToString(item)); }));
    }

private:
    Engine::Ref<BrimwaldGameSystem> _system;
    // Holds the handles for the system in _system; the two are replaced together, or a change of
    // system would go unnoticed.
    std::vector<Engine::Disposable> _subscriptions;
};

// Reports the current scene module and each status it reaches (seen once per frame).
class ModuleWatcher {
public:
    // Polls, so a status that comes and goes between two calls is not written. Modules are
    // compared by short name and status, not by identity.
    void operator()(Transcript& transcript) {
        auto manager = Core::SceneModuleManager::Instance();
        Engine::Ref<Core::SceneModule> module;
        if (manager) module = manager->CurrentSceneModule().Value();
        std::string name = module ? std::string(module->GetTypeName()) : std::string();
        const auto dot = name.rfind('.');
        if (dot != std::string::npos) name = name.substr(dot + 1);
        // -2 stands for no module and lies just below Invalid, which is -1, so the two can't be
        // confused.
        const int32_t status = module ? static_cast<int32_t>(module->CurrentStatus()) : -2;
        if (name == _name && status == _status) return;
        // Stored before the test for a missing module, so a module that goes away and returns with
        // the same status is reported again.
        _name = name;
        _status = status;
        if (!module) return;
        static constexpr const char* names[] = {"Invalid", "Load", "Setup", "Execute", "Cleanup"};
        // The table starts at status -1, hence the shift by one: status 2 reads names[3],
        // "Execute".
        transcript.Write("module", fmt::format("{} {}", name, status >= -1 && status <= 3 ? names[status + 1]
                                                                                        : std::to_string(status)));
    }

private:
    std::string _name;
    // Together with the empty name this equals the state without a module, so a start without one
    // writes nothing.
    int32_t _status = -2;
};

// A type's name without its namespace.
std::string ShortTypeName(std::string_view name) {
    // The last dot decides: "Engine.UI.Slider" gives "Slider", and a name without a dot is
    // returned whole.
    const auto dot = name.rfind('.');
    return std::string(dot == std::string_view::npos ? name : name.substr(dot + 1));
}

// The open dialogs' names, bottom first, without the copy suffix.
std::vector<std::string> OpenDialogNames() {
    std::vector<std::string> names;
    auto manager = Core::DialogManager::Instance();
    if (!manager) return names;
    for (const auto& dialog : manager->DialogStack()) {
        auto root = dialog ? dialog->Root() : Engine::Ref<Engine::GameObject>();
        // A dialog without a root still gets an entry, so the names keep the same positions as the
        // stack.
        std::string name = root ? root->Name() : std::string("?");
        // The suffix has 7 characters and is cut only at the very end: in "MysteryDetail(Clone)"
        // it starts at 13, and 13 + 7 is the full length of 20. "Menu(Clone)2" stays as it is.
        if (const auto clone = name.rfind("(Clone)"); clone != std::string::npos && clone + 7 == name.size()) {
            name.resize(clone);
        }
        names.push_back(std::move(name));
    }
    return names;
}

// The current camera cut, each time it changes ("cut Well"; "cut none" when none is shown).
class CutWatcher {
public:
    void operator()(Transcript& transcript) {
        auto manager = Brimwald::CameraManager::Instance();
        Engine::Ref<Brimwald::CameraCut> cut;
        if (manager) cut = manager->CurrentCamera().Value();
        // No manager, no current camera and a cut of type None all become None, so moving between
        // them writes nothing.
        const auto type = cut ? cut->CameraCutType() : Constants::CameraCutType::None;
        if (type == _type) return;
        _type = type;
        transcript.Write("cut", type == Constants::CameraCutType::None ? std::string("none") : Engine::EnumToString(type));
    }

private:
    Constants::CameraCutType _type = Constants::CameraCutType::None;
};

// The current window and its current screen, each time either changes ("window GameWindow
// TitleScreen").
class WindowWatcher {
public:
    void operator()(Transcript& transcript) {
        auto manager = Core::WindowManager::Instance();
        // Stays empty only when there is no window. A window without a screen gives "GameWindow
        // none", so the two cases remain distinct.
        std::string seen;
        if (manager) {
            if (auto window = manager->CurrentActiveWindow().Value()) {
                seen = ShortTypeName(window->GetTypeName());
                auto screen = window->CurrentActiveScreen().Value();
                seen += " " + (screen ? ShortTypeName(screen->GetTypeName()) : std::string("none"));
            }
        }
        // Window and screen are compared as one text, so a change of both within one pass gives a
        // single line.
        if (seen == _seen) return;
        _seen = seen;
        transcript.Write("window", seen.empty() ? std::string("none") : seen);
    }

private:
    std::string _seen;
};

// Dialogs as they join and leave the dialog stack ("dialog open MysteryDetail", by the
// dialog's object name), and each closed dialog's result as it is published.
class DialogWatcher {
public:
    void operator()(Transcript& transcript) {
        auto manager = Core::DialogManager::Instance();
        // The subscription belongs to one manager, so a new manager needs a new one and the old
        // handle is released first. The stack is kept, so dialogs of a manager that went away are
        // still reported as closed below.
        if (manager.Get() != _manager.Get()) {
            _manager = manager;
            _subscription = {};
            if (manager) {
                Transcript* t = &transcript;
                _subscription = manager->CloseDialogAsObservable().Subscribe(
                    [t](const std::shared_ptr<Core::IDialogResult>& result) {
                        static constexpr const char* names[] = {"Close", "Cancel", "No", "Yes", "Ok"};
                        // A missing result becomes -1 and is written as "none"; a kind beyond the
                        // table is written as its number.
                        const int32_t kind = result ? static_cast<int32_t>(result->DialogResultType()) : -1;
                        t->Write("dialog", fmt::format("result {}", kind >= 0 && kind < 5 ? names[kind]
                                                                   : result ? std::to_string(kind) : "none"));
                    });
            }
        }
        // Names are compared from the bottom up to the first difference. From A, B to A, C the
        // shared part is 1, which gives "closed B" and "open C". From A, B to B nothing is shared,
        // so the lines are "closed B", "closed A" and "open B".
        std::vector<std::string> now = OpenDialogNames();
        // The stack changes at its top: report what left, then what came.
        std::size_t same = 0;
        while (same < now.size() && same < _stack.size() && now[same] == _stack[same]) ++same;
        // Counts down so that the topmost dialog is reported closed first; i is one past the
        // entry, which keeps the unsigned index from running below zero.
        for (std::size_t i = _stack.size(); i > same; --i) transcript.Write("dialog", "closed " + _stack[i - 1]);
        for (std::size_t i = same; i < now.size(); ++i) transcript.Write("dialog", "open " + now[i]);
        _stack = std::move(now);
    }

private:
    Engine::Ref<Core::DialogManager> _manager;
    Engine::Disposable _subscription;
    std::vector<std::string> _stack;
};

// Each information banner as it shows, with its text ("banner 違うようだ").
class BannerWatcher {
public:
    // Reports only the step from hidden to shown. A text that changes while its banner stays
    // visible gives no new line.
    void operator()(Transcript& transcript) {
        auto manager = Core::ScreenInformationManager::Instance();
        for (int32_t id = 0; id < 4; ++id) {
            // Without a manager every slot counts as hidden, which lets its next showing be
            // reported.
            auto banner = manager ? manager->Information(id) : Engine::Ref<Core::ScreenInformation>();
            const bool shown = banner && banner->gameObject() && banner->gameObject()->ActiveInHierarchy();
            auto& was = _shown[static_cast<std::size_t>(id)];
            if (shown && !was) {
                auto label = banner->Label();
                transcript.Write("banner", label ? label->GetText() : std::string());
            }
            // Updated on hiding as well, or a banner would be reported only the first time it
            // shows.
            was = shown;
        }
    }

private:
    std::array<bool, 4> _shown{};
};

// "module NAME STATUS": the current scene module is of that type (its name without the
// namespace) and in that status.
ProbeResult Module(const std::vector<std::string>& args) {
    if (args.size() != 2) throw std::invalid_argument("usage: module NAME Invalid|Load|Setup|Execute|Cleanup");
    static constexpr const char* names[] = {"Invalid", "Load", "Setup", "Execute", "Cleanup"};
    // Only the status word can be checked here. A misspelt module name is no error; the probe just
    // fails and shows the module it saw.
    if (std::find(std::begin(names), std::end(names), args[1]) == std::end(names)) {
        throw std::invalid_argument(fmt::format("'{}' is not a module status", args[1]));
    }
    auto manager = Core::SceneModuleManager::Instance();
    Engine::Ref<Core::SceneModule> module;
    if (manager) module = manager->CurrentSceneModule().Value();
    if (!module) return {false, "no current module"};
    std::string name(module->GetTypeName());
    if (const auto dot = name.rfind('.'); dot != std::string::npos) name = name.substr(dot + 1);
    const auto status = static_cast<int32_t>(module->CurrentStatus());
    // Uses the same shift as ModuleWatcher, so a script can ask for a module with the words that
    // the transcript prints.
    const std::string seen = name + " " + (status >= -1 && status <= 3 ? names[status + 1] : std::to_string(status));
    return {seen == args[0] + " " + args[1], seen};
}

// "dialog NAME": the top dialog is NAME; "dialog none": no dialog is open.
ProbeResult Dialog(const std::vector<std::string>& args) {
    if (args.size() != 1) throw std::invalid_argument("usage: dialog NAME|none");
    const auto names = OpenDialogNames();
    // The names run bottom first, so the last is the top dialog; those beneath it are not
    // considered.
    const std::string seen = names.empty() ? std::string("none") : names.back();
    return {seen == args[0], seen};
}

// "cut NAME": the current camera cut ("cut None": none).
ProbeResult Cut(const std::vector<std::string>& args) {
    if (args.size() != 1) throw std::invalid_argument("usage: cut CUT");
    // Here "None" is an enum name like the others, whereas the transcript writes "none" for the
    // same state.
    const auto wanted = Parse<Constants::CameraCutType>(args[0], "camera cut");
    auto manager = Brimwald::CameraManager::Instance();
    Engine::Ref<Brimwald::CameraCut> cut;
    if (manager) cut = manager->CurrentCamera().Value();
    const auto type = cut ? cut->CameraCutType() : Constants::CameraCutType::None;
    return {type == wanted, Engine::EnumToString(type)};
}

// "screen NAME": the current window's current screen is of that type (without namespace).
ProbeResult Screen(const std::vector<std::string>& args) {
    if (args.size() != 1) throw std::invalid_argument("usage: screen NAME");
    auto manager = Core::WindowManager::Instance();
    // Remains "none" when the manager, the window or the screen is missing, so "screen none" holds
    // in all three cases.
    std::string seen = "none";
    if (manager) {
        if (auto window = manager->CurrentActiveWindow().Value()) {
            if (auto screen = window->CurrentActiveScreen().Value()) seen = ShortTypeName(screen->GetTypeName());
        }
    }
    return {seen == args[0], seen};
}

}  // namespace

void AddGameExtensions(ScriptRunner& runner) {
    // A tap on the world waits until the main camera's brain has finished blending to its cut,
    // so the object is seen where the player would see it.
    runner.AddWorldTapGate([] {
        // One blending brain is enough to hold the tap back; with no brain in the scene the gate
        // is open.
        for (auto& brain : Engine::FindObjectsOfType<Engine::VirtualCameraBrain>()) {
            if (brain->IsBlending()) return false;
        }
        return true;
    });
    runner.AddExtension([](Probes& probes, Transcript& transcript, ScriptRunner&) {
        probes.Add("status", Status);
        probes.Add("module", Module);
        // Both names share one function and differ only in the wanted answer, so their argument
        // checks and messages stay alike.
        probes.Add("solved", [](const auto& args) { return Solved(args, true); });
        probes.Add("unsolved", [](const auto& args) { return Solved(args, false); });
        probes.Add("item", Item);
        probes.Add("dialog", Dialog);
        probes.Add("cut", Cut);
        probes.Add("screen", Screen);
        // Each call of this extension makes new watchers, so nothing remembered from an earlier
        // one suppresses a first report.
        transcript.AddWatcher(ModuleWatcher{});
        transcript.AddWatcher(GameWatcher{});
        transcript.AddWatcher(WindowWatcher{});
        transcript.AddWatcher(CutWatcher{});
        transcript.AddWatcher(DialogWatcher{});
        transcript.AddWatcher(BannerWatcher{});
    });
}

}  // namespace OrvantaGames::Brimwald::Player
