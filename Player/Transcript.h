#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace OrvantaGames::Brimwald::Player {

// The log of one run: a line an event, prefixed with the frame it was seen in, so that the
// same script gives the same transcript, byte for byte, on every run. What fills it are
// watchers: each is polled after every frame and reports what changed since its last poll;
// watchers that subscribe to streams write at once.
class Transcript {
public:
    // Lines go to out (may be null: kept in memory only).
    explicit Transcript(std::ostream* out);

    // "  frame category text".
    void Write(std::string_view category, std::string_view text);
    const std::vector<std::string>& Lines() const noexcept { return _lines; }
    // How many lines of a category were written.
    std::size_t CountOf(std::string_view category) const;

    using Watcher = std::function<void(Transcript&)>;
    void AddWatcher(Watcher watcher) { _watchers.push_back(std::move(watcher)); }
    // Runs every watcher once; the runner calls it after each frame.
    void Poll();

    // The engine's watchers: loaded scenes, the ad network, review, share sheet, notification
    // and browser requests. Call with a running engine.
    void WatchEngine();
    // A "save KEY" line for each write to the game's save store, as it reaches the disk
    // ("save *" when every key is removed). Call with a running engine.
    void WatchSaves();

private:
    std::ostream* _out;
    std::vector<std::string> _lines;
    std::vector<std::string> _categories;
    std::vector<Watcher> _watchers;
};

}  // namespace OrvantaGames::Brimwald::Player
