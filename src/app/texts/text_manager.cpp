/*
 * Looks up translated texts by key and fills their "###" markers with values. The lookup never
 * fails: an unknown key is logged and answered with a dummy text.
 */
#include "app/texts/text_manager.h"

#include "engine/scene/installer.h"

namespace plexo::app {

std::string ITextManager::GetTextWithValues(const std::string& id, const std::vector<std::string>& values) const {
    return FillMarkers(GetText(id), values);
}

std::string ITextManager::FillMarkers(std::string text, const std::vector<std::string>& values) {
    constexpr std::string_view kMarker = "###";
    // "### of ###" with "3" and "5" becomes "3 of ###", then "3 of 5". Values beyond the last
    // marker are dropped, and markers beyond the last value stay in the text.
    for (const std::string& value : values) {
        const std::size_t place = text.find(kMarker);
        if (place != std::string::npos) text.replace(place, kMarker.size(), value);
    }
    return text;
}

std::string TextManager::GetText(const std::string& id) const {
    if (const auto entry = _texts.find(id); entry != _texts.end()) return entry->second;
    Log::Warning("Text with ID {} does not exist", id);
    return kDummyText;
}

void TextManager::MergeTranslations(const Texts& texts) {
    // Keys that the new texts lack keep their old entry.
    for (const auto& [id, text] : texts) _texts[id] = text;
}

namespace {

class TextsInstaller final : public Installer {
    void InstallBindings(Container& container) override { container.Bind<TextManager, ITextManager>(); }
};
PLEXO_COMPONENT(TextsInstaller);

}  // namespace
}  // namespace plexo::app
