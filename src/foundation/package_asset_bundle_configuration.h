#pragma once

#include "foundation/language.h"
#include "plexo.h"

namespace plexo::foundation {

/// The packages of one scene or module, by the variants they come in.
struct PackageAssetBundleConfiguration {
    struct AssetBundleByLanguage {
        LanguageType language = LanguageType::en_US;
        std::vector<std::string> assetBundlesWithoutVariant;
        std::vector<std::string> assetBundlesWithVariant;

        void Describe(Fields& fields) {
            fields.Required("language", language);
            fields.Optional("withoutVariant", assetBundlesWithoutVariant);
            fields.Optional("withVariant", assetBundlesWithVariant);
        }
    };

    std::vector<std::string> assetBundlesWithoutVariant;
    std::vector<std::string> assetBundlesWithQuallityVariant;
    std::vector<std::string> assetBundlesWithLanguageVariant;
    /// In the order of LanguageType.
    std::vector<AssetBundleByLanguage> assetBundeslByLanguage;

    void Describe(Fields& fields) {
        fields.Optional("withoutVariant", assetBundlesWithoutVariant);
        fields.Optional("withQualityVariant", assetBundlesWithQuallityVariant);
        fields.Optional("withLanguageVariant", assetBundlesWithLanguageVariant);
        fields.Optional("byLanguage", assetBundeslByLanguage);
    }

    /// By position, whatever the entry calls itself. Throws when the list is too short.
    const AssetBundleByLanguage& ForLanguage(LanguageType language) const {
        return assetBundeslByLanguage.at(static_cast<std::size_t>(language));
    }
};

}  // namespace plexo::foundation
