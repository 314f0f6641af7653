#pragma once

#include <gtest/gtest.h>

#include <chrono>

#include "engine/engine.h"
#include "engine/scene/installer.h"

namespace plexo::test {

using namespace engine;

Json ParseYaml(std::string_view text);

/// The work that this thread has done so far. Unlike the clock on the wall it does not grow while others share the
/// core, so a bound on it tells work that should not have been done from a busy machine.
std::chrono::duration<double> WorkDone();

/// Assets written inside a test.
class MemoryAssets final : public AssetSource {
public:
    void Add(std::string_view kind, std::string name, std::string_view yaml, std::string bytes = {});
    /// The fonts "Bold" and "Display", for a test that lays text out.
    void AddFonts();

    bool Contains(std::string_view kind, std::string_view name) const override;
    std::vector<std::string> Names(std::string_view kind) const override;

private:
    AssetEntry Read(std::string_view kind, std::string_view name) const override;

    std::map<std::pair<std::string, std::string>, AssetEntry> _entries;
};

/// An engine on a virtual clock, without the game's content. An exception caught by the loop fails the test, unless
/// the test takes it with TakeFaults.
class EngineTest : public testing::Test, public Object {
protected:
    static constexpr double kFrame = 1.0 / 60;

    EngineTest();
    ~EngineTest() override;

    /// The project's container. Bind in it before anything is resolved or instantiated.
    Container& Project();
    /// A child of it that has not started yet, for bindings with hooks.
    Container& NewContainer() { return Project().CreateChild(); }
    Node& Make(std::string_view templateYaml, Node* parent = nullptr);
    Asset<Template> MakeTemplate(std::string_view yaml);

    void Step(int frames = 1);
    void Run(double seconds);
    /// Steps until the condition holds, for work done on another thread without awaitBackground, which takes a
    /// varying number of frames. A condition that still fails after some seconds of real time fails the test.
    void RunUntil(const std::function<bool()>& condition);
    std::vector<std::string> TakeFaults() { return std::exchange(_faults, {}); }

    const std::shared_ptr<MemoryAssets> assets = std::make_shared<MemoryAssets>();
    std::unique_ptr<Engine> engine = std::make_unique<Engine>(EngineOptions{});
    /// Each frame first waits for the work handed to Background, so that it is done in a set number of frames on the
    /// virtual clock. A test of what happens meanwhile turns it off.
    bool awaitBackground = true;

private:
    std::vector<std::string> _faults;
};

}  // namespace plexo::test
