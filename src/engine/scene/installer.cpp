/*
 * Creates a child under the context's root node, attaches the made component to it, publishes it,
 * and only then launches the node.
 */
#include "engine/scene/installer.h"

#include "engine/scene/template_builder.h"

namespace plexo::engine {

void detail::LaunchOnNewNode(Container& container, NewComponent made, const std::function<void()>& publish) {
    Node& node = container.Resolve<ContextRoot>().node->CreateChild(made.type->Name());
    TemplateBuilder::Attach(node, container, std::move(made));
    publish();
    TemplateBuilder::Launch(node, container, {});
}

}  // namespace plexo::engine
