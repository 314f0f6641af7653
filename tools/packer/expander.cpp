/*
 * Expands written values into plain ones by walking them recursively. Expand hands maps to Make,
 * which lets ForEachPass work through repeat, let and if and calls MakeOnce for each pass that
 * survives. MakeOnce expands the ordinary keys and, where there is a `use`, calls Use, which binds
 * the parameters and returns to Make with the fragment's body. The keys beside each `use` travel
 * down as pointers; a fragment takes out those it has parameters for, and what remains goes to
 * Override. A fragment must be defined before an expansion uses it.
 */
#include "tools/packer/expander.h"

#include <fmt/format.h>

#include <cstdio>
#include <set>

#include "platform/files/files.h"
#include "tools/packer/nodes.h"

namespace plexo::packer {
namespace {

// Use compares this with the caller's depth, which starts at 0. A caller at 48 may still use a
// fragment, whose body runs at 49; a further use from there fails.
constexpr int kDeepestUse = 48;

/// A `repeat` that is no map is data, such as a clip's flag.
const Value* RepeatOf(const Value& map) {
    const Value* const repeat = map.Find("repeat");
    return repeat && repeat->IsMap() ? repeat : nullptr;
}

bool IsDirective(const Value::Member& member) {
    const std::string& key = member.key;
    return key == "use" || key == "let" || key == "if" || key == "aspects" || (key == "repeat" && member.value.IsMap());
}

Value::List RoundsOf(Value over, const Place& place) {
    // A count of 3 gives 0, 1, 2. A count of 0 gives no rounds, since the range then ends at -1.
    if (over.IsNumber()) return Range(0, over.AsInteger() - 1, place).Items();
    if (over.IsText()) {
        long first = 0;
        long last = 0;
        // The `%c` catches anything after the second number: "2..4" converts two items and passes,
        // "2..4x" converts three and is refused.
        if (char more = 0; std::sscanf(over.AsText().c_str(), "%ld..%ld%c", &first, &last, &more) != 2) {
            place.Fail("repeat takes a count, first..last, a list or a map");
        }
        return Range(first, last, place).Items();
    }
    if (!over.IsMap()) return std::move(over.Items());
    Value::List entries;
    for (auto& [key, value] : over.Members()) {
        entries.emplace_back(Value::Map{{"key", Value(key, place)}, {"value", std::move(value)}}, place);
    }
    return entries;
}

/// A parameter may stand for several nodes or components, or for none.
void Flatten(Value value, Value::List& items) {
    // Lists are opened at every depth and nulls dropped, so [a, [b, null, [c]]] adds a, b and c.
    if (value.IsList()) {
        for (Value& item : value.Items()) Flatten(std::move(item), items);
    } else if (!value.IsNull()) {
        items.push_back(std::move(value));
    }
}

Value ReadSvgFile(const Value& name, const Scope& scope) {
    const std::optional<std::string> text = TryReadFile(name.Where().file->path.parent_path() / name.AsText());
    if (!text) name.Fail(fmt::format("there is no file {}", name.AsText()));
    // Skips an XML declaration. If it has no '>', npos + 1 wraps to 0 and the whole text stays.
    // The rest is interpolated, so a drawing may contain `$name`.
    const std::size_t start = text->starts_with("<?xml") ? text->find('>') + 1 : 0;
    return Interpolate(text->substr(start), name.Where(), scope);
}

}  // namespace

Value Expander::Made::Single(const Place& place) && {
    // A repeat that ran once or not at all still gives a list here, so the type does not depend on
    // the number of rounds. Otherwise there is at most one value, and none becomes null.
    if (isSeveral) return {std::move(values), place};
    return values.empty() ? Value({}, place) : std::move(values.front());
}

void Expander::Define(const std::string& name, Value definition, const Scope& fileScope) {
    if (const auto earlier = _fragments.find(name); earlier != _fragments.end()) {
        definition.Fail(fmt::format("the fragment '{}' is also at {}", name, earlier->second.body.Where().Text()));
    }
    Fragment fragment{.fileScope = &fileScope};
    if (definition.IsMap()) {
        // Both keys must leave the definition before it becomes the body, or they would be
        // expanded as ordinary keys of the result.
        fragment.parameters = std::move(definition.Ensure("params"));
        fragment.slot = definition.Ensure("slot").ToText();
        definition.Erase("params");
        definition.Erase("slot");
    }
    fragment.body = std::move(definition);
    _fragments.emplace(name, std::move(fragment));
}

Value Expander::Expand(const Value& written, const Scope& scope) const {
    if (written.IsText()) return Interpolate(written.AsText(), written.Where(), scope);
    if (written.IsMap()) return Make(written, scope).Single(written.Where());
    if (!written.IsList()) return written;
    Value::List items;
    // Splices what each item makes into the list: an item with three rounds adds three values, one
    // whose `if` fails adds none. A text that refers to a list stays one nested item.
    for (const Value& item : written.Items()) std::ranges::move(Make(item, scope).values, std::back_inserter(items));
    return {std::move(items), written.Where()};
}

void Expander::Declare(const Value& written, Scope& scope) const {
    for (const auto& [name, value] : written.Members()) {
        // Looks in this scope alone, so an inner `let` may hide an outer name but not repeat one
        // of its own.
        if (const Value* earlier = scope.values.Find(name)) {
            value.Fail(fmt::format("the value '{}' is also at {}", name, earlier->Where().Text()));
        }
        // Expanded before its name is entered, so `x: $x` reads the x of an outer scope.
        Value expanded = Expand(value, scope);
        scope.values.Ensure(name) = std::move(expanded);
    }
}

Expander::Made Expander::Make(const Value& written, const Scope& scope, const Arguments& arguments) const {
    // Set even when no round runs: an empty repeat then yields an empty list, whereas a failed
    // `if` yields nothing.
    Made all{.isSeveral = RepeatOf(written) != nullptr};
    if (!written.IsMap()) {
        all.values.push_back(Expand(written, scope));
        return all;
    }
    ForEachPass(written, scope, [&](const Scope& pass) {
        Made one = MakeOnce(written, pass, arguments);
        std::ranges::move(one.values, std::back_inserter(all.values));
        all.isSeveral |= one.isSeveral;
        all.slot = std::move(one.slot);
    });
    return all;
}

void Expander::ForEachPass(const Value& written, const Scope& scope, const Pass& pass, std::size_t variable) const {
    // Each level and round gets a new scope for its `let`. Sharing one would make Declare report a
    // clash in the second round.
    Scope inner = scope.Inner();
    if (const Value* repeat = RepeatOf(written); repeat && variable < repeat->Members().size()) {
        // Each variable is a loop inside the one before and can see its value. With {i: 3, j: $i},
        // i = 0 gives no pass, i = 1 gives j = 0, and i = 2 gives j = 0 and 1.
        const auto& [name, over] = repeat->Members()[variable];
        std::int64_t index = 0;
        for (Value& round : RoundsOf(Expand(over, scope), over.Where())) {
            inner.values.Ensure(name) = std::move(round);
            inner.values.Ensure(name + "Index") = Value(index++, over.Where());
            ForEachPass(written, inner, pass, variable + 1);
        }
        return;
    }
    // `let` comes first so that `if` can test its names; it is therefore evaluated even for rounds
    // that `if` rejects.
    if (const Value* let = written.Find("let")) Declare(*let, inner);
    if (const Value* test = written.Find("if"); !test || Expand(*test, inner).IsTrue()) pass(inner);
}

Expander::Made Expander::MakeOnce(const Value& written, const Scope& scope, Arguments arguments) const {
    Value own = ExpandMembers(written, scope);
    if (const Value* use = written.Find("use")) {
        // Use erases from `own` through this pointer. Only after it returns does `own` hold just
        // the keys that no parameter took.
        arguments.push_back(&own);
        Value name = Expand(*use, scope);
        // A name that came from a variable would otherwise report the place where the variable was
        // given.
        name.MoveTo(use->Where());
        Made made = Use(name, scope, arguments);
        for (Value& value : made.values) {
            if (!value.IsMap() && own.IsTrue()) {
                use->Fail(fmt::format("{} has no parameter '{}'", name.AsText(), own.Members()[0].key));
            }
            Override(value, own, made.slot);
            value.MoveTo(written.Where());
        }
        return made;
    }

    Made made;
    // `value` and `items` are ordinary keys, unless they are all that a directive or a fragment has to give.
    const bool mayWrap = !arguments.empty() || std::ranges::any_of(written.Members(), IsDirective);
    // With a directive beside it, {if: ..., value: 5} becomes 5. A second ordinary key, as in {if:
    // ..., value: 5, x: 1}, keeps it a map.
    const bool wraps = mayWrap && std::ranges::count_if(written.Members(), std::not_fn(IsDirective)) == 1;
    if (wraps && written.Find("items")) return {std::move(own.Ensure("items").Items()), true};
    made.values.push_back(wraps && written.Find("value") ? std::move(own.Ensure("value")) : std::move(own));
    return made;
}

Expander::Made Expander::Use(const Value& name, const Scope& caller, const Arguments& arguments) const {
    const auto found = _fragments.find(name.AsText());
    if (found == _fragments.end()) name.Fail(fmt::format("there is no fragment '{}'", name.AsText()));
    if (caller.depth > kDeepestUse) name.Fail(fmt::format("the fragment '{}' uses itself without end", name.AsText()));
    const Fragment& fragment = found->second;

    // The outer scope is the fragment's file, not the caller, so a body cannot see the caller's
    // `let` or repeat names.
    Scope scope{fragment.fileScope, caller.variant, caller.depth + 1};
    for (const auto& [parameter, otherwise] : fragment.parameters.Members()) {
        std::optional<Value> given;
        for (Value* layer : arguments) {
            // Layers run from the outermost, so the first hit wins: a caller's `width: 20` beats a
            // `width: 10` written beside an inner `use`. Every layer loses the key, so neither
            // reaches Override.
            if (Value* value = layer->Find(parameter); value && !given) given = std::move(*value);
            layer->Erase(parameter);
        }
        // Defaults are expanded in the new scope and may refer to parameters listed earlier.
        Value value = given ? std::move(*given) : Expand(otherwise, scope);
        if (value.Is(Value::Marker::Required)) name.Fail(fmt::format("{} needs '{}'", name.AsText(), parameter));
        scope.values.Ensure(parameter) = std::move(value);
    }
    try {
        Made made = Make(fragment.body, scope, arguments);
        // A fragment without a slot of its own passes on the slot of the fragment its body uses.
        if (!fragment.slot.empty()) made.slot = fragment.slot;
        return made;
    } catch (const PackError& error) {
        throw PackError(fmt::format("{}\n  in {}, used at {}", error.what(), name.AsText(), name.Where().Text()));
    }
}

Value Expander::ExpandMembers(const Value& written, const Scope& scope) const {
    Value::Map members;
    bool hasMadeKeys = false;
    for (const Value::Member& member : written.Members()) {
        if (IsDirective(member)) continue;
        hasMadeKeys |= member.key.find('$') != std::string::npos;
        if (!member.value.Flag("aspects")) {
            ExpandMember(member, scope, members);
            continue;
        }
        Scope variant = scope.Inner();
        for (variant.variant.aspect = 0; variant.variant.aspect < kAspects.size(); ++variant.variant.aspect) {
            // One member may add several entries or none, so the suffix goes to all that were
            // added from here on: `image` becomes imageW16H9, imageW3H2 and imageW4H3.
            const std::size_t first = members.size();
            ExpandMember(member, variant, members);
            for (std::size_t i = first; i < members.size(); ++i) members[i].key += kAspects[variant.variant.aspect];
        }
    }
    if (std::set<std::string_view> keys; hasMadeKeys) {
        for (const auto& [key, value] : members) {
            if (!keys.insert(key).second) value.Fail(fmt::format("'{}' is given twice", key));
        }
    }
    return {std::move(members), written.Where()};
}

void Expander::ExpandMember(const Value::Member& written, const Scope& scope, Value::Map& members) const {
    const Place& place = written.value.Where();
    const auto add = [&](const Scope& keyScope, Made made) {
        // Leaves the key out altogether when an `if` failed, rather than writing null.
        if (made.values.empty() && !made.isSeveral) return;
        std::string key = Interpolate(written.key, place, keyScope).ToText();
        Value value = std::move(made).Single(place);
        if (key == "file" && value.IsText() && value.AsText().ends_with(".svg")) {
            key = "svg";
            value = ReadSvgFile(value, scope);
        } else if ((key == "children" || key == "components" || key == "behind") && value.IsList()) {
            Value::List items;
            Flatten(std::move(value), items);
            value = Value(std::move(items), place);
        }
        members.push_back({std::move(key), std::move(value)});
    };
    if (written.value.IsMap() && written.key.find('$') != std::string::npos) {
        // A key with a dollar sign is filled in per round: `slot$i` with {i: 2} gives the members
        // slot0 and slot1. A plain key with the same repeat gives one member holding a list of
        // two.
        ForEachPass(written.value, scope, [&](const Scope& pass) { add(pass, MakeOnce(written.value, pass)); });
    } else {
        add(scope, Make(written.value, scope));
    }
}

}  // namespace plexo::packer
