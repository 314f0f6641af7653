#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace plexo::platform {

template <class Signature>
class FunctionRef;

/// A function handed to a call that runs it before returning. It neither copies nor owns what it refers to, which
/// makes it far cheaper to compile than a std::function; never keep one beyond the call.
template <class R, class... Args>
class FunctionRef<R(Args...)> {
public:
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, FunctionRef> && std::is_invocable_r_v<R, F&, Args...>)
    FunctionRef(F&& function) noexcept
        : _function(const_cast<void*>(static_cast<const void*>(std::addressof(function)))),
          _call(&Call<std::remove_reference_t<F>>) {}

    R operator()(Args... args) const { return _call(_function, std::forward<Args>(args)...); }

private:
    template <class F>
    static R Call(void* function, Args... args) {
        return (*static_cast<F*>(function))(std::forward<Args>(args)...);
    }

    void* _function;
    R (*_call)(void*, Args...);
};

}  // namespace plexo::platform
