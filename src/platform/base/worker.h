#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace plexo::platform {

/// A thread for slow work, such as reading, hashing and writing files, that is done one piece at a time in the order
/// it was handed over. The thread runs only while there is work, and ends when there is none left. A piece touches
/// nothing but what it carries; whatever it throws is logged. Going away, a worker finishes all that it was given.
class Worker {
public:
    Worker() = default;
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    ~Worker() { Finish(); }

    /// From any thread.
    void Post(std::function<void()> work);
    /// Returns once everything posted before it is done, and the thread that did it is gone.
    void Finish();

private:
    void Work();

    std::mutex _mutex;
    std::condition_variable _idle;
    std::deque<std::function<void()>> _queue;
    bool _running = false;
    std::thread _thread;
};

}  // namespace plexo::platform
