#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace plexo::engine {

/// Collects the methods of one name from the components that expose them to content:
///
///     void Expose(Methods& methods) override { methods.Add("OnAnimationEnded", this, &BallView::OnAnimationEnded); }
///
/// A method takes nothing, a text or a number, and is found only by a call with that kind of argument.
class Methods {
public:
    using Argument = std::variant<std::monostate, std::string, float>;

    Methods(std::string_view name, const Argument& argument) : _name(name), _argument(argument) {}

    template <class Owner, class Class>
    void Add(std::string_view name, Owner* owner, void (Class::*method)()) {
        if (WantsNothing(name)) Keep([=] { (owner->*method)(); });
    }

    template <class Owner, class Class, class Parameter>
    void Add(std::string_view name, Owner* owner, void (Class::*method)(Parameter)) {
        constexpr bool kTakesNumber = std::is_arithmetic_v<Parameter>;
        using Kind = std::conditional_t<kTakesNumber, float, std::string>;
        using Passed = std::conditional_t<kTakesNumber, Parameter, const std::string&>;
        if (!Wants<Kind>(name)) return;
        Keep([=, value = std::get<Kind>(_argument)] { (owner->*method)(static_cast<Passed>(value)); });
    }

    void Add(std::string_view name, std::function<void()> function);

    /// The calls, ready to make. They point at their components: make them within the frame.
    std::vector<std::function<void()>> TakeFound();

private:
    bool WantsNothing(std::string_view name) const;
    void Keep(std::function<void()> call);

    template <class Kind>
    bool Wants(std::string_view name) const {
        return name == _name && std::holds_alternative<Kind>(_argument);
    }

    std::string_view _name;
    const Argument& _argument;
    std::vector<std::function<void()>> _found;
};

}  // namespace plexo::engine
