#pragma once

#include <deque>
#include <optional>

#include "app/sequences/sequential_controller.h"

namespace plexo::app {

/// Work in steps. The controllers of a step start together, the next step starts when all have ended, and the first
/// failure stops it all. Executing it again, even while it runs, starts it anew.
///
///     void Configure() override { StartsWith<LoadController>(ModuleType::Shop).With<PricesController>().Next<Show>();
///     }
class Sequence : public Object {
public:
    void Execute();

    /// The latest result of exactly this type.
    template <class T>
    std::optional<T> GetControllerResponseOfType() const {
        const std::any* const response = sequencing::FindResponse(*this, typeid(T));
        return response ? std::optional(std::any_cast<T>(*response)) : std::nullopt;
    }

    // For Configure. Controllers come from the container; a value is stored as if an earlier step had produced it.

    template <class Controller>
    Sequence& StartsWith(std::any value = {}) {
        return With<Controller>(std::move(value));
    }
    template <class Controller>
    Sequence& Next(std::any value = {}) {
        return NextStep().With<Controller>(std::move(value));
    }
    template <class Controller>
    Sequence& With(std::any value = {}) {
        return With(_container->Resolve<Controller>(), std::move(value));
    }
    Sequence& With(SequentialControllerBase& controller, std::any value = {});
    /// What is added from here on waits for all that was added before.
    Sequence& NextStep();

protected:
    virtual void Configure() = 0;
    virtual void EndedHandler() = 0;
    virtual void ErrorHandler(const ResponseErrorVo& error) = 0;
    /// The share of the controllers that have ended.
    virtual void OnSequenceProgress(float /*progress*/) {}
    /// From Configure: the sequence cannot run as configured, so it runs no step and fails with the error.
    void FailToConfigure(ResponseErrorVo error) { _configurationError = std::move(error); }

    Inject<Container> _container;

private:
    friend const std::any* sequencing::FindResponse(const Sequence&, const std::type_info&);
    using Step = std::vector<Handle<SequentialControllerBase>>;

    void StartNextStep();
    void OnControllerEnded(SequentialControllerBase& controller, std::any result);
    void OnControllerError(const ResponseErrorVo& error);
    void Release(const Handle<SequentialControllerBase>& controller);

    std::deque<Step> _steps;
    Step _pending;
    std::vector<std::any> _controllerResponses;
    int _totalControllers = 0;
    int _endedControllers = 0;
    std::optional<ResponseErrorVo> _configurationError;
};

}  // namespace plexo::app
