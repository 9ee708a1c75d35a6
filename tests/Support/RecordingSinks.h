/*
 * Scoped recorders for the engine's exception and log channels. Each one swaps its own sink in
 * when constructed and puts the earlier one back when destroyed, so nested recorders must end in
 * reverse order of creation.
 */
#pragma once

#include <exception>
#include <string>
#include <vector>

#include "Engine/Debug/Debug.h"

namespace Testing {

// Records what reaches the exception channel while it lives, then restores the previous sink.
class RecordingExceptionSink {
public:
    RecordingExceptionSink() {
        // The sink captures this, so the recorder must stay at one address; that is why copying is
        // deleted.
        _previous = Engine::Debug::SetExceptionSink([this](std::exception_ptr e) { failures.push_back(e); });
    }
    ~RecordingExceptionSink() { Engine::Debug::SetExceptionSink(std::move(_previous)); }
    RecordingExceptionSink(const RecordingExceptionSink&) = delete;
    RecordingExceptionSink& operator=(const RecordingExceptionSink&) = delete;

    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        for (auto& e : failures) {
            try {
                // An exception_ptr can be inspected only by rethrowing it. Each failure yields one
                // entry, with "?" for types outside std::exception, so indexes match failures.
                std::rethrow_exception(e);
            } catch (const std::exception& ex) {
                out.emplace_back(ex.what());
            } catch (...) {
                out.emplace_back("?");
            }
        }
        return out;
    }

    std::vector<std::exception_ptr> failures;

private:
    Engine::Debug::ExceptionSink _previous;
};

// Records log lines while it lives.
class RecordingLogSink {
public:
    RecordingLogSink() {
        // The text arrives as a view, so it is copied into a string that outlives the call.
        _previous = Engine::Debug::SetLogSink(
            [this](Engine::LogLevel level, std::string_view text) { lines.emplace_back(level, std::string(text)); });
    }
    ~RecordingLogSink() { Engine::Debug::SetLogSink(std::move(_previous)); }
    RecordingLogSink(const RecordingLogSink&) = delete;
    RecordingLogSink& operator=(const RecordingLogSink&) = delete;

    std::vector<std::pair<Engine::LogLevel, std::string>> lines;

private:
    Engine::Debug::LogSink _previous;
};

}  // namespace Testing
