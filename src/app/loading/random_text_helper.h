#pragma once

#include "app/texts/text_manager.h"
#include "engine/core/random.h"
#include "engine/text/text.h"
#include "foundation/scene_name.h"

namespace plexo::app {

enum class TextViewEnum { AppInitialization, GameDownload };

/// How long a tip stays, in whole seconds: from the least up to but not including the most.
struct TimeOptions {
    TextViewEnum textEnum{};
    int minTimeToSwapTexts = 0;
    int maxTimeToSwapTexts = 0;

    void Describe(Fields& fields);
};

/// Content: "RandomTextsConfiguration", bound by the application's installer.
struct RandomTextsConfiguration {
    std::vector<TimeOptions> timeOptions;

    void Describe(Fields& fields);
    /// Throws PresentationLayerException for a view that the list leaves out.
    const TimeOptions& GetTimeOptions(TextViewEnum textEnum) const;
};

/// Shows the tips of a kind of scene in a label, each once before any comes again. Hold it as a member of the view.
class RandomTextHelper final {
public:
    /// Runs for as long as the view lets it.
    Routine ShowTips(Handle<Text> label, SceneType sceneType, TextViewEnum view);

private:
    Inject<ITextManager> _textManager;
    Inject<RandomTextsConfiguration> _configuration;
    Inject<Random> _random;
};

}  // namespace plexo::app
