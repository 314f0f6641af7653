/*
 * Holds the state of the running tutorial and turns changes of page into notifications for its
 * window. Begin starts a run, SetPageNum and GoToPage move it, and Close or ResetModel ends it.
 * The configuration lookup supplies the entry behind a tutorial's name.
 */
#include "lobby/tutorials/tutorial_model_impl.h"
#include "lobby/tutorials/tutorials_configuration.h"
#include "platform/base/enum_names.h"

namespace plexo::lobby {

void TutorialsConfiguration::Describe(Fields& fields) {
    fields.Required("tutorialsConfig", tutorialsConfig);
    for (std::size_t i = 0; i < tutorialsConfig.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            // Each entry is compared with those before it, because the lookup returns the first
            // match and a second entry would never be used.
            if (tutorialsConfig[j].tutorialName == tutorialsConfig[i].tutorialName)
                fields.Fail(fmt::format("the tutorial {} is listed twice", EnumName(tutorialsConfig[i].tutorialName)));
        }
    }
}

const TutorialConfig* TutorialsConfiguration::GetTutorialConfiguration(TutorialNames name) const {
    const auto entry = std::ranges::find(tutorialsConfig, name, &TutorialConfig::tutorialName);
    if (entry != tutorialsConfig.end()) return &*entry;
    // Logged as the exception that carries it, as an error report is.
    Log::Error("ReportErrorException: Tutorial {} don't exist on popup dictionary", EnumName(name));
    return nullptr;
}

void TutorialModel::Select(TutorialNames name, bool seen) {
    _name = name;
    _seen = seen;
}

void TutorialModel::Begin(Int page) {
    ++_run;
    _active = true;
    _paused = false;
    _page = page;
}

void TutorialModel::SetPageNum(Int page) {
    _page = page;
    _paused = false;
    if (_active) _turnPage->Fire(page);
}

// Paused on page 3, GoToPage(4) shows page 4 at once. Unpaused, it leaves _page at 3 until that
// page turns itself.
void TutorialModel::GoToPage(Int page) {
    if (_paused) return SetPageNum(page);
    _moveOn->Fire(page);
}

void TutorialModel::Pause() {
    _paused = true;
    _pausedNotification->Fire();
}

void TutorialModel::Close() {
    _active = false;
    _seen = true;
}

// The run number stays, so that no two runs share one.
void TutorialModel::ResetModel() {
    _active = false;
    _paused = false;
    _page = 0;
}

}  // namespace plexo::lobby
