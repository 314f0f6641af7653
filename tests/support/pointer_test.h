#pragma once

#include "engine/input/pointer_system.h"
#include "tests/support/engine_test.h"

namespace plexo::test {

/// An engine with a mouse to work. The screen is 1920 x 1080 and points are measured from its centre, so they read
/// like positions on a canvas.
class PointerTest : public EngineTest {
protected:
    using Lines = std::vector<std::string>;

    PointerTest();

    /// A screen canvas with those children, laid out.
    Node& MakeCanvas(std::string_view childrenYaml);
    template <class T>
    static T& On(const Node& root, std::string_view name) {
        return *root.Find(name)->GetComponent<T>();
    }

    static Vec2 OnScreen(Vec2 point) { return point + Vec2{960, 540}; }
    // Each takes effect before it returns.
    void Press(Vec2 point);
    void Move(Vec2 point, int frames = 1);
    void Release();
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to, int frames);
    PressTarget Probe(Vec2 point) { return engine->Get<PointerSystem>().Probe(OnScreen(point)); }

    /// Writes `line` down each time the event is raised.
    template <class... Args>
    void Record(Event<Args...>& event, std::string line) {
        event.Add(this, [this, line] { heard.push_back(line); });
    }
    Lines TakeHeard() { return std::exchange(heard, {}); }

    Input& input = engine->Get<Input>();
    Lines heard;
};

}  // namespace plexo::test
