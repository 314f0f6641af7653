/*
 * Joins the engine to SDL: it opens the window, draws the stage into it and turns SDL's events
 * into engine calls. Open builds an Output, which owns the SDL objects, then hooks drawing to the
 * loop and picture decoding to the scenes. PumpEvents hands events to OnEvent, which passes input
 * to Input and size or pause changes to the screen and the loop. Capture draws the same passes
 * into a texture. Paint uses the Output unchecked, so Open or Capture must have made it first.
 */
#include "engine/graphics/window.h"

#include <dlfcn.h>
#include <link.h>

#include "engine/core/loop.h"
#include "engine/graphics/painter.h"
#include "engine/input/input.h"
#include "platform/text/strings.h"

namespace plexo::engine {
namespace {

/// Keeps SDL's video running. SDL counts its users, so engines in one process do not get in each other's way.
class Video {
public:
    explicit Video(bool offscreen) {
        if (offscreen) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            // Nobody is going to pump the quit event that SDL would turn a signal into.
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        }
        // The result is checked only after the hint is reset. Throwing first would leave the
        // offscreen driver set for the next engine in the process.
        const int result = SDL_InitSubSystem(SDL_INIT_VIDEO);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        Check(result);
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

SDL_Window* MakeWindow(const WindowOptions& options, const Screen& screen) {
    // With no display SDL falls back on a driver that shows nothing, which would look like a hang.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named in SDL_VIDEODRIVER was asked for, so it passes even if it shows nothing.
    if (!options.offscreen && (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        throw WindowError("There is no display to open a window on");
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    const Uint32 flags = options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    return Checked(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    screen.Width(), screen.Height(), flags | SDL_WINDOW_OPENGL));
}

// SDL's software renderer will not do: it has no premultiplied blending, and crashes on large turned quads.
SDL_Renderer* MakeRenderer(SDL_Window& window, bool vsync) {
    const Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    return Checked(SDL_CreateRenderer(&window, -1, vsync ? flags | SDL_RENDERER_PRESENTVSYNC : flags));
}

/// The GL driver keeps memory in its globals for good. Unloading it with the window would turn that into leaks, in
/// which the sanitizer's reports of our own would drown.
void KeepDriverLoaded() {
    std::vector<std::string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* list) {
            static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
            return 0;
        },
        &libraries);
    for (const std::string& path : libraries) {
        const bool isDriver = path.ends_with("_dri.so") || Contains(path, "/libEGL") || Contains(path, "/libGL");
        // RTLD_NOLOAD loads nothing: the call only marks a library already in memory as never to
        // be unloaded, so the handle is not kept.
        if (isDriver) dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

std::optional<Key> KeyOf(const SDL_KeyboardEvent& event) {
    switch (event.keysym.sym) {
        case SDLK_ESCAPE:
        // A held Back counts once. The other keys repeat, so a held Backspace is reported again
        // and again.
        case SDLK_AC_BACK: return event.repeat ? std::nullopt : std::optional(Key::Back);
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        default: return std::nullopt;
    }
}

}  // namespace

struct Window::Output {
    Output(const WindowOptions& options, const Screen& screen)
        : video(options.offscreen),
          window(MakeWindow(options, screen)),
          renderer(MakeRenderer(*window, options.vsync)),
          painter(*renderer) {
        KeepDriverLoaded();
    }

    /// A window's points are not pixels on a dense display.
    Vec2 ToScreen(int x, int y, const Screen& screen) const {
        int width = 1;
        int height = 1;
        SDL_GetWindowSize(window.get(), &width, &height);
        // SDL counts y from the top, the engine from the bottom. In a window of 800 by 600 points
        // on a screen of 1600 by 1200 pixels, (200, 150) becomes the fraction (0.25, 0.75) and so
        // (400, 900).
        const Vec2 fraction{static_cast<float>(x) / static_cast<float>(width),
                            static_cast<float>(height - y) / static_cast<float>(height)};
        return fraction * screen.Size();
    }

    /// Fingers are numbered from 0, each keeping its number while it is down.
    int PointerOf(const SDL_TouchFingerEvent& event) {
        // A finger's number is its slot here. A lifted finger empties its slot without moving the
        // others: with fingers on 0 and 1, lifting the first and putting down a third gives the
        // third 0, while the second stays 1. The list grows only when no slot is empty.
        auto place = std::ranges::find(fingers, event.fingerId);
        if (place == fingers.end()) place = std::ranges::find_if_not(fingers, &std::optional<SDL_FingerID>::has_value);
        if (place == fingers.end()) place = fingers.emplace(place);
        *place = event.type == SDL_FINGERUP ? std::nullopt : std::optional(event.fingerId);
        return static_cast<int>(place - fingers.begin());
    }

    // The order matters: each of the first four needs the ones above it to be built, and they are
    // destroyed in reverse, the painter first and the video last.
    Video video;
    SdlOwner<SDL_Window> window;
    SdlOwner<SDL_Renderer> renderer;
    Painter painter;
    std::vector<std::optional<SDL_FingerID>> fingers;
};

Window::Window() = default;

Window::~Window() {
    // Nothing waits for ever on pictures that will never be drawn.
    if (_preparing) _preparing->Complete();
}

void Window::Open(const WindowOptions& options) {
    if (_open) throw EngineError("The window is open already");
    // An Output left by Capture goes before the new one is made. Should making that fail, the
    // window still counts as closed and Open can be called again.
    _output.reset();
    _output = std::make_unique<Output>(options, *_screen);
    _open = true;
    SDL_SetWindowMinimumSize(_output->window.get(), std::min(kSmallestWindowWidth, _screen->Width()),
                             std::min(kSmallestWindowHeight, _screen->Height()));
    FollowWindowSize();
    _scenes->OnPreparing.Add(this, &Window::Prepare);
    _scenes->OnLoaded.Add(this, [this](const std::string&) { _output->painter.Sprites().Decoder().Shown(); });
    _loop->On(Phase::Draw).Add(this, [this] {
        // This comes before the pause check, so a minimised window does not hold back a scene that
        // is loading. The pointer is cleared before Complete runs, so a Prepare called from within
        // it would start a new operation.
        if (_preparing && _output->painter.Sprites().Decoder().IsIdle()) std::exchange(_preparing, nullptr)->Complete();
        if (_paused) return;
        Paint();
        SDL_RenderPresent(_output->renderer.get());
    });
}

void Window::Prepare(const std::shared_ptr<ScenePreparation>& preparation) {
    SpriteTextures& sprites = _output->painter.Sprites();
    for (const NamedAsset& named : preparation->named) {
        if (named.type == &kTypeOf<Sprite>) sprites.Prepare(std::static_pointer_cast<const Sprite>(named.asset));
    }
    // Scenes that prepare at the same time share one operation, which ends when the whole decoder
    // is idle. A scene without sprites gets it too, and waits at least until the next Draw phase.
    if (!_preparing) _preparing = std::make_shared<AsyncOperation>();
    preparation->work.push_back(_preparing);
}

std::optional<float> Window::Dpi() const {
    if (!_open) return std::nullopt;
    float dpi = 0;
    const int result = SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_output->window.get()), &dpi, nullptr, nullptr);
    // Some displays report nonsense: zero, infinity and NaN all count as not knowing.
    return result == 0 && std::isnormal(dpi) ? std::optional(dpi) : std::nullopt;
}

void Window::Paint() {
    _output->painter.Paint(_stage->Passes(), _screen->Size(), *_loop);
}

Bitmap Window::Capture() {
    // The hidden Output is kept for later captures until Open replaces it. The window still counts
    // as closed, so no events are pumped and no frames are presented.
    if (!_output) _output = std::make_unique<Output>(WindowOptions{.offscreen = true}, *_screen);
    SDL_Renderer* const renderer = _output->renderer.get();

    // Freeing the texture also turns the renderer back to the window.
    Bitmap picture(_screen->Width(), _screen->Height());
    const SdlOwner<SDL_Texture> target(
        Checked(SDL_CreateTexture(renderer, kPixelFormat, SDL_TEXTUREACCESS_TARGET, picture.width, picture.height)));
    Check(SDL_SetRenderTarget(renderer, target.get()));
    Paint();
    // This reads from the current render target, so it has to happen before the texture is freed.
    Check(SDL_RenderReadPixels(renderer, nullptr, kPixelFormat, picture.pixels.data(), PitchOf(picture)));
    return picture;
}

void Window::PumpEvents() {
    // A closed window takes nothing from SDL's queue, and the test comes first so that no event is
    // polled and lost.
    for (SDL_Event event; _open && SDL_PollEvent(&event);) _loop->Guard([&] { OnEvent(event); });
}

void Window::OnEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return RequestQuit();
        case SDL_APP_LOWMEMORY: return _loop->FireGuarded(_loop->OnLowMemory);
        case SDL_APP_WILLENTERBACKGROUND: return SetPaused(true);
        case SDL_APP_DIDENTERFOREGROUND: return SetPaused(false);
        case SDL_WINDOWEVENT: return OnWindowEvent(event);
        case SDL_TEXTINPUT: return _input->TypeText(event.text.text);
        case SDL_MOUSEWHEEL: return _input->TurnWheel(event.wheel.preciseY);
        case SDL_KEYDOWN:
            if (const std::optional<Key> key = KeyOf(event.key)) _input->PressKey(*key);
            return;
        case SDL_MOUSEMOTION:
            // SDL also reports touches as mouse events under this id. They arrive as finger events
            // below, and would otherwise count twice.
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            return _input->PointerMove(_output->ToScreen(event.motion.x, event.motion.y, *_screen));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
            const Vec2 point = _output->ToScreen(event.button.x, event.button.y, *_screen);
            return event.type == SDL_MOUSEBUTTONDOWN ? _input->PointerDown(point) : _input->PointerUp(point);
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // A touchpad reports its fingers too, but is a mouse to the player.
            if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
            const Vec2 point = Vec2{event.tfinger.x, 1 - event.tfinger.y} * _screen->Size();
            // Asked for only after touchpads are turned away, so that their fingers take up no
            // numbers.
            const int pointer = _output->PointerOf(event.tfinger);
            if (event.type == SDL_FINGERDOWN) return _input->PointerDown(point, pointer);
            return event.type == SDL_FINGERUP ? _input->PointerUp(point, pointer) : _input->PointerMove(point, pointer);
        }
    }
}

void Window::OnWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return FollowWindowSize();
        case SDL_WINDOWEVENT_MINIMIZED: return SetPaused(true);
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return SetPaused(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED: return _loop->FireGuarded(_loop->OnFocus, true);
        // The button may be released over another window and never be reported here. The cancel is
        // only queued, and takes effect in a later input phase.
        case SDL_WINDOWEVENT_FOCUS_LOST: _input->CancelPointers(); return _loop->FireGuarded(_loop->OnFocus, false);
    }
}

void Window::FollowWindowSize() {
    int width = 0;
    int height = 0;
    Check(SDL_GetRendererOutputSize(_output->renderer.get(), &width, &height));
    // An empty size is ignored, and the screen keeps its last usable one.
    if (width > 0 && height > 0) _screen->SetSize(width, height);
}

void Window::SetPaused(bool paused) {
    // Listeners hear only of changes: a window that is minimised and then sent to the background
    // pauses once.
    if (std::exchange(_paused, paused) != paused) _loop->FireGuarded(_loop->OnPause, paused);
}

}  // namespace plexo::engine
