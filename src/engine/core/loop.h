#pragma once

#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace plexo::engine {

/// The steps of a frame, in order. Components that have been enabled since the last step start before the next.
enum class Phase {
    Scenes,   ///< Scene loads go on; no game code is on the stack.
    Receive,  ///< Answers from the network and work from other threads arrive.
    Input,
    Tick,
    Update,
    Routines,
    Animate,
    LateUpdate,
    Layout,
    Draw,
    EndOfFrame,
};

/// Carries work from any thread to the game's. It may outlive the loop; work posted then is dropped.
class Inbox {
public:
    void Post(std::function<void()> work);

private:
    friend class Loop;

    std::vector<std::function<void()>> Take();
    void Close();

    std::mutex _mutex;
    std::vector<std::function<void()>> _work;
    bool _closed = false;
};

/// Runs the phases of each frame, catches what callbacks throw, and frees what was destroyed once the frame is over.
class Loop final : public Object {
public:
    ~Loop() override;

    Event<>& On(Phase phase) { return _phases.at(static_cast<std::size_t>(phase)); }
    Event<> OnBetweenPhases;
    /// The application went to the background (true) or came back (false).
    Event<bool> OnPause;
    Event<bool> OnFocus;
    Event<> OnLowMemory;
    /// A callback threw. The text has been logged already; tests listen so as to fail.
    Event<std::string> OnFault;

    void RunFrame();

    /// Calls back into game code: an exception is reported and goes no further.
    template <class Callback>
    void Guard(Callback&& callback) {
        try {
            callback();
        } catch (...) {
            ReportCurrentException();
        }
    }

    /// Fires an event with each listener guarded on its own.
    template <class... Args>
    void FireGuarded(const Event<Args...>& event, std::type_identity_t<Args>... args) {
        const void* const arguments[] = {&args..., nullptr};
        event._listeners.Fire(arguments, [this] { ReportCurrentException(); });
    }

    void ReportCurrentException();

    /// At the frame's end every wind-down step runs, while all is still there, and only then is anything freed.
    void WindDown(std::function<void()> step) { _windDown.push_back(std::move(step)); }
    void Free(std::function<void()> step) { _free.push_back(std::move(step)); }
    /// Keeps something that may be on the stack, a replaced state or sound, until the frame's end.
    void Retire(std::shared_ptr<const void> object);
    /// Does the work of the frame's end now. Only for the engine, when no game code is on the stack.
    void Collect();
    /// Ends the loop: the inbox takes no more, and what a container made is no longer kept for the frame's end.
    void Close();

    const std::shared_ptr<Inbox>& GetInbox() const { return _inbox; }

private:
    std::array<Event<>, static_cast<std::size_t>(Phase::EndOfFrame) + 1> _phases;
    std::vector<std::function<void()>> _windDown;
    std::vector<std::function<void()>> _free;
    std::shared_ptr<Inbox> _inbox = std::make_shared<Inbox>();
};

/// The message of the exception being handled.
std::string CurrentExceptionText();

}  // namespace plexo::engine
