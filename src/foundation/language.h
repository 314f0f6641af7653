#pragma once

#include <string>

namespace plexo::platform {
class JsonFields;
}

namespace plexo::foundation {

/// The names are stored on the device and end the names of language packages; the values index per-language lists.
enum class LanguageType { en_US, es_ES, pt_BR };

/// "en-US"
std::string ToIsoString(LanguageType language);

namespace Language {
/// What follows the name and the URL of a localized on-demand package: "/en", "/es" or "/pt".
std::string GetAssetBundleVariant(LanguageType language);
}  // namespace Language

/// One entry of a translation file.
struct Translation {
    std::string id;
    std::string en_US;
    std::string es_ES;
    std::string pt_BR;

    void Describe(platform::JsonFields& fields);
    const std::string& GetTextByLanguage(LanguageType language) const;
};

}  // namespace plexo::foundation
