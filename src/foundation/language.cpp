#include "foundation/language.h"

#include "platform/json/json_mapping.h"
#include "platform/text/strings.h"
#include "plexo.h"

namespace plexo::foundation {

std::string ToIsoString(LanguageType language) {
    return ReplaceAll(EnumName(language), "_", "-");
}

std::string Language::GetAssetBundleVariant(LanguageType language) {
    switch (language) {
        case LanguageType::en_US: return "/en";
        case LanguageType::es_ES: return "/es";
        case LanguageType::pt_BR: return "/pt";
    }
    Log::Warning("Unknown language {}", EnumName(language));
    return "/en";
}

void Translation::Describe(JsonFields& fields) {
    fields("id", id);
    fields("en_US", en_US);
    fields("es_ES", es_ES);
    fields("pt_BR", pt_BR);
}

const std::string& Translation::GetTextByLanguage(LanguageType language) const {
    switch (language) {
        case LanguageType::en_US: return en_US;
        case LanguageType::es_ES: return es_ES;
        case LanguageType::pt_BR: return pt_BR;
    }
    Log::Warning("Language not found: {}. Getting default english value.", EnumName(language));
    return en_US;
}

}  // namespace plexo::foundation
