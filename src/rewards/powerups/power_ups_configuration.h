// How the server's names for power-ups become pictures, texts and sounds.
#pragma once

#include "rewards/powerups/domain/power_up.h"

namespace plexo::rewards {

struct PowerUpTypeConfiguration {
    std::string responseTypeName;
    /// The template of its icon in the bar.
    std::string gamificationIconName;

    void Describe(Fields& fields);
};

struct PowerUpLevelConfiguration {
    std::string serverRarity;
    std::string textTag;

    void Describe(Fields& fields);
};

/// What is said of the power-ups of one scope. Texts are keys, and each list has an entry for each level.
struct PowerUpPopupConfiguration {
    std::string serverScope;
    std::string activationPopUp;
    std::vector<std::string> titles;
    std::vector<std::string> descriptions;
    std::vector<std::string> sounds;

    void Describe(Fields& fields);
};

/// A power-up with its places in the configuration's lists, which are also those in a view's.
struct PowerUpItemPresentationPoco {
    PowerUpItemData item;
    std::size_t typeIndex = 0;
    std::size_t scopeIndex = 0;
    std::size_t levelIndex = 0;
    std::string levelTextTag;
    std::string titleTag;
    std::string descriptionTag;
};

struct PowerUpsConfiguration {
    /// In the order of PowerUpEnums::Type, of the levels, and of PowerUpEnums::Scope.
    std::vector<PowerUpTypeConfiguration> types;
    std::vector<PowerUpLevelConfiguration> levels;
    std::vector<PowerUpPopupConfiguration> popups;
    /// The countdown's, near its end.
    Color alertColor{1, 0, 0, 1};

    void Describe(Fields& fields);

    /// Nothing, with an error in the log, for a type, rarity or scope that is not listed.
    std::optional<PowerUpItemPresentationPoco> Present(const PowerUpItemData& item) const;
};

}  // namespace plexo::rewards
