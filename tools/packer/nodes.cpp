/*
 * Merges a set of overrides into a tree of template nodes, and brings the components of a tree
 * into one form. Override walks the keys in the order written and hands them to helpers for inner
 * nodes, listed components or plain members, which call Override again for nested maps. The tree
 * is changed in place, so later keys see the result of earlier ones. GatherComponents belongs
 * after all overriding, since it rejects the keys `inner` and `behind` that Override acts on.
 */
#include "tools/packer/nodes.h"

#include <fmt/format.h>

#include <deque>

#include "platform/text/strings.h"

namespace plexo::packer {
namespace {

bool IsComponentName(std::string_view key) {
    return !key.empty() && std::isupper(static_cast<unsigned char>(key[0]));
}

std::string_view NameOfComponent(const Value& item) {
    if (item.IsText()) return item.AsText();
    if (!item.IsMap() || item.Members().size() != 1) item.Fail("a component is 'Name' or 'Name: {fields}'");
    return item.Members()[0].key;
}

// A node together with the list that holds it, so that it can be erased. Valid only until that
// list changes.
struct Found {
    Value::List* siblings;
    Value::List::iterator node;
};

/// The nearest node of that name below `root`.
std::optional<Found> FindBelow(Value& root, std::string_view name) {
    // Goes level by level, so a shallow node wins over a deeper one of the same name that is
    // written earlier. `root` itself is not a candidate.
    for (std::deque<Value*> queue{&root}; !queue.empty(); queue.pop_front()) {
        Value* const children = queue.front()->Find("children");
        if (!children) continue;
        for (auto child = children->Items().begin(); child != children->Items().end(); ++child) {
            const Value* const childName = child->Find("name");
            if (childName && childName->ToText() == name) return Found{&children->Items(), child};
            queue.push_back(&*child);
        }
    }
    return std::nullopt;
}

// Each step may skip levels: "a/b" is the nearest b anywhere below the nearest a.
Found FindInner(Value& root, std::string_view path, const Place& place) {
    std::optional<Found> found;
    for (const std::string& name : Split(path, '/')) {
        found = FindBelow(found ? *found->node : root, name);
        if (!found) place.Fail(fmt::format("there is no inner node '{}'", path));
    }
    return *found;
}

// Maps are merged and other values replaced: {color: blue} over {color: red, size: 2} gives
// {color: blue, size: 2}. A component written with no fields over an existing map leaves it as it
// is.
void OverrideMember(Value& base, std::string_view key, Value value) {
    if (value.Is(Value::Marker::Remove)) return base.Erase(key);
    Value& member = base.Ensure(key);
    if (member.IsMap() && value.IsMap()) {
        Override(member, std::move(value));
    } else if (!(member.IsMap() && value.IsNull() && IsComponentName(key))) {
        member = std::move(value);
    }
}

/// False when the node's `components` holds none of that name.
bool OverrideListedComponent(Value& node, const std::string& name, Value& fields) {
    // `fields` is touched only when an item is found, so after false the caller can still use it.
    Value* const components = node.Find("components");
    if (!components) return false;
    const auto item = std::ranges::find(components->Items(), name, NameOfComponent);
    if (item == components->Items().end()) return false;
    if (fields.Is(Value::Marker::Remove)) {
        components->Items().erase(item);
    } else {
        // A bare name has nowhere to put fields, so it gives way to a map that keeps its place in
        // the source.
        if (item->IsText()) *item = Value({}, item->Where());
        OverrideMember(*item, name, std::move(fields));
    }
    return true;
}

void OverrideComponents(Value& node, Value::List items) {
    // New items wait here until the loop ends; added at once, a second one of the same name would
    // be merged into the first.
    Value::List added;
    for (Value& item : items) {
        const std::string name(NameOfComponent(item));
        Value fields = item.IsText() ? Value({}, item.Where()) : item.At(name);
        if (node.Find(name)) {
            OverrideMember(node, name, std::move(fields));
        } else if (!OverrideListedComponent(node, name, fields)) {
            added.push_back(std::move(item));
        }
    }
    std::ranges::move(added, std::back_inserter(node.Ensure("components").Items()));
}

void OverrideInner(Value& root, Value::Map nodes) {
    for (auto& [path, overrides] : nodes) {
        // Looked up anew for each entry, because the one before may have erased or added nodes.
        const Found found = FindInner(root, path, overrides.Where());
        if (overrides.Is(Value::Marker::Remove)) {
            found.siblings->erase(found.node);
        } else {
            Override(*found.node, std::move(overrides));
        }
    }
}

}  // namespace

void Override(Value& base, Value overrides, std::string_view slot) {
    for (auto& [key, value] : overrides.Members()) {
        if (key == "inner" && value.IsMap() && base.Find("children")) {
            OverrideInner(base, std::move(value.Members()));
        } else if (key == "children" && !value.Is(Value::Marker::Remove)) {
            Value& parent = slot.empty() ? base : *FindInner(base, slot, value.Where()).node;
            std::ranges::move(value.Items(), std::back_inserter(parent.Ensure("children").Items()));
        } else if (key == "behind" && value.IsList()) {
            Value::List& children = base.Ensure("children").Items();
            // With children [a, b], `behind: [x, y]` gives [x, y, a, b].
            children.insert(children.begin(), value.Items().begin(), value.Items().end());
        } else if (key == "components" && value.IsList()) {
            OverrideComponents(base, std::move(value.Items()));
        } else if (!IsComponentName(key) || !OverrideListedComponent(base, key, value)) {
            OverrideMember(base, key, std::move(value));
        }
    }
}

void GatherComponents(Value& node) {
    Value::List components;
    Value::Map rest;
    for (Value::Member& member : node.Members()) {
        const Place place = member.value.Where();
        if (member.key == "inner" || member.key == "behind") place.Fail("'" + member.key + "' needs a `use` beside it");
        if (member.key == "components") {
            std::ranges::move(member.value.Items(), std::back_inserter(components));
        } else if (IsComponentName(member.key)) {
            // `Image: {size: 2}` becomes a list item with that one member, and keeps its written
            // order among the other components.
            components.emplace_back(Value::Map{std::move(member)}, place);
        } else {
            if (member.key == "children") std::ranges::for_each(member.value.Items(), GatherComponents);
            rest.push_back(std::move(member));
        }
    }
    node.Members() = std::move(rest);
    if (!components.empty()) node.Ensure("components").Items() = std::move(components);
}

}  // namespace plexo::packer
