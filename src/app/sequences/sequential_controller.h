#pragma once

#include <any>

#include "plexo.h"
#include "server/rest/response_error.h"

namespace plexo::app {

class Sequence;

class SequentialControllerBase : public Object {
public:
    /// With the result, or with nothing.
    Event<std::any> OnEnded;
    Event<ResponseErrorVo> OnError;

protected:
    /// A sequence keeps the result for a later controller whose parameter is of exactly that type.
    void EndedHandler(std::any result = {}) { OnEnded.Fire(std::move(result)); }
    void ErrorHandler(const ResponseErrorVo& error) { OnError.Fire(error); }

private:
    friend class Sequence;

    virtual void ExecuteIn(const Sequence& sequence) = 0;
};

namespace sequencing {
/// Null, with a warning in the log, when the sequence has none.
const std::any* FindResponse(const Sequence& sequence, const std::type_info& type);
}  // namespace sequencing

/// A controller that says when its work has ended or failed, so that it can be a step of a Sequence. It may handle an
/// action as well. One whose parameter no earlier step has produced is given an empty one.
template <class... Param>
class SequentialController : public SequentialControllerBase {
public:
    virtual void Execute(const Param&... param) = 0;

private:
    void ExecuteIn([[maybe_unused]] const Sequence& sequence) final { Execute(ResponseIn<Param>(sequence)...); }

    template <class T>
    static T ResponseIn(const Sequence& sequence) {
        const std::any* const response = sequencing::FindResponse(sequence, typeid(T));
        return response ? std::any_cast<T>(*response) : T{};
    }
};

}  // namespace plexo::app
