#pragma once

#include <memory>

#include "tools/packer/art.h"

namespace plexo::packer {

/// Bytes that are only made when something needs them.
struct Product {
    /// Equal keys mean equal bytes.
    std::string key;
    std::function<std::string()> make;
    /// Slow to make, so kept in the render cache.
    bool isRendered = false;

    static Product Of(std::string bytes);
};

enum class Quality { Hd, Sd };

/// An asset ready to be stored.
struct PackedAsset {
    std::string kind;
    std::string name;
    /// The text of its data entry.
    std::string data;
    /// By quality; without a key for an asset that is all data.
    std::array<Product, 2> bytes;
};

PackedAsset PackAsset(const std::string& kind, const std::string& name, const DeclaredAsset& declared,
                      const NamedValues& defs);
PackedAsset GeneratedText(std::string name, std::string text);
PackedAsset GeneratedConfiguration(std::string name, Json data);
Product PictureOf(const std::string& path, const Value& description, const NamedValues& defs);

}  // namespace plexo::packer
