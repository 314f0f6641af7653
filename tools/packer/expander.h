#pragma once

#include <functional>
#include <map>

#include "tools/packer/expression.h"

namespace plexo::packer {

/// Turns content as it is written into plain data: fills in values and carries out use, repeat, let and if.
/// Once the fragments are defined, any number of threads may expand.
class Expander {
public:
    /// `fileScope` is what the fragment sees besides its parameters. It must outlive the expander.
    void Define(const std::string& name, Value definition, const Scope& fileScope);

    Value Expand(const Value& written, const Scope& scope) const;
    /// Adds named values to a scope, each seeing those before it.
    void Declare(const Value& written, Scope& scope) const;

private:
    struct Fragment {
        Value parameters;
        std::string slot;
        Value body;
        const Scope* fileScope;
    };

    /// What a written map stands for: nothing, one value, or several for a list to take in.
    struct Made {
        Value::List values;
        bool isSeveral = false;
        std::string slot;

        Value Single(const Place& place) &&;
    };

    /// The keys written beside each `use` on the way to a fragment, from the outermost.
    using Arguments = std::vector<Value*>;
    using Pass = std::function<void(const Scope&)>;

    Made Make(const Value& written, const Scope& scope, const Arguments& arguments = {}) const;
    Made MakeOnce(const Value& written, const Scope& scope, Arguments arguments = {}) const;
    Made Use(const Value& name, const Scope& caller, const Arguments& arguments) const;
    Value ExpandMembers(const Value& written, const Scope& scope) const;
    void ExpandMember(const Value::Member& written, const Scope& scope, Value::Map& members) const;

    /// Runs `pass` once for each round of the map's repeat that its `if` lets through, with its `let` in scope.
    void ForEachPass(const Value& written, const Scope& scope, const Pass& pass, std::size_t variable = 0) const;

    std::map<std::string, Fragment, std::less<>> _fragments;
};

}  // namespace plexo::packer
