#pragma once

#include "foundation/configuration.h"
#include "lobby/tutorials/tutorial_signals.h"

namespace plexo::lobby {

struct TutorialConfig {
    TutorialNames tutorialName = TutorialNames::LobbyTutorial;
    /// The window's template, in the module Tutorials.
    TemplateName tutorialPrefabName;
    Int tutorialPageNum = 0;
    // Keys of the local storage.
    std::string tutorialSeenKey;
    std::string tutorialLastPageSeenKey;

    void Describe(Fields& fields) {
        fields.Required("tutorialName", tutorialName);
        fields.Required("tutorialPrefabName", tutorialPrefabName);
        fields.Required("tutorialPageNum", tutorialPageNum);
        fields.Required("tutorialSeenKey", tutorialSeenKey);
        fields.Required("tutorialLastPageSeenKey", tutorialLastPageSeenKey);
    }
};

/// Content: "NewTutorialsConfiguration", bound by the tutorial installer.
struct TutorialsConfiguration {
    std::vector<TutorialConfig> tutorialsConfig;

    /// Two entries of one tutorial are an error.
    void Describe(Fields& fields);

    /// Null, with an error in the log, when there is no such entry.
    const TutorialConfig* GetTutorialConfiguration(TutorialNames name) const;
};

}  // namespace plexo::lobby
