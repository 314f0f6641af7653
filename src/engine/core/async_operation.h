#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"

namespace plexo::engine {

/// Work that ends in a later frame. It is shared between whoever does it and whoever waits for it.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    bool IsDone() const { return _done; }
    /// From 0 to 1.
    float Progress() const { return _progress; }
    /// Why it failed; nothing while it runs and after a success.
    const std::optional<std::string>& Error() const { return _error; }
    /// Raised once, on success and on failure.
    Event<> OnCompleted;

    void SetProgress(float progress) { _progress = progress; }
    void Complete(std::optional<std::string> error = std::nullopt) {
        if (std::exchange(_done, true)) return;
        _error = std::move(error);
        if (!_error) _progress = 1;
        OnCompleted.Fire();
    }

private:
    bool _done = false;
    float _progress = 0;
    std::optional<std::string> _error;
};

}  // namespace plexo::engine
