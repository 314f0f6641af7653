/*
 * Reads from content which template a view is made from. A flag decides whether the id is a whole
 * template name or a stem to which each aspect ratio's name is added.
 */
#include "foundation/asset_bundle_scene_info.h"

#include "foundation/aspect_ratio.h"

namespace plexo::foundation {
namespace {

/// The id of a template made once for each aspect ratio, which is no template's name by itself.
struct PerAspectTemplateId {
    std::string id;
};

// Reads plain text, as the stem alone names no template, then notes each full name: "Shop" gives
// ShopW3H2, ShopW4H3 and ShopW16H9.
void ReadField(const engine::Field& field, PerAspectTemplateId& value) {
    engine::ReadField(field, value.id);
    if (value.id.empty()) field.Fail(fmt::format("expected the name of a {}", TemplateName::kKind));
    const engine::AssetSource* const source = field.Context().source;
    if (!source) return;
    for (const AspectRatioType type : platform::EnumValues<AspectRatioType>()) {
        source->NoteReference(TemplateName::kKind, value.id + platform::EnumName(type), field.Where());
    }
}

}  // namespace

void AssetBundleSceneInfo::Describe(Fields& fields) {
    fields.Optional("assetBundleTypes", assetBundleTypes);
    fields.Optional("aspectRatioVariant", aspectRatioVariant);
    fields.Optional("unloadsUnusedAssetsOnDestroy", unloadsUnusedAssetsOnDestroy);
    // The flag must be read before this point, since its value picks the reader for prefabId.
    if (!aspectRatioVariant) return fields.Required("prefabId", prefabId);
    PerAspectTemplateId variants;
    fields.Required("prefabId", variants);
    prefabId = std::move(variants.id);
}

void AbDynamicSceneInfo::Describe(Fields& fields) {
    AssetBundleSceneInfo::Describe(fields);
    fields.Optional("moduleType", moduleType);
}

}  // namespace plexo::foundation
