/*
 * Runs an engine for tests on a virtual clock, with assets written as YAML inside the test. The
 * text becomes Json, is stored under its kind and name, and reaches the engine through the asset
 * library. Project and Step start the engine themselves, so they call Start repeatedly and a test
 * need not. Faults caught by the loop are collected until the destructor turns the remaining ones
 * into failures.
 */
#include "tests/support/engine_test.h"

#include <chrono>
#include <ctime>

#include <yaml-cpp/yaml.h>

#include "platform/files/files.h"

namespace plexo::test {
namespace {

Json ToJson(const YAML::Node& node) {
    if (node.IsSequence()) {
        Json list = Json::Array();
        for (const auto& item : node) list.Push(ToJson(item));
        return list;
    }
    if (node.IsMap()) {
        Json map = Json::Object();
        for (const auto& member : node) map.Set(member.first.Scalar(), ToJson(member.second));
        return map;
    }
    if (!node.IsScalar()) return nullptr;
    // yaml-cpp tags a quoted scalar with "!". This check must come before the others, so that
    // '007' or 'true' in quotes stays text.
    if (node.Tag() == "!") return node.Scalar();
    if (node.Scalar() == "true" || node.Scalar() == "false") return node.Scalar() == "true";
    // Whole numbers are tried before real ones, so 3 stays an integer while 3.5 fails here and is
    // read as a double.
    if (std::int64_t whole = 0; YAML::convert<std::int64_t>::decode(node, whole)) return whole;
    if (double real = 0; YAML::convert<double>::decode(node, real)) return real;
    return node.Scalar();
}

}  // namespace

std::chrono::duration<double> WorkDone() {
    timespec spent{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
    return std::chrono::seconds(spent.tv_sec) + std::chrono::nanoseconds(spent.tv_nsec);
}

Json ParseYaml(std::string_view text) {
    return ToJson(YAML::Load(std::string(text)));
}

void MemoryAssets::Add(std::string_view kind, std::string name, std::string_view yaml, std::string bytes) {
    // A second asset of the same kind and name replaces the first.
    _entries[{std::string(kind), name}] = {.file = name + ".yaml", .data = ParseYaml(yaml), .bytes = std::move(bytes)};
}

void MemoryAssets::AddFonts() {
    // The fonts are read from the system's folders, so they must be installed where the tests run.
    Add("font", "Bold", "{}", ReadFile("/usr/share/fonts/truetype/lato/Lato-Bold.ttf"));
    Add("font", "Display", "{}", ReadFile("/usr/share/fonts/opentype/lobster/lobster.otf"));
}

bool MemoryAssets::Contains(std::string_view kind, std::string_view name) const {
    return _entries.contains({std::string(kind), std::string(name)});
}

std::vector<std::string> MemoryAssets::Names(std::string_view kind) const {
    std::vector<std::string> names;
    for (const auto& [key, entry] : _entries) {
        if (key.first == kind) names.push_back(key.second);
    }
    return names;
}

AssetEntry MemoryAssets::Read(std::string_view kind, std::string_view name) const {
    // Throws std::out_of_range for an asset that was never added.
    return _entries.at({std::string(kind), std::string(name)});
}

EngineTest::EngineTest() {
    engine->Get<AssetLibrary>().AddBuiltIn(assets);
    engine->Get<Loop>().OnFault.Add(this, [this](const std::string& fault) { _faults.push_back(fault); });
}

EngineTest::~EngineTest() {
    // The engine goes first, while _faults still exists, so that a fault raised during its
    // teardown is reported below as well.
    engine.reset();
    for (const std::string& fault : _faults) ADD_FAILURE() << "The loop caught: " << fault;
}

Container& EngineTest::Project() {
    engine->Start();
    return engine->Get<Scenes>().Project().GetContainer();
}

Node& EngineTest::Make(std::string_view templateYaml, Node* parent) {
    return Instantiate(Project(), *MakeTemplate(templateYaml), parent);
}

Asset<Template> EngineTest::MakeTemplate(std::string_view yaml) {
    return std::make_shared<Template>(AssetEntry{"Test", "test.yaml", ParseYaml(yaml), {}, assets});
}

void EngineTest::Step(int frames) {
    engine->Start();
    for (int i = 0; i < frames; ++i) {
        // Waiting before the step lets the frame see the finished work, which keeps the number of
        // frames the same on any machine.
        if (awaitBackground) engine->Get<Background>().Finish();
        engine->Step(kFrame);
    }
}

void EngineTest::Run(double seconds) {
    // Rounds to the nearest frame: 0.5 seconds are 30 frames, and 0.01 seconds (0.6 of a frame)
    // are 1.
    Step(static_cast<int>(std::lround(seconds / kFrame)));
}

void EngineTest::RunUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The condition is tested before the first step, so one that already holds costs no frame.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            ADD_FAILURE() << "The condition never held";
            return;
        }
        Step();
    }
}

}  // namespace plexo::test
