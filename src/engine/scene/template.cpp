/*
 * Strings the builder's stages together: Build makes the nodes, `built` may publish them, and
 * Launch injects and wakes them.
 */
#include "engine/scene/template.h"

#include "engine/core/container.h"
#include "engine/scene/template_builder.h"
#include "engine/scene/tree.h"

namespace plexo::engine {

Node& Instantiate(Container& container, const Template& source, Node* parent,
                  const std::function<void(Node&)>& construct) {
    return Instantiate(container, source, parent, {}, construct);
}

Node& Instantiate(Container& container, const Template& source, Node* parent, const std::function<void(Node&)>& built,
                  const std::function<void(Node&)>& construct) {
    // Without a parent, the nodes go below the node bound as ContextRoot in the container.
    Node& root = TemplateBuilder::Build(source, parent ? *parent : *container.Resolve<ContextRoot>().node);
    if (built) {
        // Only `built` needs guarding here, as Build and Launch each destroy the nodes when they
        // fail.
        try {
            built(root);
        } catch (...) {
            root.Destroy();
            throw;
        }
    }
    TemplateBuilder::Launch(root, container, construct);
    return root;
}

void CheckTemplate(Tree& tree, const Template& source, const std::function<void(Node&)>& inspect) {
    // Launch is never called, so the nodes are destroyed without having been injected.
    Node& root = TemplateBuilder::Build(source, tree.Root());
    try {
        if (inspect) inspect(root);
    } catch (...) {
        root.Destroy();
        throw;
    }
    root.Destroy();
}

}  // namespace plexo::engine
