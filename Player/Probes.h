#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace OrvantaGames::Brimwald::Player {

// What a probe saw: whether its condition holds, and the state it found, for the message
// of a failing check ("dialog: open 5, wanted 3").
struct ProbeResult {
    bool holds = false;
    std::string seen;
};

// The named conditions that script steps wait for and check. A probe reads the running
// engine's state; it throws std::invalid_argument when its arguments do not fit it.
class Probes {
public:
    using Probe = std::function<ProbeResult(const std::vector<std::string>& args)>;

    // The engine's own probes:
    //   active NAME / inactive NAME   a scene object of that name is (not) active in the hierarchy
    //   scene NAME                    a loaded scene of that name
    //   save KEY VALUE                the save store's value under KEY, as text, is VALUE
    //                                 ("none" when the key is absent)
    // plus the game's (see GameProbes.h).
    Probes();

    void Add(std::string name, Probe probe);
    // Evaluates words[0] with the remaining words; an unknown name throws std::invalid_argument.
    ProbeResult Evaluate(const std::vector<std::string>& words) const;

private:
    std::map<std::string, Probe, std::less<>> _probes;
};

// Reads the value under a key of the running game's save store as text: ints and longs
// in decimal, floats with the shortest round-trip form, strings as stored; "none" when
// absent. The store is opened read-side beside the game's own connection.
std::string SavedValueText(std::string_view key);

}  // namespace OrvantaGames::Brimwald::Player
