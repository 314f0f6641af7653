/*
 * Stands between the engine and SDL: the linker's wrapping brings calls to the __wrap_ functions,
 * which note what they need and pass the work on through the __real_ ones. The shared probe state
 * carries the batches and the renderer from a recorded frame to DrawRecordedFrame, which replays
 * them. So RecordNextFrame and then one presented frame have to come before a replay; until a
 * present, the renderer is null.
 */
#include "bench/probe/draw_probe.h"

#include <SDL.h>

#include <stdexcept>

extern "C" decltype(SDL_RenderGeometry) __real_SDL_RenderGeometry;
extern "C" decltype(SDL_RenderPresent) __real_SDL_RenderPresent;

namespace plexo::bench {
namespace {

struct Batch {
    SDL_Texture* texture;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

struct {
    SDL_Renderer* renderer = nullptr;
    bool recording = false;
    std::vector<Batch> batches;
    Stopwatch::time_point submitted;
} probe;

/// Reading a pixel back waits for the drawing, which a driver would otherwise leave for a later frame.
void Finish(SDL_Renderer* renderer) {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof(pixel));
    __real_SDL_RenderPresent(renderer);
}

}  // namespace

extern "C" int __wrap_SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
                                         int vertexCount, const int* indices, int indexCount) {
    if (probe.recording) {
        // Vertices and indices are copied, as the caller may reuse its arrays after the call. The
        // texture is only pointed to, so it has to outlive the replays.
        probe.batches.push_back({texture, {vertices, vertices + vertexCount}, {indices, indices + indexCount}});
    }
    return __real_SDL_RenderGeometry(renderer, texture, vertices, vertexCount, indices, indexCount);
}

extern "C" void __wrap_SDL_RenderPresent(SDL_Renderer* renderer) {
    probe.submitted = Stopwatch::now();
    probe.renderer = renderer;
    probe.recording = false;
    Finish(renderer);
}

Stopwatch::time_point SubmittedAt() {
    return probe.submitted;
}

void RecordNextFrame() {
    probe.batches.clear();
    probe.recording = true;
}

Recording DrawRecordedFrame() {
    Recording recording{.batches = probe.batches.size()};
    SDL_RenderClear(probe.renderer);
    for (const auto& [texture, vertices, indices] : probe.batches) {
        // Calling the real function keeps the replay out of the recording. Two triangles make a
        // quad, so 12 indices count as 2 quads.
        __real_SDL_RenderGeometry(probe.renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                                  indices.data(), static_cast<int>(indices.size()));
        recording.quads += indices.size() / 6;
    }
    Finish(probe.renderer);
    return recording;
}

void ShowBareWindow(int width, int height) {
    // The override holds for this initialisation only; the reset below lets a later window choose
    // its driver afresh.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_Window* const window = SDL_CreateWindow("Bare", 0, 0, width, height, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    SDL_Renderer* const renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE) : nullptr;
    if (!renderer) throw std::runtime_error(SDL_GetError());
    SDL_RenderClear(renderer);
    Finish(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace plexo::bench
