// Listens in on the engine's calls to SDL, which the linker sends here first.
#pragma once

#include <chrono>
#include <cstddef>

namespace plexo::bench {

using Stopwatch = std::chrono::steady_clock;

/// When the last frame had been handed over, and was about to be drawn and shown.
Stopwatch::time_point SubmittedAt();

struct Recording {
    std::size_t quads = 0;
    std::size_t batches = 0;
};

/// Keeps the batches of the engine's next frame.
void RecordNextFrame();
/// A bare SDL frame: clears, draws the recorded batches and shows them.
Recording DrawRecordedFrame();

/// Opens a bare SDL window of this size without a display, shows a frame in it, and closes it again.
void ShowBareWindow(int width, int height);

}  // namespace plexo::bench
