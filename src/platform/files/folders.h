#pragma once

#include <filesystem>
#include <string_view>

namespace plexo::platform {

/// Where the application keeps things. The folders are made by whoever first writes to them.
struct Folders {
    /// The names that the game and its tools give what they keep in the data folder. Each writer takes its name from
    /// here, so that these are all of them: a folder that the player names may hold anything else, which is theirs.
    static constexpr char kPreferences[] = "preferences.json";
    /// Sealed values, and their key where no keyring answers.
    static constexpr char kProtected[] = "protected";
    /// The cache, when it lies under the data folder.
    static constexpr char kCache[] = "cache";
    /// Downloaded games, unzipped.
    static constexpr char kPackages[] = "AssetBundles";
    static constexpr char kInstallationId[] = "device-id";
    /// What the desktop stand-ins for the store and the social network remember.
    static constexpr char kTestStore[] = "store.json";
    static constexpr char kTestFacebook[] = "facebook.txt";
    /// The development server's accounts.
    static constexpr char kServerDatabase[] = "devserver.sqlite";

    /// True for a name that the game gives an entry of its data folder: one of those above, a copy of one set aside, a
    /// draft of one that a write cut short left behind, or a file that the database keeps beside itself.
    static bool IsKeptInData(std::string_view name);

    /// The player's own: preferences and downloaded games.
    std::filesystem::path data;
    /// What the system may clear at any time.
    std::filesystem::path cache;
    /// Installed with the program, read-only.
    std::filesystem::path packed;

    /// The user's data and cache folders by the XDG rules, and "content/packed" next to the program's folder.
    static Folders OfUser();
    /// As OfUser, with data and cache under one folder: for tests and for a second player on one machine.
    static Folders Under(const std::filesystem::path& root);
};

/// The folder that holds the running program.
std::filesystem::path ProgramFolder();

}  // namespace plexo::platform
