#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>

#include "engine/core/loop.h"
#include "engine/core/routine.h"
#include "platform/base/worker.h"

namespace plexo::engine {

template <class T>
class BackgroundTask;

/// Runs slow work, such as reading, hashing or writing a file, on a thread of its own, so that no frame waits for it,
/// and hands its result back to the game's thread. Pieces of work run one at a time, in the order they were given.
///
///     Routine Check(std::filesystem::path file, std::string expected) {
///         const std::string hash = co_await _background->Run<std::string>([file] { return HashOf(ReadFile(file)); });
///         if (hash != expected) ...
///     }
///
/// The work owns all it uses, taken by value: it must not touch the game's state, which belongs to the game's
/// thread. The routine goes on in a frame after the work is done, with the work's result, or with what it threw
/// thrown again in the routine. A routine that ends meanwhile never hears of it. The engine, going away, waits for
/// the work that it was given.
class Background final {
public:
    explicit Background(Loop& loop) : _inbox(loop.GetInbox()) {}

    template <class T>
    BackgroundTask<T> Run(std::function<T()> work);
    /// Work whose end nobody waits for, such as a write that may fail unheard of. What it throws is logged.
    void Post(std::function<void()> work) { _worker.Post(std::move(work)); }
    /// Blocks until the work given so far is done, for a test that looks at the files it wrote. Results still come
    /// in the next frame.
    void Finish() { _worker.Finish(); }

private:
    std::shared_ptr<Inbox> _inbox;
    platform::Worker _worker;
};

/// What a routine awaits for work given to Background; see there.
template <class T>
class [[nodiscard]] BackgroundTask {
public:
    bool await_ready() const { return _state->done; }
    void await_suspend(Routine::Frame frame) { _wait.await_suspend(frame); }
    T await_resume() {
        if (_state->error) std::rethrow_exception(_state->error);
        if constexpr (!std::is_void_v<T>) return std::move(*_state->value);
    }

private:
    friend class Background;
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    /// Only the game's thread reads or writes it.
    struct State {
        std::optional<Value> value;
        std::exception_ptr error;
        bool done = false;
    };

    BackgroundTask() = default;

    std::shared_ptr<State> _state = std::make_shared<State>();
    Wait _wait = Wait::Until([state = _state] { return state->done; });
};

template <class T>
BackgroundTask<T> Background::Run(std::function<T()> work) {
    using Task = BackgroundTask<T>;
    using Value = Task::Value;
    Task task;
    _worker.Post([work = std::move(work), inbox = _inbox, state = task._state]() mutable {
        std::optional<Value> value;
        std::exception_ptr error;
        try {
            if constexpr (std::is_void_v<T>) {
                work();
                value.emplace();
            } else {
                value.emplace(work());
            }
        } catch (...) {
            error = std::current_exception();
        }
        // The work goes here, on its own thread, with all it carried.
        work = nullptr;
        inbox->Post([state = std::move(state), value = std::move(value), error]() mutable {
            state->value = std::move(value);
            state->error = error;
            state->done = true;
        });
    });
    return task;
}

}  // namespace plexo::engine
