#pragma once

#include <cstdint>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Ref.h"

namespace Engine {

// One play started on an audio source. A source that is shared (a pool of sound-effect
// sources) may later play something else; the handle then no longer speaks for the source:
// IsPlaying is false and Stop does nothing, so the owner of an old play never cuts off a
// newer one. The play is recognised by the source's play generation, taken when the handle
// is made. An empty handle (no play was started) is false and inert.
class AudioPlayHandle {
public:
    AudioPlayHandle() = default;

    // The play the source started last (call it right after starting one).
    static AudioPlayHandle OfLatestPlay(Ref<AudioSource> source) {
        AudioPlayHandle handle;
        if (source) {
            handle._generation = source->PlayGeneration();
            handle._source = std::move(source);
        }
        return handle;
    }

    // A play was started (the handle is not empty); says nothing about whether it still sounds.
    explicit operator bool() const noexcept { return _source.RawPointer() != nullptr; }
    // The source the play was started on; none for an empty handle.
    const Ref<AudioSource>& Source() const noexcept { return _source; }

    // The source is alive and has started nothing since this play.
    bool IsCurrent() const noexcept { return _source && _source->PlayGeneration() == _generation; }
    // This play still sounds on its source.
    bool IsPlaying() const noexcept { return IsCurrent() && _source->IsPlaying(); }
    // Stops the source only while it still plays this play; otherwise nothing.
    void Stop() const {
        if (IsPlaying()) _source->Stop();
    }

private:
    Ref<AudioSource> _source;
    uint64_t _generation = 0;
};

}  // namespace Engine
