/*
 * Fires the phases in order, running posted work just before the Receive listeners. What a
 * callback throws goes to the log and `OnFault`, and the steps after it still run. Deferred steps
 * wait in two lists until `Collect` empties both after the last phase.
 */
#include "engine/core/loop.h"

#include "platform/base/log.h"

namespace plexo::engine {

void Inbox::Post(std::function<void()> work) {
    const std::scoped_lock lock(_mutex);
    if (!_closed) _work.push_back(std::move(work));
}

std::vector<std::function<void()>> Inbox::Take() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_work, {});
}

void Inbox::Close() {
    {
        const std::scoped_lock lock(_mutex);
        _closed = true;
    }
    // `Take` locks the same mutex, so the block above must have released it.
    Take();
}

Loop::~Loop() {
    Close();
}

void Loop::Close() {
    _inbox->Close();
    Collect();
    MarkDestroyed();
}

void Loop::RunFrame() {
    for (const Event<>& phase : _phases) {
        if (&phase == &On(Phase::Receive)) {
            for (const auto& work : _inbox->Take()) Guard(work);
        }
        FireGuarded(phase);
        FireGuarded(OnBetweenPhases);
    }
    Collect();
}

void Loop::ReportCurrentException() {
    const std::string text = CurrentExceptionText();
    Log::Write(LogLevel::Error, text);
    OnFault.Fire(text);
}

void Loop::Retire(std::shared_ptr<const void> object) {
    if (object) Free([object = std::move(object)] {});
}

void Loop::Collect() {
    while (!_windDown.empty() || !_free.empty()) {
        // The batch leaves its list before it runs, so a step may queue more. Wind-down steps
        // queued by a free step run before the next free batch.
        for (const auto& step : std::exchange(_windDown.empty() ? _free : _windDown, {})) Guard(step);
    }
}

std::string CurrentExceptionText() {
    try {
        throw;
    } catch (const std::exception& error) {
        return TypeName(typeid(error)) + ": " + error.what();
    } catch (...) {
        return "An exception of an unknown type";
    }
}

}  // namespace plexo::engine
