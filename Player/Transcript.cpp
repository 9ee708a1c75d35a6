/*
 * Records what happens during a play as text lines stamped with the frame number. Most watchers
 * keep a private memory of what they have reported; Poll runs them and they write only the
 * difference since the last time. Save writes are the exception, reported by the store's observer
 * at the moment they occur. Whatever the source, lines pass through Write, which stores them and
 * copies them to the stream if there is one.
 */
#include "Player/Transcript.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "CoreModule/Scripts/System/SaveManager.h"
#include "Engine/Core/EnumTraits.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Services/AdNetwork.h"
#include "Engine/Services/LocalNotifications.h"
#include "Engine/Services/ReviewService.h"
#include "Engine/Services/ShareSheet.h"
#include "Engine/Storage/KeyValueStore.h"
#include "Engine/Time/Application.h"
#include "Engine/Time/Time.h"

namespace OrvantaGames::Brimwald::Player {

namespace {

const char* AdCallName(Engine::Services::AdNetwork::CallKind kind) {
    using K = Engine::Services::AdNetwork::CallKind;
    // Without a default label the compiler can warn when a new kind has no name here; the "?"
    // below covers values outside the listed ones.
    switch (kind) {
        case K::Initialize: return "initialize";
        case K::CreateBanner: return "create";
        case K::Load: return "load";
        case K::Show: return "show";
        case K::Hide: return "hide";
        case K::Destroy: return "destroy";
    }
    return "?";
}

// These accessors hand out references, so polling every frame copies no list. The watchers fetch
// the list anew at each poll and keep only a count.
const auto& AdCalls() { return Engine::Services::Ads().Calls(); }
const auto& ReviewCalls() { return Engine::Services::Review().Calls(); }
const auto& ShareRequests() { return Engine::Services::Share().Requests(); }
const auto& NotificationCalls() { return Engine::Services::Notifications().Calls(); }
const auto& OpenedUrls() { return Engine::Application::OpenedUrls(); }

}  // namespace

Transcript::Transcript(std::ostream* out) : _out(out) {}

void Transcript::Write(std::string_view category, std::string_view text) {
    // The frame number is padded to six places so that columns line up: frame 42 gives "    42
    // scene loaded Menu" for a scene of that name.
    auto line = fmt::format("{:>6} {} {}", Engine::Time::FrameCount(), category, text);
    if (_out) *_out << line << '\n';
    _lines.push_back(std::move(line));
    // Grows in step with the lines, so that CountOf can compare whole categories without parsing
    // text.
    _categories.emplace_back(category);
}

std::size_t Transcript::CountOf(std::string_view category) const {
    return static_cast<std::size_t>(std::count(_categories.begin(), _categories.end(), category));
}

void Transcript::Poll() {
    for (auto& watcher : _watchers) watcher(*this);
}

void Transcript::WatchEngine() {
    // Compares the loaded scenes by name with those of the last poll, which the lambda owns. Going
    // from Menu to Game writes "unloaded Menu", then "loaded Game". A scene unloaded and loaded
    // again between two polls leaves no line.
    AddWatcher([loaded = std::vector<std::string>{}](Transcript& t) mutable {
        std::vector<std::string> now;
        for (int32_t i = 0; i < Engine::SceneManager::SceneCount(); ++i) {
            auto scene = Engine::SceneManager::GetSceneAt(i);
            if (scene.IsLoaded()) now.push_back(scene.Name());
        }
        for (const auto& name : loaded) {
            if (std::find(now.begin(), now.end(), name) == now.end()) t.Write("scene", "unloaded " + name);
        }
        for (const auto& name : now) {
            if (std::find(loaded.begin(), loaded.end(), name) == loaded.end()) t.Write("scene", "loaded " + name);
        }
        loaded = std::move(now);
    });
    // The count starts at zero, so calls made before the first poll are reported by it. It then
    // marks the first entry not yet written, which relies on the list only growing at its end.
    AddWatcher([seen = std::size_t{0}](Transcript& t) mutable {
        const auto& calls = AdCalls();
        for (; seen < calls.size(); ++seen) {
            const auto& call = calls[seen];
            // A call without a format is shown as "sdk", and an empty unit id adds no trailing
            // blank: an initialize call with neither reads "initialize sdk".
            t.Write("ad", fmt::format("{} {}{}", AdCallName(call.kind),
                                      call.format ? Engine::EnumToString(*call.format) : std::string("sdk"),
                                      call.adUnitId.empty() ? "" : " " + call.adUnitId));
        }
    });
    AddWatcher([seen = std::size_t{0}](Transcript& t) mutable {
        const auto& calls = ReviewCalls();
        for (; seen < calls.size(); ++seen) {
            t.Write("review", calls[seen].kind == Engine::Services::ReviewService::CallKind::RequestFlow ? "request"
                                                                                                     : "launch");
        }
    });
    AddWatcher([seen = std::size_t{0}](Transcript& t) mutable {
        const auto& requests = ShareRequests();
        for (; seen < requests.size(); ++seen) {
            const auto& r = requests[seen].request;
            // A request without text is written with empty quotes, so the line keeps its shape;
            // files are only counted.
            t.Write("share", fmt::format("text \"{}\" files {}", r.text.value_or(""), r.files.size()));
        }
    });
    AddWatcher([seen = std::size_t{0}](Transcript& t) mutable {
        using K = Engine::Services::LocalNotifications::CallKind;
        const auto& calls = NotificationCalls();
        for (; seen < calls.size(); ++seen) {
            const auto& c = calls[seen];
            // Any kind other than schedule and cancel is written as "cancel all", without an id.
            t.Write("notification", c.kind == K::Schedule ? fmt::format("schedule {}", c.id)
                                    : c.kind == K::Cancel ? fmt::format("cancel {}", c.id)
                                                          : std::string("cancel all"));
        }
    });
    AddWatcher([seen = std::size_t{0}](Transcript& t) mutable {
        const auto& urls = OpenedUrls();
        for (; seen < urls.size(); ++seen) t.Write("browser", urls[seen]);
    });
}

void Transcript::WatchSaves() {
    // A store that cannot be opened is the game's to report, when it first saves.
    try {
        // An empty key is written as "*", so the line still has something after its category.
        // Several writes in one frame give several lines, in the order they were made.
        Core::detail::DefaultSaveStore().SetWriteObserver(
            [this](std::string_view key) { Write("save", key.empty() ? std::string_view("*") : key); });
    } catch (const std::exception&) {
    }
}

}  // namespace OrvantaGames::Brimwald::Player
