#pragma once

#include "lobby/tutorials/tutorial_signals.h"

namespace plexo::lobby {

struct TutorialConfig {
    TutorialNames tutorialName = TutorialNames::LobbyTutorial;
    /// The window's template, in the module Tutorials.
    std::string tutorialPrefabName;
    Int tutorialPageNum = 0;
    // Keys of the local storage.
    std::string tutorialSeenKey;
    std::string tutorialLastPageSeenKey;

    void Describe(Fields& fields) {
        fields.Required("name", tutorialName);
        fields.Required("prefabName", tutorialPrefabName);
        fields.Required("pageNum", tutorialPageNum);
        fields.Required("seenKey", tutorialSeenKey);
        fields.Required("lastPageSeenKey", tutorialLastPageSeenKey);
    }
};

struct TutorialsConfiguration {
    std::vector<TutorialConfig> tutorialsConfig;

    /// Null, with an error in the log, when there is no such entry.
    const TutorialConfig* GetTutorialConfiguration(TutorialNames name) const;
};

}  // namespace plexo::lobby
