#pragma once

#include "app/popups/generic_popups.h"
#include "app/popups/popup_models.h"
#include "app/sequences/sequence.h"
#include "app/startup/steps.h"
#include "foundation/error_codes.h"
#include "platform/base/enum_names.h"

namespace plexo::app {

/// A sequence whose controllers are those that features have bound to its places. A place that no feature has taken
/// is a mistake in the composition: the sequence then runs nothing and fails.
template <class Place>
class StartupSequence : public Sequence {
protected:
    /// Each inner list is one step, whose controllers start together.
    void Run(std::initializer_list<std::initializer_list<Place>> steps) {
        const std::vector<Handle<StepBinding<Place>>> bindings = *_bindings;
        std::vector<std::string> untaken;
        for (const std::initializer_list<Place> together : steps) {
            const auto isInStep = [&](const auto& binding) { return std::ranges::count(together, binding->step) > 0; };
            if (std::ranges::any_of(bindings, isInStep)) NextStep();
            for (const Place step : together) {
                const auto isTheStep = [&](const auto& binding) { return binding->step == step; };
                if (std::ranges::none_of(bindings, isTheStep)) untaken.push_back(EnumName(step));
                for (const auto& binding : bindings) {
                    if (isTheStep(binding)) With(binding->resolve(*_container), binding->value);
                }
            }
        }
        if (untaken.empty()) return;
        const std::string problem = fmt::format("No controller takes the places {}", fmt::join(untaken, ", "));
        Log::Error("{}", problem);
        FailToConfigure({.message = problem});
    }

    void ErrorHandler(const ResponseErrorVo& error) override {
        // Maintenance has a scene of its own, and a step that has opened a popup has said enough.
        if (error.serverErrorCode == ErrorCodes::ServerError::kMaintenanceGeneralError ||
            _systemPopups->SystemPopupOpen())
            return;
        _systemPopups->OpenPopup(GeneralErrorPopup(*_popUps));
    }

private:
    Inject<ISystemPopupModel> _systemPopups;
    Inject<PopUpConfiguration> _popUps;
    InjectAll<StepBinding<Place>> _bindings;
};

}  // namespace plexo::app
