/*
 * Feeds hand-made SDL events through SDL's own queue into an offscreen window and checks what
 * comes out as touches, pauses and a quit request. The fixture sets the screen to 200 by 100
 * before it opens the window, and each Send pushes one event, pumps the queue and steps the
 * engine, so a check right after it sees that event's effect.
 */
#include "engine/graphics/window.h"

#include <SDL2/SDL_events.h>

#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "tests/support/engine_test.h"

namespace plexo::test {
namespace {

class WindowTest : public EngineTest {
protected:
    WindowTest() {
        engine->Get<Screen>().SetSize(200, 100);
        window.Open({.offscreen = true});
    }

    void Send(SDL_Event event) {
        SDL_PushEvent(&event);
        window.PumpEvents();
        Step();
    }

    Window& window = engine->Get<Window>();
    Input& input = engine->Get<Input>();
};

TEST_F(WindowTest, TheLeftButtonPressesWithYUpAndLosingTheFocusCancels) {
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}});
    EXPECT_TRUE(input.Touches().empty());
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 50, .y = 25}});
    ASSERT_EQ(input.Touches().size(), 1u);
    // SDL counts y down from the top and the engine counts it up from the bottom, so 25 becomes
    // 100 - 25 = 75.
    EXPECT_EQ(input.Touches()[0].position, (Vec2{50, 75}));

    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Canceled);
}

TEST_F(WindowTest, PausesOnceHoweverOftenItIsToldAndQuits) {
    std::vector<bool> pauses;
    engine->Get<Loop>().OnPause.Add(this, [&](bool paused) { pauses.push_back(paused); });
    // Restoring a window that was not paused tells nothing, and minimizing followed by the
    // background event tells one pause, so these four events yield just true and false.
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    Send({.type = SDL_APP_WILLENTERBACKGROUND});
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
    EXPECT_EQ(pauses, (std::vector{true, false}));

    EXPECT_FALSE(window.IsQuitRequested());
    Send({.type = SDL_QUIT});
    EXPECT_TRUE(window.IsQuitRequested());
}

}  // namespace
}  // namespace plexo::test
