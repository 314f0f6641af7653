#include "platform/base/worker.h"

#include <exception>

#include "platform/base/log.h"

namespace plexo::platform {

void Worker::Post(std::function<void()> work) {
    std::thread ended;
    {
        const std::scoped_lock lock(_mutex);
        _queue.push_back(std::move(work));
        if (_running) return;
        _running = true;
        ended = std::exchange(_thread, std::thread(&Worker::Work, this));
    }
    // It has done all its work already, and only has to go.
    if (ended.joinable()) ended.join();
}

void Worker::Finish() {
    std::thread ended;
    {
        std::unique_lock lock(_mutex);
        _idle.wait(lock, [&] { return !_running; });
        ended = std::move(_thread);
    }
    if (ended.joinable()) ended.join();
}

void Worker::Work() {
    std::unique_lock lock(_mutex);
    while (!_queue.empty()) {
        std::function<void()> work = std::move(_queue.front());
        _queue.pop_front();
        lock.unlock();
        try {
            work();
        } catch (const std::exception& error) {
            Log::Error("Work on another thread failed: {}", error.what());
        } catch (...) {
            Log::Error("Work on another thread failed");
        }
        // What the work carried goes before anyone hears that it is done.
        work = nullptr;
        lock.lock();
    }
    _running = false;
    _idle.notify_all();
}

}  // namespace plexo::platform
