/*
 * Drives the engine's pointer as a user would. Points are given from the centre of the screen,
 * turned into screen positions, and followed by a frame so that the engine reacts before the call
 * returns.
 */
#include "tests/support/pointer_test.h"

namespace plexo::test {

PointerTest::PointerTest() {
    engine->Get<Screen>().SetSize(1920, 1080);
    assets->AddFonts();
}

Node& PointerTest::MakeCanvas(std::string_view childrenYaml) {
    Node& canvas = Make("components: [Canvas]\nchildren:\n" + std::string(childrenYaml));
    Step(2);
    return canvas;
}

void PointerTest::Press(Vec2 point) {
    input.PointerDown(OnScreen(point));
    Step();
}

void PointerTest::Move(Vec2 point, int frames) {
    // Already a screen position, so only the target is converted. With 4 frames the pointer goes
    // 1/4, 2/4, 3/4 and then the whole way.
    const Vec2 from = input.PointerPosition();
    for (int frame = 1; frame <= frames; ++frame) {
        input.PointerMove(Lerp(from, OnScreen(point), static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
    }
}

void PointerTest::Release() {
    input.PointerUp(input.PointerPosition());
    Step();
}

void PointerTest::Tap(Vec2 point) {
    Press(point);
    Release();
}

void PointerTest::Drag(Vec2 from, Vec2 to, int frames) {
    Press(from);
    Move(to, frames);
    Release();
}

}  // namespace plexo::test
