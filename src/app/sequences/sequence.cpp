/*
 * Runs controllers step by step and collects their results. Execute clears the last run and lets
 * Configure fill the steps; StartNextStep then launches one step, and OnControllerEnded launches
 * the next once _pending is empty. Results and configured values share one list, from which later
 * controllers draw their parameters by type.
 */
#include "app/sequences/sequence.h"

#include <ranges>

namespace plexo::app {

const std::any* sequencing::FindResponse(const Sequence& sequence, const std::type_info& type) {
    // Searched from the back, so a controller's result hides an earlier or configured value of the
    // same type.
    for (const std::any& response : sequence._controllerResponses | std::views::reverse) {
        if (response.type() == type) return &response;
    }
    Log::Warning("Response of type {} not found", TypeName(type));
    return nullptr;
}

void Sequence::Execute() {
    // Controllers left from an interrupted run lose their listeners, so a late result cannot count
    // towards the new one.
    for (const auto& controller : std::exchange(_pending, {})) Release(controller);
    _steps.clear();
    _controllerResponses.clear();
    _totalControllers = _endedControllers = 0;
    _configurationError.reset();
    Configure();
    if (const std::optional<ResponseErrorVo> error = std::exchange(_configurationError, std::nullopt)) {
        _steps.clear();
        return ErrorHandler(*error);
    }
    StartNextStep();
}

Sequence& Sequence::NextStep() {
    // Repeated calls add no second empty step, which StartNextStep would take for the end of the
    // sequence.
    if (_steps.empty() || !_steps.back().empty()) _steps.emplace_back();
    return *this;
}

Sequence& Sequence::With(SequentialControllerBase& controller, std::any value) {
    if (_steps.empty()) NextStep();
    _steps.back().emplace_back(controller);
    ++_totalControllers;
    if (value.has_value()) _controllerResponses.push_back(std::move(value));
    return *this;
}

void Sequence::StartNextStep() {
    if (_steps.empty() || _steps.front().empty()) return EndedHandler();

    // A controller may end inside its Execute, so the walk is over a list of its own.
    const Step step = std::move(_steps.front());
    _steps.pop_front();
    // The whole step is pending before any controller starts. If the first of two ends inside its
    // Execute, one is still pending and the next step waits.
    _pending = step;
    for (const Handle<SequentialControllerBase>& controller : step) {
        const SequentialControllerBase& target = *controller;
        Log::Info("Executing sequential Controller: {}", TypeName(typeid(target)));
        controller->OnEnded.Add(this,
                                [this, controller](const std::any& result) { OnControllerEnded(*controller, result); });
        controller->OnError.Add(this, &Sequence::OnControllerError);
        controller->ExecuteIn(*this);
    }
}

void Sequence::OnControllerEnded(SequentialControllerBase& controller, std::any result) {
    const auto place = std::ranges::find(_pending, Handle(controller));
    if (place == _pending.end()) return Log::Error("Sequential controller not found");
    Log::Info("Ended sequential controller {}", TypeName(typeid(controller)));

    Release(controller);
    _pending.erase(place);
    if (result.has_value()) _controllerResponses.push_back(std::move(result));
    // With three controllers in all, the second to end reports 2/3, whichever step it belongs to.
    OnSequenceProgress(static_cast<float>(++_endedControllers) / static_cast<float>(_totalControllers));
    if (_pending.empty()) StartNextStep();
}

// The failed controller stays pending, which is what keeps the next step from ever starting.
void Sequence::OnControllerError(const ResponseErrorVo& error) {
    for (const auto& controller : _pending) Release(controller);
    ErrorHandler(error);
}

void Sequence::Release(const Handle<SequentialControllerBase>& controller) {
    if (!controller.Peek()) return;
    controller->OnEnded.RemoveAll(this);
    controller->OnError.RemoveAll(this);
}

}  // namespace plexo::app
