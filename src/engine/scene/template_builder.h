#pragma once

#include "engine/scene/template.h"

namespace plexo::engine {

/// The stages of turning content into live nodes. For the engine's own use; see Instantiate.
class TemplateBuilder {
public:
    /// Makes nodes and components and reads their fields. Nothing is injected or awake yet.
    static Node& Build(const Template& source, Node& parent);
    /// Gives the node a child of `outer` as its own container.
    static Container& OpenContext(Node& node, Container& outer);
    /// Runs the installers that the node carries.
    static void RunInstallers(Node& node, Container& outer, Container& container);
    /// Installs, injects, constructs and wakes built nodes, then starts their containers. Destroys them on failure.
    static void Launch(Node& root, Container& container, const std::function<void(Node&)>& construct);

    static Component& Attach(Node& node, Container& container, detail::NewComponent made);

private:
    static void BuildNode(const Field& field, Node& node);
    static void DescribeNode(const Field& field, ContentContext& context, Node& node);
    static void Install(Node& node, Container& outer, std::vector<Handle<Container>>& contexts);
};

}  // namespace plexo::engine
