#pragma once

#include "foundation/culture.h"
#include "foundation/zur_configuration.h"

namespace plexo::engine {
class Text;
}

namespace plexo::foundation {

/// Writes every amount that the player sees. A label takes its text type from the configuration:
///
///     _zur->SetFormattedText(*_label, credits, _zur->Types().common.gamificationBar.credits);
class ZurParser final : public Object {
public:
    using TextType = foundation::TextType;

    const ZurConfiguration& Types() const { return *_configuration; }

    /// "12.34 M": at most two decimals, cut and not rounded. Outside the US a billion is a million million.
    std::string GetFormattedText(Long value, TextType type) const;
    void SetFormattedText(Text& text, Long value, TextType type, const std::string& prefix = {},
                          const std::string& suffix = {}) const;

private:
    Inject<Culture> _culture;
    Inject<ZurConfiguration> _configuration;
};

}  // namespace plexo::foundation
