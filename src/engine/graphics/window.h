#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/inject.h"
#include "engine/graphics/bitmap.h"
#include "engine/scene/scenes.h"

union SDL_Event;

namespace plexo::engine {

/// There is no display, or nothing on it to draw with.
struct WindowError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The player can make the window no smaller than this, nor than the size it opened at.
inline constexpr int kSmallestWindowWidth = 480;
inline constexpr int kSmallestWindowHeight = 270;

struct WindowOptions {
    std::string title;
    bool vsync = false;
    /// Draws every frame as usual, but needs no display and shows nothing.
    bool offscreen = false;
};

class Input;
class Loop;
class Screen;
class Stage;

/// Where the picture goes. Until it is opened, frames draw nothing and cost nothing.
class Window final : public Object {
public:
    Window();
    ~Window() override;

    /// Opens at the Screen's size, which follows the window's from then on. Throws WindowError.
    void Open(const WindowOptions& options);
    bool IsOpen() const { return _open; }
    /// Of the display that it is on; nothing while it is closed or the system does not tell.
    std::optional<float> Dpi() const;

    /// Hands what the player and the system have done to the engine. The host calls it before each step.
    void PumpEvents();
    bool IsQuitRequested() const { return _quitRequested; }
    void RequestQuit() { _quitRequested = true; }
    /// Frames a second that the host aims for.
    int FrameRate() const { return _frameRate; }
    void SetFrameRate(int rate) { _frameRate = rate > 0 ? rate : 1; }

    /// The screen as it would be drawn now. With no window open it draws offscreen, for this once.
    Bitmap Capture();

private:
    struct Output;

    void Paint();
    /// Decodes a scene's pictures before it shows, which holds the scene back until they are done.
    void Prepare(const std::shared_ptr<ScenePreparation>& preparation);
    void OnEvent(const SDL_Event& event);
    void OnWindowEvent(const SDL_Event& event);
    void FollowWindowSize();
    void SetPaused(bool paused);

    Inject<Input> _input;
    Inject<Loop> _loop;
    Inject<Screen> _screen;
    Inject<Stage> _stage;
    Inject<Scenes> _scenes;
    std::unique_ptr<Output> _output;
    std::shared_ptr<AsyncOperation> _preparing;
    int _frameRate = 60;
    bool _open = false;
    bool _paused = false;
    bool _quitRequested = false;
};

}  // namespace plexo::engine
