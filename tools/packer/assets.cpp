/*
 * Turns declared assets into what gets stored: a JSON data entry and, for some kinds, bytes for
 * each quality. A product has its key from the start but makes its bytes only when called, so keys
 * can be compared without rendering. Sprites get a different picture for each quality; sounds,
 * fonts and texts use one product for both, and the remaining kinds are data alone.
 */
#include "tools/packer/assets.h"

#include <fmt/format.h>

#include "engine/packages/package_format.h"
#include "platform/files/files.h"
#include "tools/packer/nodes.h"
#include "tools/packer/score.h"

namespace plexo::packer {
namespace {

using engine::package_format::HashOf;

/// Raise it when the same art or notes would come out differently, so that the render cache is passed over.
constexpr int kRenderVersion = 1;
constexpr double kSdScale = 0.5;

// The key comes from the recipe and not from the bytes, so whatever changes the output has to be
// part of the recipe or of the version.
Product Rendered(std::string_view recipe, std::function<std::string()> make) {
    return {HashOf(fmt::format("{} {}", kRenderVersion, recipe)), std::move(make), true};
}

// Format and scale belong to the key, or the two sizes of a sprite would count as equal. The
// function holds its own share of the art and keeps it alive until the bytes are made.
Product Image(const std::shared_ptr<const Art>& art, double scale, ImageFormat format) {
    return Rendered(fmt::format("{} {} {}", static_cast<int>(format), scale, art->Recipe()),
                    [=] { return art->Render(scale, format); });
}

std::string DataEntry(const std::string& origin, Json data) {
    Json entry = Json::Object{{"file", origin}};
    entry.Set("data", std::move(data));
    return entry.Dump();
}

}  // namespace

Product Product::Of(std::string bytes) {
    // Copies of the product share this one buffer, so filling both qualities does not double the
    // bytes in memory.
    auto shared = std::make_shared<const std::string>(std::move(bytes));
    return {HashOf(*shared), [shared] { return *shared; }};
}

PackedAsset PackAsset(const std::string& kind, const std::string& name, const DeclaredAsset& declared,
                      const NamedValues& defs) {
    const Value& value = declared.value;
    PackedAsset asset{kind, name};
    Json data;
    if (kind == "sprite") {
        const auto art = std::make_shared<const Art>(value, defs);
        data = art->Data();
        // The order is that of Quality: full scale for Hd, then half for Sd, so 100 by 60 pixels
        // become 50 by 30.
        asset.bytes = {Image(art, 1, ImageFormat::Png), Image(art, kSdScale, ImageFormat::Png)};
    } else if (kind == "sound") {
        const auto score = std::make_shared<const Score>(value);
        data.Set("seconds", score->Seconds());
        asset.bytes.fill(Rendered(value.ToJson().Dump(), [score] { return score->Render(); }));
    } else if (kind == "font") {
        // The font is read now and not when the bytes are asked for, because its key is the hash
        // of its content.
        std::optional<std::string> file = TryReadFile(value.AsText());
        if (!file) value.Fail(fmt::format("there is no font file {}; run scripts/setup", value.AsText()));
        asset.bytes.fill(Product::Of(std::move(*file)));
    } else if (kind == "text") {
        asset.bytes.fill(Product::Of(value.IsText() ? value.AsText() : value.ToJson().Dump()));
    } else if (kind == "template" || kind == "scene") {
        // Gathering changes the tree in place, so it works on a copy and leaves the declaration as
        // written.
        Value root = value;
        GatherComponents(root);
        data = root.ToJson();
    } else {
        data = value.ToJson();
    }
    asset.data = DataEntry(declared.origin, std::move(data));
    return asset;
}

PackedAsset GeneratedText(std::string name, std::string text) {
    PackedAsset asset{"text", std::move(name), DataEntry(Place().Text(), nullptr)};
    asset.bytes.fill(Product::Of(std::move(text)));
    return asset;
}

PackedAsset GeneratedConfiguration(std::string name, Json data) {
    // The bytes stay without keys, which marks the asset as all data.
    return {"configuration", std::move(name), DataEntry("the package declarations", std::move(data))};
}

Product PictureOf(const std::string& path, const Value& description, const NamedValues& defs) {
    const bool isJpeg = path.ends_with(".jpg");
    // The ending is compared exactly, so .PNG or .jpeg is refused.
    if (!PathInside(".", path) || !(isJpeg || path.ends_with(".png"))) {
        description.Fail(fmt::format("'{}' is not the relative path of a .png or .jpg file", path));
    }
    return Image(std::make_shared<const Art>(description, defs), 1, isJpeg ? ImageFormat::Jpeg : ImageFormat::Png);
}

}  // namespace plexo::packer
